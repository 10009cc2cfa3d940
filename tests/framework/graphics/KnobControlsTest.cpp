// Knobs and the fader: the filmstrip knob the product's editor is made of (frames, drag gearing,
// wheel, meters), the knob with a value text, and the drawn and rotated knobs and the fader.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/graphics/IFaderControl.h"
#include "framework/graphics/IKnobLineControl.h"
#include "framework/graphics/IKnobMultiControl.h"
#include "framework/graphics/IKnobRotaterControl.h"
#include "platform/raster/RasterFills.h"
#include "tests/framework/graphics/ControlRig.h"

namespace {

// kPi is not standard C++ (strict C++17 with the mingw headers lacks it).
constexpr double kPi = 3.141592653589793;

// These feed the controls non-finite values to check that frames and handles stay in range.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Builds a pointer state from the given button and modifier flags, with everything else left at
// its defaults.
IPointerState Buttons(bool left, bool right = false, bool shift = false, bool ctrl = false) {
  IPointerState state;
  state.mLeftButton = left;
  state.mRightButton = right;
  state.mShiftKey = shift;
  state.mCtrlKey = ctrl;
  return state;
}

// A square picture whose upper half is one colour and lower half another, to see it turned.
std::unique_ptr<RasterMemBitmap> HalvesPicture(int side, const IColor& upper, const IColor& lower) {
  auto bitmap = std::make_unique<RasterMemBitmap>(side, side, 4);
  // The lower half starts at side / 2 and is side − side / 2 rows high, so an odd side leaves no
  // row unfilled.
  RasterFillRect(bitmap.get(), 0, 0, side, side / 2, RasterPack(upper.mAlpha, upper.mRed, upper.mGreen, upper.mBlue),
                 1.0f, 0);
  RasterFillRect(bitmap.get(), 0, side / 2, side, side - side / 2,
                 RasterPack(lower.mAlpha, lower.mRed, lower.mGreen, lower.mBlue), 1.0f, 0);
  return bitmap;
}

}  // namespace

// The area is one frame at the given position: the strip's width times one frame's height, for
// example 128 × 128 at (136,61). The hit area is the same rectangle.
TEST(KnobMulti, AreaIsOneFrameOfTheStripAtItsPosition) {
  ControlRig rig;
  struct Case {
    int frameHeight, frames;
    IRECT area;
  };
  const Case cases[] = {{128, 101, IRECT(136, 61, 264, 189)}, {20, 1, IRECT(136, 61, 264, 81)}};
  for (const Case& c : cases) {
    IKnobMultiControl knob(&rig.mPlug, 136, 61, 0, rig.Strip(128, c.frameHeight, c.frames), kAxisVertical, 4.0);
    EXPECT_EQ(knob.mArea, c.area) << c.frames;
    EXPECT_EQ(knob.mHitArea, c.area);
  }
  IImageStrip frameless = *rig.Strip(10, 10, 2);
  // A strip with zero frames is used to check that the area falls back to an empty rectangle at
  // the position.
  frameless.mFrames = 0;
  IKnobMultiControl knob(&rig.mPlug, 5, 6, 0, &frameless, kAxisVertical, 4.0);
  EXPECT_EQ(knob.mArea, IRECT(5, 6, 5, 6));  // covers nothing, no division by zero
}

// The frame drawn for a value, read back from the painted editor.
TEST(KnobMulti, PaintsTheFrameNearestTheValueAndNeverLeavesTheStrip) {
  // Frames are numbered from 1. The cases fit frame = 1 + round(value × (frames − 1)) with halves
  // rounding up: 0.005 × 100 = 0.5 gives frame 2, and 100 frames at 0.5 gives 1 + round(49.5) =
  // 51. Values outside 0..1 and infinities are clamped, and NaN gives the first frame.
  struct Case {
    int frames;
    double value;
    int frame;
  };
  const Case cases[] = {
      {101, 0.5, 51},  {101, 0.004, 1},   {101, 0.005, 2},  {101, 0.995, 101}, {101, 1.0, 101}, {101, 0.0, 1},
      {100, 0.5, 51},  {100, 1.0, 100},   {101, 1.7, 101},  {101, -0.3, 1},    {101, kNaN, 1},  {101, kInf, 101},
      {101, -kInf, 1}, {101, 1e300, 101}, {101, -1e300, 1}, {2, 0.49, 1},      {2, 0.5, 2},     {1, 0.9, 1},
  };
  for (const Case& c : cases) {
    ControlRig rig;
    auto* knob = rig.Add(new IKnobMultiControl(&rig.mPlug, 10, 10, -1, rig.Strip(8, 8, c.frames), kAxisVertical, 4.0));
    knob->mNormValue = c.value;
    rig.PaintAll();
    EXPECT_EQ(rig.FrameAt(13, 13), c.frame) << c.frames << " frames at " << c.value;
    EXPECT_EQ(knob->FrameForValue(), c.frame);
  }
}

// The change is the pointer's travel along the axis divided by the control's size times the
// gearing of 4. For example, dY −50 over height 50 gives 50 / 200 = 0.25, dX 10 over width 40
// gives 10 / 160 = 0.0625, and shift or ctrl divides by 10. Movement across the axis is ignored,
// axis 7 acts as horizontal, and zero height leaves the value at 0.5.
TEST(KnobMulti, DragMovesTheValueByTheGearingAndReportsIt) {
  struct Case {
    int axis;
    int width, height;
    int dX, dY;
    bool shift, ctrl;
    double change;
  };
  const Case cases[] = {
      {kAxisVertical, 40, 50, 0, -50, false, false, 0.25},    {kAxisVertical, 40, 50, 0, 50, false, false, -0.25},
      {kAxisVertical, 40, 50, 0, -50, true, false, 0.025},    {kAxisVertical, 40, 50, 0, -50, false, true, 0.025},
      {kAxisHorizontal, 40, 50, 10, 0, false, false, 0.0625}, {kAxisHorizontal, 40, 50, 0, -30, false, false, 0.0},
      {kAxisVertical, 40, 50, 25, 0, false, false, 0.0},      {7, 40, 50, 10, 0, false, false, 0.0625},
      {kAxisVertical, 40, 0, 0, -5, false, false, 0.0},  // no height to scale by: the value stays
  };
  for (const Case& c : cases) {
    ControlRig rig;
    auto* knob = rig.Add(new IKnobMultiControl(&rig.mPlug, 0, 0, 0, rig.Strip(c.width, c.height, 1), c.axis, 4.0));
    rig.Bind();
    const IPointerState state = Buttons(true, false, c.shift, c.ctrl);
    knob->OnDrag(0, 0, c.dX, c.dY, &state);
    EXPECT_DOUBLE_EQ(knob->mNormValue, 0.5 + c.change) << c.axis << " " << c.dX << " " << c.dY;
    ASSERT_EQ(rig.Reported(0).size(), 1u);  // also an unchanged value goes to the plug-in
    EXPECT_DOUBLE_EQ(rig.Reported(0)[0], 0.5 + c.change);
  }
}

// Each wheel step is 0.01, or 0.001 with shift: −3 from 0.5 gives 0.497. The result is clamped to
// 0..1, and even a zero step is reported.
TEST(KnobMulti, WheelStepsByHundredthsAndStopsAtTheLimits) {
  struct Case {
    double start;
    int delta;
    bool fine;
    double end;
  };
  const Case cases[] = {{0.5, 1, false, 0.51},
                        {0.5, -3, true, 0.497},
                        {0.995, 1, false, 1.0},
                        {0.002, -1, false, 0.0},
                        {0.5, 0, false, 0.5}};
  for (const Case& c : cases) {
    ControlRig rig;
    auto* knob = rig.Add(new IKnobMultiControl(&rig.mPlug, 0, 0, 0, rig.Strip(20, 20, 10), kAxisVertical, 4.0));
    rig.Bind();
    knob->mNormValue = c.start;
    const IPointerState state = Buttons(false, false, c.fine);
    knob->OnWheel(5, 5, &state, c.delta);
    EXPECT_DOUBLE_EQ(knob->mNormValue, c.end) << c.start << " " << c.delta;
    ASSERT_EQ(rig.Reported(0).size(), 1u);
    EXPECT_DOUBLE_EQ(rig.Reported(0)[0], c.end);
  }
}

// Drag −40 over height 40 at gearing 4 adds 0.25, giving 0.85. The double click restores the reset
// value 0.3, set by the first level, and the meter at index −1 reports none of this to the
// plug-in.
TEST(KnobMulti, MeterMovesUnderThePointerButReportsNothing) {
  ControlRig rig;
  auto* meter = rig.Add(new IKnobMultiControl(&rig.mPlug, 0, 0, -1, rig.Strip(10, 40, 100), kAxisVertical, 4.0));
  rig.Bind();
  meter->TakeValueFromPlug(0.3);  // the first level becomes the reset value
  meter->TakeValueFromPlug(0.6);
  const IPointerState state = Buttons(true);
  meter->OnDrag(0, 0, 0, -40, &state);
  EXPECT_DOUBLE_EQ(meter->mNormValue, 0.85);
  meter->OnWheel(0, 0, &state, 1);
  meter->OnDoubleClick(0, 0, &state);
  EXPECT_DOUBLE_EQ(meter->mNormValue, 0.3);
  EXPECT_TRUE(rig.mPlug.mInformed.empty());
}

// Eleven frames at 0.5 give frame 1 + round(0.5 × 10) = 6. The text area is shrunk to fit the
// drawn text, and only a press inside that fitted area requests text entry.
TEST(KnobMultiText, DrawsTheValueTextAndPromptsOnlyOnIt) {
  ControlRig rig;
  IText style;
  style.mTextColour = IColor(255, 255, 255, 255);
  auto* knob = rig.Add(
      new IKnobMultiControlText(&rig.mPlug, 10, 10, 0, rig.Strip(30, 30, 11), IRECT(0, 50, 60, 70), &style, true));
  knob->mNoValuePrompt = false;
  rig.Bind();
  rig.PaintAll();
  EXPECT_EQ(knob->mContent, "50.00 ");  // no unit defined: the blank stays
  EXPECT_EQ(rig.FrameAt(20, 20), 6);
  const IRECT fitted = knob->mTextArea;
  EXPECT_LT(fitted.Width(), 60);  // fitted to the text
  bool inked = false;
  for (int x = fitted.mLeft; x < fitted.mRight; ++x)
    for (int y = fitted.mTop; y < fitted.mBottom; ++y) inked = inked || rig.Drawn(x, y);
  EXPECT_TRUE(inked);

  const IPointerState left = Buttons(true);
  knob->OnPress(20, 20, &left);  // on the knob: reports the value, no prompt
  EXPECT_EQ(rig.Reported(0).size(), 1u);
  EXPECT_TRUE(rig.mEditor->TextEntryRequests().empty());
  knob->OnPress(fitted.mLeft, fitted.mTop, &left);
  ASSERT_EQ(rig.mEditor->TextEntryRequests().size(), 1u);
  EXPECT_EQ(rig.mEditor->TextEntryRequests()[0].mArea, fitted);
}

// Where the drawn and turned knobs put their ink for a value.
TEST(DrawnKnobs, LineAndPicturesTurnWithTheValue) {
  // The probes sit 15 pixels above, below, left and right of the centre (40,40). The value runs
  // from angle 0 to π, so 0.5 is a quarter turn. The mask knob is given its range as 0 to 180
  // rather than in radians.
  const IColor red(255, 255, 0, 0), blue(255, 0, 0, 255), white(255, 255, 255, 255), clear(0, 0, 0, 0);
  enum Kind { kLine, kRotater, kMask };
  struct Case {
    Kind kind;
    double value;
    int x, y;  // probe inside the 40 x 40 area at (20, 20)
    IColor expected;
  };
  const Case cases[] = {
      {kLine, 0.0, 40, 25, white},  // minimum angle 0: straight up from the centre
      {kLine, 0.0, 40, 55, ControlRig::kBackdrop},
      {kLine, 1.0, 40, 55, white},  // maximum angle pi: straight down
      {kLine, 1.0, 40, 25, ControlRig::kBackdrop},
      {kRotater, 0.0, 40, 25, red},
      {kRotater, 0.0, 40, 55, blue},
      {kRotater, 1.0, 40, 25, blue},
      {kRotater, 1.0, 40, 55, red},
      {kMask, 0.0, 40, 25, red},
      {kMask, 1.0, 40, 55, red},
      // A quarter turn tells the direction: clockwise, so what pointed up now points right.
      {kLine, 0.5, 55, 40, white},
      {kLine, 0.5, 25, 40, ControlRig::kBackdrop},
      {kRotater, 0.5, 55, 40, red},
      {kRotater, 0.5, 25, 40, blue},
      {kMask, 0.5, 55, 40, red},
      {kMask, 0.5, 25, 40, ControlRig::kBackdrop},
  };
  for (const Case& c : cases) {
    ControlRig rig;
    IControl* knob = nullptr;
    switch (c.kind) {
      case kLine:
        knob = new IKnobLineControl(&rig.mPlug, IRECT(20, 20, 60, 60), -1, &white, 2.0, 0.0, 0.0, kPi);
        break;
      case kRotater:
        knob = new IKnobRotaterControl(&rig.mPlug, 20, 20, -1, rig.Picture(HalvesPicture(40, red, blue)), 0.0, kPi);
        break;
      case kMask:
        knob = new IKnobRotatingMaskControl(
            &rig.mPlug, 20, 20, -1, rig.Picture(HalvesPicture(40, ControlRig::kBackdrop, ControlRig::kBackdrop)),
            rig.Picture(HalvesPicture(40, red, clear)), rig.Picture(HalvesPicture(40, clear, clear)), 0.0, 180.0);
        break;
    }
    rig.Add(knob)->mNormValue = c.value;
    rig.PaintAll();
    if (c.kind == kLine)  // anti-aliased: inked or not
      EXPECT_EQ(rig.Drawn(c.x, c.y), c.expected != ControlRig::kBackdrop) << c.value << " at " << c.x << ", " << c.y;
    else
      EXPECT_EQ(rig.mEditor->ReadPixel(c.x, c.y), c.expected) << c.kind << " at " << c.value;
  }
}

// The handle's centre goes to the pointer and is then clamped to the track. The value is the
// handle's offset over the free length: (50 − 10) / (100 − 20) = 0.5. Vertical tracks count from
// the bottom: a top at 50 gives 1 − 40 / 80 = 0.5. A handle as long as the track or longer leaves
// the value at 0.5.
TEST(Fader, HandleCentreFollowsThePointerAlongItsTrack) {
  struct Case {
    int axis;
    int trackLength;
    int x, y;  // press position
    double value;
    IRECT handle;
  };
  // At (10, 10), handle 20 wide and 10 high.
  const Case cases[] = {
      {kAxisHorizontal, 100, 60, 12, 0.5, IRECT(50, 10, 70, 20)},
      {kAxisHorizontal, 100, 15, 12, 0.0, IRECT(10, 10, 30, 20)},  // clamped
      {kAxisHorizontal, 100, 200, 12, 1.0, IRECT(90, 10, 110, 20)},
      {kAxisVertical, 90, 12, 15, 1.0, IRECT(10, 10, 30, 20)},  // value 1 at the top
      {kAxisVertical, 90, 12, 55, 0.5, IRECT(10, 50, 30, 60)},
      {kAxisHorizontal, 20, 60, 12, 0.5, IRECT(10, 10, 30, 20)},  // the handle fills the track: it stays
      {kAxisVertical, 4, 12, 99, 0.5, IRECT(10, 10, 30, 20)},     // ... or is longer than it
  };
  for (const Case& c : cases) {
    ControlRig rig;
    auto* fader = rig.Add(new IFaderControl(&rig.mPlug, 10, 10, c.trackLength, 0, rig.Strip(20, 10, 1), c.axis));
    rig.Bind();
    const IPointerState left = Buttons(true);
    fader->OnPress(c.x, c.y, &left);
    EXPECT_DOUBLE_EQ(fader->mNormValue, c.value) << c.axis << " " << c.trackLength << " " << c.x << "," << c.y;
    EXPECT_EQ(fader->HandleRect(-1.0), c.handle);
    EXPECT_EQ(rig.Reported(0).size(), 1u);
    rig.PaintAll();
    // The handle's top-left pixel shows the strip's only frame, so the handle is painted where
    // HandleRect says.
    EXPECT_EQ(rig.FrameAt(c.handle.mLeft, c.handle.mTop), 1);
  }
}

// Dragging to x 30 puts the handle's left at 20, giving (20 − 10) / 80 = 0.125. Two wheel steps
// add 0.02 even without a pointer state. The handle's left is then 10 + 0.145 × 80 = 21.6, cut to
// 21.
TEST(Fader, DragWheelPromptAndHandleOnlyHits) {
  ControlRig rig;
  auto* fader = rig.Add(new IFaderControl(&rig.mPlug, 10, 10, 100, 0, rig.Strip(20, 10, 1), kAxisHorizontal, true));
  rig.Bind();
  const IPointerState right = Buttons(false, true);
  fader->OnPress(100, 12, &right);  // prompt suppressed: no jump, nothing reported
  EXPECT_DOUBLE_EQ(fader->mNormValue, 0.5);
  EXPECT_TRUE(rig.Reported(0).empty());
  fader->OnDrag(30, 12, 0, 0, &right);  // any button drags
  EXPECT_DOUBLE_EQ(fader->mNormValue, 0.125);
  fader->OnWheel(0, 0, nullptr, 2);
  EXPECT_DOUBLE_EQ(fader->mNormValue, 0.145);
  EXPECT_EQ(fader->HandleRect(-1.0), IRECT(21, 10, 41, 20));
  EXPECT_TRUE(fader->ContainsPoint(21, 15));
  EXPECT_FALSE(fader->ContainsPoint(80, 15));  // track, not handle
  fader->mHandleOnly = false;
  EXPECT_TRUE(fader->ContainsPoint(80, 15));
  // NaN, infinities and values above 1 must still leave the handle within the track, from 10 to
  // 110.
  for (const double odd : {kNaN, kInf, -kInf, 7.0}) {
    fader->mNormValue = odd;
    const IRECT handle = fader->HandleRect(-1.0);
    EXPECT_GE(handle.mLeft, 10) << odd;
    EXPECT_LE(handle.mRight, 110) << odd;
  }
}
