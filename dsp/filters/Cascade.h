#pragma once

#include <cstdint>

#include "dsp/filters/Layout.h"

namespace Dsp {

// The second-order stages of one filter, shared (as a virtual base) by the object's designer side and
// its processing side.
class Cascade {
 public:
  // Transfer function (mB0 + mB1 z^-1 + mB2 z^-2) / (1 - mA1 z^-1 - mA2 z^-2): the feedback
  // coefficients carry the sign with which the difference equation adds them. The ramped copy is moved
  // toward the targets only by the two-channel ramped Direct Form II path.
  struct Stage {
    double mA1 = 0.0;
    double mA2 = 0.0;
    double mB0 = 0.0;
    double mB1 = 0.0;
    double mB2 = 0.0;
    double mRampA1 = 0.0;
    double mRampA2 = 0.0;
    double mRampB0 = 0.0;
    double mRampB1 = 0.0;
    double mRampB2 = 0.0;
  };

  Cascade() = default;
  Cascade(const Cascade&) = delete;
  Cascade& operator=(const Cascade&) = delete;

  int NumStages() const { return mNumStages; }
  int MaxStages() const { return mMaxStages; }
  Stage& StageAt(int index) { return mStages[index]; }
  const Stage& StageAt(int index) const { return mStages[index]; }

  void SetPassThrough();
  Complex ResponseAt(double w) const;
  double NegMagnitudeAt(double w) const;

  // Builds the stages from a digital layout and scales stage 0 so that the magnitude at the layout's
  // normal frequency is its normal gain.
  void SetFromLayout(const Layout& digital);
  void ApplyScale(double scale);
  void AddPoleFactor(int& stagesFilled, double a1, double a2);
  void AddZeroFactor(int& stagesFilled, double b0, double b1, double b2);
  void SetStageCoefficients(double a1, double a2, double b0, double b1, double b2);

 protected:
  void BindStages(Stage* storage, int32_t maxStages);

  int32_t mNumStages = 0;
  int32_t mMaxStages = 0;
  Stage* mStages = nullptr;
};

// Stage storage for a filter of up to N poles.
template <int N>
class CascadeSpace : public virtual Cascade {
 public:
  static constexpr int kMaxStages = (N + 1) / 2;

  CascadeSpace() { BindStages(mStageStorage, kMaxStages); }

 private:
  Stage mStageStorage[kMaxStages];
};

}  // namespace Dsp
