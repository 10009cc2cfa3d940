// The editor images the build draws: the files the editor loads, with the sizes and frame counts
// its layout needs, and a different picture for every step of every filmstrip.

#include <gtest/gtest.h>

#include <string>

#include "platform/raster/RasterPng.h"
#include "tools/editorimages/EditorArtwork.h"

namespace {

struct Expected {
  const char* name;
  int frames;
  int width;        // 0: any
  int frameHeight;  // 0: any
};

// Frame counts as the layout fetches them; the background is the editor's size.
const Expected kImages[] = {
    {"background.png", 1, 400, 280}, {"hundred.png", 101, 0, 0}, {"gain-knob.png", 100, 0, 0},
    {"level-meter.png", 100, 0, 0},  {"onoff.png", 2, 0, 0},     {"bitmap-font.png", 96, 9, 15},
};

bool FramesDiffer(const RasterBitmap& strip, int frameHeight, int a, int b) {
  for (int y = 0; y < frameHeight; ++y)
    for (int x = 0; x < strip.Width(); ++x)
      if (strip.Row(a * frameHeight + y)[x] != strip.Row(b * frameHeight + y)[x]) return true;
  return false;
}

}  // namespace

TEST(EditorArtwork, BuiltImagesHaveTheirSizesAndFrameCounts) {
  for (const Expected& e : kImages) {
    const std::string path = std::string(VB_EDITOR_IMAGES) + "/" + e.name;
    const auto image = RasterLoadPngFile(path.c_str());
    ASSERT_NE(image, nullptr) << path;
    EXPECT_EQ(image->Height() % e.frames, 0) << e.name;
    const int frameHeight = image->Height() / e.frames;
    if (e.width) {
      EXPECT_EQ(image->Width(), e.width) << e.name;
    }
    if (e.frameHeight) {
      EXPECT_EQ(frameHeight, e.frameHeight) << e.name;
    }
    for (int k = 1; k < e.frames; ++k) EXPECT_TRUE(FramesDiffer(*image, frameHeight, k - 1, k)) << e.name << " " << k;
  }
}

// The files are what the program draws now (a stale build folder would show an older look).
TEST(EditorArtwork, FilesAreWhatTheProgramDraws) {
  ASSERT_EQ(EditorArtworkList().size(), std::size(kImages));
  for (const EditorArtwork& art : EditorArtworkList()) {
    const std::string path = std::string(VB_EDITOR_IMAGES) + "/" + art.mFileName;
    const auto file = RasterLoadPngFile(path.c_str());
    const auto drawn = art.mDraw();
    ASSERT_NE(file, nullptr) << path;
    ASSERT_EQ(file->Width(), drawn->Width());
    ASSERT_EQ(file->Height(), art.mFrameHeight * art.mFrames);
    EXPECT_EQ(file->Width(), art.mFrameWidth);
    bool same = true;
    for (int y = 0; y < file->Height() && same; ++y)
      for (int x = 0; x < file->Width() && same; ++x) same = file->Row(y)[x] == drawn->Row(y)[x];
    EXPECT_TRUE(same) << art.mFileName;
  }
}
