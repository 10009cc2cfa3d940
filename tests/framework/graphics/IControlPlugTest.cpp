// Controls and the editor bound to a plug-in: reports to the plug-in, value prompts, binding and
// resizing.

#include <gtest/gtest.h>

#include "framework/graphics/ITextControl.h"
#include "platform/raster/RasterSysBitmap.h"
#include "tests/framework/graphics/PaintRig.h"
#include "tests/support/headless/HeadlessPlug.h"

namespace {

// A control that paints nothing and reports success, so each test sees only value and prompt
// handling.
class BoundControl : public IControl {
 public:
  BoundControl(IPlugBase* plug, IRECT area, int paramIdx) : IControl(plug, area, paramIdx) {}
  bool Paint(IGraphics*) override { return true; }
};

constexpr int kDoubles = 2;
// The enumeration follows the doubles, at index 2.
constexpr int kEnum = kDoubles;  // index of the one enumeration

// A plug-in with two double parameters and one enumeration, and a bound headless editor.
class BoundEditor : public ::testing::Test {
 protected:
  BoundEditor() : mPlug(kDoubles, 1) {
    mEditor = new IGraphicsHeadless(&mPlug, 100, 60);
    mKnob = new BoundControl(&mPlug, IRECT(10, 10, 41, 30), 0);
    mChoice = new BoundControl(&mPlug, IRECT(50, 10, 90, 30), kEnum);
    // A full-area control bound to no parameter (-1) is added first, under the knob and the
    // choice.
    mEditor->AddControl(new BoundControl(&mPlug, IRECT(0, 0, 100, 60), -1));
    mEditor->AddControl(mKnob);
    mEditor->AddControl(mChoice);
    // Binding happens before the view opens, and the binding test below checks that binding gives
    // each bound control its parameter's value.
    mPlug.BindGraphics(mEditor);
    mEditor->OpenEditorView(nullptr);
  }

  HeadlessPlug mPlug;
  IGraphicsHeadless* mEditor;  // owned by the plug-in
  BoundControl* mKnob;
  BoundControl* mChoice;
};

}  // namespace

TEST_F(BoundEditor, BindingGivesEveryControlItsParametersValue) {
  EXPECT_EQ(mPlug.GetEditor(), mEditor);
  EXPECT_EQ(mKnob->Editor(), mEditor);
  EXPECT_DOUBLE_EQ(mKnob->mNormValue, 0.5);
  EXPECT_DOUBLE_EQ(mKnob->mResetValue, 0.5);
  EXPECT_DOUBLE_EQ(mChoice->mNormValue, 0.5);
  ASSERT_NE(mEditor->Surface(), nullptr);
  EXPECT_EQ(mEditor->Surface()->Width(), 100);
}

// A control learns its editor from the editor that takes it, whichever way it is taken, and prompts
// there, not in whatever editor its plug-in is bound to.
TEST_F(BoundEditor, AControlPromptsInTheEditorThatTookIt) {
  // A second editor on the same plug-in that is not bound to it; its requests must stay apart from
  // the bound editor's.
  IGraphicsHeadless other(&mPlug, 100, 60);
  auto* added = new BoundControl(&mPlug, IRECT(10, 10, 41, 30), 0);
  auto* keyHandler = new BoundControl(&mPlug, IRECT(10, 10, 41, 30), 1);
  EXPECT_EQ(added->Editor(), nullptr);
  other.AddControl(added);
  other.SetKeyHandlerControl(keyHandler);
  const IColor grey(255, 128, 128, 128);
  other.AddBackgroundFill(&grey);
  EXPECT_EQ(added->Editor(), &other);
  EXPECT_EQ(keyHandler->Editor(), &other);
  EXPECT_EQ(other.GetControl(0)->Editor(), &other);

  // The prompt is off by default (see PromptIsOffByDefault), so it is switched on before asking.
  for (BoundControl* control : {added, keyHandler}) {
    control->mNoValuePrompt = false;
    control->AskForValue();
  }
  ASSERT_EQ(other.TextEntryRequests().size(), 2u);
  EXPECT_EQ(other.TextEntryRequests()[0].mControl, added);
  EXPECT_EQ(other.TextEntryRequests()[1].mControl, keyHandler);
  EXPECT_TRUE(mEditor->TextEntryRequests().empty());
}

TEST_F(BoundEditor, ResetValueIsTheValueAtBindingWhateverCameBeforeOpening) {
  // A value pushed while the view is closed is held and applied by the first Tick after reopening,
  // which the test expects to return true.
  mEditor->CloseEditorView();
  mEditor->PushParamValueToControls(0, 0.8, true);  // a host change while the editor is closed
  mEditor->OpenEditorView(nullptr);
  EXPECT_TRUE(mEditor->Tick());
  EXPECT_DOUBLE_EQ(mKnob->mNormValue, 0.8);
  // The double click goes back to 0.5, the value at binding, not to the 0.8 that came later.
  mKnob->OnDoubleClick(20, 20, nullptr);
  EXPECT_DOUBLE_EQ(mKnob->mNormValue, 0.5);
}

TEST_F(BoundEditor, UserChangesReportClampedValues) {
  // Values outside 0..1 are reported clamped. The last report, 0.0 on the 0..100 parameter, leaves
  // its plain value at 0.
  mKnob->mNormValue = 1.3;
  mKnob->NoteChange(true);
  mKnob->mNormValue = -0.2;
  mKnob->NoteChange(true);
  ASSERT_EQ(mPlug.mInformed.size(), 2u);
  EXPECT_EQ(mPlug.mInformed[0], std::make_pair(0, 1.0));
  EXPECT_EQ(mPlug.mInformed[1], std::make_pair(0, 0.0));
  EXPECT_DOUBLE_EQ(mPlug.GetParam(0)->mPlainValue.load(), 0.0);
}

TEST_F(BoundEditor, DoubleClickRestoresAndReportsTheFirstPushedValue) {
  mKnob->mNormValue = 0.9;
  mKnob->NoteChange(true);
  // The restore is also reported to the plug-in, as its most recent entry.
  mKnob->OnDoubleClick(20, 20, nullptr);
  EXPECT_DOUBLE_EQ(mKnob->mNormValue, 0.5);
  EXPECT_EQ(mPlug.mInformed.back(), std::make_pair(0, 0.5));
}

TEST_F(BoundEditor, LabelsFollowUserChangesOnly) {
  ITextControl valueLabel(&mPlug, IRECT(10, 32, 41, 44), nullptr, "");
  ITextControl nameLabel(&mPlug, IRECT(10, 46, 41, 58), nullptr, "");
  mKnob->mValueLabel = &valueLabel;
  mKnob->mNameLabel = &nameLabel;
  // A host push applied to the controls leaves both labels untouched.
  mEditor->PushParamValueToControls(0, 0.8, true);
  mEditor->ApplyPendingValues();
  EXPECT_EQ(valueLabel.mContent, "");
  valueLabel.NotePainted();
  mKnob->mNormValue = 0.25;
  mKnob->NoteChange(true);
  // 0.25 of the 0..100 range gives the text 25.00; the name label takes the parameter's name.
  EXPECT_EQ(valueLabel.mContent, "25.00");
  EXPECT_EQ(nameLabel.mContent, "P0");
  EXPECT_TRUE(valueLabel.NeedsRepaint());
  valueLabel.NotePainted();
  mKnob->NoteChange(true);  // the same text: the label stays clean
  EXPECT_FALSE(valueLabel.NeedsRepaint());
}

TEST_F(BoundEditor, PlugInPushesNeverReportBack) {
  mEditor->PushParamValueToControls(0, 0.8, true);
  // An index past the parameters must be ignored without harm, and none of the three pushes may
  // reach mInformed.
  mEditor->PushParamValueToControls(1, 25.0, false);  // plain value of a 0..100 parameter
  mEditor->PushParamValueToControls(7, 25.0, false);  // no such parameter
  mEditor->ApplyPendingValues();
  EXPECT_DOUBLE_EQ(mKnob->mNormValue, 0.8);
  EXPECT_TRUE(mPlug.mInformed.empty());
}

TEST_F(BoundEditor, NumberPromptIsCentredAndAppliesTypedText) {
  mKnob->mNoValuePrompt = false;
  IPointerState right;
  right.mRightButton = true;
  mKnob->OnPress(20, 20, &right);
  ASSERT_EQ(mEditor->TextEntryRequests().size(), 1u);
  const auto& request = mEditor->TextEntryRequests()[0];
  EXPECT_EQ(request.mArea, IRECT(10, 10, 40, 30));  // odd width: one pixel narrower
  EXPECT_EQ(request.mParam, mPlug.GetParam(0));
  // rfind at position 0 is a prefix test: the initial text starts with 50, the plain value of 0.5.
  EXPECT_EQ(request.mInitialText.rfind("50", 0), 0u);
  EXPECT_TRUE(mKnob->mRepaintPending);

  // With mShowNegated, the typed -12.5 gives the plain value 12.5, which is 0.125 of the 0..100
  // range.
  mPlug.GetParam(0)->mShowNegated = true;
  EXPECT_TRUE(mEditor->FinishTextEntry("-12.5"));
  EXPECT_DOUBLE_EQ(mKnob->mNormValue, 0.125);
  EXPECT_DOUBLE_EQ(mPlug.GetParam(0)->mPlainValue.load(), 12.5);
  mPlug.GetParam(0)->mShowNegated = false;

  // Text that is not a number leaves the value at 0, and 250 is clamped to the top of the range,
  // 1.0.
  mEditor->ApplyTextEntryResult(mKnob, mPlug.GetParam(0), "letters");
  EXPECT_DOUBLE_EQ(mKnob->mNormValue, 0.0);
  mEditor->ApplyTextEntryResult(mKnob, mPlug.GetParam(0), "250");
  EXPECT_DOUBLE_EQ(mKnob->mNormValue, 1.0);
}

TEST_F(BoundEditor, EnumerationPromptIsAMenuOfItsTexts) {
  mChoice->mNoValuePrompt = false;
  // Scripted answer 2 picks High, so the normalised value is 1.0 and the plain value 2.0; the tick
  // marks Mid, the value before the menu.
  mEditor->ScriptMenuAnswer(2);
  mChoice->AskForValue();
  ASSERT_EQ(mEditor->ShownMenus().size(), 1u);
  const auto& menu = mEditor->ShownMenus()[0];
  EXPECT_EQ(menu.mLabels, (std::vector<std::string>{"Low", "Mid", "High"}));
  EXPECT_EQ(menu.mTicked, (std::vector<bool>{false, true, false}));
  EXPECT_DOUBLE_EQ(mChoice->mNormValue, 1.0);
  EXPECT_DOUBLE_EQ(mPlug.GetParam(kEnum)->mPlainValue.load(), 2.0);

  // Only one answer was scripted, so this second menu gets none and the value stays put.
  mChoice->AskForValue();  // dismissed: nothing changes
  EXPECT_DOUBLE_EQ(mChoice->mNormValue, 1.0);
  EXPECT_EQ(mEditor->ShownMenus().size(), 2u);
}

TEST_F(BoundEditor, PromptIsOffByDefault) {
  mKnob->AskForValue();
  EXPECT_TRUE(mEditor->TextEntryRequests().empty());
  EXPECT_FALSE(mKnob->mRepaintPending);
}

TEST_F(BoundEditor, LimitsAndHidingReachTheBoundControlsOnly) {
  // Plain limits 20 and 60 on the 0..100 parameter become 0.2 and 0.6; the enumeration's control
  // keeps its limits.
  mEditor->LimitControlsOfParam(0, 20.0, 60.0, false);
  EXPECT_DOUBLE_EQ(mKnob->mLowLimit, 0.2);
  EXPECT_DOUBLE_EQ(mKnob->mHighLimit, 0.6);
  EXPECT_DOUBLE_EQ(mChoice->mHighLimit, 1.0);
  mEditor->HideControlsOfParam(kEnum, true);
  EXPECT_TRUE(mChoice->mIsHidden);
  EXPECT_FALSE(mKnob->mIsHidden);
  mEditor->UseParamNamesAsToolTips();
  EXPECT_STREQ(mKnob->mHintText, "P0");
}

TEST_F(BoundEditor, ResizingEmptiesTheEditorAndAsksTheHost) {
  // Resizing removes every control, remakes the surface at the new size and sends the plug-in
  // exactly one size request.
  mEditor->ChangeEditorSize(120, 80);
  EXPECT_EQ(mEditor->NControls(), 0);
  ASSERT_NE(mEditor->Surface(), nullptr);
  EXPECT_EQ(mEditor->Surface()->Width(), 120);
  EXPECT_EQ(mEditor->Surface()->Height(), 80);
  EXPECT_EQ(mPlug.mRequestedSizes, (std::vector<std::pair<int, int>>{{120, 80}}));
  mEditor->PushValueToControl(1, 0.3);  // no such control any more
  EXPECT_FALSE(mEditor->Tick());
}
