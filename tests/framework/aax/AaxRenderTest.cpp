// Rendering through the mini host's field blocks: a fresh instance, long blocks, bypass, mono instances, batches
// of instances, a block before EffectInit, and the transport.
#include <cmath>
#include <cstring>
#include <vector>

#include "tests/framework/aax/AaxHostFixture.h"

namespace {

using AaxRender = AaxHostFixture;

constexpr double kPi = 3.14159265358979323846;

// A 440 Hz sine of the given amplitude, starting at frame start, on every input channel.
void FillSine(AaxHostInstance& instance, int frames, double amplitude, int start = 0) {
  // Phase follows the absolute frame start + i, so consecutive blocks join into one unbroken sine;
  // each channel is offset by 0.3 rad so the channels differ.
  for (std::size_t c = 0; c < instance.mInputs.size(); ++c) {
    instance.mInputs[c].resize(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
      instance.mInputs[c][static_cast<std::size_t>(i)] =
          static_cast<float>(amplitude * std::sin(2 * kPi * 440 * (start + i) / 48000.0 + 0.3 * c));
  }
}

double Rms(const std::vector<float>& samples) {
  double sum = 0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  // An empty vector yields 0 instead of dividing by zero.
  return samples.empty() ? 0 : std::sqrt(sum / samples.size());
}

// Renders the sine in blocks of the given lengths and returns every output channel, blocks joined.
std::vector<std::vector<float>> RenderInBlocks(AaxHostInstance& instance, const std::vector<int>& blocks) {
  std::vector<std::vector<float>> joined(instance.mOutputs.size());
  int start = 0;
  for (int frames : blocks) {
    FillSine(instance, frames, 0.25, start);
    MiniAaxHost::Render({&instance}, frames);
    for (std::size_t c = 0; c < joined.size(); ++c)
      joined[c].insert(joined[c].end(), instance.mOutputs[c].begin(), instance.mOutputs[c].end());
    start += frames;
  }
  return joined;
}

}  // namespace

TEST_F(AaxRender, AFreshInstancePassesAudioWithoutAnyParameterPush) {
  for (int channels : {1, 2}) {
    auto instance = Host().NewInstance(channels);
    ASSERT_NE(instance, nullptr);
    FillSine(*instance, 1024, 0.25);
    MiniAaxHost::Render({instance.get()}, 1024);
    for (std::size_t c = 0; c < instance->mOutputs.size(); ++c) {
      // The ratio must stay between 0.25 and 4, about ±12 dB, so the default state neither mutes
      // the signal nor blows it up.
      const double ratio = Rms(instance->mOutputs[c]) / Rms(instance->mInputs[c]);
      EXPECT_GT(ratio, 0.25) << channels << " channels, channel " << c;
      EXPECT_LT(ratio, 4.0) << channels << " channels, channel " << c;
    }
  }
}

TEST_F(AaxRender, BlocksLongerThanTheScratchBuffersRunInSlices) {
  // A host block of n frames must sound exactly like blocks of at most 1024 frames.
  const struct {
    std::vector<int> mHostBlocks;
    std::vector<int> mSlices;
  } table[] = {
      {{1025}, {1024, 1}},
      {{3000}, {1024, 1024, 952}},
      {{4096, 17}, {1024, 1024, 1024, 1024, 17}},
  };
  // Both instances are fresh, so any difference can come only from how the frames were cut, and
  // the outputs must match bit for bit; for example, 3000 = 1024 + 1024 + 952.
  for (const auto& row : table) {
    auto whole = Host().NewInstance(2);
    auto sliced = Host().NewInstance(2);
    EXPECT_EQ(RenderInBlocks(*whole, row.mHostBlocks), RenderInBlocks(*sliced, row.mSlices));
  }
}

TEST_F(AaxRender, BypassCopiesInputToOutput) {
  for (int channels : {1, 2}) {
    auto instance = Host().NewInstance(channels);
    // Normalized 1 on the master bypass turns bypass on; 1500 frames also cross the 1024-frame
    // slice boundary, and the copy must still be exact.
    instance->Parameters()->UpdateParameterNormalizedValue(AAX_CEffectParameters::kMasterBypassId, 1, 0);
    FillSine(*instance, 1500, 0.5);
    MiniAaxHost::Render({instance.get()}, 1500);
    EXPECT_EQ(instance->mOutputs, instance->mInputs) << channels;
  }
}

TEST_F(AaxRender, AMonoInstanceConnectsOneLaneEachSide) {
  auto instance = Host().NewInstance(1);
  IPlugAAX* plug = Plug(*instance);
  // The plug-in still declares two input channels, but a mono instance wires only lane 0, so lane
  // 1 reads as unconnected on both sides.
  ASSERT_EQ(plug->NInChannels(), 2);
  FillSine(*instance, 256, 0.25);
  MiniAaxHost::Render({instance.get()}, 256);
  EXPECT_TRUE(plug->InputConnected(0));
  EXPECT_FALSE(plug->InputConnected(1));
  EXPECT_TRUE(plug->OutputConnected(0));
  EXPECT_FALSE(plug->OutputConnected(1));
  // Input RMS is 0.25 / √2 ≈ 0.18, so 0.05 only asks for clearly audible output.
  EXPECT_GT(Rms(instance->mOutputs[0]), 0.05);
}

TEST_F(AaxRender, ABatchRendersEachInstanceAsItsOwnBlock) {
  // Zero, quiet and loud inputs; each batch member is compared with a twin rendered alone, so the
  // batch may share no state or buffers between instances.
  const double amplitudes[] = {0.0, 0.1, 0.5};
  std::vector<std::unique_ptr<AaxHostInstance>> batch;
  std::vector<std::unique_ptr<AaxHostInstance>> alone;
  for (double amplitude : amplitudes) {
    batch.push_back(Host().NewInstance(2));
    alone.push_back(Host().NewInstance(2));
    FillSine(*batch.back(), 512, amplitude);
    FillSine(*alone.back(), 512, amplitude);
    MiniAaxHost::Render({alone.back().get()}, 512);
  }
  MiniAaxHost::Render({batch[0].get(), batch[1].get(), batch[2].get()}, 512);
  for (std::size_t k = 0; k < batch.size(); ++k) EXPECT_EQ(batch[k]->mOutputs, alone[k]->mOutputs) << k;
}

TEST_F(AaxRender, AnInstanceWhoseObjectFieldIsUnsetIsSkipped) {
  // Made with false, this instance has no EffectInit (the set-up test calls Initialise after such
  // an instance); rendered in the same call as a working one, its output must stay silent while
  // its partner plays.
  auto unset = Host().NewInstance(2, false);
  auto set = Host().NewInstance(2);
  FillSine(*unset, 256, 0.5);
  FillSine(*set, 256, 0.5);
  MiniAaxHost::Render({unset.get(), set.get()}, 256);
  EXPECT_EQ(Rms(unset->mOutputs[0]), 0.0);
  EXPECT_GT(Rms(set->mOutputs[0]), 0.0);
}

TEST_F(AaxRender, ABlockBeforeEffectInitIsNotBypassedAndStaysFinite) {
  auto instance = Host().NewInstance(2, false);
  // After ResetFields but with no EffectInit, the block must still run the processing with finite
  // output instead of copying the input as bypass does.
  instance->ResetFields();
  FillSine(*instance, 512, 0.5);
  MiniAaxHost::Render({instance.get()}, 512);
  for (const auto& channel : instance->mOutputs)
    for (float sample : channel) ASSERT_TRUE(std::isfinite(sample));
  EXPECT_NE(instance->mOutputs, instance->mInputs) << "no bypass copy";
}

TEST_F(AaxRender, TransportIsTakenDuringTheBlock) {
  auto instance = Host().NewInstance(2);
  HostTransport& transport = instance->mTransport;
  transport.mTempo = 96;
  transport.mNumerator = 3;
  transport.mDenominator = 8;
  transport.mPlaying = true;
  // Ticks 1920000 read as quarter 2.0, so a quarter is 960000 ticks here; the loop from 960000 to
  // 3840000 becomes quarters 1.0 to 4.0.
  transport.mTicks = 1920000;
  transport.mLooping = true;
  transport.mLoopStart = 960000;
  transport.mLoopEnd = 3840000;
  // 2^32 + 5 reaches mSamplePosition in full as 4294967301, while HostSamplePosition keeps only
  // the low 32 bits, which is 5.
  transport.mSampleLocation = (std::int64_t{1} << 32) + 5;
  MiniAaxHost::Render({instance.get()}, 64);
  // The host's transport is gone after the block; the plug-in's answers stay those of the block.
  transport = HostTransport();
  // With the host's transport reset and the node's pointer cleared, every value checked below must
  // come from the plug-in's copy taken during the block.
  instance->mTransportNode.mTransport = nullptr;

  IPlugAAX* plug = Plug(*instance);
  ITransportInfo info;
  // Preset so the check below can show that FillTransportInfo leaves the bar start untouched.
  info.mBarStartQuarter = 7;
  plug->FillTransportInfo(&info);
  EXPECT_EQ(info.mBpm, 96);
  EXPECT_TRUE(info.mPlaying);
  EXPECT_EQ(info.mBeatsPerBar, 3);
  EXPECT_EQ(info.mBeatUnit, 8);
  EXPECT_EQ(info.mQuarterPosition, 2.0);
  EXPECT_EQ(info.mSamplePosition, 4294967301.0);
  EXPECT_TRUE(info.mLooping);
  EXPECT_EQ(info.mLoopStartQuarter, 1.0);
  EXPECT_EQ(info.mLoopEndQuarter, 4.0);
  EXPECT_EQ(info.mBarStartQuarter, 7.0) << "not written";
  EXPECT_EQ(plug->HostTempo(), 96);
  EXPECT_EQ(plug->HostSamplePosition(), 5) << "the low 32 bits";
  int numerator = 0;
  int denominator = 0;
  plug->HostTimeSignature(&numerator, &denominator);
  EXPECT_EQ(numerator, 3);
  EXPECT_EQ(denominator, 8);

  // A block without a transport node keeps the last values.
  MiniAaxHost::Render({instance.get()}, 64);
  // That copy also survives a block rendered without a transport node.
  EXPECT_EQ(plug->HostTempo(), 96);
}

TEST_F(AaxRender, AnObjectFieldTooSmallForAPointerIsZeroedNotOverrun) {
  auto instance = Host().NewInstance(2);
  // Four bytes of field, as a 64-bit build once registered it, followed by bytes the plug-in must not touch.
  unsigned char block[16];
  std::memset(block, 0xEE, sizeof block);
  // ResetFieldData must zero only the four bytes it was given and leave the 0xEE guard bytes after
  // them as they were.
  EXPECT_EQ(instance->Parameters()->ResetFieldData(kFieldPlugParameters, block, 4), AAX_SUCCESS);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(block[i], 0) << i;
  for (std::size_t i = 4; i < sizeof block; ++i) EXPECT_EQ(block[i], 0xEE) << i;

  std::memset(block, 0xEE, sizeof block);
  // With a pointer-sized field, the plug-in stores its own object, cast to its parameters base.
  instance->Parameters()->ResetFieldData(kFieldPlugParameters, block, sizeof(void*));
  AAX_CIPlugParameters* stored = nullptr;
  // memcpy reads the pointer out of the byte array without an unaligned or aliasing load.
  std::memcpy(&stored, block, sizeof stored);
  EXPECT_EQ(stored, static_cast<AAX_CIPlugParameters*>(Plug(*instance)));
}
