// The control base without a plug-in: values from the plug-in, clamping, repaint flags, geometry,
// hiding and auxiliary parameters.

#include <gtest/gtest.h>

#include "framework/graphics/IControl.h"

namespace {

// A control with no plug-in whose Paint does nothing, for testing the base class on its own.
class BareControl : public IControl {
 public:
  explicit BareControl(IRECT area = IRECT(0, 0, 20, 10), int paramIdx = -1) : IControl(nullptr, area, paramIdx) {}
  bool Paint(IGraphics*) override { return true; }
};

// Runs frames of the paint cycle on one control: paint when dirty, then NotePainted.
int FramesUntilClean(IControl& control) {
  // Counts frames of NotePainted until the control is clean; the cap of 10 ends the loop for a
  // control that never settles.
  int frames = 0;
  while (control.NeedsRepaint() && frames < 10) {
    control.NotePainted();
    ++frames;
  }
  return frames;
}

}  // namespace

TEST(IControlValue, FirstPushSetsValueAndResetValue) {
  BareControl control;
  EXPECT_EQ(FramesUntilClean(control), 1);  // dirty from construction, one frame
  control.TakeValueFromPlug(0.3);
  EXPECT_DOUBLE_EQ(control.mNormValue, 0.3);
  EXPECT_DOUBLE_EQ(control.mResetValue, 0.3);
  // Already painted before its first value (a meter fed after the editor opened): shown once.
  EXPECT_EQ(FramesUntilClean(control), 1);

  control.TakeValueFromPlug(0.3);
  // Pushing the value the control already holds does not make it dirty.
  EXPECT_FALSE(control.NeedsRepaint());

  control.TakeValueFromPlug(0.4);
  // Only the first pushed value becomes the reset value; later pushes leave it at 0.3.
  EXPECT_DOUBLE_EQ(control.mResetValue, 0.3);
  EXPECT_EQ(FramesUntilClean(control), 2);  // a value change stays dirty one further frame
}

TEST(IControlValue, NoteChangeClampsLowerLimitFirst) {
  struct Case {
    double low, high, value, expected;
  };
  const Case cases[] = {
      {0.0, 1.0, 1.3, 1.0}, {0.0, 1.0, -0.2, 0.0},
      {0.0, 1.0, 0.5, 0.5}, {0.6, 0.4, 0.5, 0.6},  // crossed limits: below the lower one ends there
      {0.6, 0.4, 0.8, 0.4},                        // ... any other value at the upper one
  };
  for (const Case& c : cases) {
    BareControl control;
    control.mLowLimit = c.low;
    control.mHighLimit = c.high;
    control.mNormValue = c.value;
    // Cleared first, so that NeedsRepaint afterwards shows that NoteChange marks the control
    // dirty.
    control.NotePainted();
    control.NoteChange(false);
    EXPECT_DOUBLE_EQ(control.mNormValue, c.expected) << c.value;
    EXPECT_TRUE(control.NeedsRepaint());
  }
}

TEST(IControlValue, DoubleClickRestoresOnlyAfterAValueWasTaken) {
  BareControl control;
  control.mNormValue = 0.7;
  // No value has been taken from the plug-in yet, so there is no reset value and the double click
  // changes nothing.
  control.OnDoubleClick(1, 1, nullptr);
  EXPECT_DOUBLE_EQ(control.mNormValue, 0.7);

  control.TakeValueFromPlug(0.5);
  control.mNormValue = 0.9;
  control.OnDoubleClick(1, 1, nullptr);
  EXPECT_DOUBLE_EQ(control.mNormValue, 0.5);
}

TEST(IControlValue, ContainsPointTakesLeftAndTopEdgesOnly) {
  BareControl control(IRECT(0, 0, 20, 10));
  // For the area 0..20 by 0..10, the right and bottom edges are outside; an empty area contains no
  // point.
  EXPECT_TRUE(control.ContainsPoint(0, 0));
  EXPECT_TRUE(control.ContainsPoint(19, 9));
  EXPECT_FALSE(control.ContainsPoint(20, 5));
  EXPECT_FALSE(control.ContainsPoint(5, 10));
  BareControl nowhere(IRECT(0, 0, 0, 0));
  EXPECT_FALSE(nowhere.ContainsPoint(0, 0));
}

TEST(IControlValue, HidingAndGrayingSetTheOpacity) {
  BareControl control;
  control.mComposite.mOpacity = 0.6f;
  // Greying sets the opacity to 0.25 without asking for a repaint. Hiding sets 0 and does ask, and
  // showing again gives 1.0 rather than the earlier 0.6.
  control.SetGrayed(true);
  EXPECT_FLOAT_EQ(control.mComposite.mOpacity, 0.25f);
  EXPECT_FALSE(control.mRepaintPending);
  control.SetHidden(true);
  EXPECT_FLOAT_EQ(control.mComposite.mOpacity, 0.0f);
  EXPECT_TRUE(control.mRepaintPending);
  control.SetHidden(false);
  EXPECT_FLOAT_EQ(control.mComposite.mOpacity, 1.0f);
  EXPECT_FALSE(control.mIsHidden);
}

TEST(IControlValue, RelocateKeepsTheSize) {
  BareControl control(IRECT(10, 20, 40, 30));
  // The 30 by 10 size is kept at the new corner, and the hit area follows the area.
  control.RelocateTo(100, 5);
  EXPECT_EQ(control.mArea, IRECT(100, 5, 130, 15));
  EXPECT_EQ(control.mHitArea, control.mArea);
}

TEST(IControlValue, AuxiliaryParametersFollowTheirPushes) {
  BareControl control;
  // Before any link there is no auxiliary for parameter 3. Auxiliaries are indexed in link order,
  // so 5 is at 1, and indices outside 0..1 give null.
  EXPECT_EQ(control.FindAuxForParam(3), -1);
  control.LinkAuxParam(3);
  control.LinkAuxParam(5);
  EXPECT_EQ(control.FindAuxForParam(5), 1);
  ASSERT_NE(control.AuxParamAt(1), nullptr);
  EXPECT_EQ(control.AuxParamAt(2), nullptr);
  EXPECT_EQ(control.AuxParamAt(-1), nullptr);

  control.NotePainted();
  // An auxiliary change stays dirty for two frames, as a main value change does; the same value
  // again, or an unknown index such as 7, changes nothing.
  control.TakeAuxValueFromPlug(1, 0.25);
  EXPECT_DOUBLE_EQ(control.AuxParamAt(1)->mNormValue, 0.25);
  EXPECT_EQ(FramesUntilClean(control), 2);
  control.TakeAuxValueFromPlug(1, 0.25);
  EXPECT_FALSE(control.NeedsRepaint());
  control.TakeAuxValueFromPlug(7, 0.5);  // no such element: ignored
  EXPECT_FALSE(control.NeedsRepaint());
}

TEST(IControlValue, PromptWithoutParameterDoesNothing) {
  // Without a parameter neither the prompt nor a right-button press asks for anything, even with
  // mNoValuePrompt cleared.
  BareControl unbound;
  unbound.mNoValuePrompt = false;
  unbound.AskForValue();
  EXPECT_FALSE(unbound.mRepaintPending);
  IPointerState right;
  right.mRightButton = true;
  unbound.OnPress(1, 1, &right);
  EXPECT_FALSE(unbound.mRepaintPending);
}
