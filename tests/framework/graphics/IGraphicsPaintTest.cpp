// The paint cycle through the headless back end: dirty collection, which controls are painted and
// marked, presenting, and the faults mended there.

#include <gtest/gtest.h>

#include <random>

#include "platform/raster/RasterSysBitmap.h"
#include "tests/framework/graphics/PaintRig.h"

// A requested rate of 0 or -5 ends up as 25, while 60 is kept, so only positive requests are used
// as given.
TEST(IGraphicsSetup, FrameRateDefaultsTo25) {
  struct Case {
    int requested, expected;
  };
  for (const Case& c : {Case{0, 25}, Case{-5, 25}, Case{60, 60}}) {
    IGraphicsHeadless editor(nullptr, 400, 280, c.requested);
    EXPECT_EQ(editor.FrameRate(), c.expected);
  }
}

// gtest builds a new fixture object for each test, so each test starts with a fresh mEditor and
// PaintRig helpers and no controls.
class PaintCycle : public ::testing::Test, public PaintRig {
 protected:
  // Paints once so every control is clean to start from.
  void Settle() { TickUntilClean(); }
};

// Newly added controls count as dirty without any change. The union takes the smallest left and
// top and the largest right and bottom: (10,5) to (40,20).
TEST_F(PaintCycle, DirtyAreaIsTheUnionOfDirtyControls) {
  AddSolid(IRECT(10, 10, 20, 20));
  AddSolid(IRECT(30, 5, 40, 15));
  IRECT area;
  EXPECT_TRUE(mEditor.CollectDirtyArea(&area));
  EXPECT_EQ(area, IRECT(10, 5, 40, 20));
}

// CollectDirtyArea can report dirtiness while leaving the area empty. Tick then paints nothing and
// presents nothing, so callers must check both the result and the area.
TEST_F(PaintCycle, DirtyControlWithoutAreaLeavesTheAreaEmpty) {
  AddSolid(IRECT());
  IRECT area;
  EXPECT_TRUE(mEditor.CollectDirtyArea(&area));
  EXPECT_TRUE(area.Empty());
  EXPECT_FALSE(mEditor.Tick());
  EXPECT_EQ(mEditor.PresentCount(), 0);
}

// Once settled, a Tick returns false and changes neither the paint count nor the present count.
TEST_F(PaintCycle, NothingDirtyMeansNoPaintAndNoPresent) {
  SolidControl* control = AddSolid(IRECT(0, 0, 10, 10));
  Settle();
  const int paints = control->mPaintCount;
  const int presents = mEditor.PresentCount();
  EXPECT_FALSE(mEditor.Tick());
  EXPECT_EQ(control->mPaintCount, paints);
  EXPECT_EQ(mEditor.PresentCount(), presents);
}

// With the view closed, the pushed value is held back: no paint and Tick returns false. After
// reopening, it paints, and value 1.0 on a 5-frame strip shows frame 5 at the control's centre.
TEST_F(PaintCycle, ClosedViewPaintsNothingUntilOpened) {
  FilmstripControl* knob = AddFilmstrip(0, 0, 10, 10, 5);
  mEditor.CloseEditorView();
  mEditor.PushValueToControl(0, 1.0);
  EXPECT_FALSE(mEditor.Tick());
  EXPECT_EQ(knob->mPaintCount, 0);
  mEditor.OpenEditorView(nullptr);
  EXPECT_TRUE(mEditor.Tick());
  EXPECT_EQ(SyntheticImages::FrameAt(mEditor.Screen(), 5, 5), 5);
}

// With area (20,0,50,10), the control starting at x 50 touches the area's right edge and is
// painted. The control ending at x 20 touches its left edge and is not, which matches the edge
// asymmetry of IRECT::Intersects.
TEST_F(PaintCycle, ExactModeMeetsOnTheAreasRightEdgeOnly) {
  SolidControl* atRight = AddSolid(IRECT(50, 0, 60, 10));
  SolidControl* atLeft = AddSolid(IRECT(0, 0, 20, 10));
  const IRECT area(20, 0, 50, 10);
  EXPECT_TRUE(mEditor.PaintRegion(&area));
  EXPECT_EQ(atRight->mPaintCount, 1);
  EXPECT_EQ(atLeft->mPaintCount, 0);
}

// A hidden control is never drawn, yet its repaint flag is still cleared, so the tick loop comes
// to an end.
TEST_F(PaintCycle, HiddenControlIsNotPaintedButSettles) {
  SolidControl* hidden = AddSolid(IRECT(0, 0, 10, 10));
  hidden->SetHidden(true);
  EXPECT_EQ(TickUntilClean(), 2);
  EXPECT_EQ(hidden->mPaintCount, 0);
  EXPECT_FALSE(hidden->NeedsRepaint());
}

// ApplyPendingValues takes in the second 0.5. The later push of 1.0 keeps the knob dirty for
// exactly two ticks, each of which paints it, and the third tick finds nothing to do.
TEST_F(PaintCycle, ValueChangePaintsTwoTicksThenSettles) {
  FilmstripControl* knob = AddFilmstrip(0, 0, 10, 10, 5);
  Settle();
  const int before = knob->mPaintCount;
  mEditor.PushValueToControl(0, 0.5);  // the first value only sets the reset value
  mEditor.PushValueToControl(0, 0.5);
  mEditor.ApplyPendingValues();
  mEditor.PushValueToControl(0, 1.0);
  EXPECT_TRUE(mEditor.Tick());
  EXPECT_TRUE(mEditor.Tick());
  EXPECT_FALSE(mEditor.Tick());
  EXPECT_EQ(knob->mPaintCount, before + 2);
  EXPECT_EQ(SyntheticImages::FrameAt(mEditor.Screen(), 5, 5), 5);
}

// PaintRegion returns false, and nothing is presented, both before CreateDrawSurfaces and when
// surfaces exist but no control does.
TEST_F(PaintCycle, PaintWithoutSurfacesOrControlsReportsNothingDone) {
  IGraphicsHeadless bare(nullptr, 50, 50);
  const IRECT area(0, 0, 50, 50);
  bare.AddControl(new SolidControl(area, IColor()));
  EXPECT_FALSE(bare.PaintRegion(&area));  // no surfaces yet
  EXPECT_EQ(bare.PresentCount(), 0);

  IGraphicsHeadless empty(nullptr, 50, 50);
  empty.CreateDrawSurfaces();
  EXPECT_FALSE(empty.PaintRegion(&area));
  EXPECT_EQ(empty.PresentCount(), 0);
}

// A control is painted if it meets the area, but marked clean only if the area contains it. The
// cut control is painted once yet stays dirty, and one more tick clears the control left outside.
TEST_F(PaintCycle, OnlyControlsThePaintCoveredAreMarkedPainted) {
  SolidControl* inside = AddSolid(IRECT(0, 0, 10, 10));
  SolidControl* outside = AddSolid(IRECT(50, 0, 60, 10));
  SolidControl* cut = AddSolid(IRECT(15, 0, 30, 10));
  const IRECT area(0, 0, 20, 20);
  mEditor.PaintRegion(&area);
  EXPECT_FALSE(inside->NeedsRepaint());
  EXPECT_TRUE(outside->NeedsRepaint());  // not painted: its repaint must not be lost
  EXPECT_TRUE(cut->NeedsRepaint());      // painted only in part
  EXPECT_EQ(cut->mPaintCount, 1);
  EXPECT_EQ(TickUntilClean(), 1);
  EXPECT_FALSE(outside->NeedsRepaint());
}

// Right and bottom edges are exclusive: x 10..29 and y 10..19 take the new blue, while x 30, x 9
// and y 20 keep the earlier red.
TEST_F(PaintCycle, DrawingStaysInsideThePaintArea) {
  SolidControl* wide = AddSolid(IRECT(0, 0, kWidth, kHeight), IColor(255, 200, 0, 0));
  Settle();
  wide->mColour = IColor(255, 0, 0, 200);
  const IRECT area(10, 10, 30, 20);
  mEditor.PaintRegion(&area);
  EXPECT_EQ(mEditor.ReadPixel(10, 10), IColor(255, 0, 0, 200));
  EXPECT_EQ(mEditor.ReadPixel(29, 19), IColor(255, 0, 0, 200));
  EXPECT_EQ(mEditor.ReadPixel(30, 19), IColor(255, 200, 0, 0));
  EXPECT_EQ(mEditor.ReadPixel(9, 10), IColor(255, 200, 0, 0));
  EXPECT_EQ(mEditor.ReadPixel(10, 20), IColor(255, 200, 0, 0));
}

// AddBackgroundFill puts its control at index 0 and moves the existing one to index 1. The fill is
// therefore painted first and lies under it, and it spans the whole editor.
TEST_F(PaintCycle, BackgroundFillCoversTheEditor) {
  SolidControl* front = AddSolid(IRECT(10, 10, 20, 20));
  const IColor teal(255, 0, 128, 128);
  mEditor.AddBackgroundFill(&teal);
  ASSERT_EQ(mEditor.GetControl(1), front);
  EXPECT_EQ(mEditor.GetControl(0)->mArea, IRECT(0, 0, kWidth, kHeight));
  Settle();
  EXPECT_EQ(mEditor.ReadPixel(0, 0), teal);
  EXPECT_EQ(mEditor.ReadPixel(kWidth - 1, kHeight - 1), teal);
  EXPECT_EQ(mEditor.ReadPixel(15, 15), front->mColour);
}

// With exact redraw off, an area (0,0,5,5) that meets the dirty full-size control paints every
// visible control once, even the one at (10,10,20,20) outside the area. The hidden control is
// still skipped.
TEST_F(PaintCycle, LooseModeWithDirtyBackgroundPaintsEveryVisibleControlOnce) {
  SolidControl* background = AddSolid(IRECT(0, 0, kWidth, kHeight));
  SolidControl* a = AddSolid(IRECT(10, 10, 20, 20));
  SolidControl* hidden = AddSolid(IRECT(30, 10, 40, 20));
  hidden->SetHidden(true);
  mEditor.SetExactRedraw(false);
  const IRECT area(0, 0, 5, 5);
  EXPECT_TRUE(mEditor.PaintRegion(&area));
  EXPECT_EQ(background->mPaintCount, 1);
  EXPECT_EQ(a->mPaintCount, 1);
  EXPECT_EQ(hidden->mPaintCount, 0);
  EXPECT_FALSE(background->NeedsRepaint());
  EXPECT_FALSE(a->NeedsRepaint());
}

// With exact redraw off, a dirty control brings in the controls whose areas meet it: the
// background and the control at (15,15), but not the one at x 50. NoteChange(false) is what marks
// the control dirty here.
TEST_F(PaintCycle, LooseModeRepaintsWhatMeetsOneDirtyControl) {
  SolidControl* background = AddSolid(IRECT(0, 0, kWidth, kHeight));
  SolidControl* dirty = AddSolid(IRECT(10, 10, 20, 20));
  SolidControl* overlapping = AddSolid(IRECT(15, 15, 25, 25));
  SolidControl* apart = AddSolid(IRECT(50, 10, 60, 20));
  mEditor.SetExactRedraw(false);
  Settle();
  const int bgPaints = background->mPaintCount;
  const int overlapPaints = overlapping->mPaintCount;
  const int apartPaints = apart->mPaintCount;
  dirty->NoteChange(false);
  const IRECT area(10, 10, 20, 20);
  mEditor.PaintRegion(&area);
  EXPECT_EQ(background->mPaintCount, bgPaints + 1);
  EXPECT_EQ(overlapping->mPaintCount, overlapPaints + 1);
  EXPECT_EQ(apart->mPaintCount, apartPaints);
  EXPECT_FALSE(dirty->NeedsRepaint());
}

namespace {

// A background image and four half-transparent filmstrip controls that overlap one another.
std::vector<FilmstripControl*> BuildOverlappingLayout(PaintRig& rig) {
  // The background takes index 0, so the knobs are controls 1 to 4, which is why values are pushed
  // to k + 1.
  rig.AddFilmstrip(0, 0, PaintRig::kWidth, PaintRig::kHeight, 1);
  std::vector<FilmstripControl*> knobs;
  // Each 30 x 25 knob placed at these corners overlaps at least one other knob, for example
  // (5,5)-(35,30) and (20,15)-(50,40).
  const int positions[][2] = {{5, 5}, {20, 15}, {50, 10}, {60, 25}};
  for (const auto& p : positions) {
    FilmstripControl* knob = rig.AddFilmstrip(p[0], p[1], 30, 25, 17);
    // At half alpha a knob's pixels depend on what lies beneath it, so any missed or repeated
    // repaint of a lower layer shows in the result.
    knob->mComposite = IChannelBlend(kBlendAlpha, 0.5f);
    knobs.push_back(knob);
  }
  return knobs;
}

}  // namespace

// Pushes, ticks and repaints of arbitrary regions (as a window system asks for them) in random
// order end in the same picture as one full repaint of the final values.
TEST(PaintEquivalence, IncrementalRepaintsMatchOneFullRepaint) {
  // A fixed seed makes every run, and any failure, repeatable.
  std::mt19937 random(20261214);
  for (int run = 0; run < 20; ++run) {
    PaintRig incremental;
    const std::vector<FilmstripControl*> knobs = BuildOverlappingLayout(incremental);
    std::vector<double> finalValues(knobs.size(), 0.0);
    for (int step = 0; step < 60; ++step) {
      // 0 ticks, 1 exposes a region, and 2 or 3 push a value, so pushes are twice as likely as
      // either other step.
      const int op = std::uniform_int_distribution<int>(0, 3)(random);
      if (op == 0) {
        incremental.mEditor.Tick();
      } else if (op == 1) {
        const int x = std::uniform_int_distribution<int>(0, PaintRig::kWidth - 1)(random);
        const int y = std::uniform_int_distribution<int>(0, PaintRig::kHeight - 1)(random);
        // The exposed rectangle may run past the right or bottom edge of the editor by up to 40 or
        // 30 pixels.
        const IRECT exposed(x, y, x + std::uniform_int_distribution<int>(1, 40)(random),
                            y + std::uniform_int_distribution<int>(1, 30)(random));
        incremental.mEditor.PaintRegion(&exposed);
      } else {
        const int k = std::uniform_int_distribution<int>(0, static_cast<int>(knobs.size()) - 1)(random);
        // Values come in sixteenths from 0 to 1.
        finalValues[static_cast<size_t>(k)] = std::uniform_int_distribution<int>(0, 16)(random) / 16.0;
        incremental.mEditor.PushValueToControl(k + 1, finalValues[static_cast<size_t>(k)]);
      }
    }
    // Flushes whatever the random steps left dirty before the comparison.
    incremental.TickUntilClean();

    PaintRig full;
    const std::vector<FilmstripControl*> reference = BuildOverlappingLayout(full);
    // The reference copies the values the incremental knobs actually hold, so any push that only
    // set a reset value is mirrored too.
    for (size_t k = 0; k < reference.size(); ++k) reference[k]->mNormValue = knobs[k]->mNormValue;
    const IRECT everything(0, 0, PaintRig::kWidth, PaintRig::kHeight);
    full.mEditor.PaintRegion(&everything);
    // The presented screen of the incremental run must equal the reference's draw surface after
    // one full paint.
    ASSERT_TRUE(SameImage(incremental.mEditor.Screen(), *full.mEditor.Surface())) << "run " << run;
  }
}
