/*
 * PrepareForRate designs the band-limiting filter and stores drive and tolerances; ResetHistory
 * clears only the filter's state.
 */
#include "dsp/saturator.h"

void saturator::SetChannelMismatch(bool on) { mChannelMismatch = on; }

void saturator::ResetHistory() { mBandLimit.Reset(); }

void saturator::PrepareForRate(int /*rate*/, double drive, double /*mode*/, double toleranceLeft,
                               double toleranceRight) {
  mBandLimit.SetPassThrough();
  Dsp::DesignSpec params{};
  params.mDesignOrder = 4;
  params.mDesignRate = 1;
  params.mDesignCutoff = 0.064;
  params.mDesignRippleDb = 0.5;
  mBandLimit.DesignFromSpec(params);
  mDrive = drive;
  mToleranceLeft = toleranceLeft;
  mToleranceRight = toleranceRight;
  // Mismatch is switched off here, so SetChannelMismatch takes effect only after PrepareForRate.
  mChannelMismatch = false;
}
