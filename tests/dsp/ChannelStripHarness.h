/*
 * Reproduces the plug-in's channel strip for tests: an analog_eq followed by one of three
 * compressors, with the same set-up order and the same single-precision roundings. A Harness is
 * constructed, then Prepare sets every processor's sample rate, then ApplyTrackType copies one row
 * of kTrackRows (and the FET, VCA or opto settings for that type) into the public processor
 * fields. ApplyTrackType reads the sample rates that Prepare stored, so calling it first gives
 * frequencies and time constants for the wrong rate. Process then runs the EQ and only the
 * compressor the last track type selected, in place on interleaved stereo frames.
 */
#pragma once

// The EQ and the three compressors set up and driven the way the plug-in class does it: the
// sample-rate set-up, the track-type settings scaled by the effect amount (with their
// single-precision roundings) and the per-block chain of EQ then the selected compressor. Shared
// by the processor tests and the benchmark.

#include <memory>

#include "dsp/TimeConstant.h"
#include "dsp/VCACompressor.h"
#include "dsp/VintageFETCompressor.h"
#include "dsp/VintageOptoCompressor.h"
#include "dsp/analog_eq.h"

namespace channel_strip {

enum Model { kVCA = 0, kFET = 1, kOpto = 2 };

constexpr int kTrackTypeCount = 14;

// A base value c0 + c1 x amount in dB, rounded to single precision.
struct Base {
  double c0;
  double c1;
};

// One EQ band; an Off band keeps its frequency and width but contributes a gain of 0.
struct Band {
  double hz;
  Base base;
  double width;  // peaks only
  bool on;
};

// The EQ and compressor choice for one track type, indexed by the type number 0 to 13.
struct TrackRow {
  Model model;
  double highPassHz;
  int lowPassHz;  // 20000: no low-pass
  Band lowShelf;
  Band highShelf;
  Band peak1;
  Band peak2;
};

constexpr Band Off(double hz, double width = 1) { return {hz, {0, 0}, width, false}; }
constexpr Band On(double hz, Base base, double width = 1) { return {hz, base, width, true}; }

// The single-precision 0.7.
constexpr double kWidth07 = 0.699999988079071;

// Each model's track types here match the types that ApplyFet, ApplyVca and ApplyOpto handle: FET
// for 0, 2, 5, 6 and 12, VCA for 1, 3, 9 and 13, opto for the rest.
inline const TrackRow kTrackRows[kTrackTypeCount] = {
    {kFET, 40, 20000, On(100, {3, 6}), On(1200, {3, 6}), On(800, {-3, 6}, 3.5), Off(1)},
    {kVCA, 40, 20000, On(100, {3, 6}), On(1200, {3, 6}), On(800, {-3, -6}, 3.5), Off(1)},
    {kFET, 100, 15000, On(300, {2, 4}), On(2400, {3, 6}), On(400, {0, -3}, 1.5), Off(1)},
    {kVCA, 100, 20000, On(120, {3, 6}), On(1800, {3, 6}), On(600, {-3, -6}, 3.5), Off(1)},
    {kOpto, 150, 15000, Off(2), On(3000, {3, 3}), On(400, {0, -3}, 1.5), On(3000, {0, -3}, 1.5)},
    {kFET, 100, 15000, On(300, {0, 3}), On(2400, {0, 3}), On(400, {-3, 0}, 1.5), On(2500, {0, 3}, 1)},
    {kFET, 40, 4000, On(100, {3, 6}), Off(0.3), On(200, {0, -3}, 4), On(800, {0, 6}, 1.5)},
    {kOpto, 100, 15000, On(300, {0, 3}), On(2400, {3, 6}), On(400, {0, -3}, 1.5), Off(3000, 1.5)},
    {kOpto, 100, 15000, On(300, {0, 3}), On(3000, {3, 6}), On(400, {0, -3}, 1), Off(1)},
    {kVCA, 100, 15000, On(300, {0, 3}), On(3000, {3, 3}), On(500, {0, -3}, 1.5), Off(1)},
    {kOpto, 90, 15000, Off(300), On(3000, {0, 3}), On(400, {0, -2}, 1), Off(1)},
    {kOpto, 40, 20000, On(140, {0, 2}), Off(2400), On(400, {0, -2}, 1), On(3000, {0, 2}, kWidth07)},
    {kFET, 100, 15000, On(300, {0, 3}), On(2400, {3, 6}), On(400, {0, -3}, 1.5), Off(1)},
    {kVCA, 100, 20000, On(300, {0, 3}), On(2400, {3, 6}), On(400, {0, -3}, 1.5), Off(1)},
};

struct FetRow {
  int type;
  double attackMs, releaseMs, detectorGain, level;
};

inline const FetRow kFetRows[] = {
    {0, 1.2000000000000002, 103.87000198364258, 0.20000000298023224, 0.03162277660168379},
    {2, 0.3225, 129.28499603271484, 0.20000000298023224, 0.03162277660168379},
    {5, 1.2000000000000002, 129.28499603271484, 1.0, 0.03162277660168379},
    {6, 1.2000000000000002, 129.28499603271484, 0.4000000059604645, 0.027542290662215266},
    {12, 0.5213999846577645, 65.0, 0.20000000298023224, 0.1778279410038923},
};

// Rounds to float and widens back, so the result carries only single-precision bits.
inline double Single(double x) { return static_cast<float>(x); }

class Harness {
 public:
  // Every processor gets mChannelMismatch on but mAnalogueOn off; the compressors apply their
  // right-channel gain offset only when both are on, so both channels of a compressor here share
  // one gain.
  Harness() {
    eq.mChannelMismatch = true;
    eq.mAnalogueOn = false;
    for (CompressorFrame* compressor : {static_cast<CompressorFrame*>(&vca), static_cast<CompressorFrame*>(&fet),
                                        static_cast<CompressorFrame*>(&opto)}) {
      compressor->SetChannelMismatch(true);
      compressor->mAnalogueOn = false;
    }
    vca.SetOversampling(false);
    fet.SetOversampling(false);
    opto.SetOversampling(false);
  }

  // The EQ and VCA take the rate truncated to an integer while the FET and opto take it unchanged;
  // the EQ's analogue stage is always prepared with model 0.
  void Prepare(double hostRate) {
    const int rate = static_cast<int>(hostRate);
    eq.mSampleRate = rate;
    eq.mAnalogue.PrepareForRate(rate, false, 0);
    fet.PrepareForRate(hostRate);
    vca.PrepareForRate(rate);
    opto.PrepareForRate(hostRate);
  }

  // amount scales each base gain as c0 + c1 x amount, and type must be in 0 to 13 since the table
  // is indexed without a check. The third peak is always switched off, and the high shelf's 1.08
  // factor is applied after the single-precision rounding, so that product is not rounded again.
  void ApplyTrackType(int type, double amount) {
    const TrackRow& row = kTrackRows[type];
    const double rate = eq.mSampleRate;
    eq.mHighPassOn = true;
    eq.mHighPassFreq = Frequency(row.highPassHz, rate);
    // A low-pass of 20000 Hz means none, but its frequency fields are still set from 20000.
    eq.mLowPassOn = row.lowPassHz != 20000;
    eq.mLowPassFreq = eq.mLowPassMax = Frequency(row.lowPassHz, rate);
    eq.mLowPassHz = row.lowPassHz;
    eq.mLowShelfFreq = Frequency(row.lowShelf.hz, rate);
    eq.mLowShelfGain = BaseGain(row.lowShelf, amount);
    eq.mHighShelfFreq = Frequency(row.highShelf.hz, rate);
    eq.mHighShelfGain = BaseGain(row.highShelf, amount) * 1.08;
    SetPeak(row.peak1, amount, rate, eq.mPeak1Freq, eq.mPeak1Gain, eq.mPeak1Q);
    SetPeak(row.peak2, amount, rate, eq.mPeak2Freq, eq.mPeak2Gain, eq.mPeak2Q);
    SetPeak(Off(1), amount, rate, eq.mPeak3Freq, eq.mPeak3Gain, eq.mPeak3Q);
    model = row.model;
    if (model == kFET) ApplyFet(type);
    if (model == kVCA) ApplyVca(type);
    if (model == kOpto) ApplyOpto(type);
  }

  // The gain reduction follows the EQ, so the compressor hears the equalised signal.
  void Process(double* interleaved, int n) {
    eq.ProcessBlock(interleaved, n);
    if (model == kVCA) vca.ProcessBlock(interleaved, n);
    if (model == kFET) fet.ProcessBlock(interleaved, n);
    if (model == kOpto) opto.ProcessBlock(interleaved, n);
  }

  analog_eq eq;
  VCACompressor vca;
  VintageFETCompressor fet;
  VintageOptoCompressor opto;
  Model model = kVCA;

 private:
  // Frequency as a fraction of the sample rate, with both operands and the quotient in float: 100
  // Hz at 44100 gives about 0.0022676 rounded to single precision.
  static double Frequency(double hz, double rate) {
    return static_cast<float>(static_cast<float>(hz) / static_cast<float>(rate));
  }

  // For On(100, {3, 6}) with amount 1 this gives 9 dB, with amount 0.5 it gives 6 dB.
  static double BaseGain(const Band& band, double amount) {
    return band.on ? Single(band.base.c0 + band.base.c1 * amount) : 0;
  }

  // Peak gain grows with width by a factor 1 + width x 0.025: width 3.5 turns a -9 dB base into
  // -9.7875 dB before rounding. Q is width / 2.2, and frequency and Q are set even when the band
  // is off.
  static void SetPeak(const Band& band, double amount, double rate, double& freq, double& gain, double& q) {
    freq = Frequency(band.hz, rate);
    gain = band.on ? Single(BaseGain(band, amount) * (band.width * 0.125 * 0.2 + 1)) : 0;
    q = Single(band.width / 2.2);
  }

  // Time constants are computed at the rate the compressor actually runs at, which is the host
  // rate times its oversampling factor when oversampling is on.
  static double EffectiveRate(const CompressorFrame& compressor, int sampleRate, bool oversamplingOn) {
    return oversamplingOn ? sampleRate * compressor.mOversamplingFactor : sampleRate;
  }

  // The coefficients come from the oversampling state and mSampleRate at this moment, so toggling
  // oversampling later leaves them at the old rate until the track type is applied again.
  void ApplyFet(int type) {
    for (const FetRow& row : kFetRows) {
      if (row.type != type) continue;
      fet.mAttackMs = row.attackMs;
      fet.mReleaseMs = row.releaseMs;
      fet.mDetectorGain = row.detectorGain;
      fet.mLevel = row.level;
      const double rate = EffectiveRate(fet, fet.mSampleRate, fet.mOversamplingOn);
      fet.mAttackCoef = TimeConstantCoefficient(fet.mAttackMs, rate);
      fet.mReleaseCoef = TimeConstantCoefficient(fet.mReleaseMs, rate);
    }
  }

  // The attack time and ratio are single-precision values; track types other than 1, 3, 9 and 13
  // leave the threshold as it was.
  void ApplyVca(int type) {
    vca.mAttackMs = 9.989999771118164;
    vca.mReleaseMs = 100;
    vca.mRatio = 4.800000190734863;
    const double rate = EffectiveRate(vca, vca.mSampleRate, vca.mOversamplingOn);
    vca.mAttackCoef = TimeConstantCoefficient(vca.mAttackMs, rate);
    vca.mReleaseCoef = TimeConstantCoefficient(vca.mReleaseMs, rate);
    if (type == 1) vca.mThreshold = 0.014791078360086222;
    if (type == 3) vca.mThreshold = 0.018197008186508767;
    if (type == 9) vca.mThreshold = 0.010471282146369942;
    if (type == 13) vca.mThreshold = 0.02089296383189619;
  }

  // Only the output level depends on the type; the opto's time constants stay at their set-up
  // values.
  void ApplyOpto(int type) {
    if (type == 4) opto.mLevel = 0.016982432608956995;
    if (type == 7 || type == 8) opto.mLevel = 0.023988335511359204;
    if (type == 10) opto.mLevel = 0.006025595463792472;
    if (type == 11) opto.mLevel = 0.004897788838992469;
  }
};

}  // namespace channel_strip
