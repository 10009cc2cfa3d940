// The level follower takes its attack coefficient while the level rises above the envelope and its release
// coefficient otherwise, sample by sample, and holds the highest envelope. It picks between the two steps
// without a branch, which must come to the same bits as choosing the coefficient first, for either order of
// the coefficients and through levels that meet the envelope exactly.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "plugin/LevelFollower.h"

namespace {

// The follower as defined: the coefficient chosen by the direction, then one step.
struct DefinedFollower {
  double envelope = 0;
  double peakHold = LevelFollower::kPreparedPeakHold;

  void Follow(double sample, double attack, double release) {
    const double x = std::fabs(sample);
    const double c = x > envelope ? attack : release;
    envelope = (envelope - x) * c + x;
    if (envelope > peakHold) peakHold = envelope;
  }
};

// Noise-like levels of both signs, with runs of repeated values (a level equal to the envelope it has
// settled on), silence and a loud burst.
std::vector<double> Levels() {
  std::vector<double> levels;
  uint32_t state = 12345;
  for (int i = 0; i < 20000; ++i) {
    state = state * 1664525u + 1013904223u;
    const double noise = static_cast<double>(state >> 8) / 16777216.0 - 0.5;
    if (i % 3000 < 200) {
      levels.push_back(0.25);
    } else if (i % 3000 < 400) {
      levels.push_back(0);
    } else {
      levels.push_back(noise * (i % 5000 < 1000 ? 8 : 0.7));
    }
  }
  return levels;
}

TEST(LevelFollower, StepsExactlyAsTheDirectionChoosesWhateverTheCoefficients) {
  struct Coefficients {
    double attack;
    double release;
  };
  const Coefficients cases[] = {{0.3, 0.9995}, {0.9995, 0.3}, {0.99, 0.99}, {0, 0.5}, {0.5, 0}, {1, 0.2}};
  const std::vector<double> levels = Levels();
  for (const Coefficients& coefficients : cases) {
    SCOPED_TRACE(::testing::Message() << "attack " << coefficients.attack << ", release " << coefficients.release);
    LevelFollower follower;
    follower.mAttackCoef = coefficients.attack;
    follower.mReleaseCoef = coefficients.release;
    DefinedFollower defined;
    // Blocks of several lengths, so that the state also passes from block to block.
    size_t start = 0;
    for (int block = 1; start < levels.size(); block = block % 700 + 37) {
      const int n = static_cast<int>(std::min<size_t>(block, levels.size() - start));
      follower.FollowEach(n, [&](int i) { return levels[start + static_cast<size_t>(i)]; });
      for (int i = 0; i < n; ++i)
        defined.Follow(levels[start + static_cast<size_t>(i)], coefficients.attack, coefficients.release);
      start += static_cast<size_t>(n);
      ASSERT_EQ(follower.mEnvelope, defined.envelope) << "after frame " << start;
      ASSERT_EQ(follower.mPeakHold, defined.peakHold) << "after frame " << start;
    }
  }
}

}  // namespace
