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

  void Follow(double sample) {
    const double x = std::fabs(sample);
    const double c = x > mEnvelope ? mAttackCoef : mReleaseCoef;
    mEnvelope = (mEnvelope - x) * c + x;
    if (mEnvelope > mPeakHold) mPeakHold = mEnvelope;
  }

  bool IsFinite() const { return std::isfinite(mEnvelope) && std::isfinite(mPeakHold); }

  // Back to silence; a non-finite hold is dropped, a finite one kept.
  void Clear() {
    mEnvelope = 0;
    if (!std::isfinite(mPeakHold)) mPeakHold = 0;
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
