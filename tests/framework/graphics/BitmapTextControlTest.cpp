// Bitmap-font text: where each character's cell lands and which glyph it shows, read back pixel by
// pixel from strips whose frames are solid colours that name the frame.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/IBitmapTextControl.h"
#include "framework/headless/IGraphicsHeadless.h"
#include "platform/raster/RasterBitmap.h"
#include "tests/support/headless/SyntheticImages.h"

namespace {

constexpr int kEditorWidth = 320;
constexpr int kEditorHeight = 80;
// FrameOf maps each code to a frame: the blank ' ' (32) gives 1 and 'A' (65) gives 34.
constexpr int kFullStrip = 96;  // the codes 32 to 127

// One row of cells as it should appear: the characters whose glyphs it shows (a blank where the
// blank frame is expected), the first cell's top-left corner.
struct Row {
  int mLeft;
  int mTop;
  std::string mShows;
};

// One layout scenario: the text and its area, justification, vertical centring, wrapping, cell
// geometry, how many frames the strip holds, and the rows expected on screen.
struct Case {
  const char* mName;
  std::string mText;
  IRECT mArea;
  int mJustify;
  bool mCentreVertically;
  bool mMultiLine;
  IBitmapTextControl::Cells mCells;
  int mStripFrames;
  std::vector<Row> mRows;
};

// Worked example: '0' (48) gives frame 17, as in the strip where each frame's colour names that
// frame.
int FrameOf(char shown) { return shown - 31; }

class BitmapTextRig {
 public:
  // Each strip frame is one cell in size; a zero cell width is raised to 1, so MakeFilmstrip never
  // gets a zero width.
  explicit BitmapTextRig(const Case& c)
      : mEditor(nullptr, kEditorWidth, kEditorHeight),
        mStrip(SyntheticImages::MakeFilmstrip(c.mCells.mCharWidth > 0 ? c.mCells.mCharWidth : 1, c.mCells.mCharHeight,
                                              c.mStripFrames, false)) {
    // The draw surfaces exist before the view opens and before the control is added.
    mEditor.CreateDrawSurfaces();
    mEditor.OpenEditorView(nullptr);
    IText style;
    style.mJustify = c.mJustify;
    const IImageStrip glyphs = IImageStrip::Of(mStrip.get(), c.mStripFrames, false);
    mControl = new IBitmapTextControl(nullptr, c.mArea, &glyphs, &style, c.mText.c_str(), c.mCells, c.mMultiLine,
                                      c.mCentreVertically);
    mEditor.AddControl(mControl);
  }

  // The paint cycle passes over a control whose area does not meet the painted one (a zero-width
  // area), so the control also paints directly once the whole editor is the paint area.
  void PaintAll() {
    const IRECT all(0, 0, kEditorWidth, kEditorHeight);
    mEditor.PaintRegion(&all);
    EXPECT_TRUE(mControl->Paint(&mEditor));
  }
  int FrameAt(int x, int y) const { return SyntheticImages::FrameOfColour(mEditor.ReadPixel(x, y)); }
  // Counts every pixel with nonzero alpha in the whole editor. The test compares this with the
  // expected cells times the cell area, so any stray ink fails.
  int InkedPixels() const {
    int inked = 0;
    for (int y = 0; y < kEditorHeight; ++y)
      for (int x = 0; x < kEditorWidth; ++x) inked += mEditor.ReadPixel(x, y).mAlpha != 0;
    return inked;
  }

  IGraphicsHeadless mEditor;
  std::unique_ptr<RasterMemBitmap> mStrip;
  IBitmapTextControl* mControl;
};

// Thirty characters, which fill exactly three rows of ten 10-pixel cells in a 100-pixel area.
const std::string kThirty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";

}  // namespace

TEST(BitmapText, CellsLandWhereTheLayoutSaysWithTheirGlyphs) {
  // Cells are width, height and spacing: small is 8 by 12 with one pixel between cells, tight has
  // no gap, and wide is 10 by 8.
  const IBitmapTextControl::Cells small{8, 12, 1};
  const IBitmapTextControl::Cells tight{8, 12, 0};
  const IBitmapTextControl::Cells wide{10, 8, 0};
  const IRECT strip(10, 20, 100, 40);
  // A multi-line text of 10-pixel cells in a 100-pixel area.
  const auto Wrapped = [&wide](const char* name, const std::string& text, int justify, std::vector<Row> rows) {
    // The area runs from 150 to 250, so ten 10-pixel cells fit per row, and the rows step down by
    // the 8-pixel cell height.
    return Case{name, text, IRECT(150, 10, 250, 70), justify, false, true, wide, kFullStrip, std::move(rows)};
  };
  // The expected lefts come from a text width of two 8-pixel cells: right 100 - 16 = 84, centred
  // 10 + (90 - 16) / 2 = 47, and vertical centring 20 + (20 - 12) / 2 = 24. Tight cells keep 90 /
  // 8 = 11 characters, and centring 300 pixels in 100 gives 150 + (100 - 300) / 2 = 50. The
  // control string is split so that \x01 cannot take the b as a hex digit. With 64 frames the
  // strip ends at code 95, so '~' and 'z' show the blank.
  const Case cases[] = {
      {"left", "A1", strip, kJustifyLeft, false, false, small, kFullStrip, {{10, 20, "A1"}}},
      {"left, centred vertically", "A1", strip, kJustifyLeft, true, false, small, kFullStrip, {{10, 24, "A1"}}},
      {"centred", "A1", strip, kJustifyCentre, false, false, small, kFullStrip, {{47, 20, "A1"}}},
      {"right", "A1", strip, kJustifyRight, false, false, small, kFullStrip, {{84, 20, "A1"}}},
      {"justification outside the three aligns right",
       "A1",
       strip,
       7,
       false,
       false,
       small,
       kFullStrip,
       {{84, 20, "A1"}}},
      {"one line keeps what fits",
       "ABCDEFGHIJKLMNOPQRST",
       IRECT(10, 20, 100, 32),
       kJustifyLeft,
       false,
       false,
       tight,
       kFullStrip,
       {{10, 20, "ABCDEFGHIJK"}}},
      Wrapped("wrapping, left", kThirty, kJustifyLeft,
              {{150, 10, "ABCDEFGHIJ"}, {150, 18, "KLMNOPQRST"}, {150, 26, "UVWXYZ0123"}}),
      // 250 pixels of text in 100: two full rows and a third of five cells.
      Wrapped("wrapping into a short last row", kThirty.substr(0, 25), kJustifyLeft,
              {{150, 10, "ABCDEFGHIJ"}, {150, 18, "KLMNOPQRST"}, {150, 26, "UVWXY"}}),
      Wrapped("wrapping, centred starts left of the area", kThirty, kJustifyCentre,
              {{50, 10, "ABCDEFGHIJ"}, {50, 18, "KLMNOPQRST"}, {50, 26, "UVWXYZ0123"}}),
      {"multi-line text that fits stays on one row",
       "AB",
       IRECT(10, 20, 100, 40),
       kJustifyLeft,
       false,
       true,
       small,
       kFullStrip,
       {{10, 20, "AB"}}},
      {"codes below 32 and above 127 show the blank",
       "a\x01"
       "b\xC8",
       strip,
       kJustifyLeft,
       false,
       false,
       small,
       kFullStrip,
       {{10, 20, "a b "}}},
      {"codes past the strip's last frame show the blank",
       "A~z",
       strip,
       kJustifyLeft,
       false,
       false,
       small,
       64,
       {{10, 20, "A  "}}},
      {"empty text", "", strip, kJustifyLeft, false, false, small, kFullStrip, {}},
      {"zero-width wrapping area", "AB", IRECT(10, 20, 10, 40), kJustifyLeft, false, true, small, kFullStrip, {}},
      {"zero-width single-line area", "AB", IRECT(10, 20, 10, 40), kJustifyLeft, false, false, small, kFullStrip, {}},
      {"zero-width cells", "AB", strip, kJustifyLeft, false, true, IBitmapTextControl::Cells{0, 12, 1}, kFullStrip, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mName);
    BitmapTextRig rig(c);
    rig.PaintAll();
    const int width = c.mCells.mCharWidth;
    const int height = c.mCells.mCharHeight;
    int cells = 0;
    for (const Row& row : c.mRows) {
      for (size_t i = 0; i < row.mShows.size(); ++i, ++cells) {
        // A cell's left is the row's left plus whole cell steps: with small cells the second cell
        // starts at 10 + 8 + 1 = 19.
        const int left = row.mLeft + static_cast<int>(i) * (width + c.mCells.mCharSpacing);
        const int frame = FrameOf(row.mShows[i]);
        // Checking a cell's top-left and bottom-right pixels catches a cell that is shifted, cut
        // short or showing the wrong frame.
        EXPECT_EQ(rig.FrameAt(left, row.mTop), frame) << "cell " << cells;
        EXPECT_EQ(rig.FrameAt(left + width - 1, row.mTop + height - 1), frame) << "cell " << cells;
      }
    }
    // Nothing besides the expected cells.
    EXPECT_EQ(rig.InkedPixels(), cells * width * height);
  }
}

TEST(BitmapText, ControlRepaintsOnlyForANewText) {
  const Case c{"", "", IRECT(10, 20, 100, 40), kJustifyLeft, false, false, {8, 12, 1}, kFullStrip, {}};
  BitmapTextRig rig(c);
  IBitmapTextControl& control = *rig.mControl;
  rig.PaintAll();
  EXPECT_EQ(rig.InkedPixels(), 0);
  // NotePainted clears the dirty state, so NeedsRepaint below reflects only the replacements.
  control.NotePainted();

  // Both the empty string and a null text match the current empty content, so neither counts as a
  // new text.
  control.ReplaceText("");
  control.ReplaceText(nullptr);
  EXPECT_FALSE(control.NeedsRepaint());

  control.ReplaceText("OK");
  EXPECT_TRUE(control.NeedsRepaint());
  EXPECT_EQ(control.mContent, "OK");
  rig.PaintAll();
  // 'O' and 'K' sit at 10 and 10 + 9 = 19: 8-pixel cells plus one pixel of spacing.
  EXPECT_EQ(rig.FrameAt(10, 20), FrameOf('O'));
  EXPECT_EQ(rig.FrameAt(19, 20), FrameOf('K'));
}
