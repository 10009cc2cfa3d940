// The host's traffic with the product's editor bound (headless back end): automation moves the bound control and
// the sound, a restored chunk shows in the controls before the host answers, and each modifier key of a press
// reaches the host as its own bit.
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "framework/IFourCharCode.h"
#include "framework/graphics/IControl.h"
#include "framework/graphics/IGraphics.h"
#include "framework/graphics/IPointerState.h"
#include "framework/headless/IGraphicsHeadless.h"
#include "plugin/EditorLayout.h"
#include "tests/framework/aax/AaxHostFixture.h"

namespace {

class AaxEditorHostTraffic : public AaxHostFixture {
 protected:
  // An instance whose editor found the images the build drew (they go into the image cache once).
  static std::unique_ptr<AaxHostInstance> NewInstanceWithEditor() {
    // The static local runs the fetch once per process, through a 1x1 headless loader; the EXPECT
    // on each call lets every test that needs the images see a failure.
    static const bool fetched = [] {
      IGraphicsHeadless loader(nullptr, 1, 1, 0, VB_IMAGE_ROOT);
      return EditorLayout::FetchImages(&loader);
    }();
    EXPECT_TRUE(fetched);
    auto instance = Host().NewInstance(2);
    EXPECT_NE(EditorOf(*instance), nullptr);
    return instance;
  }
  static IGraphics* EditorOf(const AaxHostInstance& instance) {
    // A null result means the plug-in's editor is not an IGraphics, and the EXPECT in
    // NewInstanceWithEditor catches that.
    return dynamic_cast<IGraphics*>(Plug(instance)->GetEditor());
  }
  // The controls bound to a parameter, after the GUI thread took what was pushed to them.
  static std::vector<const IControl*> ControlsFor(const AaxHostInstance& instance, int paramIdx) {
    IGraphics* editor = EditorOf(instance);
    // Values pushed from the host only reach mNormValue once they are applied here, so skipping
    // this step would show stale control values.
    editor->ApplyPendingValues();
    std::vector<const IControl*> controls;
    // A parameter can have several bound controls, and all of them are returned; the list is empty
    // when none is bound.
    for (int i = 0; i < editor->NControls(); ++i)
      if (editor->GetControl(i)->mBoundParam == paramIdx) controls.push_back(editor->GetControl(i));
    return controls;
  }
};

// Deterministic noise, so that every band of the EQ is heard.
void FillNoise(AaxHostInstance& instance, int frames, std::uint32_t* seed) {
  for (auto& channel : instance.mInputs) {
    channel.resize(static_cast<std::size_t>(frames));
    for (float& sample : channel) {
      *seed = *seed * 1664525u + 1013904223u;
      // The top 24 bits of the seed divided by 2^24 give a value in [0, 1); subtracting 0.5 and
      // halving gives [-0.25, 0.25).
      sample = static_cast<float>(static_cast<double>(*seed >> 8) / (1 << 24) - 0.5) * 0.5f;
    }
  }
}

// Ten blocks of the same noise, every output channel joined.
std::vector<float> RenderNoise(AaxHostInstance& instance) {
  // Both instances start from seed 7, so they get identical input and any difference in output
  // comes only from the parameter. The shared seed keeps running across channels and blocks.
  std::uint32_t seed = 7;
  std::vector<float> output;
  for (int block = 0; block < 10; ++block) {
    FillNoise(instance, 1024, &seed);
    MiniAaxHost::Render({&instance}, 1024);
    for (const auto& channel : instance.mOutputs) output.insert(output.end(), channel.begin(), channel.end());
  }
  return output;
}

}  // namespace

// Host identifier "3" is the plug-in's parameter index 2, the same mapping as "press 3" for the
// control of index 2.
TEST_F(AaxEditorHostTraffic, AutomationMovesTheBoundControlAndTheRenderedOutput) {
  auto moved = NewInstanceWithEditor();
  auto held = NewInstanceWithEditor();
  // Both instances start at 0.9, so the moved one really goes through a change to 0.5 rather than
  // starting there.
  for (AaxHostInstance* instance : {moved.get(), held.get()})
    ASSERT_EQ(instance->Parameters()->UpdateParameterNormalizedValue("3", 0.9, 0), AAX_SUCCESS);
  ASSERT_EQ(moved->Parameters()->UpdateParameterNormalizedValue("3", 0.5, 0), AAX_SUCCESS);

  const std::vector<const IControl*> knobs = ControlsFor(*moved, 2);
  ASSERT_FALSE(knobs.empty());
  for (const IControl* knob : knobs) EXPECT_DOUBLE_EQ(knob->mNormValue, 0.5);
  for (const IControl* knob : ControlsFor(*held, 2)) EXPECT_DOUBLE_EQ(knob->mNormValue, 0.9);

  const std::vector<float> at50 = RenderNoise(*moved);
  const std::vector<float> at90 = RenderNoise(*held);
  double difference = 0;
  double level = 0;
  for (std::size_t i = 0; i < at90.size(); ++i) {
    difference += std::pow(static_cast<double>(at50[i]) - at90[i], 2);
    level += std::pow(static_cast<double>(at90[i]), 2);
  }
  // This is the RMS difference relative to the 90 % output, so more than 0.05 means the two
  // renders differ by over 5 % of the signal level.
  EXPECT_GT(std::sqrt(difference / level), 0.05) << "Effect Amount 50 % against 90 %";
}

TEST_F(AaxEditorHostTraffic, SetChunkShowsTheRestoredValuesBeforeTheHostAnswers) {
  auto instance = NewInstanceWithEditor();
  // Because the host defers its answers, any value the controls show before FlushAnswers must have
  // come from loading the chunk itself.
  instance->mAutomation.mAnswersLater = true;
  // One double per parameter, six of them in 48 bytes; stored[p] assumes the plug-in has no more
  // than six parameters.
  const std::vector<double> stored{-7.5, -13.125, 40, 2, 1, 1};
  HostChunk chunk(48);
  chunk.Record()->fChunkID = FourCharCode("VrBm");
  std::memcpy(chunk.Record()->fData, stored.data(), 48);
  ASSERT_EQ(instance->LoadChunk(chunk), AAX_SUCCESS);

  const IPlugAAX* plug = Plug(*instance);
  for (int p = 0; p < plug->NParams(); ++p) ASSERT_EQ(plug->GetParam(p)->mPlainValue, stored[p]) << p;
  const auto expectControlsShowTheValues = [&](const char* when) {
    for (int p = 0; p < plug->NParams(); ++p) {
      const std::vector<const IControl*> controls = ControlsFor(*instance, p);
      EXPECT_FALSE(controls.empty()) << p;
      for (const IControl* control : controls)
        EXPECT_NEAR(control->mNormValue, plug->GetParam(p)->ToNormalized(), 1e-12) << when << ", parameter " << p;
    }
  };
  expectControlsShowTheValues("before the host answers");
  EXPECT_NEAR(ControlsFor(*instance, 0).at(0)->mNormValue, 0.5, 1e-12) << "-7.5 dB on the gain curve";
  // The check is repeated after the deferred answers arrive, to show the host's echo does not move
  // the controls away from the restored values.
  instance->mAutomation.FlushAnswers();
  expectControlsShowTheValues("after the host answered");
}

TEST_F(AaxEditorHostTraffic, EachModifierOfAPressReachesTheHostAsItsOwnBit) {
  auto instance = NewInstanceWithEditor();
  std::unique_ptr<AAX_IEffectGUI> gui = Host().NewEditor(*instance);
  ASSERT_NE(gui, nullptr);
  int nativeWindow = 0;
  HostViewContainer container;
  container.mNative = &nativeWindow;
  // Since the host takes every press, each row logs only the offer and no edit starts.
  container.mMouseDownAnswer = AAX_SUCCESS;
  gui->SetViewContainer(&container);
  const IRECT knob = ControlsFor(*instance, 2).at(0)->mArea;
  // Integer midpoint of the first control bound to parameter index 2.
  const int x = (knob.mLeft + knob.mRight) / 2;
  const int y = (knob.mTop + knob.mBottom) / 2;

  IPointerState shift;
  shift.mLeftButton = shift.mShiftKey = true;
  IPointerState alt;
  alt.mLeftButton = alt.mAltKey = true;
  IPointerState control;
  control.mLeftButton = control.mCtrlKey = true;
  IPointerState right;
  right.mRightButton = true;
  const struct {
    const char* mName;
    const IPointerState* mState;
    const char* mOffer;
  } table[] = {
      {"shift", &shift, "press 3 0x1"},
      {"alt", &alt, "press 3 0x4"},
      {"control", &control, "press 3 0x8"},
      {"right button", &right, "press 3 0x10"},
  };
  for (const auto& row : table) {
    // The log is cleared for each row, so the check holds exactly the one offer from this press.
    // Each modifier is held on its own with the left button, so one bit shows per row.
    container.mLog.clear();
    EditorOf(*instance)->DispatchMouseDown(x, y, row.mState);
    EditorOf(*instance)->DispatchMouseUp(x, y, row.mState);
    EXPECT_EQ(container.mLog, std::vector<std::string>{row.mOffer}) << row.mName;
  }
  // The container is destroyed before gui (reverse order of declaration), so the editor object
  // must let go of it first.
  gui->SetViewContainer(nullptr);
}
