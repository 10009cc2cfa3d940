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
    WithRecursion([&](auto recursion) {
      for (int i = 0; i < n; ++i) recursion.Step(sampleAt(i));
      recursion.StoreInto(*this);
    });
  }

  // Two followers over n samples each in one pass, sample i of the first before sample i of the second. Each
  // recursion waits on its own previous step, so the two steps of a pass run side by side in the processor.
  template <class FirstAt, class SecondAt>
  static void FollowEachTogether(int n, LevelFollower& first, FirstAt firstAt, LevelFollower& second,
                                 SecondAt secondAt) {
    first.WithRecursion([&](auto a) {
      second.WithRecursion([&](auto b) {
        for (int i = 0; i < n; ++i) {
          a.Step(firstAt(i));
          b.Step(secondAt(i));
        }
        a.StoreInto(first);
        b.StoreInto(second);
      });
    });
  }

  bool IsFinite() const { return std::isfinite(mEnvelope) && std::isfinite(mPeakHold); }

  // Back to silence; a non-finite hold is dropped, a finite one kept.
  void Clear() {
    mEnvelope = 0;
    if (!std::isfinite(mPeakHold)) mPeakHold = 0;
  }

 private:
  // The state and coefficients, held in locals for a run of samples (the samples may alias the members for
  // all the compiler knows).
  //
  // The step takes the attack coefficient while the level rises above the envelope and the release
  // coefficient otherwise. Both steps share (envelope - level), so the rounded step is monotone in the
  // coefficient: while rising (a negative difference) the smaller coefficient gives the larger result, while
  // falling the larger one does. With attack <= release the wanted step is therefore always the larger of the
  // two (the smaller with attack > release), taken without a branch: a mispredicted branch on every change of
  // direction would cost more than the recursion.
  template <bool kAttackIsSmaller>
  struct Recursion {
    explicit Recursion(const LevelFollower& follower)
        : attack(follower.mAttackCoef),
          release(follower.mReleaseCoef),
          envelope(follower.mEnvelope),
          peakHold(follower.mPeakHold) {}

    void Step(double sample) {
      const double x = std::fabs(sample);
      const double difference = envelope - x;
      const double rising = difference * attack + x;
      const double falling = difference * release + x;
      if constexpr (kAttackIsSmaller) {
        envelope = rising > falling ? rising : falling;
      } else {
        envelope = rising < falling ? rising : falling;
      }
      peakHold = envelope > peakHold ? envelope : peakHold;
    }

    void StoreInto(LevelFollower& follower) const {
      follower.mEnvelope = envelope;
      follower.mPeakHold = peakHold;
    }

    double attack;
    double release;
    double envelope;
    double peakHold;
  };

  template <class Body>
  void WithRecursion(Body body) const {
    if (mAttackCoef <= mReleaseCoef) {
      body(Recursion<true>(*this));
    } else {
      body(Recursion<false>(*this));
    }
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
