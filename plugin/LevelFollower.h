#pragma once

#include <cmath>

// A level follower with a peak hold: a one-pole recursion on the magnitude of the signal, and the
// highest level it has reached since the hold was last cleared. The hold never decays.
struct LevelFollower {
  // Peak hold after the sample-rate set-up; the automatic gains ignore holds below 0.001.
  static constexpr double kPreparedPeakHold = 1e-12;

  double mEnvelope = 0;
  double mAttackCoef = 0;   // used while the level rises
  double mReleaseCoef = 0;  // used while it falls
  double mPeakHold = kPreparedPeakHold;

  // Follows n samples, sampleAt(0) .. sampleAt(n - 1), each asked for once and in order.
  template <class SampleAt>
  void FollowEach(int n, SampleAt sampleAt) {
    if (mAttackCoef <= mReleaseCoef) {
      FollowEach(n, sampleAt, [](double a, double b) { return a > b ? a : b; });
    } else {
      FollowEach(n, sampleAt, [](double a, double b) { return a < b ? a : b; });
    }
  }

  bool IsFinite() const { return std::isfinite(mEnvelope) && std::isfinite(mPeakHold); }

  // Back to silence; a non-finite hold is dropped, a finite one kept.
  void Clear() {
    mEnvelope = 0;
    if (!std::isfinite(mPeakHold)) mPeakHold = 0;
  }

 private:
  // The step takes the attack coefficient while the level rises above the envelope and the release
  // coefficient otherwise. Both steps share (envelope - level), so the rounded step is monotone in
  // the coefficient: while rising (a negative difference) the smaller coefficient gives the larger
  // result, while falling the larger one does. With attack <= release the wanted step is therefore
  // always the larger of the two (the smaller with attack > release), which `pick` takes without a
  // branch: a mispredicted branch on every change of direction would cost more than the recursion.
  // The state stays in registers for the run, as the samples may alias it for all the compiler knows.
  template <class SampleAt, class Pick>
  void FollowEach(int n, SampleAt sampleAt, Pick pick) {
    const double attack = mAttackCoef;
    const double release = mReleaseCoef;
    double envelope = mEnvelope;
    double peakHold = mPeakHold;
    for (int i = 0; i < n; ++i) {
      const double x = std::fabs(sampleAt(i));
      const double difference = envelope - x;
      envelope = pick(difference * attack + x, difference * release + x);
      peakHold = envelope > peakHold ? envelope : peakHold;
    }
    mEnvelope = envelope;
    mPeakHold = peakHold;
  }
};

// The level meters' position (0..1) for a linear level: -21 dBFS to -15 dBFS, linear in amplitude.
inline double MeterPositionFromLevel(double level) {
  constexpr double kBottom = 0.0891251;  // -21 dB
  constexpr double kTop = 0.177828;      // -15 dB
  constexpr double kSpan = 0.0887029;    // kTop - kBottom
  if (level < kBottom) return 0;
  if (level > kTop) return 1;
  const double position = (level - kBottom) / kSpan;
  return position < 0 ? 0 : position > 1 ? 1 : position;
}
