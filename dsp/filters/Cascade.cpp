/*
 * Turns a digital pole-zero layout into second-order stages and evaluates their combined response.
 * SetFromLayout sizes the active stages, resets them to pass-through, and sends each real point
 * and each upper-half complex point to AddPoleFactor or AddZeroFactor. Those two fill stages from
 * the last one backward and pair first-order factors in stage 0. Stage 0's numerator is then
 * scaled so that ResponseAt meets the layout's normal gain.
 */
#include "dsp/filters/Cascade.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace Dsp {
namespace {

// The middle pole of an odd design comes out of sin(pi) with an imaginary part around 1e-16.
bool CountsAsReal(const Complex& c) { return c.imag() == 0.0 || std::fabs(c.imag()) < 1e-6; }

double SquaredMagnitude(const Complex& c) { return c.real() * c.real() + c.imag() * c.imag(); }

}  // namespace

void Cascade::BindStages(Stage* storage, int32_t maxStages) {
  mStages = storage;
  mMaxStages = maxStages;
}

void Cascade::SetPassThrough() {
  // Only active stages are reset; those beyond mNumStages keep what they held.
  for (int i = 0; i < mNumStages; ++i) {
    Stage& s = mStages[i];
    s.mB0 = 1.0;
    s.mB1 = 0.0;
    s.mB2 = 0.0;
    s.mA1 = 0.0;
    s.mA2 = 0.0;
  }
}

Complex Cascade::ResponseAt(double w) const {
  // Numerator and denominator products are kept apart and divided once at the end. At w = 0 both z
  // terms are 1, so each stage contributes (b0 + b1 + b2) / (1 - a1 - a2).
  const Complex zInv1(std::cos(w), std::sin(-w));
  const Complex zInv2(std::cos(-2.0 * w), std::sin(-2.0 * w));
  Complex numerator(1.0, 0.0);
  Complex denominator(1.0, 0.0);
  for (int i = 0; i < mNumStages; ++i) {
    const Stage& s = mStages[i];
    const Complex n = s.mB0 + s.mB1 * zInv1 + s.mB2 * zInv2;
    const Complex d = 1.0 - s.mA1 * zInv1 - s.mA2 * zInv2;
    numerator = numerator * n;
    denominator = denominator * d;
  }
  return numerator / denominator;
}

double Cascade::NegMagnitudeAt(double w) const { return -std::abs(ResponseAt(w)); }

void Cascade::SetFromLayout(const Layout& digital) {
  const int poles = digital.mPoles.mCount;
  const int zeros = digital.mZeros.mCount;
  // Each stage holds two poles and two zeros, so 5 poles and 4 zeros need max(3, 2) = 3 stages.
  mNumStages = std::max((poles + 1) / 2, (zeros + 1) / 2);
  assert(mNumStages <= mMaxStages && "layout needs more stages than the cascade holds");
  SetPassThrough();

  int poleStages = 0;
  for (int i = 0; i < poles; ++i) {
    const Complex& p = digital.mPoles.mPoints[i];
    // A conjugate pair p, p* gives 1 - 2 Re(p) z^-1 + |p|² z^-2, stored as a1 = 2 Re p and a2 =
    // -|p|². Points with negative imaginary part are skipped, since their upper partner stands for
    // both.
    if (CountsAsReal(p)) {
      AddPoleFactor(poleStages, p.real(), 0.0);
    } else if (p.imag() > 0.0) {
      AddPoleFactor(poleStages, 2.0 * p.real(), -SquaredMagnitude(p));
    }
  }

  // Real zeros enter as -z + z^-1: an odd count of zeros at +1 leaves the response negated, which the
  // owners of odd-order high-passes compensate for.
  int zeroStages = 0;
  for (int i = 0; i < zeros; ++i) {
    const Complex& z = digital.mZeros.mPoints[i];
    if (CountsAsReal(z)) {
      AddZeroFactor(zeroStages, -z.real(), 1.0, 0.0);
    } else if (z.imag() > 0.0) {
      AddZeroFactor(zeroStages, SquaredMagnitude(z), -2.0 * z.real(), 1.0);
    }
  }

  // Example: a magnitude of 0.5 at mNormalW with a normal gain of 1 doubles stage 0's numerator. A
  // magnitude of 0 there gives an infinite scale.
  ApplyScale(digital.mNormalGain / std::abs(ResponseAt(digital.mNormalW)));
}

void Cascade::ApplyScale(double scale) {
  // Scaling one stage's numerator scales the whole cascade's response by the same factor.
  mStages[0].mB0 *= scale;
  mStages[0].mB1 *= scale;
  mStages[0].mB2 *= scale;
}

void Cascade::AddPoleFactor(int& stagesFilled, double a1, double a2) {
  // target counts down from the last active stage: the first completed pair goes to stage
  // mNumStages - 1 and the next one to the stage below it.
  const int target = mNumStages - 1 - stagesFilled;
  if (a2 != 0.0) {
    assert(target >= 0 && "more second-order pole factors than stages");
    mStages[target].mA1 = a1;
    mStages[target].mA2 = a2;
    ++stagesFilled;
    return;
  }
  // First-order factors collect in stage 0; a completed pair moves to the next free stage from the end.
  Stage& first = mStages[0];
  // Stage 0 keeps a running first-order product. With c already there, (1 - c z^-1)(1 - a1 z^-1)
  // stores as mA1 = c + a1 and mA2 = -c a1. While c or a1 is 0 the product stays first-order and
  // is not counted.
  const double c = first.mA1;
  first.mA1 = c + a1;
  first.mA2 = -(c * a1);
  // With no free stage above 0 the pair stays in stage 0 and the count is not advanced.
  if (c * a1 != 0.0 && target > 0) {
    mStages[target].mA1 = first.mA1;
    mStages[target].mA2 = first.mA2;
    first.mA1 = 0.0;
    first.mA2 = 0.0;
    ++stagesFilled;
  }
}

void Cascade::AddZeroFactor(int& stagesFilled, double b0, double b1, double b2) {
  const int target = mNumStages - 1 - stagesFilled;
  if (b2 != 0.0) {
    assert(target >= 0 && "more second-order zero factors than stages");
    mStages[target].mB0 = b0;
    mStages[target].mB1 = b1;
    mStages[target].mB2 = b2;
    ++stagesFilled;
    return;
  }
  Stage& first = mStages[0];
  // (f + d z^-1)(b0 + b1 z^-1) expands to f b0, f b1 + d b0 and d b1. Stage 0 starts at 1, 0, 0,
  // so the first real zero z gives -z, 1, 0.
  const double f = first.mB0;
  const double d = first.mB1;
  first.mB0 = f * b0;
  first.mB1 = f * b1 + d * b0;
  first.mB2 = d * b1;
  if (first.mB2 != 0.0 && target > 0) {
    mStages[target].mB0 = first.mB0;
    mStages[target].mB1 = first.mB1;
    mStages[target].mB2 = first.mB2;
    // Stage 0 is reset to unity, not to zeros, so the next product starts from 1.
    first.mB0 = 1.0;
    first.mB1 = 0.0;
    first.mB2 = 0.0;
    ++stagesFilled;
  }
}

// Writes stage 0 only, leaving mNumStages, the ramped copy and the other stages as they are.
void Cascade::SetStageCoefficients(double a1, double a2, double b0, double b1, double b2) {
  Stage& s = mStages[0];
  s.mA1 = a1;
  s.mA2 = a2;
  s.mB0 = b0;
  s.mB1 = b1;
  s.mB2 = b2;
}

}  // namespace Dsp
