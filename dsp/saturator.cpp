#include "dsp/saturator.h"

void saturator::SetChannelMismatch(bool on) { mChannelMismatch = on; }

void saturator::PrepareForRate(int /*rate*/, double drive, double /*mode*/, double toleranceLeft,
                               double toleranceRight) {
  mBandLimit.SetPassThrough();
  Dsp::DesignSpec spec{};
  spec.mDesignOrder = 4;
  spec.mDesignRate = 1;
  spec.mDesignCutoff = 0.064;
  spec.mDesignRippleDb = 0.5;
  mBandLimit.DesignFromSpec(spec);
  mDrive = drive;
  mToleranceLeft = toleranceLeft;
  mToleranceRight = toleranceRight;
  mChannelMismatch = false;
}
