// End to end on Windows: our Windows host loads the x86-64 module through its factory, attaches the editor view to
// a window of its own (caption and border) and reads the painted editor back from the screen under Wine. Away
// from text the picture equals the editor the Linux build draws from the same images on the headless back end,
// pixel for pixel; text is drawn by GDI there and by FreeType here, so it is compared by where its ink lies.
// The picture stays in the win64 build as editor-windows.png.
//
// Needs the win64 build (label "windows": the Windows stage of tools/run-tests.sh runs it inside its Wine session).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/raster/RasterPng.h"
#include "tests/plugin/WindowsHostRun.h"
#include "tools/editorsnapshot/EditorSnapshot.h"

namespace {

struct Box {
  int left, top, right, bottom;
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

struct TextBox {
  const char* what;
  Box area;
};

// Around the editor's two text controls, the Track Type caption (178, 25, 293, 40) and the version label
// (348, 262, 373, 274): centred text wider than its control spills over the control's sides, so each box reaches
// four pixels further.
const TextBox kTextBoxes[] = {{"caption", {174, 21, 297, 44}}, {"version", {344, 258, 377, 278}}};

bool InTextBox(int x, int y) {
  for (const TextBox& box : kTextBoxes)
    if (box.area.Contains(x, y)) return true;
  return false;
}

int Rgb(RasterPixel p) { return RasterRed(p) << 16 | RasterGreen(p) << 8 | RasterBlue(p); }

// The smallest rectangle around the pixels of `area` that stand out from the area's top-left pixel (the text's
// ink on its background); empty when none do.
Box InkBounds(const RasterBitmap& picture, const Box& area) {
  const RasterPixel background = picture.Row(area.top)[area.left];
  Box ink{area.right, area.bottom, area.left, area.top};
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) {
      const RasterPixel p = picture.Row(y)[x];
      const int contrast =
          std::max({std::abs(RasterRed(p) - RasterRed(background)), std::abs(RasterGreen(p) - RasterGreen(background)),
                    std::abs(RasterBlue(p) - RasterBlue(background))});
      if (contrast < 48) continue;
      ink.left = std::min(ink.left, x);
      ink.top = std::min(ink.top, y);
      ink.right = std::max(ink.right, x + 1);
      ink.bottom = std::max(ink.bottom, y + 1);
    }
  return ink;
}

TEST(WindowsEditorSnapshot, ScreenPictureOfTheWindowsEditorMatchesTheDrawnEditor) {
  if (!std::filesystem::exists(VB_WINDOWS_HOST) || !std::filesystem::exists(VB_WINDOWS_MODULE))
    GTEST_SKIP() << "no win64 build at " << VB_WINDOWS_HOST << " and " << VB_WINDOWS_MODULE;
  const std::string picturePath = VB_WINDOWS_SNAPSHOT;
  std::remove(picturePath.c_str());
  const std::vector<std::string> args{"editor-snapshot", VB_WINDOWS_MODULE, picturePath};
  ASSERT_EQ(0, RunWindowsHost(args)) << WindowsHostCommand(args);
  const auto screen = RasterLoadPngFile(picturePath.c_str());
  ASSERT_NE(nullptr, screen) << picturePath;

  EditorSnapshotRequest request;
  request.mImageRoot = VB_IMAGE_ROOT;
  std::string error;
  const auto drawn = RenderEditorSnapshot(request, &error);
  ASSERT_NE(nullptr, drawn) << error;
  ASSERT_EQ(drawn->Width(), screen->Width());
  ASSERT_EQ(drawn->Height(), screen->Height());

  int differing = 0;
  Box where{drawn->Width(), drawn->Height(), 0, 0};
  for (int y = 0; y < drawn->Height(); ++y)
    for (int x = 0; x < drawn->Width(); ++x) {
      if (InTextBox(x, y) || Rgb(drawn->Row(y)[x]) == Rgb(screen->Row(y)[x])) continue;
      ++differing;
      where = {std::min(where.left, x), std::min(where.top, y), std::max(where.right, x + 1),
               std::max(where.bottom, y + 1)};
    }
  EXPECT_EQ(0, differing) << "pixels away from text that differ from the drawn editor, within (" << where.left << ", "
                          << where.top << ") - (" << where.right << ", " << where.bottom << ")";

  // Two font engines place the same text within a couple of pixels of each other.
  for (const TextBox& box : kTextBoxes) {
    SCOPED_TRACE(box.what);
    const Box expected = InkBounds(*drawn, box.area);
    const Box seen = InkBounds(*screen, box.area);
    ASSERT_LT(expected.left, expected.right) << "no text drawn";
    ASSERT_LT(seen.left, seen.right) << "no text on screen";
    EXPECT_NEAR(expected.left, seen.left, 3);
    EXPECT_NEAR(expected.right, seen.right, 3);
    EXPECT_NEAR(expected.top, seen.top, 3);
    EXPECT_NEAR(expected.bottom, seen.bottom, 3);
  }
}

}  // namespace
