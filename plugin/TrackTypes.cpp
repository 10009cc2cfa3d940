/*
 * Maps each of the fourteen track types to an EQ curve and one compressor model with that model's
 * settings. kRows gives, per type, the high-pass, the low-pass, two shelves and two peaks, each
 * band's gain being a law of the effect amount; separate tables hold the FET, VCA and Opto values
 * that differ by type. WriteTrackTypeSettings writes the EQ first, then only the chosen model's
 * compressor, and returns the model so the caller can pick that compressor through
 * ChannelStripProcessors::Compressor.
 */
#include "plugin/TrackTypes.h"

#include "dsp/TimeConstant.h"

// Settings are formed in double precision and rounded to single precision at fixed points; hosts
// and stored sessions rely on the sound these exact values give, so every rounding below stays.

const char* const TrackTypeNames[kTrackTypeCount] = {
    "Acoustic kick drum",
    "Electronic kick drum",
    "Snare",
    "Tom",
    "Cymbals",
    "Room",
    "Bass",
    "Guitar",
    "Acoustic Instruments",
    "Synthesizers",
    "Drums Loop",
    "Master Bus",
    "Vocals",
    "Generic Instrument",
};

namespace {

// A band's base gain in dB as a function of the effect amount; null switches the band off.
using GainLaw = double (*)(double amount);

struct ShelfRow {
  double hz;
  GainLaw base;
};

// width becomes Q as width / 2.2 and also scales the peak gain by width * 0.025 + 1.
struct PeakRow {
  double hz;
  GainLaw base;
  double width;
};

struct TrackTypeRow {
  CompressorModel model;
  double highPassHz;
  int lowPassHz;  // kNoLowPassHz: no low-pass
  ShelfRow lowShelf;
  ShelfRow highShelf;
  PeakRow peak1;
  PeakRow peak2;
};

// This value both switches the low-pass off and is still written as its frequency, so a row with
// 20000 Hz always has the low-pass off.
constexpr int kNoLowPassHz = 20000;
// An unused peak sits at 1 Hz with the width of 1.
constexpr PeakRow kPeakOff = {1, nullptr, 1};
// The single-precision 0.7.
constexpr double kWidth07 = 0.699999988079071;

// Indexed by type number in the same order as TrackTypeNames. A shelf with a null law gets 0 dB,
// although its frequency (such as 2 Hz or 0.3 Hz) is still normalised and written. Example: type 0
// at amount 0.5 gives a low shelf of 3 + 6 * 0.5 = 6 dB.
constexpr TrackTypeRow kRows[kTrackTypeCount] = {
    // 0 "Acoustic kick drum"
    {kModelFET,
     40,
     kNoLowPassHz,
     {100, [](double a) { return 3 + 6 * a; }},
     {1200, [](double a) { return 3 + 6 * a; }},
     {800, [](double a) { return 6 * a - 3; }, 3.5},
     kPeakOff},
    // 1 "Electronic kick drum"
    {kModelVCA,
     40,
     kNoLowPassHz,
     {100, [](double a) { return 3 + 6 * a; }},
     {1200, [](double a) { return 3 + 6 * a; }},
     {800, [](double a) { return -3 - 6 * a; }, 3.5},
     kPeakOff},
    // 2 "Snare"
    {kModelFET,
     100,
     15000,
     {300, [](double a) { return 2 + 4 * a; }},
     {2400, [](double a) { return 3 + 6 * a; }},
     {400, [](double a) { return -3 * a; }, 1.5},
     kPeakOff},
    // 3 "Tom"
    {kModelVCA,
     100,
     kNoLowPassHz,
     {120, [](double a) { return 3 + 6 * a; }},
     {1800, [](double a) { return 3 + 6 * a; }},
     {600, [](double a) { return -3 - 6 * a; }, 3.5},
     kPeakOff},
    // 4 "Cymbals"
    {kModelOpto,
     150,
     15000,
     {2, nullptr},
     {3000, [](double a) { return 3 + 3 * a; }},
     {400, [](double a) { return -3 * a; }, 1.5},
     {3000, [](double a) { return -3 * a; }, 1.5}},
    // 5 "Room": peak 1 stays at -3 dB whatever the amount
    {kModelFET,
     100,
     15000,
     {300, [](double a) { return 3 * a; }},
     {2400, [](double a) { return 3 * a; }},
     {400, [](double) { return -3.0; }, 1.5},
     {2500, [](double a) { return 3 * a; }, 1}},
    // 6 "Bass"
    {kModelFET,
     40,
     4000,
     {100, [](double a) { return 3 + 6 * a; }},
     {0.3, nullptr},
     {200, [](double a) { return -3 * a; }, 4},
     {800, [](double a) { return 6 * a; }, 1.5}},
    // 7 "Guitar"
    {kModelOpto,
     100,
     15000,
     {300, [](double a) { return 3 * a; }},
     {2400, [](double a) { return 3 + 6 * a; }},
     {400, [](double a) { return -3 * a; }, 1.5},
     {3000, nullptr, 1.5}},
    // 8 "Acoustic Instruments"
    {kModelOpto,
     100,
     15000,
     {300, [](double a) { return 3 * a; }},
     {3000, [](double a) { return 3 + 6 * a; }},
     {400, [](double a) { return -3 * a; }, 1},
     kPeakOff},
    // 9 "Synthesizers"
    {kModelVCA,
     100,
     15000,
     {300, [](double a) { return 3 * a; }},
     {3000, [](double a) { return 3 + 3 * a; }},
     {500, [](double a) { return -3 * a; }, 1.5},
     kPeakOff},
    // 10 "Drums Loop"
    {kModelOpto,
     90,
     15000,
     {300, nullptr},
     {3000, [](double a) { return 3 * a; }},
     {400, [](double a) { return -2 * a; }, 1},
     kPeakOff},
    // 11 "Master Bus"
    {kModelOpto,
     40,
     kNoLowPassHz,
     {140, [](double a) { return 2 * a; }},
     {2400, nullptr},
     {400, [](double a) { return -2 * a; }, 1},
     {3000, [](double a) { return 2 * a; }, kWidth07}},
    // 12 "Vocals"
    {kModelFET,
     100,
     15000,
     {300, [](double a) { return 3 * a; }},
     {2400, [](double a) { return 3 + 6 * a; }},
     {400, [](double a) { return -3 * a; }, 1.5},
     kPeakOff},
    // 13 "Generic Instrument"
    {kModelVCA,
     100,
     kNoLowPassHz,
     {300, [](double a) { return 3 * a; }},
     {2400, [](double a) { return 3 + 6 * a; }},
     {400, [](double a) { return -3 * a; }, 1.5},
     kPeakOff},
};

// Only types 0, 2, 5, 6 and 12 have rows, exactly the FET types in kRows.
struct FetRow {
  int type;
  double attackMs;
  double releaseMs;
  double detectorGain;
  double level;
};

constexpr FetRow kFetRows[] = {
    {0, 1.2000000000000002, 103.87000198364258, 0.20000000298023224, 0.03162277660168379},
    {2, 0.3225, 129.28499603271484, 0.20000000298023224, 0.03162277660168379},
    {5, 1.2000000000000002, 129.28499603271484, 1.0, 0.03162277660168379},
    {6, 1.2000000000000002, 129.28499603271484, 0.4000000059604645, 0.027542290662215266},
    {12, 0.5213999846577645, 65.0, 0.20000000298023224, 0.1778279410038923},
};

// One setting of a compressor model for one track type.
struct TypeValue {
  int type;
  double value;
};

constexpr double kVcaAttackMs = 9.989999771118164;  // 9.99 in single precision
constexpr double kVcaReleaseMs = 100;
constexpr double kVcaRatio = 4.800000190734863;  // 4.8 in single precision

// VCA types 1, 3, 9 and 13 each get a threshold; attack, release and ratio are the same for all of
// them.
constexpr TypeValue kVcaThresholds[] = {
    {1, 0.014791078360086222},  // -36.6 dB
    {3, 0.018197008186508767},  // -34.8 dB
    {9, 0.010471282146369942},  // -39.6 dB
    {13, 0.02089296383189619},  // -33.6 dB
};

// Opto types 4, 7, 8, 10 and 11 each get a level; no other opto setting is written per type.
constexpr TypeValue kOptoLevels[] = {
    {4, 0.016982432608956995},                               // -35.4 dB
    {7, 0.023988335511359204},                               // -32.4 dB
    {8, 0.023988335511359204},  {10, 0.006025595463792472},  // -44.4 dB
    {11, 0.004897788838992469},                              // -46.2 dB
};

// Rounds to single precision and widens back, so the result is exactly a float value held as a
// double.
double Single(double value) { return static_cast<float>(value); }

// Hz and the rate each in single precision, their quotient rounded to single precision.
double NormalisedFrequency(double hz, int rate) {
  // Each operand is rounded before dividing, then the quotient again; for example 100 Hz at 44100
  // gives the float nearest 100 / 44100, about 0.0022676.
  return static_cast<float>(static_cast<float>(hz) / static_cast<float>(rate));
}

// A null law gives exactly 0 dB; otherwise the law's value is rounded to single precision.
double BaseGain(GainLaw base, double amount) { return base ? Single(base(amount)) : 0.0; }

void WritePeak(const PeakRow& row, double amount, int rate, double& freq, double& gain, double& q) {
  freq = NormalisedFrequency(row.hz, rate);
  // A null law writes gain 0 even though the width still sets Q. Example: type 0 at amount 1 gives
  // 6 * 1 - 3 = 3 dB, the factor is 3.5 * 0.025 + 1 = 1.0875, so the gain is Single(3.2625) and Q
  // is Single(3.5 / 2.2).
  gain = row.base ? Single(BaseGain(row.base, amount) * (row.width * 0.125 * 0.2 + 1)) : 0.0;
  q = Single(row.width / 2.2);
}

void WriteEq(const TrackTypeRow& row, double amount, analog_eq& eq) {
  // The rate divides every frequency below; at 0 the normalised frequencies become non-finite.
  const int rate = eq.mSampleRate;
  // The high-pass is on for every type.
  eq.mHighPassOn = true;
  eq.mHighPassFreq = NormalisedFrequency(row.highPassHz, rate);
  eq.mLowPassOn = row.lowPassHz != kNoLowPassHz;
  eq.mLowPassFreq = NormalisedFrequency(row.lowPassHz, rate);
  // mLowPassMax and mLowPassHz come from the row's value whether or not the low-pass is on.
  eq.mLowPassMax = eq.mLowPassFreq;
  eq.mLowPassHz = row.lowPassHz;
  eq.mLowShelfFreq = NormalisedFrequency(row.lowShelf.hz, rate);
  eq.mLowShelfGain = BaseGain(row.lowShelf.base, amount);
  // High shelf example for type 2 at amount 0.5: 3 + 6 * 0.5 = 6 dB, and times 1.08 gives about
  // 6.48 dB.
  eq.mHighShelfFreq = NormalisedFrequency(row.highShelf.hz, rate);
  // The high shelf's factor is applied in double precision and not rounded again.
  eq.mHighShelfGain = BaseGain(row.highShelf.base, amount) * 1.08;
  WritePeak(row.peak1, amount, rate, eq.mPeak1Freq, eq.mPeak1Gain, eq.mPeak1Q);
  WritePeak(row.peak2, amount, rate, eq.mPeak2Freq, eq.mPeak2Gain, eq.mPeak2Q);
  // No track type uses peak 3: it is always written as the off peak, 1 Hz with gain 0 and Q
  // Single(1 / 2.2).
  WritePeak(kPeakOff, amount, rate, eq.mPeak3Freq, eq.mPeak3Gain, eq.mPeak3Q);
}

void WriteFet(int type, VintageFETCompressor& fet) {
  // Every row matching the type is applied; a type without a row leaves the FET settings as they
  // were.
  for (const FetRow& row : kFetRows) {
    if (row.type != type) continue;
    fet.mAttackMs = row.attackMs;
    fet.mReleaseMs = row.releaseMs;
    fet.mDetectorGain = row.detectorGain;
    fet.mLevel = row.level;
    // The coefficients are recomputed from the new times at the compressor's current effective
    // rate, so that rate must already have been prepared.
    fet.mAttackCoef = TimeConstantCoefficient(fet.mAttackMs, fet.EffectiveRate());
    fet.mReleaseCoef = TimeConstantCoefficient(fet.mReleaseMs, fet.EffectiveRate());
  }
}

void WriteVca(int type, VCACompressor& vca) {
  vca.mAttackMs = kVcaAttackMs;
  vca.mReleaseMs = kVcaReleaseMs;
  vca.mRatio = kVcaRatio;
  vca.mAttackCoef = TimeConstantCoefficient(vca.mAttackMs, vca.EffectiveRate());
  vca.mReleaseCoef = TimeConstantCoefficient(vca.mReleaseMs, vca.EffectiveRate());
  for (const TypeValue& row : kVcaThresholds) {
    // Only the threshold depends on the type; a type missing from the table keeps the previous
    // threshold.
    if (row.type == type) vca.mThreshold = row.value;
  }
}

void WriteOpto(int type, VintageOptoCompressor& opto) {
  for (const TypeValue& row : kOptoLevels) {
    if (row.type == type) opto.mLevel = row.value;
  }
}

}  // namespace

// The struct holds references, so this const method still returns a modifiable compressor;
// kModelVCA and any value outside the enum end at the VCA compressor.
CompressorFrame& ChannelStripProcessors::Compressor(CompressorModel model) const {
  switch (model) {
    case kModelFET:
      return fet;
    case kModelOpto:
      return opto;
    case kModelVCA:
      break;
  }
  return vca;
}

CompressorModel WriteTrackTypeSettings(int type, double amount, const ChannelStripProcessors& processors) {
  // The type is not range-checked here; ApplyTrackType checks it before calling.
  const TrackTypeRow& row = kRows[type];
  WriteEq(row, amount, processors.eq);
  switch (row.model) {
    case kModelVCA:
      WriteVca(type, processors.vca);
      break;
    case kModelFET:
      WriteFet(type, processors.fet);
      break;
    case kModelOpto:
      WriteOpto(type, processors.opto);
      break;
  }
  return row.model;
}
