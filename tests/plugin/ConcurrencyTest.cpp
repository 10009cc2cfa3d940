// Parameter edits from the editor's thread and a new sample-rate set-up from a host thread while the
// audio thread processes: the instance mutex serialises them (the ThreadSanitizer build checks it).

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>

#include "tests/plugin/BlockRunner.h"
#include "tests/plugin/HostlessPlugin.h"

namespace {

TEST(PluginConcurrency, EditsAndSetUpDuringProcessingAreSerialised) {
  auto plugin = MakePreparedPlugin(48000, 256);
  SetNormalized(*plugin, kAutoInputGain, 1);
  SetNormalized(*plugin, kAutoOutputGain, 1);
  std::atomic<bool> done{false};
  std::thread audio([&] {
    StereoSignal block(256, 0.3, -0.2);
    StereoSignal out(256);
    double* inputs[2] = {block.left.data(), block.right.data()};
    double* outputs[2] = {out.left.data(), out.right.data()};
    for (int i = 0; i < 400; ++i) {
      std::lock_guard<IInstanceLock> lock(plugin->InstanceLock());
      plugin->ProcessBlockDouble(inputs, outputs, 256);
      ASSERT_TRUE(std::isfinite(out.left[255]));
    }
    done = true;
  });
  std::thread editor([&] {
    for (int i = 0; !done; ++i) {
      plugin->SetParameterFromGUI(kTrackType, (i % 14) / 13.0);
      plugin->SetParameterFromGUI(kEffectAmount, (i % 10) / 9.0);
      plugin->SetParameterFromGUI(kAutoOutputGain, i % 2);
    }
  });
  std::thread host([&] {
    for (int i = 0; !done; ++i) {
      std::lock_guard<IInstanceLock> lock(plugin->InstanceLock());
      plugin->StoreSampleRate(i % 2 ? 44100 : 48000);
      plugin->Reinitialize();
    }
  });
  audio.join();
  editor.join();
  host.join();
}

}  // namespace
