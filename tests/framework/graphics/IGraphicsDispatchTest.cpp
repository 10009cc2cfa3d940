// Pointer, wheel and key dispatch on the headless back end: which control is hit, what it is told, and
// the begin/perform/end calls the plug-in sends to its host, all in one log of arrival order.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "framework/IHostViewContainer.h"
#include "framework/graphics/IControl.h"
#include "framework/graphics/IKeyCode.h"
#include "framework/headless/IGraphicsHeadless.h"
#include "tests/framework/graphics/PointerScript.h"
#include "tests/support/headless/HeadlessPlug.h"

namespace {

using Log = std::vector<std::string>;

// Formats up to three values into a 64-byte buffer, so longer text is cut off. Every call passes
// all three values, and arguments the format does not use are ignored. For example, "perform %d
// %g" with 0 and 0.54 gives "perform 0 0.54".
std::string Entry(const char* format, int a, double b = 0.0, int c = 0) {
  char text[64];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

// Host calls go into the shared log.
class LoggingPlug : public HeadlessPlug {
 public:
  explicit LoggingPlug(Log* log) : HeadlessPlug(3, 1), mLog(log) {}

  // Each host notification is appended to the same log as the control handlers, so tests can check
  // where begin, perform and end fall relative to press, drag and release.
  void BeginInformHostOfParamChange(int paramIdx) override { mLog->push_back(Entry("begin %d", paramIdx)); }
  void InformHostOfParamChange(int paramIdx, double normalized) override {
    mLog->push_back(Entry("perform %d %g", paramIdx, normalized));
  }
  void EndInformHostOfParamChange(int paramIdx) override { mLog->push_back(Entry("end %d", paramIdx)); }
  // Returns mApi, which a test can set (to kApiAAX, for example) to make the editor treat pointer
  // presses as it would under that host.
  int ApiId() override { return mApi; }
  // Records the parameter and the press coordinates; the right-button script expects "host menu 0
  // 20 20" for a press at (20, 20) on the knob.
  void ShowHostParamMenu(int paramIdx, int x, int y) override {
    mLog->push_back("host menu " + std::to_string(paramIdx) + " " + std::to_string(x) + " " + std::to_string(y));
  }

  int mApi = kApiVST3;

 private:
  Log* mLog;
};

// The host's container around the editor's view (AAX), taking parameter presses when told to.
class FakeViewContainer : public IHostViewContainer {
 public:
  void* NativeWindow() override { return nullptr; }
  // This bit shows up ORed into every modifier mask offered to HostTakesParamPress, as the
  // expected offers (0x100 | 16 | 1 and so on) show.
  int ContainerModifiers() override { return 0x100; }
  // Records each offer so a test can check which parameter and which modifiers were offered, then
  // answers with mTakesPresses.
  bool HostTakesParamPress(int paramIdx, int modifiers) override {
    mOffers.emplace_back(paramIdx, modifiers);
    return mTakesPresses;
  }
  void RequestViewSize(int, int) override {}

  bool mTakesPresses = true;
  std::vector<std::pair<int, int>> mOffers;
};

// A control that logs its handlers under its name. Drags and the wheel move it as a knob does (a
// hundredth per pixel up or per wheel step); a press sees the value the control holds at that moment.
class ProbeControl : public IControl {
 public:
  ProbeControl(IPlugBase* plug, IRECT area, int paramIdx, Log* log, const char* name)
      : IControl(plug, area, paramIdx), mLog(log), mName(name) {}

  // Stores mNormValue before calling the base handler, so a test can see the value the control
  // held when the press arrived. An optional value prompt opens here, inside the press gesture.
  void OnPress(int, int, const IPointerState* state) override {
    mLog->push_back(mName + " press");
    mValueAtPress = mNormValue;
    if (mPromptsOnPress) AskForValue();
    IControl::OnPress(0, 0, state);
  }
  void OnRelease(int, int, const IPointerState*) override { mLog->push_back(mName + " release"); }
  void OnDrag(int, int, int dX, int dY, const IPointerState*) override {
    mLog->push_back(mName + Entry(" drag %d %g", dX, static_cast<double>(dY)));
    // Dragging up (negative dY) raises the value. A dY of -4 adds 0.04, taking 0.5 to 0.54; the
    // "perform" entry that follows each drag comes from NoteChange.
    mNormValue -= dY * 0.01;
    NoteChange(true);
  }
  void OnDoubleClick(int x, int y, const IPointerState* state) override {
    mLog->push_back(mName + " double-click");
    IControl::OnDoubleClick(x, y, state);
  }
  void OnWheel(int, int, const IPointerState*, int delta) override {
    mLog->push_back(mName + " wheel");
    // One hundredth per wheel step: a delta of 2 takes 0.5 to 0.52, and -1 takes it to 0.49.
    mNormValue += delta * 0.01;
    NoteChange(true);
  }
  bool OnKey(int, int, int key) override {
    mLog->push_back(mName + " key " + std::to_string(key));
    // The return value tells the dispatcher whether the key was used; it shows up as the result of
    // DispatchKeyDown.
    return mUsesKeys;
  }
  void OnLeave() override { mLog->push_back(mName + " leave"); }
  bool Paint(IGraphics*) override { return true; }

  bool mPromptsOnPress = false;
  bool mUsesKeys = false;
  // Starts at -1.0, outside the normalized range, so a value that was never recorded cannot pass
  // for one that was.
  double mValueAtPress = -1.0;

 private:
  Log* mLog;
  std::string mName;
};

constexpr int kEnum = 3;  // the one enumeration, after three doubles at 0.5

// A background, a knob bound to parameter 0, a second knob bound to parameter 1 overlapping the first
// at (40..49, 10..29), and a choice bound to the enumeration.
struct EditorRig {
  // Add order sets the indexes: 0 background, 1 knob, 2 other, 3 choice. FindControlAt returns 2
  // at (45, 20), so where knob and other overlap, the later control is hit.
  EditorRig() {
    editor = new IGraphicsHeadless(&plug, 120, 60);
    editor->AddControl(background = new ProbeControl(&plug, IRECT(0, 0, 120, 60), -1, &log, "background"));
    editor->AddControl(knob = new ProbeControl(&plug, IRECT(10, 10, 50, 30), 0, &log, "knob"));
    editor->AddControl(other = new ProbeControl(&plug, IRECT(40, 10, 70, 30), 1, &log, "other"));
    editor->AddControl(choice = new ProbeControl(&plug, IRECT(80, 10, 110, 30), kEnum, &log, "choice"));
    plug.BindGraphics(editor);
    editor->OpenEditorView(nullptr);
  }

  // Declared before plug because members are built in declaration order, and plug receives a
  // pointer to log while it is being constructed.
  Log log;
  LoggingPlug plug{&log};
  IGraphicsHeadless* editor;  // owned by the plug-in
  ProbeControl* background;
  ProbeControl* knob;
  ProbeControl* other;
  ProbeControl* choice;
};

class Dispatch : public ::testing::Test {
 protected:
  EditorRig mRig;
  // These aliases are declared after mRig, so they are bound only after the rig and its controls
  // exist.
  Log& mLog = mRig.log;
  LoggingPlug& mPlug = mRig.plug;
  IGraphicsHeadless* mEditor = mRig.editor;
  ProbeControl* mKnob = mRig.knob;
  ProbeControl* mOther = mRig.other;
  ProbeControl* mChoice = mRig.choice;
  const IPointerState mLeft{true, false, false, false, false};
};

// The editor's right edge at x = 120 is exclusive, so (120, 20) hits nothing. A hidden control is
// skipped. A grayed control is skipped unless mHoverWhenGrayed is set and the third argument is
// true.
TEST_F(Dispatch, TopmostVisibleEnabledControlIsHit) {
  EXPECT_EQ(mEditor->FindControlAt(45, 20, false), 2);
  EXPECT_EQ(mEditor->FindControlAt(20, 20, false), 1);
  EXPECT_EQ(mEditor->FindControlAt(5, 5, false), 0);
  EXPECT_EQ(mEditor->FindControlAt(120, 20, false), -1);
  mOther->mIsHidden = true;
  EXPECT_EQ(mEditor->FindControlAt(45, 20, false), 1);
  mOther->mIsHidden = false;
  mOther->mIsGrayed = true;
  EXPECT_EQ(mEditor->FindControlAt(45, 20, false), 1);
  EXPECT_EQ(mEditor->FindControlAt(45, 20, true), 1);
  mOther->mHoverWhenGrayed = true;
  EXPECT_EQ(mEditor->FindControlAt(45, 20, true), 2);
  // While captured, the capture holder answers wherever the pointer is.
  mEditor->DispatchMouseDown(20, 20, &mLeft);
  // The press at (20, 20) captures the knob, so (100, 50), which is over the background, still
  // returns 1.
  EXPECT_EQ(mEditor->FindControlAt(100, 50, false), 1);
}

// One gesture script: events in order, then the log they must produce.
struct Script {
  const char* name;
  std::vector<PointerEvent> events;
  // Compared with whole-vector equality, so the order and number of entries both count.
  Log expected;
};

// Each script runs on a fresh EditorRig, so no capture, gesture or value carries over from one
// script to the next. Every script must leave both capture and the gesture parameter at -1.
TEST(DispatchScripts, GesturesSendBalancedEditsAroundTheHandlers) {
  using E = PointerEvent;
  // In the first script, the drag to (20, 16) gives dY -4, so 0.5 becomes 0.54. The repeated drag
  // to the same point produces no entry. The drag to (200, 15) gives dX 180 and dY -1, so the
  // value becomes 0.55. The release at (100, 50) still reaches the knob because it holds the
  // capture. A right-button press starts no gesture; its drag logs nothing, and the release goes
  // to the control under the pointer.
  const Script scripts[] = {
      {"press, drag, release",
       {{E::kDown, 20, 20}, {E::kDrag, 20, 16}, {E::kDrag, 20, 16}, {E::kDrag, 200, 15}, {E::kUp, 100, 50}},
       {"begin 0", "knob press", "knob drag 0 -4", "perform 0 0.54", "knob drag 180 -1", "perform 0 0.55",
        "knob release", "end 0"}},
      {"press on the background begins nothing",
       {{E::kDown, 5, 5}, {E::kDrag, 6, 6}, {E::kUp, 5, 5}},
       {"background press", "background drag 1 1", "background release"}},
      {"release without a press ends nothing", {{E::kUp, 20, 20}}, {"knob release"}},
      {"a new press while captured ends the first gesture",
       {{E::kDown, 20, 20}, {E::kDown, 60, 20}, {E::kUp, 60, 20}},
       {"begin 0", "knob press", "end 0", "begin 1", "other press", "other release", "end 1"}},
      {"right button goes to the host's menu",
       {{E::kDown, 20, 20, E::kRight}, {E::kDrag, 20, 10}, {E::kUp, 20, 20}},
       {"host menu 0 20 20", "knob release"}},
      {"double-click resets inside its own pair",
       {{E::kDown, 20, 20}, {E::kDrag, 20, 10}, {E::kUp, 20, 10}, {E::kDoubleClick, 20, 20}, {E::kUp, 20, 20}},
       {"begin 0", "knob press", "knob drag 0 -10", "perform 0 0.6", "knob release", "end 0", "begin 0",
        "knob double-click", "perform 0 0.5", "end 0", "knob release"}},
      {"double-click while captured ends the held gesture first",
       {{E::kDown, 20, 20}, {E::kDoubleClick, 60, 20}},
       {"begin 0", "knob press", "end 0", "begin 1", "other double-click", "perform 1 0.5", "end 1"}},
      {"wheel on a bound control", {{E::kWheel, 20, 20, 0, 2}}, {"begin 0", "knob wheel", "perform 0 0.52", "end 0"}},
      {"wheel during a drag belongs to the drag's gesture",
       {{E::kDown, 20, 20}, {E::kWheel, 60, 20, 0, -1}, {E::kUp, 20, 20}},
       {"begin 0", "knob press", "knob wheel", "perform 0 0.49", "knob release", "end 0"}},
      {"wheel over the background", {{E::kWheel, 5, 5, 0, 1}}, {"background wheel"}},
      {"capture dropped mid-drag",
       {{E::kDown, 20, 20}, {E::kDropCapture}, {E::kUp, 20, 20}},
       {"begin 0", "knob press", "end 0", "knob release"}},
      {"editor resized mid-drag",
       {{E::kDown, 20, 20}, {E::kResize}, {E::kUp, 20, 20}},
       {"begin 0", "knob press", "end 0"}},
  };
  for (const Script& script : scripts) {
    SCOPED_TRACE(script.name);
    EditorRig rig;
    IGraphicsHeadless* editor = rig.editor;
    // PlayPointerEvent turns each scripted event into the matching dispatch call on the editor.
    for (const PointerEvent& event : script.events) PlayPointerEvent(editor, event);
    EXPECT_EQ(rig.log, script.expected);
    EXPECT_EQ(editor->CapturedControl(), -1);
    EXPECT_EQ(editor->GestureParam(), -1);
  }
}

// With mDoubleClickPresses set, the double-click logs as a press, opens a begin and captures the
// knob. The drag with dY -1 gives 0.51, and end arrives only after the release. A double-click on
// the unbound background is handled but returns false; one outside the editor logs nothing.
TEST_F(Dispatch, DoubleClickThatPressesOpensAGestureUntilTheRelease) {
  mKnob->mDoubleClickPresses = true;
  EXPECT_TRUE(mEditor->DispatchDoubleClick(20, 20, &mLeft));
  EXPECT_EQ(mEditor->CapturedControl(), 1);
  mEditor->DispatchMouseDrag(20, 19, &mLeft);
  mEditor->DispatchMouseUp(20, 19, &mLeft);
  EXPECT_EQ(mLog, (Log{"begin 0", "knob press", "knob drag 0 -1", "perform 0 0.51", "knob release", "end 0"}));

  mLog.clear();
  EXPECT_FALSE(mEditor->DispatchDoubleClick(115, 55, &mLeft));  // the background: no parameter
  EXPECT_FALSE(mEditor->DispatchDoubleClick(500, 5, &mLeft));   // nothing
  EXPECT_EQ(mLog, (Log{"background double-click"}));
  EXPECT_EQ(mEditor->CapturedControl(), -1);
}

// Menu answer 2 on an enumeration whose values 0..2 normalize to halves gives "perform 3 1", and
// end 3 comes before the release. The second press has no scripted answer, so the menu is
// dismissed with no perform, though it still counts among the shown menus.
TEST_F(Dispatch, AMenuOpenedByAPressKeepsItsChoiceInsideThePressGesture) {
  mChoice->mPromptsOnPress = true;
  mChoice->mNoValuePrompt = false;
  mEditor->ScriptMenuAnswer(2);
  mEditor->DispatchMouseDown(90, 20, &mLeft);
  // The modal menu swallowed the release; a late one ends nothing.
  mEditor->DispatchMouseUp(90, 20, &mLeft);
  mEditor->DispatchMouseDown(90, 20, &mLeft);  // dismissed
  EXPECT_EQ(mLog, (Log{"begin 3", "choice press", "perform 3 1", "end 3", "choice release", "begin 3", "choice press",
                       "end 3"}));
  EXPECT_EQ(mEditor->ShownMenus().size(), 2u);

  // A double-click that opens the menu: the choice belongs to the double-click's own pair.
  mLog.clear();
  mEditor->ScriptMenuAnswer(1);
  // Replaces OnDoubleClick with AskForValue alone, so no "double-click" entry is logged; only the
  // answer's own begin, perform and end pair appears, with 1 normalizing to 0.5.
  struct MenuOnDoubleClick : ProbeControl {
    using ProbeControl::ProbeControl;
    void OnDoubleClick(int, int, const IPointerState*) override { AskForValue(); }
  };
  auto* caption = new MenuOnDoubleClick(&mPlug, IRECT(80, 40, 110, 55), kEnum, &mLog, "caption");
  caption->mNoValuePrompt = false;
  mEditor->AddControl(caption);
  mEditor->DispatchDoubleClick(90, 45, &mLeft);
  EXPECT_EQ(mLog, (Log{"begin 3", "perform 3 0.5", "end 3"}));
}

// Under AAX with a container that takes presses, the knob's OnPress is not called, but capture is
// still set, so the drag reaches the knob and its dY -1 edit (0.51) gets its own pair. Once
// presses are declined, the other knob gets a normal gesture. The unbound background is never
// offered to the host.
TEST_F(Dispatch, AHostThatOwnsTheViewMayTakeParameterPresses) {
  FakeViewContainer container;
  mEditor->SetHostViewContainer(&container);
  mPlug.mApi = kApiAAX;
  const IPointerState shiftRight{false, true, true, false, false};
  mEditor->DispatchMouseDown(20, 20, &shiftRight);
  EXPECT_EQ(mEditor->CapturedControl(), 1);  // drags and the release still find the control
  mEditor->DispatchMouseDrag(20, 19, &shiftRight);
  mEditor->DispatchMouseUp(20, 19, &shiftRight);
  container.mTakesPresses = false;
  const IPointerState altCtrl{true, false, false, true, true};
  mEditor->DispatchMouseDown(60, 20, &altCtrl);
  mEditor->DispatchMouseUp(60, 20, &altCtrl);
  mEditor->DispatchMouseDown(5, 5, &altCtrl);  // no parameter: not offered
  EXPECT_EQ(container.mOffers, (std::vector<std::pair<int, int>>{{0, 0x100 | 16 | 1}, {1, 0x100 | 8 | 4}}));
  EXPECT_EQ(mLog, (Log{"begin 0", "knob drag 0 -1", "perform 0 0.51", "end 0", "knob release", "begin 1", "other press",
                       "other release", "end 1", "background press"}));
  // The container is a local that dies at the end of the test while the editor lives on in the
  // fixture, so the editor's pointer to it is cleared here.
  mEditor->SetHostViewContainer(nullptr);
}

// Although pushes wait for the GUI thread, the handler sees 0.8, so the dispatch applies pending
// values before calling the handler. The later push of 0.3 plus a drag of dY -1 gives 0.31.
TEST_F(Dispatch, HandlersSeeValuesPushedBeforeTheEvent) {
  mEditor->PushParamValueToControls(0, 0.8, true);  // as from processing: waits for the GUI thread
  mEditor->DispatchMouseDown(20, 20, &mLeft);
  EXPECT_DOUBLE_EQ(mKnob->mValueAtPress, 0.8);
  mEditor->PushParamValueToControls(0, 0.3, true);
  mEditor->DispatchMouseDrag(20, 19, &mLeft);
  mEditor->DispatchMouseUp(20, 19, &mLeft);
  EXPECT_EQ(mLog, (Log{"begin 0", "knob press", "knob drag 0 -1", "perform 0 0.31", "knob release", "end 0"}));
}

// The log records key codes as numbers. The knob is offered the key but does not use it, so the
// call returns false. No entry is logged at the background. The key handler has an empty area yet
// takes the key pressed at (5, 5). Once the knob holds the capture, it receives the key even at
// (60, 20).
TEST_F(Dispatch, KeysGoToTheControlUnderThePointerOrTheKeyHandler) {
  mOther->mUsesKeys = true;
  EXPECT_TRUE(mEditor->DispatchKeyDown(60, 20, kKeyUp));
  EXPECT_FALSE(mEditor->DispatchKeyDown(20, 20, kKeyDown));
  EXPECT_FALSE(mEditor->DispatchKeyDown(5, 5, kKeySpace));  // background, no key handler
  EXPECT_FALSE(mEditor->DispatchKeyDown(500, 5, kKeySpace));
  auto* handler = new ProbeControl(&mPlug, IRECT(), -1, &mLog, "handler");
  handler->mUsesKeys = true;
  mEditor->SetKeyHandlerControl(handler);
  EXPECT_TRUE(mEditor->DispatchKeyDown(5, 5, kKeyLetterA));
  mEditor->DispatchMouseDown(20, 20, &mLeft);
  EXPECT_FALSE(mEditor->DispatchKeyDown(60, 20, kKeyDigit0));  // the capture holder has it
  EXPECT_EQ(mLog, (Log{"other key 1", "knob key 2", "handler key 15", "begin 0", "knob press", "knob key 5"}));
}

// A null state counts as no buttons, but the press still opens the gesture, and the wheel during
// it joins that gesture: 0.5 + 0.01 = 0.51.
TEST_F(Dispatch, EventsWithoutAPointerStateHaveNoButtons) {
  mEditor->DispatchMouseDown(20, 20, nullptr);
  mEditor->DispatchWheel(20, 20, nullptr, 1);
  mEditor->DispatchMouseUp(20, 20, nullptr);
  EXPECT_EQ(mLog, (Log{"begin 0", "knob press", "knob wheel", "perform 0 0.51", "knob release", "end 0"}));
}

// Hover handling returns false here. Leave reaches every control in index order.
TEST_F(Dispatch, HoverIsOffAndLeaveReachesEveryControl) {
  EXPECT_FALSE(mEditor->DispatchMouseHover(20, 20, &mLeft));
  mEditor->DispatchMouseLeave();
  EXPECT_EQ(mLog, (Log{"background leave", "knob leave", "other leave", "choice leave"}));
}

// Taking the remembered parameter clears it, so a second take returns -1. A point over the unbound
// background stores nothing. While a control holds the capture, its parameter is remembered
// instead of the one under the pointer.
TEST_F(Dispatch, RememberedParameterIsTakenOnce) {
  mEditor->RememberParamAt(60, 20);
  EXPECT_EQ(mEditor->TakeRememberedParam(), 1);
  EXPECT_EQ(mEditor->TakeRememberedParam(), -1);
  mEditor->RememberParamAt(5, 5);  // the background has no parameter to remember
  EXPECT_EQ(mEditor->TakeRememberedParam(), -1);
  mEditor->DispatchMouseDown(20, 20, &mLeft);
  mEditor->RememberParamAt(90, 20);  // the capture holder wins
  EXPECT_EQ(mEditor->TakeRememberedParam(), 0);
}

// As the cases show, leading spaces, a sign and trailing text are accepted: 25 maps to 0.25 and
// 1e2 to 1. Text with no number gives 0. NaN, infinities and values that overflow a double produce
// no edit at all. Enumeration names match case-sensitively, so "high" is read as a number and
// gives 0. Numbers outside 0..2 are clamped, so 7 gives 1 and -4 gives 0.
TEST_F(Dispatch, TypedValuesMustBeFiniteNumbers) {
  // The enumeration's plain values 0..2 normalize to halves; its texts match exactly, and a number typed for it
  // is its value, limited to the range.
  const struct {
    int param;
    const char* text;
    Log expected;
  } cases[] = {
      {0, "25", {"begin 0", "perform 0 0.25", "end 0"}},
      {0, "  +75.5 dB", {"begin 0", "perform 0 0.755", "end 0"}},
      {0, "letters", {"begin 0", "perform 0 0", "end 0"}},
      {0, "1e2", {"begin 0", "perform 0 1", "end 0"}},
      {0, "nan", {}},
      {0, "-NaN", {}},
      {0, "inf", {}},
      {0, "-Infinity", {}},
      {0, "1e999", {}},
      {0, "-1e400", {}},
      {kEnum, "High", {"begin 3", "perform 3 1", "end 3"}},
      {kEnum, "high", {"begin 3", "perform 3 0", "end 3"}},
      {kEnum, "2", {"begin 3", "perform 3 1", "end 3"}},
      {kEnum, "0", {"begin 3", "perform 3 0", "end 3"}},
      {kEnum, "7", {"begin 3", "perform 3 1", "end 3"}},
      {kEnum, "-4", {"begin 3", "perform 3 0", "end 3"}},
      {kEnum, "nan", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Resets the parameter and empties the log before each case, so each expected log covers only
    // that case's edit.
    mEditor->PushParamValueToControls(c.param, 0.5, true);
    mLog.clear();
    mEditor->ApplyTextEntryResult(c.param == kEnum ? mChoice : mKnob, mPlug.GetParam(c.param), c.text);
    EXPECT_EQ(mLog, c.expected);
  }
  EXPECT_DOUBLE_EQ(mKnob->mNormValue, 0.5);
}

// Changing the editor size closes the open field, so a later FinishTextEntry returns false and
// sends nothing to the host.
TEST_F(Dispatch, ResizingClosesAnOpenTextFieldWithoutApplyingIt) {
  mKnob->mNoValuePrompt = false;
  mKnob->AskForValue();
  ASSERT_EQ(mEditor->TextEntryRequests().size(), 1u);
  mEditor->ChangeEditorSize(150, 80);
  EXPECT_FALSE(mEditor->FinishTextEntry("25"));
  EXPECT_TRUE(mLog.empty());
}

// The menu answer and the value set from the editor each get their own begin, perform and end.
// Index 9 is past the plug-in's parameters, so it logs nothing.
TEST_F(Dispatch, PromptAnswersAreEditsOfTheirOwn) {
  mChoice->mNoValuePrompt = false;
  mEditor->ScriptMenuAnswer(0);
  mChoice->AskForValue();
  mEditor->SetParamControlsFromEditor(1, 0.25);
  mEditor->SetParamControlsFromEditor(9, 0.25);  // no such parameter: nothing for the host
  EXPECT_EQ(mLog, (Log{"begin 3", "perform 3 0", "end 3", "begin 1", "perform 1 0.25", "end 1"}));
}

}  // namespace
