// Processing on the host's audio thread while another thread reads and sets parameters and saves and restores
// the state, as hosts do from their GUI and session threads. Run under ThreadSanitizer.
#include "tests/framework/vst3/TestPlugHost.h"

#include <atomic>
#include <thread>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace vst3test;

// The audio thread and this thread use one instance with no locking in the test, so any race
// between processing and the controller's parameter and state calls is left for ThreadSanitizer to
// find.
TEST(PlugVst3ThreadsTest, ProcessingAlongsideControllerCallsAndState) {
  auto instance = NewInstance();
  ASSERT_TRUE(instance);
  std::string error;
  ASSERT_TRUE(instance->prepare(48000, 64, kSample32, 2, error)) << error;
  IEditController* controller = instance->controller();
  IComponent* component = instance->component();
  std::vector<uint8> state;
  // These bytes are captured before the audio thread starts, and every round below reloads the
  // same bytes.
  ASSERT_EQ(SaveState(controller, &state), kResultOk);

  std::atomic<bool> audioDone{false};
  std::thread audio([&] {
    std::vector<float> in(64, 0.25f), out(64);
    float* ins[2] = {in.data(), in.data()};
    float* outs[2] = {out.data(), out.data()};
    for (int block = 0; block < 400; ++block) {
      // The values cycle. Input gain steps 0.0 to 0.9 over ten blocks, and track type steps in
      // 1/13 over fourteen blocks, so block 13 sends 1.0. Bypass is on every third block.
      instance->queueParameterChange(kInputGain, (block % 10) / 10.0);
      instance->queueParameterChange(kTrackType, (block % 14) / 13.0);
      instance->queueParameterChange(kBypassId, block % 3 == 0 ? 1.0 : 0.0);
      // The failure is recorded without leaving the lambda, so audioDone is still set and the loop
      // below still ends.
      if (!instance->process(ins, outs, 64)) ADD_FAILURE() << "block " << block;
    }
    audioDone = true;
  });

  // There are at least 50 rounds, and the loop keeps going until the audio thread is done, so
  // controller calls overlap the whole processing run.
  for (int round = 0; !audioDone || round < 50; ++round) {
    for (ParamID id : {ParamID{kInputGain}, ParamID{kTrackType}, kBypassId, kPresetId})
      controller->getParamNormalized(id);
    controller->setParamNormalized(kOutputGain, (round % 7) / 7.0);
    String128 text{};
    controller->getParamStringByValue(kTrackType, controller->getParamNormalized(kTrackType), text);
    controller->normalizedParamToPlain(kInputGain, controller->plainParamToNormalized(kInputGain, -3.0));
    std::vector<uint8> saved;
    EXPECT_EQ(SaveState(controller, &saved), kResultOk);
    EXPECT_EQ(LoadState(controller, state), kResultOk);
    IPtr<vst3host::MemoryStream> stream = IPtr<vst3host::MemoryStream>::adopt(new vst3host::MemoryStream());
    EXPECT_EQ(component->getState(stream.get()), kResultOk);
  }
  // The thread must be joined before the locals it captured by reference go away, and a joinable
  // std::thread that is destroyed calls std::terminate.
  audio.join();
}

}  // namespace
