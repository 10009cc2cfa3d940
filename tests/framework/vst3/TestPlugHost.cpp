/*
 * Shared helpers for the VST3 tests. One module is loaded lazily, instances are made from the
 * first class in its factory, and the fixture setup fills in an instance's three interfaces. The
 * helpers also convert ASCII and UTF-16 text, save and load controller state through memory
 * streams, and build stereo process data by hand. NewInstance depends on TestModule, and
 * InstanceTest::SetUp depends on NewInstance.
 */
#include "tests/framework/vst3/TestPlugHost.h"

#include "platform/vst3/IAudioProcessor.h"

namespace vst3test {

using namespace Steinberg;
using namespace Steinberg::Vst;

vst3host::Vst3Module& TestModule() {
  // The bundle is loaded by a function-local static, so it loads on the first call only, and that
  // first initialisation is thread-safe by C++ rules. It stays loaded until the program exits, and
  // a load failure marks the test with the loader's message.
  static std::unique_ptr<vst3host::Vst3Module> module = [] {
    std::string error;
    auto loaded = vst3host::Vst3Module::load(VB_VST3PLUG_BUNDLE, error);
    EXPECT_TRUE(loaded) << error;
    return loaded;
  }();
  return *module;
}

std::unique_ptr<vst3host::PluginInstance> NewInstance() {
  PClassInfo info{};
  // Class index 0 means the first class the factory lists is the one each instance is made from.
  EXPECT_EQ(TestModule().factory()->getClassInfo(0, &info), kResultOk);
  std::string error;
  auto instance = vst3host::PluginInstance::create(TestModule().factory(), info.cid, "Test Host", error);
  EXPECT_TRUE(instance) << error;
  return instance;
}

void InstanceTest::SetUp() {
  instance = NewInstance();
  ASSERT_TRUE(instance);
  component = instance->component();
  processor = instance->processor();
  controller = instance->controller();
}

std::string Text8(const TChar* text) {
  char ascii[256];
  // The size passed with the buffer bounds the copy to 256 bytes.
  copyString16ToAscii(text, ascii, sizeof ascii);
  return ascii;
}

std::u16string Text16(const char* text) {
  std::u16string wide;
  // Each byte goes through unsigned char, so it widens to one UTF-16 unit without sign extension.
  // For example, byte 0xE9 becomes U+00E9, not 0xFFE9.
  for (; *text; ++text) wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(*text)));
  return wide;
}

tresult SaveState(IEditController* controller, std::vector<uint8>* bytes) {
  IPtr<vst3host::MemoryStream> stream = IPtr<vst3host::MemoryStream>::adopt(new vst3host::MemoryStream());
  const tresult result = controller->getState(stream.get());
  *bytes = stream->bytes();
  return result;
}

tresult LoadState(IEditController* controller, const std::vector<uint8>& bytes) {
  IPtr<vst3host::MemoryStream> stream = IPtr<vst3host::MemoryStream>::adopt(new vst3host::MemoryStream(bytes));
  return controller->setState(stream.get());
}

template <class Sample>
StereoBlock<Sample>::StereoBlock(int frames) {
  for (int c = 0; c < 2; ++c) {
    in[c].resize(static_cast<size_t>(frames));
    // Outputs start at 7, outside the ramp's range of -0.3 to 0.76, so any sample that process
    // leaves unwritten can be told apart.
    out[c].assign(static_cast<size_t>(frames), Sample(7));
    // At i = 0 the ramp gives -0.3 on channel 0 and -0.2 on channel 1. At i = 96 it gives 0.66 and
    // 0.76, and then it repeats every 97 frames.
    for (int i = 0; i < frames; ++i) in[c][static_cast<size_t>(i)] = Sample((i % 97) * 0.01 - 0.3 + 0.1 * c);
    inPtrs[c] = in[c].data();
    outPtrs[c] = out[c].data();
  }
  inBus.numChannels = 2;
  outBus.numChannels = 2;
  // The union's two members share their storage.
  inBus.channelBuffers32 = reinterpret_cast<Sample32**>(inPtrs);
  // For StereoBlock<double> the double** is only cast here, and symbolicSampleSize tells the
  // processor to read it as 64-bit buffers.
  outBus.channelBuffers32 = reinterpret_cast<Sample32**>(outPtrs);
  data.symbolicSampleSize = sizeof(Sample) == 8 ? kSample64 : kSample32;
  data.numSamples = frames;
  data.numInputs = 1;
  data.numOutputs = 1;
  // The process data points at this object's own buses, and the buses point at its own buffers, so
  // a copied block would still point into the original.
  data.inputs = &inBus;
  data.outputs = &outBus;
}

// The constructor is defined only in this file, so these explicit instantiations are the only
// blocks that can be built: float and double.
template struct StereoBlock<float>;
template struct StereoBlock<double>;

}  // namespace vst3test
