// The test plug-in (tests/support/vst3plug) as a host sees it: its bundle loaded through the command-line
// host's library, instances created from its factory, and blocks built by hand where a test needs a block that
// the host library would not send.
#pragma once

#include "platform/vst3/IAudioProcessor.h"
#include "platform/vst3/IUnitInfo.h"
#include "platform/vst3/TextConversion.h"
#include "tools/vst3host/MemoryStream.h"
#include "tools/vst3host/PluginInstance.h"
#include "tools/vst3host/Vst3Module.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vst3test {

enum ParamIndex : Steinberg::Vst::ParamID {
  kInputGain = 0,
  kOutputGain,
  kEffectAmount,
  kTrackType,
  kAutoInputGain,
  kAutoOutputGain
};
constexpr Steinberg::Vst::ParamID kPresetId = 0x70727374;  // 'prst'
constexpr Steinberg::Vst::ParamID kBypassId = 0x62706173;  // 'bpas'

// The bundle, loaded once for the whole test program.
vst3host::Vst3Module& TestModule();
// A new initialised instance with a component handler; fails the test when it cannot be made.
std::unique_ptr<vst3host::PluginInstance> NewInstance();

std::string Text8(const Steinberg::TChar* text);
std::u16string Text16(const char* text);

// A fixture holding one new instance and its three interfaces.
class InstanceTest : public ::testing::Test {
 protected:
  void SetUp() override;

  std::unique_ptr<vst3host::PluginInstance> instance;
  Steinberg::Vst::IComponent* component = nullptr;
  Steinberg::Vst::IAudioProcessor* processor = nullptr;
  Steinberg::Vst::IEditController* controller = nullptr;
};

// What getState writes, and the answer.
Steinberg::tresult SaveState(Steinberg::Vst::IEditController* controller, std::vector<Steinberg::uint8>* bytes);
Steinberg::tresult LoadState(Steinberg::Vst::IEditController* controller, const std::vector<Steinberg::uint8>& bytes);

// A stereo block of 64- or 32-bit samples with its own buffers, filled with a ramp, and the process data that
// carries it. Tests change the data before they pass it to process.
template <class Sample>
struct StereoBlock {
  explicit StereoBlock(int frames);
  Steinberg::Vst::ProcessData& Data() { return data; }

  std::vector<Sample> in[2];
  std::vector<Sample> out[2];
  Sample* inPtrs[2];
  Sample* outPtrs[2];
  Steinberg::Vst::AudioBusBuffers inBus{};
  Steinberg::Vst::AudioBusBuffers outBus{};
  Steinberg::Vst::ProcessData data{};
};

}  // namespace vst3test
