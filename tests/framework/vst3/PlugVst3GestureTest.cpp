// Pointer gestures on the editor of a VST 3 plug-in, as the host's component handler hears them: scripts of
// events, each checked against the exact call log and against the rule every host relies on (per parameter,
// begin and end alternate and close, and nothing is performed outside a begin/end pair).
#include "framework/IParam.h"
#include "framework/graphics/IKnobMultiControl.h"
#include "framework/graphics/IPanelControl.h"
#include "framework/graphics/ITextControl.h"
#include "framework/headless/IGraphicsHeadless.h"
#include "platform/raster/RasterBitmap.h"
#include "tests/framework/graphics/PointerScript.h"
#include "tests/framework/vst3/ContextMenuHandler.h"
#include "tests/support/headless/SyntheticImages.h"
#include "tests/support/vst3plug/ChannelStripTestPlug.h"
#include "tests/support/vst3plug/TestViewType.h"
#include "tools/vst3host/HostApplication.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using vst3host::EditRecord;
using Kind = EditRecord::Kind;

// The product's knobs are geared so that a drag over a knob's own height moves the value by a quarter (a
// fortieth with Shift); a wheel step moves it by a hundredth.
constexpr double kGearing = 4.0;
constexpr int kKnobFrames = 11;

constexpr int kKnobTop = 40;
constexpr int kKnobHeight = 48;
constexpr double kStart = 0.5;  // both gains, pushed before every script

// Where a drag of dY pixels from kStart leaves the knob, by the gearing rule.
double Dragged(int dY, double gearing = kGearing) { return kStart + dY / static_cast<double>(-kKnobHeight) / gearing; }

EditRecord Begin(ParamID id) { return {Kind::kBegin, id, 0, 0}; }
EditRecord Perform(ParamID id, double value) { return {Kind::kPerform, id, value, 0}; }
EditRecord End(ParamID id) { return {Kind::kEnd, id, 0, 0}; }

// The host's rule for edits, whatever the gesture.
void ExpectBalanced(const std::vector<EditRecord>& records) {
  std::map<ParamID, bool> open;
  for (size_t i = 0; i < records.size(); ++i) {
    const EditRecord& r = records[i];
    SCOPED_TRACE("record " + std::to_string(i) + ", parameter " + std::to_string(r.id));
    const bool wasOpen = open[r.id];
    EXPECT_TRUE(r.kind != Kind::kBegin || !wasOpen) << "begin inside a begin";
    EXPECT_TRUE(r.kind != Kind::kEnd || wasOpen) << "end without a begin";
    EXPECT_TRUE(r.kind != Kind::kPerform || wasOpen) << "perform outside a begin/end pair";
    if (r.kind == Kind::kBegin || r.kind == Kind::kEnd) open[r.id] = r.kind == Kind::kBegin;
  }
  for (const auto& [id, isOpen] : open) EXPECT_FALSE(isOpen) << "parameter " << id << " never ended";
}

struct GestureScript {
  const char* name;
  std::vector<PointerEvent> events;
  std::vector<int> menuAnswers;  // the index chosen in each menu shown, -1 to dismiss it
  std::vector<EditRecord> expected;
};

constexpr int kInputGain = ChannelStripTestPlug::kInputGain;
constexpr int kOutputGain = ChannelStripTestPlug::kOutputGain;
constexpr int kTrackType = ChannelStripTestPlug::kTrackType;

// The test plug-in with a headless editor open in a host window: a background panel, the product's filmstrip
// knobs for both gains side by side, and the Track Type caption; both gains start at kStart.
struct EditorSession {
  EditorSession() {
    EXPECT_EQ(plug->initialize(host->unknownIdentity()), kResultOk);
    EXPECT_EQ(plug->setComponentHandler(handler.get()), kResultOk);
    editor = static_cast<IGraphicsHeadless*>(plug->GetEditor());
    const IColor panel{255, 30, 30, 34};
    const IImageStrip knob = IImageStrip::Of(knobImage.get(), kKnobFrames, false);
    editor->AddControl(new IPanelControl(plug.get(), IRECT(0, 0, 400, 280), &panel));
    editor->AddControl(new IKnobMultiControl(plug.get(), 20, kKnobTop, kInputGain, &knob, kAxisVertical, kGearing));
    editor->AddControl(new IKnobMultiControl(plug.get(), 80, kKnobTop, kOutputGain, &knob, kAxisVertical, kGearing));
    editor->AddControl(new ICaptionControl(plug.get(), IRECT(178, 25, 293, 40), kTrackType, nullptr, false));
    plug->RefreshParamControls();
    // As processing pushes host values: they wait for the GUI thread until the next event.
    editor->PushParamValueToControls(kInputGain, kStart, true);
    editor->PushParamValueToControls(kOutputGain, kStart, true);
    EXPECT_EQ(view->attached(&window, kTestViewType), kResultOk);
    handler->clear();
  }
  ~EditorSession() {
    view->removed();
    plug->terminate();
  }

  void Play(const GestureScript& script) {
    for (int answer : script.menuAnswers) editor->ScriptMenuAnswer(answer);
    for (const PointerEvent& event : script.events)
      if (!PlayPointerEvent(editor, event)) view->removed();
  }

  std::unique_ptr<RasterMemBitmap> knobImage =
      SyntheticImages::MakeFilmstrip(kKnobHeight, kKnobHeight, kKnobFrames, false);
  IPtr<vst3host::HostApplication> host = IPtr<vst3host::HostApplication>::adopt(new vst3host::HostApplication("Host"));
  IPtr<vst3test::MenuHandler> handler = IPtr<vst3test::MenuHandler>::adopt(new vst3test::MenuHandler());
  IPtr<ChannelStripTestPlug> plug = IPtr<ChannelStripTestPlug>::adopt(new ChannelStripTestPlug(
      [](IPlugBase* owner) -> IEditorLink* { return new IGraphicsHeadless(owner, 400, 280); }));
  IPtr<IPlugView> view = IPtr<IPlugView>::adopt(plug->createView("editor"));
  TestParentWindow window;
  IGraphicsHeadless* editor = nullptr;
};

TEST(PlugVst3GestureTest, EveryGestureReachesTheHostInBalancedEdits) {
  using E = PointerEvent;
  const double snare = 2.0 / 13.0;  // of fourteen track types; "Generic Instrument" (13) is current
  const GestureScript scripts[] = {
      {"press, drag, release on a knob",
       {{E::kDown, 40, 60}, {E::kDrag, 40, 48}, {E::kDrag, 40, 48}, {E::kDrag, 90, 30}, {E::kUp, 200, 200}},
       {},
       {Begin(0), Perform(0, Dragged(-12)), Perform(0, Dragged(-30)), End(0)}},
      {"fine drag with Shift",
       {{E::kDown, 40, 60, E::kLeft | E::kShift}, {E::kDrag, 40, 36, E::kLeft | E::kShift}, {E::kUp, 40, 36}},
       {},
       {Begin(0), Perform(0, Dragged(-24, kGearing * 10.0)), End(0)}},
      {"wheel", {{E::kWheel, 40, 60, 0, 3}}, {}, {Begin(0), Perform(0, kStart + 3 * 0.01), End(0)}},
      {"wheel during a drag",
       {{E::kDown, 40, 60}, {E::kWheel, 40, 60, E::kLeft, -2}, {E::kUp, 40, 60}},
       {},
       {Begin(0), Perform(0, kStart - 2 * 0.01), End(0)}},
      {"double-click restores the value the knob started with",
       {{E::kDown, 40, 60}, {E::kDrag, 40, 50}, {E::kUp, 40, 50}, {E::kDoubleClick, 40, 60}, {E::kUp, 40, 60}},
       {},
       {Begin(0), Perform(0, Dragged(-10)), End(0), Begin(0), Perform(0, kStart), End(0)}},
      {"right-click opens the host's menu and begins nothing",
       {{E::kDown, 40, 60, E::kRight}, {E::kDrag, 40, 50, E::kRight}, {E::kUp, 40, 50, E::kRight}},
       {},
       {}},
      {"caption: a choice from its menu",
       {{E::kDown, 200, 30}, {E::kUp, 200, 30}},
       {2},
       {Begin(3), Perform(3, snare), End(3)}},
      {"caption: menu dismissed", {{E::kDown, 200, 30}, {E::kUp, 200, 30}}, {-1}, {Begin(3), End(3)}},
      {"caption: double-click opens the menu again",
       {{E::kDown, 200, 30}, {E::kUp, 200, 30}, {E::kDoubleClick, 200, 30}, {E::kUp, 200, 30}},
       {-1, 0},
       {Begin(3), End(3), Begin(3), Perform(3, 0.0), End(3)}},
      {"a press while another knob is held",
       {{E::kDown, 40, 60}, {E::kDrag, 40, 56}, {E::kDown, 100, 60}, {E::kDrag, 100, 64}, {E::kUp, 100, 64}},
       {},
       {Begin(0), Perform(0, Dragged(-4)), End(0), Begin(1), Perform(1, Dragged(4)), End(1)}},
      {"the editor closes mid-drag",
       {{E::kDown, 40, 60}, {E::kDrag, 40, 52}, {E::kCloseView}},
       {},
       {Begin(0), Perform(0, Dragged(-8)), End(0)}},
      {"the editor is resized mid-drag",
       {{E::kDown, 100, 60}, {E::kResize}, {E::kDrag, 100, 10}, {E::kUp, 100, 10}},
       {},
       {Begin(1), End(1)}},
  };
  for (const GestureScript& script : scripts) {
    SCOPED_TRACE(script.name);
    EditorSession session;
    session.Play(script);
    EXPECT_EQ(session.handler->records(), script.expected);
    ExpectBalanced(session.handler->records());
  }
}

TEST(PlugVst3GestureTest, RightClickAsksTheHostForItsParameterMenu) {
  EditorSession session;
  IGraphicsHeadless* editor = session.editor;
  vst3test::MenuHandler* handler = session.handler.get();
  const IPointerState right{false, true, false, false, false};
  editor->DispatchMouseDown(40, 60, &right);
  EXPECT_EQ(editor->CapturedControl(), -1);
  ASSERT_EQ(handler->mRequests.size(), 1u);
  EXPECT_EQ(handler->mRequests[0].first, session.view.get());
  EXPECT_EQ(handler->mRequests[0].second, static_cast<ParamID>(kInputGain));
  EXPECT_EQ(handler->mMenu->mPopups, (std::vector<std::pair<UCoord, UCoord>>{{40, 60}}));
  // The background has no parameter: a right-click there reaches the control instead of the host.
  editor->DispatchMouseDown(300, 200, &right);
  EXPECT_EQ(handler->mRequests.size(), 1u);
  EXPECT_EQ(editor->CapturedControl(), 0);
}

// A right-click on one knob while another is still held (its release never came): the held knob's
// edit ends before the host's menu for the other parameter opens, not after it.
TEST(PlugVst3GestureTest, AHeldEditEndsBeforeTheHostMenuOfAnotherParameterOpens) {
  EditorSession session;
  IGraphicsHeadless* editor = session.editor;
  vst3test::MenuHandler* handler = session.handler.get();
  const IPointerState left{true, false, false, false, false};
  const IPointerState right{false, true, false, false, false};
  editor->DispatchMouseDown(40, 60, &left);
  editor->DispatchMouseDown(100, 60, &right);
  ASSERT_EQ(handler->mRequests.size(), 1u);
  EXPECT_EQ(handler->mRequests[0].second, static_cast<ParamID>(kOutputGain));
  EXPECT_EQ(handler->mEditsBeforeRequest[0], (std::vector<EditRecord>{Begin(kInputGain), End(kInputGain)}));
  EXPECT_EQ(handler->records(), (std::vector<EditRecord>{Begin(kInputGain), End(kInputGain)}));
  EXPECT_EQ(editor->CapturedControl(), -1);
}

TEST(PlugVst3GestureTest, CaptionMenuListsTheTrackTypesWithTheCurrentOneTicked) {
  EditorSession session;
  IGraphicsHeadless* editor = session.editor;
  editor->ScriptMenuAnswer(-1);
  const IPointerState left{true, false, false, false, false};
  editor->DispatchMouseDown(200, 30, &left);
  ASSERT_EQ(editor->ShownMenus().size(), 1u);
  const auto& menu = editor->ShownMenus()[0];
  ASSERT_EQ(menu.mLabels.size(), static_cast<size_t>(ChannelStripTestPlug::kTrackTypeCount));
  for (int i = 0; i < ChannelStripTestPlug::kTrackTypeCount; ++i) {
    EXPECT_EQ(menu.mLabels[i], ChannelStripTestPlug::kTrackTypeNames[i]);
    EXPECT_EQ(menu.mTicked[i], i == ChannelStripTestPlug::kTrackTypeCount - 1) << i;
  }
  EXPECT_EQ(editor->CapturedControl(), -1);  // the modal menu took the pointer
}

}  // namespace
