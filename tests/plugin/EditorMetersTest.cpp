// The meters of the plug-in's editor follow the levels processing pushes from the audio thread
// while the editor's thread paints (the ThreadSanitizer build checks the hand-over).

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "framework/graphics/IFrameRules.h"
#include "framework/graphics/IKnobMultiControl.h"
#include "framework/headless/IGraphicsHeadless.h"
#include "plugin/EditorLayout.h"
#include "tests/plugin/BlockRunner.h"
#include "tests/plugin/HostlessPlugin.h"

TEST(EditorMeters, FollowLevelsPushedWhileTheEditorPaints) {
  IGraphicsHeadless loader(nullptr, 1, 1, 0, VB_IMAGE_ROOT);
  ASSERT_TRUE(EditorLayout::FetchImages(&loader));
  auto plugin = MakePreparedPlugin(48000, 256);
  SetPlain(*plugin, kInputGain, 0.0);
  SetPlain(*plugin, kOutputGain, 0.0);
  auto* editor = dynamic_cast<IGraphicsHeadless*>(plugin->GetEditor());
  ASSERT_NE(editor, nullptr);
  editor->OpenEditorView(nullptr);
  const auto* inputMeter = static_cast<const IKnobMultiControl*>(editor->GetControl(plugin->mInputMeterControl));
  const auto* outputMeter = static_cast<const IKnobMultiControl*>(editor->GetControl(plugin->mOutputMeterControl));

  std::atomic<bool> done{false};
  std::thread audio([&] {
    StereoSignal block(256, 0.14, 0.14);  // about -17 dBFS: mid-scale on the meters
    StereoSignal out(256);
    double* inputs[2] = {block.left.data(), block.right.data()};
    double* outputs[2] = {out.left.data(), out.right.data()};
    for (int i = 0; i < 300; ++i) {
      std::lock_guard<IInstanceLock> lock(plugin->InstanceLock());
      plugin->ProcessBlockDouble(inputs, outputs, 256);
    }
    done = true;
  });
  int painted = 0;
  do {
    if (editor->Tick()) ++painted;
    EXPECT_GE(inputMeter->mNormValue, 0.0);
    EXPECT_LE(inputMeter->mNormValue, 1.0);
  } while (!done);
  audio.join();
  editor->Tick();

  EXPECT_GT(painted, 0);
  std::lock_guard<IInstanceLock> lock(plugin->InstanceLock());
  const double inputPosition = MeterPositionFromLevel(plugin->mInputGain * plugin->mInputFollower.mPeakHold);
  const double outputPosition = MeterPositionFromLevel(plugin->mOutputGain * plugin->mOutputFollower.mPeakHold);
  EXPECT_GT(inputPosition, 0.2);
  EXPECT_LT(inputPosition, 0.8);
  EXPECT_DOUBLE_EQ(inputMeter->mNormValue, inputPosition);
  EXPECT_DOUBLE_EQ(outputMeter->mNormValue, outputPosition);
  // The screen shows the meter's frame for that level: the same pixels as the meter painted alone.
  EXPECT_EQ(inputMeter->FrameForValue(), FilmstripFrame(EditorLayout::kLevelMeter.mFrames, inputPosition));
}
