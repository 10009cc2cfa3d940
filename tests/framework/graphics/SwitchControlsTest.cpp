// Bitmaps, switches and buttons: the on/off switch and the background of the product's editor
// first, then the switch variants, the invisible switch and the radio buttons.

#include <gtest/gtest.h>

#include "framework/graphics/IInvisibleSwitchControl.h"
#include "framework/graphics/IRadioButtonsControl.h"
#include "framework/graphics/ISwitchControl.h"
#include "framework/graphics/ISwitchFramesControl.h"
#include "tests/framework/graphics/ControlRig.h"

namespace {

IPointerState Button(bool left, bool right = false) {
  IPointerState state;
  state.mLeftButton = left;
  state.mRightButton = right;
  return state;
}

const IPointerState kLeft = Button(true);
// An image's geometry without pixels, for controls that are only pressed.
IImageStrip Geometry(int width, int height, int frames) {
  IImageStrip strip;
  strip.mWidth = width;
  strip.mHeight = height;
  strip.mFrames = frames;
  return strip;
}
const IPointerState kRight = Button(false, true);

}  // namespace

// Presses until the switch is back at 0: every frame is visited once, in order, then it wraps.
TEST(Switch, StepsThroughEveryFrameAndWraps) {
  struct Case {
    int frames;
    int pressesToWrap;
  };
  // 1001 frames and more used to stick at 1: one step is smaller than the old margin of 0.001.
  const Case cases[] = {{2, 2}, {3, 3}, {4, 4}, {1, 2}, {1001, 1001}, {1002, 1002}, {5000, 5000}};
  for (const Case& c : cases) {
    ControlRig rig;
    auto* toggle = rig.Add(new ISwitchControl(&rig.mPlug, 0, 0, 0, rig.Strip(4, 4, c.frames)));
    toggle->mNormValue = 0.0;
    int presses = 0;
    double previous = 0.0;
    do {
      toggle->OnPress(1, 1, &kLeft);
      ++presses;
      if (toggle->mNormValue != 0.0) {
        EXPECT_GT(toggle->mNormValue, previous);
      }
      previous = toggle->mNormValue;
    } while (toggle->mNormValue != 0.0 && presses < c.pressesToWrap + 1);
    EXPECT_EQ(presses, c.pressesToWrap) << c.frames << " frames";
    EXPECT_EQ(rig.Reported(0).size(), static_cast<size_t>(presses));
  }
}

TEST(Switch, FourFramesStepByThirds) {
  ControlRig rig;
  auto* toggle = rig.Add(new ISwitchControl(&rig.mPlug, 0, 0, 0, rig.Strip(4, 4, 4)));
  toggle->mNormValue = 0.0;
  for (int i = 0; i < 4; ++i) toggle->OnPress(1, 1, &kLeft);
  const std::vector<double> reported = rig.Reported(0);
  ASSERT_EQ(reported.size(), 4u);
  EXPECT_NEAR(reported[0], 1.0 / 3.0, 1e-12);
  EXPECT_NEAR(reported[1], 2.0 / 3.0, 1e-12);
  EXPECT_NEAR(reported[2], 1.0, 1e-12);
  EXPECT_EQ(reported[3], 0.0);
}

// The product's on/off switch: what a press, a double-click and a right-button press do, and
// the frame shown.
TEST(Switch, OnOffPressDoubleClickAndRightButton) {
  ControlRig rig;
  auto* toggle = rig.Add(new ISwitchControl(&rig.mPlug, 20, 30, 0, rig.Strip(24, 16, 2)));
  rig.Bind();
  toggle->mNormValue = 0.0;
  EXPECT_EQ(toggle->mArea, IRECT(20, 30, 44, 46));
  struct Step {
    void (*act)(IControl*);
    double value;
    int frame;
  };
  const Step steps[] = {
      {[](IControl* c) { c->OnPress(21, 31, &kLeft); }, 1.0, 2},
      {[](IControl* c) { c->OnDoubleClick(21, 31, &kLeft); }, 0.0, 1},  // one more press
      {[](IControl* c) { c->OnPress(21, 31, &kRight); }, 0.0, 1},       // prompt suppressed: unchanged
      {[](IControl* c) { c->OnPress(21, 31, nullptr); }, 1.0, 2},
  };
  for (const Step& step : steps) {
    step.act(toggle);
    EXPECT_EQ(toggle->mNormValue, step.value);
    EXPECT_EQ(rig.Reported(0).back(), step.value);
    rig.PaintAll();
    EXPECT_EQ(rig.FrameAt(43, 45), step.frame);
  }
  EXPECT_EQ(rig.Reported(0).size(), 4u);  // every press is reported, even one that changed nothing
}

TEST(BitmapControl, BackgroundCoversTheEditorWithItsOneFrame) {
  ControlRig rig;
  rig.Add(new IBitmapControl(&rig.mPlug, 0, 0, -1, rig.Strip(ControlRig::kWidth, ControlRig::kHeight, 1), kBlendCopy));
  rig.PaintAll();
  EXPECT_EQ(rig.FrameAt(0, 0), 1);
  EXPECT_EQ(rig.FrameAt(ControlRig::kWidth - 1, ControlRig::kHeight - 1), 1);
}

// The variants, each as a script of presses and releases with the values they leave.
TEST(SwitchVariants, PopUpContactAndInvisible) {
  enum Kind { kPopUp, kContact, kInvisible };
  enum Act { kPress, kRelease };
  struct Case {
    Kind kind;
    double start;
    Act act;
    double value;
    size_t prompts;  // menus shown so far
  };
  const Case cases[] = {
      {kPopUp, 0.5, kPress, 0.5, 1},  // prompts (a menu of the values), reports the value as it is
      {kContact, 0.0, kPress, 1.0, 0},   {kContact, 1.0, kRelease, 0.0, 0},
      {kInvisible, 0.4, kPress, 1.0, 0}, {kInvisible, 0.5, kPress, 0.0, 0},
  };
  for (const Case& c : cases) {
    ControlRig rig;
    IControl* control = nullptr;
    const IImageStrip* strip = rig.Strip(10, 10, 2);
    if (c.kind == kPopUp) control = new ISwitchPopUpControl(&rig.mPlug, 0, 0, ControlRig::kEnum, strip);
    if (c.kind == kContact) control = new IContactControl(&rig.mPlug, 0, 0, ControlRig::kEnum, strip);
    if (c.kind == kInvisible) control = new IInvisibleSwitchControl(&rig.mPlug, IRECT(0, 0, 10, 10), ControlRig::kEnum);
    rig.Add(control);
    rig.Bind();
    control->mNormValue = c.start;
    if (c.act == kPress)
      control->OnPress(5, 5, &kLeft);
    else
      control->OnRelease(5, 5, &kLeft);
    EXPECT_EQ(control->mNormValue, c.value) << c.kind;
    ASSERT_EQ(rig.Reported(ControlRig::kEnum).size(), 1u) << c.kind;
    EXPECT_EQ(rig.mEditor->ShownMenus().size(), c.prompts);
  }
}

TEST(SwitchVariants, OverlayAnswersOnlyItsTargetWhileOff) {
  ControlRig rig;
  auto* overlay = rig.Add(new IBitmapOverlayControl(&rig.mPlug, 50, 50, 0, rig.Strip(40, 40, 2), IRECT(0, 0, 10, 10)));
  overlay->mNormValue = 0.0;
  struct Step {
    double value;
    bool drawn;
    bool hitInTarget, hitOnOverlay;
  };
  const Step steps[] = {{0.0, false, true, false}, {1.0, true, false, true}, {0.49, false, true, false}};
  for (const Step& step : steps) {
    overlay->mNormValue = step.value;
    rig.PaintAll();  // the hit area follows the value at the paint
    EXPECT_EQ(rig.FrameAt(60, 60) == 2, step.drawn) << step.value;
    EXPECT_EQ(overlay->ContainsPoint(5, 5), step.hitInTarget);
    EXPECT_EQ(overlay->ContainsPoint(60, 60), step.hitOnOverlay);
  }
  overlay->mNormValue = 0.0;
  overlay->OnPress(5, 5, &kLeft);
  EXPECT_EQ(overlay->mNormValue, 1.0);
}

TEST(SwitchFrames, EachFrameHasItsOwnRectangle) {
  struct Case {
    int frames;
    bool sideBySide;
    int x, y;  // press, relative to the control at (10, 20); the frames are 100 x 40 together
    double value;
  };
  const Case cases[] = {
      {4, true, 60, 5, 2.0 / 3.0},  {4, true, 0, 5, 0.0},   {4, true, 99, 39, 1.0},
      {4, false, 5, 25, 2.0 / 3.0}, {4, true, 100, 5, 0.3},  // outside: unchanged, still reported
      {1, true, 50, 5, 0.0},                                 // one frame: its rectangle sets 0, not 0 / 0
  };
  for (const Case& c : cases) {
    ControlRig rig;
    const IImageStrip strip = Geometry(100, 40 * c.frames, c.frames);
    auto* frames = rig.Add(new ISwitchFramesControl(&rig.mPlug, 10, 20, 0, &strip, c.sideBySide));
    frames->mNormValue = 0.3;
    frames->OnPress(10 + c.x, 20 + c.y, &kLeft);
    EXPECT_DOUBLE_EQ(frames->mNormValue, c.value) << c.frames << " " << c.x << "," << c.y;
    EXPECT_EQ(rig.Reported(0).size(), 1u);
  }
  const IImageStrip four = Geometry(100, 160, 4);
  ISwitchFramesControl frames(nullptr, 10, 20, 0, &four, true);
  ASSERT_EQ(frames.mFrameRects.size(), 4u);
  EXPECT_EQ(frames.mFrameRects[2], IRECT(60, 20, 85, 60));
  frames.RelocateTo(0, 0);
  EXPECT_EQ(frames.mFrameRects[3], IRECT(75, 0, 100, 40));
  EXPECT_FALSE(frames.mNoValuePrompt);
}

TEST(RadioButtons, SpreadFromEdgeToEdgeAndSelectTheNearest) {
  struct Case {
    int buttons;
    int axis;
    bool reverse;
    std::vector<int> edges;  // left (horizontal) or top (vertical) edge of each button
  };
  const Case cases[] = {
      {3, kAxisHorizontal, false, {0, 40, 80}}, {3, kAxisHorizontal, true, {80, 40, 0}},
      {3, kAxisVertical, false, {0, 45, 90}},   {3, 9, true, {90, 45, 0}},  // any other axis is vertical
      {1, kAxisHorizontal, false, {0}},         {0, kAxisHorizontal, false, {}},
  };
  for (const Case& c : cases) {
    const IImageStrip button = Geometry(20, 20, 2);
    IRadioButtonsControl radio(nullptr, IRECT(0, 0, 100, 100), 0, c.buttons, &button, c.axis, c.reverse);
    ASSERT_EQ(radio.mFrameRects.size(), c.edges.size());
    for (size_t i = 0; i < c.edges.size(); ++i) {
      const IRECT& r = radio.mFrameRects[i];
      EXPECT_EQ(c.axis == kAxisHorizontal ? r.mLeft : r.mTop, c.edges[i]) << c.buttons << " " << i;
      EXPECT_EQ(r.Width(), 20);
      EXPECT_EQ(r.Height(), 10);
    }
  }

  ControlRig rig;
  auto* radio =
      rig.Add(new IRadioButtonsControl(&rig.mPlug, IRECT(0, 0, 100, 10), 0, 3, rig.Strip(20, 10, 2), kAxisHorizontal));
  radio->mNormValue = 0.0;
  struct Press {
    int x;
    double value;
  };
  for (const Press& p : {Press{50, 0.5}, Press{30, 0.5}, Press{95, 1.0}}) {  // x 30 is between buttons
    radio->OnPress(p.x, 5, &kLeft);
    EXPECT_DOUBLE_EQ(radio->mNormValue, p.value) << p.x;
  }
  EXPECT_EQ(rig.Reported(0).size(), 3u);
  radio->OnPress(10, 5, &kRight);  // prompt only (suppressed here): nothing changes, nothing reported
  EXPECT_EQ(rig.Reported(0).size(), 3u);

  radio->mNormValue = 0.74;  // 2 x 0.74 + 0.5 = 1.98: the middle button
  rig.PaintAll();
  EXPECT_EQ(rig.FrameAt(5, 5), 1);
  EXPECT_EQ(rig.FrameAt(45, 5), 2);
  EXPECT_EQ(rig.FrameAt(85, 5), 1);
}
