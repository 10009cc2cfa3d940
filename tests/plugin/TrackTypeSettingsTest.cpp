// The settings each track type stores must match the published table bit for bit: stored sessions
// sound the same only if every single-precision rounding happens where it always did.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "tests/plugin/HostlessPlugin.h"
#include "tests/plugin/TrackTypeReference.h"

namespace {

// Compares through the raw bit pattern, so 0.0 and -0.0 count as different and a NaN matches a NaN
// with the same bits, neither of which == on doubles would give.
uint64_t Bits(double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Each argument is evaluated twice, once for the comparison and once for the message, so arguments
// must have no side effects.
#define EXPECT_BITS(expected, actual) EXPECT_EQ(Bits(expected), Bits(actual)) << (expected) << " vs " << (actual)

// What the plug-in stored, in the order of the reference table.
std::vector<double> StoredSettings(const VorlixBrindlemoss& plugin) {
  const analog_eq& eq = plugin.mEQ;
  // The seventeen EQ values come first: the low-pass switch becomes 1 or 0 and the integer
  // low-pass frequency becomes a double, so the whole row can be compared bit for bit.
  std::vector<double> values = {eq.mHighPassFreq,  eq.mLowPassOn ? 1.0 : 0.0,
                                eq.mLowPassFreq,   static_cast<double>(eq.mLowPassHz),
                                eq.mLowShelfFreq,  eq.mLowShelfGain,
                                eq.mHighShelfFreq, eq.mHighShelfGain,
                                eq.mPeak1Freq,     eq.mPeak1Gain,
                                eq.mPeak1Q,        eq.mPeak2Freq,
                                eq.mPeak2Gain,     eq.mPeak2Q,
                                eq.mPeak3Freq,     eq.mPeak3Gain,
                                eq.mPeak3Q};
  // FET and VCA add four timing values and two of their own, while any other model adds five zeros
  // and the opto level. Every call therefore returns 17 + 6 = 23 values, and index i lines up with
  // expected.values[i].
  switch (plugin.mCompressorModel) {
    case kModelFET: {
      const VintageFETCompressor& fet = plugin.mFET;
      values.insert(values.end(),
                    {fet.mAttackMs, fet.mReleaseMs, fet.mAttackCoef, fet.mReleaseCoef, fet.mDetectorGain, fet.mLevel});
      break;
    }
    case kModelVCA: {
      const VCACompressor& vca = plugin.mVCA;
      values.insert(values.end(),
                    {vca.mAttackMs, vca.mReleaseMs, vca.mAttackCoef, vca.mReleaseCoef, vca.mRatio, vca.mThreshold});
      break;
    }
    default:
      values.insert(values.end(), {0.0, 0.0, 0.0, 0.0, 0.0, plugin.mOpto.mLevel});
  }
  return values;
}

// Both values are plain: the type index and the percentage.
void SelectTrackType(VorlixBrindlemoss& plugin, int type, int percent) {
  SetPlain(plugin, kTrackType, type);
  SetPlain(plugin, kEffectAmount, percent);
}

TEST(TrackTypeSettings, EveryTypeAmountAndRateStoresTheReferenceBitForBit) {
  std::unique_ptr<VorlixBrindlemoss> plugin;
  int preparedRate = 0;
  for (const TrackTypeReference& expected : kTrackTypeReference) {
    // A new instance is prepared only when a row's rate differs from the previous row's. Rows at
    // the same rate reuse one instance, so each row's settings must come from SelectTrackType
    // alone. preparedRate starts at 0, so the first row always prepares.
    if (expected.rate != preparedRate) {
      plugin = MakePreparedPlugin(expected.rate);
      preparedRate = expected.rate;
    }
    SelectTrackType(*plugin, expected.type, expected.percent);
    SCOPED_TRACE(testing::Message() << "type " << expected.type << ", " << expected.percent << " %, " << expected.rate
                                    << " Hz");
    ASSERT_EQ(expected.model, plugin->mCompressorModel);
    EXPECT_TRUE(plugin->mEQ.mHighPassOn);
    const std::vector<double> stored = StoredSettings(*plugin);
    // The loop runs over the stored length, so expected.values must hold at least 23 entries.
    for (size_t i = 0; i < stored.size(); ++i) EXPECT_BITS(expected.values[i], stored[i]) << " field " << i;
  }
}

TEST(TrackTypeSettings, WorkedExamples) {
  auto plugin = MakePreparedPlugin(44100);
  const analog_eq& eq = plugin->mEQ;

  SelectTrackType(*plugin, 0, 50);  // "Acoustic kick drum"
  EXPECT_BITS(0.0009070294909179211, eq.mHighPassFreq);
  EXPECT_BITS(6.0, eq.mLowShelfGain);
  EXPECT_BITS(6.48, eq.mHighShelfGain);
  // This uses EXPECT_EQ rather than EXPECT_BITS because 0.0 == -0.0, so a zero of either sign
  // passes.
  EXPECT_EQ(0.0, eq.mPeak1Gain);  // 6 x 0.5 - 3: off

  SelectTrackType(*plugin, 2, 50);  // "Snare"
  EXPECT_BITS(0.3401360511779785, eq.mLowPassFreq);

  // At 0 % the amount-scaled gains fall to exactly zero.
  SelectTrackType(*plugin, 5, 0);  // "Room": only the fixed -3 dB peak stays on
  EXPECT_EQ(0.0, eq.mLowShelfGain);
  EXPECT_EQ(0.0, eq.mHighShelfGain);
  EXPECT_EQ(0.0, eq.mPeak2Gain);
  EXPECT_BITS(-3.112499952316284, eq.mPeak1Gain);

  SelectTrackType(*plugin, 11, 100);  // "Master Bus"
  EXPECT_BITS(2.0, eq.mLowShelfGain);
  EXPECT_EQ(0.0, eq.mHighShelfGain);
  EXPECT_BITS(-2.049999952316284, eq.mPeak1Gain);
  EXPECT_BITS(2.0350000858306885, eq.mPeak2Gain);
  EXPECT_BITS(0.3181818127632141, eq.mPeak2Q);
  EXPECT_FALSE(eq.mLowPassOn);
  EXPECT_EQ(20000, eq.mLowPassHz);
}

TEST(TrackTypeSettings, OnlyTheSelectedCompressorIsWritten) {
  auto plugin = MakePreparedPlugin(48000);
  SelectTrackType(*plugin, 12, 100);  // FET
  // These values are read after a FET type and checked again after a second FET type, so any write
  // to the VCA or the opto would show.
  const double vcaThreshold = plugin->mVCA.mThreshold;
  const double optoLevel = plugin->mOpto.mLevel;
  SelectTrackType(*plugin, 0, 100);  // another FET type
  EXPECT_EQ(vcaThreshold, plugin->mVCA.mThreshold);
  EXPECT_EQ(optoLevel, plugin->mOpto.mLevel);
  EXPECT_EQ(0.03162277660168379, plugin->mFET.mLevel);
}

TEST(TrackTypeSettings, ATrackTypeOutsideTheTableChangesNothing) {
  auto plugin = MakePreparedPlugin(44100);
  SelectTrackType(*plugin, 6, 80);
  const std::vector<double> before = StoredSettings(*plugin);
  // Type 6 has just set a FET model. None of these values, whether out of range, huge, NaN or
  // infinite, may change the model or any stored setting.
  for (double value :
       {14.0, -0.5, 1e300, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    // The plain value is written directly, bypassing SetPlain, so the raw value is what reaches
    // ApplyTrackType.
    plugin->GetParam(kTrackType)->mPlainValue = value;
    plugin->ApplyTrackType();
    EXPECT_EQ(kModelFET, plugin->mCompressorModel) << value;
    EXPECT_EQ(before, StoredSettings(*plugin)) << value;
  }
}

TEST(SampleRateSetUp, FollowersPeakHoldsAndProcessorRates) {
  auto plugin = MakePreparedPlugin(96000);
  // 38400 samples at 96000 Hz is 0.4 s. Since coef^38400 = 0.01, the follower falls to 1 % of its
  // level over that time.
  const double coef = std::pow(0.01, 1 / 38400.0);
  for (const LevelFollower* follower : {&plugin->mInputFollower, &plugin->mOutputFollower}) {
    EXPECT_DOUBLE_EQ(coef, follower->mAttackCoef);
    EXPECT_EQ(follower->mAttackCoef, follower->mReleaseCoef);
    // The peak hold starts at exactly 1e-12 after preparing.
    EXPECT_EQ(1e-12, follower->mPeakHold);
  }
  EXPECT_EQ(96000, plugin->mEQ.mSampleRate);
  EXPECT_EQ(96000, plugin->mVCA.mSampleRate);
  EXPECT_EQ(96000, plugin->mFET.mSampleRate);
  EXPECT_EQ(96000, plugin->mOpto.mSampleRate);
}

TEST(SampleRateSetUp, ARateThatCannotBeTruncatedLeavesTheSetUpAsItWas) {
  auto plugin = MakePreparedPlugin(48000);
  SelectTrackType(*plugin, 13, 60);
  const std::vector<double> before = StoredSettings(*plugin);
  const double coef = plugin->mInputFollower.mAttackCoef;
  for (double rate : {0.5, 1e12, std::numeric_limits<double>::max()}) {
    // Each rate is stored and then reinitialised. The EQ rate, the follower coefficient and every
    // stored setting must keep their 48000 Hz values from before.
    plugin->StoreSampleRate(rate);
    plugin->Reinitialize();
    EXPECT_EQ(48000, plugin->mEQ.mSampleRate) << rate;
    EXPECT_EQ(coef, plugin->mInputFollower.mAttackCoef) << rate;
    EXPECT_EQ(before, StoredSettings(*plugin)) << rate;
  }
}

}  // namespace
