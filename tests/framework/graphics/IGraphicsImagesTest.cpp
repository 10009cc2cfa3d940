// Editor images: the process-wide cache, loading through the back end, frame choice and clipping
// of blits. Frame k of every synthetic strip is a solid colour encoding k, so one pixel tells which
// frame landed where.

#include <gtest/gtest.h>

#include <cmath>

#include "framework/graphics/IBitmapCache.h"
#include "framework/graphics/IBitmapControl.h"
#include "platform/raster/RasterBitmap.h"
#include "platform/raster/RasterSysBitmap.h"
#include "tests/framework/graphics/PaintRig.h"

using SyntheticImages::FrameAt;

namespace {

// Resource ids are process-wide cache keys: each test uses its own.
constexpr int kStackedId = 9100;
constexpr int kSharedId = 9101;
constexpr int kMissingId = 9102;
constexpr int kBackgroundId = 9103;

// Writes two filmstrip PNGs into a temporary folder for each test. strip.png has four 10 x 8
// frames stacked, giving 10 x 32.
class ImageFolder : public ::testing::Test {
 protected:
  ImageFolder() {
    EXPECT_TRUE(SyntheticImages::WriteFilmstripPng(mFolder.File("strip.png"), 10, 8, 4, false));
    EXPECT_TRUE(SyntheticImages::WriteFilmstripPng(mFolder.File("wide.png"), 6, 5, 3, true));
  }
  ScopedTempFolder mFolder;
};

}  // namespace

// The second fetch reuses the first decode, so it gets strip.png's 10 x 32 pixels even though it
// names wide.png. Only one load is counted across both editors.
TEST_F(ImageFolder, OneDecodeServesEveryEditorAndCaller) {
  IGraphicsHeadless first(nullptr, 50, 50, 0, mFolder.Path());
  IGraphicsHeadless second(nullptr, 50, 50, 0, mFolder.Path());
  const IImageStrip a = first.FetchBitmap(kSharedId, "strip.png", 1, false);
  // The id alone is the key; frame count and layout come from each caller.
  const IImageStrip b = second.FetchBitmap(kSharedId, "wide.png", 3, true);
  EXPECT_EQ(first.ImageLoadCount() + second.ImageLoadCount(), 1);
  ASSERT_TRUE(a.IsLoaded());
  EXPECT_EQ(b.mPixels, a.mPixels);
  EXPECT_EQ(b.mWidth, 10);
  EXPECT_EQ(b.mHeight, 32);
  EXPECT_EQ(b.mFrames, 3);
  EXPECT_TRUE(b.mFramesSideBySide);
}

// A failed load gives an unloaded 0 x 0 strip. A control holding it still paints once, and
// BlitFrame returns false. The failure is not cached: the same id later loads a real file,
// bringing the load count to 2.
TEST_F(ImageFolder, MissingImageFailsCleanlyAndIsTriedAgain) {
  PaintRig rig;
  rig.mEditor.SetImageFolder(mFolder.Path());
  const IImageStrip missing = rig.mEditor.FetchBitmap(kMissingId, "absent.png", 4, false);
  EXPECT_FALSE(missing.IsLoaded());
  EXPECT_EQ(missing.mWidth, 0);
  EXPECT_EQ(missing.mHeight, 0);
  auto* control = new FilmstripControl(nullptr, 0, 0, missing);
  control->mArea = IRECT(0, 0, 10, 10);
  rig.mEditor.AddControl(control);
  const IRECT area(0, 0, PaintRig::kWidth, PaintRig::kHeight);
  EXPECT_TRUE(rig.mEditor.PaintRegion(&area));
  EXPECT_EQ(control->mPaintCount, 1);
  EXPECT_FALSE(rig.mEditor.BlitFrame(&missing, &area, 1, nullptr));

  const IImageStrip again = rig.mEditor.FetchBitmap(kMissingId, "strip.png", 4, false);
  EXPECT_TRUE(again.IsLoaded());
  EXPECT_EQ(rig.mEditor.ImageLoadCount(), 2);
}

// The control takes the size of one frame (10 x 8). Values 0, 1/3, 2/3 and 1 select frames 1 to 4.
// The area's right edge at x = 30 is exclusive, so that pixel is never drawn.
TEST_F(ImageFolder, FrameChoiceIsAnExactPixelProbe) {
  PaintRig rig;
  rig.mEditor.SetImageFolder(mFolder.Path());
  const IImageStrip stacked = rig.mEditor.FetchBitmap(kStackedId, "strip.png", 4, false);
  ASSERT_TRUE(stacked.IsLoaded());
  auto* knob = new FilmstripControl(nullptr, 20, 10, stacked);
  rig.mEditor.AddControl(knob);
  EXPECT_EQ(knob->mArea, IRECT(20, 10, 30, 18));
  for (int frame = 1; frame <= 4; ++frame) {
    rig.mEditor.PushValueToControl(0, (frame - 1) / 3.0);
    rig.TickUntilClean();
    EXPECT_EQ(FrameAt(rig.mEditor.Screen(), 20, 10), frame);
    EXPECT_EQ(FrameAt(rig.mEditor.Screen(), 29, 17), frame);
    EXPECT_EQ(FrameAt(rig.mEditor.Screen(), 30, 17), -1);
  }
}

TEST(BlitFrame, SourceOffsetsFollowTheFrameNumber) {
  PaintRig rig;
  // 30 frames of 4 x 50 stacked: height 1500, frame 16 starts at int(15 x 1500 / 30 + 0.5) = 750.
  const auto stacked = SyntheticImages::MakeFilmstrip(4, 50, 30, false);
  const IImageStrip strip = IImageStrip::Of(stacked.get(), 30, false);
  const auto wide = SyntheticImages::MakeFilmstrip(3, 4, 7, true);
  const IImageStrip sideBySide = IImageStrip::Of(wide.get(), 7, true);
  IImageStrip single = strip;
  single.mFrames = 1;

  struct Case {
    const IImageStrip* image;
    int frame;
    int expected;
  };
  // Frame numbers at or below zero give frame 1, 30 gives the last frame, and a one-frame strip
  // shows frame 1 whatever is asked.
  const Case cases[] = {{&strip, 16, 16}, {&strip, 1, 1},   {&strip, 0, 1},     {&strip, -3, 1},
                        {&strip, 30, 30}, {&single, 16, 1}, {&sideBySide, 5, 5}};
  rig.AddSolid(IRECT());
  const IRECT area(0, 0, PaintRig::kWidth, PaintRig::kHeight);
  rig.mEditor.PaintRegion(&area);  // the whole editor becomes the paint area
  const IRECT dest(0, 0, 3, 4);
  for (const Case& c : cases) {
    EXPECT_TRUE(rig.mEditor.BlitFrame(c.image, &dest, c.frame, nullptr));
    EXPECT_EQ(SyntheticImages::FrameOfColour(rig.mEditor.ReadPixel(1, 1)), c.expected) << c.frame;
  }
}

// The paint area starts at x = 40, so only destination columns 40..59 are drawn. Starting from row
// 40 of the strip, destination rows 10..19 show source rows 40..49 (frame 1), and rows 20 and
// below show frame 2. Column 60 lies past the destination and keeps the solid colour.
TEST(BlitBitmap, ClipsToThePaintArea) {
  PaintRig rig;
  const auto stacked = SyntheticImages::MakeFilmstrip(50, 50, 2, false);
  const IImageStrip strip = IImageStrip::Of(stacked.get(), 2, false);
  rig.AddSolid(IRECT(0, 0, PaintRig::kWidth, PaintRig::kHeight), IColor(255, 1, 2, 3));
  const IRECT area(40, 0, 100, 100);
  rig.mEditor.PaintRegion(&area);
  const IRECT dest(10, 10, 60, 60);
  // From (0, 40) of the strip: rows 40..49 are frame 1, the rest frame 2.
  EXPECT_TRUE(rig.mEditor.BlitBitmap(&strip, &dest, 0, 40, nullptr));
  EXPECT_EQ(FrameAt(*rig.mEditor.Surface(), 40, 10), 1);
  EXPECT_EQ(FrameAt(*rig.mEditor.Surface(), 40, 20), 2);
  EXPECT_EQ(FrameAt(*rig.mEditor.Surface(), 59, 59), 2);
  EXPECT_EQ(rig.mEditor.ReadPixel(39, 30), IColor(0, 0, 0, 0));  // outside the paint area
  EXPECT_EQ(rig.mEditor.ReadPixel(60, 30), IColor(255, 1, 2, 3));
}

// The cut (0, 4, 4, 8) is exactly the second 4 x 4 frame, and resampling to 8 x 8 keeps its
// colour. Drop succeeds once and then reports false. Dropping the uncached source has no effect.
// DropBitmap on the resampled bitmap removes it, so a later Drop on it fails.
TEST(BitmapCache, DerivedBitmapsAreRegisteredAndDroppable) {
  PaintRig rig;
  const auto stacked = SyntheticImages::MakeFilmstrip(4, 4, 2, false);
  const IImageStrip source = IImageStrip::Of(stacked.get(), 2, false);
  const IRECT secondFrame(0, 4, 4, 8);
  IImageStrip cut = rig.mEditor.CutBitmap(&source, &secondFrame);
  ASSERT_TRUE(cut.IsLoaded());
  EXPECT_EQ(cut.mWidth, 4);
  EXPECT_EQ(cut.mHeight, 4);
  EXPECT_EQ(FrameAt(*cut.mPixels, 0, 0), 2);
  IImageStrip resampled = rig.mEditor.ResampleBitmap(&cut, 8, 8);
  ASSERT_TRUE(resampled.IsLoaded());
  EXPECT_EQ(resampled.mWidth, 8);
  EXPECT_EQ(FrameAt(*resampled.mPixels, 7, 7), 2);

  EXPECT_TRUE(IBitmapCache::Instance().Drop(cut.mPixels));
  EXPECT_FALSE(IBitmapCache::Instance().Drop(cut.mPixels));
  rig.mEditor.DropBitmap(&source);  // never cached: nothing happens
  rig.mEditor.DropBitmap(&resampled);
  EXPECT_FALSE(IBitmapCache::Instance().Drop(resampled.mPixels));
}

// The background is inserted at index 0 and the earlier controls each move up one place. It covers
// the whole 10 x 32 image, is unbound and uses the copy blend. The pixel (9, 20) lies in rows
// 16..23, the third 8-row band.
TEST_F(ImageFolder, BackgroundBitmapGoesBelowEveryControl) {
  PaintRig rig;
  rig.mEditor.SetImageFolder(mFolder.Path());
  SolidControl* a = rig.AddSolid(IRECT(0, 0, 5, 5));
  SolidControl* b = rig.AddSolid(IRECT(5, 0, 9, 5));
  SolidControl* c = rig.AddSolid(IRECT(0, 5, 5, 9));
  rig.mEditor.AddBackgroundBitmap(kBackgroundId, "strip.png");
  ASSERT_EQ(rig.mEditor.NControls(), 4);
  EXPECT_EQ(rig.mEditor.GetControl(1), a);
  EXPECT_EQ(rig.mEditor.GetControl(2), b);
  EXPECT_EQ(rig.mEditor.GetControl(3), c);
  const IControl* background = rig.mEditor.GetControl(0);
  EXPECT_EQ(background->mArea, IRECT(0, 0, 10, 32));  // the whole image as one frame
  EXPECT_EQ(background->mBoundParam, -1);
  EXPECT_EQ(background->mComposite.mMode, kBlendCopy);
  rig.TickUntilClean();
  EXPECT_EQ(FrameAt(rig.mEditor.Screen(), 9, 20), 3);  // the strip's third band, shown as it is
}

// The value maps onto frames 1..100: 0.5 selects 51 and 1.0 selects 100. Values above 1 give 100,
// values below 0 and NaN give 1, and a one-frame strip always gives frame 1.
TEST(BitmapControl, FrameFollowsTheValue) {
  const auto strip = SyntheticImages::MakeFilmstrip(2, 2, 100, false);
  const IImageStrip hundred = IImageStrip::Of(strip.get(), 100, false);
  IImageStrip single = hundred;
  single.mFrames = 1;
  struct Case {
    const IImageStrip* image;
    double value;
    int frame;
  };
  const Case cases[] = {{&hundred, 0.5, 51}, {&hundred, 1.0, 100},        {&hundred, 0.0, 1}, {&hundred, 7.0, 100},
                        {&hundred, -3.0, 1}, {&hundred, std::nan(""), 1}, {&single, 0.7, 1}};
  for (const Case& c : cases) {
    IBitmapControl control(nullptr, 0, 0, -1, c.image, kBlendAlpha);
    control.mNormValue = c.value;
    EXPECT_EQ(control.FrameForValue(), c.frame) << c.value;
  }
}
