// Text: fonts from the process-wide cache, measuring and fitting, drawing clipped to the paint
// area, and a font that cannot be had.

#include <gtest/gtest.h>

#include <string>

#include "platform/raster/RasterBitmap.h"
#include "platform/raster/RasterBlit.h"
#include "platform/raster/RasterSysBitmap.h"
#include "tests/framework/graphics/PaintRig.h"

namespace {

// Draws one line of text in its area with its text style.
class LabelControl : public IControl {
 public:
  // The label has no plug-in, and it takes its text by value.
  LabelControl(IRECT area, std::string text) : IControl(nullptr, area), mText(std::move(text)) {}
  // The last argument false draws the text. The tests below pass true to measure it, which
  // rewrites the area instead.
  bool Paint(IGraphics* graphics) override { return graphics->RenderText(&mTextStyle, mText.c_str(), &mArea, false); }
  std::string mText;
};

// Only the justification differs from a default IText.
IText Style(int justify) {
  IText text;
  text.mJustify = justify;
  return text;
}

}  // namespace

// Measuring keeps the top and sets the height from the text. Left alignment keeps the left edge,
// centre puts the middle at (100 + 200) / 2 = 150, and right keeps the right edge at 200.
// ComputeTextBounds gives the same result as RenderText in measure mode.
TEST(RenderText, MeasuringFitsTheAreaToTheAlignment) {
  PaintRig rig;
  IText left = Style(kJustifyLeft);
  IRECT leftArea(100, 10, 200, 30);
  ASSERT_TRUE(rig.mEditor.RenderText(&left, "v1.1.1", &leftArea, true));
  const int w = leftArea.Width();
  const int h = leftArea.Height();
  EXPECT_GT(w, 10);
  EXPECT_GT(h, 8);
  EXPECT_EQ(leftArea, IRECT(100, 10, 100 + w, 10 + h));

  IText centre = Style(kJustifyCentre);
  IRECT centreArea(100, 10, 200, 30);
  ASSERT_TRUE(rig.mEditor.ComputeTextBounds(&centre, "v1.1.1", &centreArea));
  EXPECT_EQ(centreArea, IRECT(150 - w / 2, 10, 150 - w / 2 + w, 10 + h));

  IText right = Style(7);  // anything but left or centre aligns right
  IRECT rightArea(100, 10, 200, 30);
  ASSERT_TRUE(rig.mEditor.RenderText(&right, "v1.1.1", &rightArea, true));
  EXPECT_EQ(rightArea, IRECT(200 - w, 10, 200, 10 + h));
}

// Empty and null text both succeed without fetching a font, so mFontCache stays null.
TEST(RenderText, EmptyTextSucceedsWithoutDrawing) {
  PaintRig rig;
  IText text;
  IRECT area(0, 0, 10, 10);
  EXPECT_TRUE(rig.mEditor.RenderText(&text, "", &area, false));
  EXPECT_TRUE(rig.mEditor.RenderText(&text, nullptr, &area, false));
  EXPECT_EQ(text.mFontCache, nullptr);
}

// Alignment and colour play no part in the lookup, so a and b share one font, and so does another
// editor. A lower-case face name or a bold style gets a different font. FindOrCreateFont also
// stores its result in the style's mFontCache.
TEST(RenderText, FontsAreSharedByHeightAngleStyleAndExactFace) {
  PaintRig rig;
  IText a = Style(kJustifyLeft);
  IText b = Style(kJustifyRight);
  b.mTextColour = IColor(255, 200, 10, 10);
  IText lower = a;
  lower.SetFaceName("arial");
  IText bold = a;
  bold.mFaceStyle = kFaceBold;
  RasterFont* fa = rig.mEditor.FindOrCreateFont(&a);
  ASSERT_NE(fa, nullptr);
  EXPECT_EQ(a.mFontCache, fa);
  EXPECT_EQ(rig.mEditor.FindOrCreateFont(&b), fa);
  IGraphicsHeadless other(nullptr, 10, 10);
  IText c = Style(kJustifyCentre);
  EXPECT_EQ(other.FindOrCreateFont(&c), fa);  // shared across editors
  RasterFont* fl = rig.mEditor.FindOrCreateFont(&lower);
  EXPECT_NE(fl, nullptr);
  EXPECT_NE(fl, fa);
  EXPECT_NE(rig.mEditor.FindOrCreateFont(&bold), fa);
}

// When no font can be made, both drawing and measuring fail, the area is left as it was, and
// nothing is cached.
TEST(RenderText, MissingFontFailsAndDrawsNothing) {
  PaintRig rig;
  IText huge;
  huge.mFontHeight = 100000;  // no platform font is made this large
  IRECT area(0, 0, 50, 20);
  EXPECT_EQ(rig.mEditor.FindOrCreateFont(&huge), nullptr);
  EXPECT_FALSE(rig.mEditor.RenderText(&huge, "text", &area, false));
  EXPECT_FALSE(rig.mEditor.RenderText(&huge, "text", &area, true));
  EXPECT_EQ(area, IRECT(0, 0, 50, 20));
  EXPECT_EQ(huge.mFontCache, nullptr);
}

// Black over white: opaque text reaches red 0. At alpha 128 the darkest pixel is about 255 × (1 −
// 128/255) ≈ 127, within 2.
TEST(RenderText, ColourAlphaBelowOpaqueWeightsTheText) {
  for (int alpha : {255, 128}) {
    PaintRig rig;
    rig.AddSolid(IRECT(0, 0, PaintRig::kWidth, PaintRig::kHeight), IColor(255, 255, 255, 255));
    auto* label = new LabelControl(IRECT(0, 0, PaintRig::kWidth, PaintRig::kHeight), "HHHH");
    label->mTextStyle.mTextColour = IColor(alpha, 0, 0, 0);
    label->mTextStyle.mFontHeight = 30;
    rig.mEditor.AddControl(label);
    rig.TickUntilClean();
    int darkest = 255;
    for (int y = 0; y < PaintRig::kHeight; ++y)
      for (int x = 0; x < PaintRig::kWidth; ++x) darkest = std::min(darkest, rig.mEditor.ReadPixel(x, y).mRed);
    if (alpha == 255)
      EXPECT_EQ(darkest, 0);
    else
      EXPECT_NEAR(darkest, 127, 2);
  }
}

// Narrow strips every 7 pixels across the text band repaint the background and then the text over
// it. Anti-aliased edges must not build up, so the surface must match the single full paint
// exactly.
TEST(RenderText, PartialRepaintsDoNotThickenText) {
  PaintRig rig;
  rig.AddFilmstrip(0, 0, PaintRig::kWidth, PaintRig::kHeight, 1);  // a background image, as editors have
  auto* label = new LabelControl(IRECT(0, 0, PaintRig::kWidth, PaintRig::kHeight), "Track Type");
  label->mTextStyle.mFontHeight = 20;
  rig.mEditor.AddControl(label);
  rig.TickUntilClean();
  RasterMemBitmap before(PaintRig::kWidth, PaintRig::kHeight);
  ASSERT_TRUE(RasterCopy(&before, rig.mEditor.Surface()));
  for (int x = 0; x < PaintRig::kWidth; x += 7) {
    const IRECT strip(x, 20, x + 5, 40);
    rig.mEditor.PaintRegion(&strip);
  }
  EXPECT_TRUE(SameImage(before, *rig.mEditor.Surface()));
}

// With no background, any pixel with alpha above zero is ink. Ink at x 50 or beyond would mean the
// text spilled out of the paint area.
TEST(RenderText, TextStaysInsideThePaintArea) {
  PaintRig rig;
  auto* label = new LabelControl(IRECT(0, 0, PaintRig::kWidth, PaintRig::kHeight), "WWWWWWWW");
  label->mTextStyle.mFontHeight = 40;
  rig.mEditor.AddControl(label);
  const IRECT area(0, 0, 50, PaintRig::kHeight);
  rig.mEditor.PaintRegion(&area);
  int insideInk = 0;
  for (int y = 0; y < PaintRig::kHeight; ++y) {
    for (int x = 0; x < PaintRig::kWidth; ++x) {
      const bool ink = rig.mEditor.ReadPixel(x, y).mAlpha != 0;
      if (x >= 50) {
        EXPECT_FALSE(ink) << x << "," << y;
      } else if (ink) {
        ++insideInk;
      }
    }
  }
  EXPECT_GT(insideInk, 0);
}
