#pragma once

#include "dsp/filters/PoleFilter.h"

// The analogue stage's band-limiting filter, its drive and the two component tolerances drawn at
// each sample-rate set-up.
class saturator {
 public:
  saturator() = default;
  virtual ~saturator() = default;

  virtual void SetChannelMismatch(bool on);

  // The rate and mode are accepted for the callers' sake; the filter works at a fixed fraction of
  // the rate, and the mode changes nothing that processing uses.
  void PrepareForRate(int rate, double drive, double mode, double toleranceLeft, double toleranceRight);

  // Forgets what the band-limiting filter has heard; its design, the drive and the tolerances stay.
  void ResetHistory();

  Dsp::ChebyILowPass<4, 2> mBandLimit;
  double mDrive = 0;          // weight of the even harmonics
  double mToleranceLeft = 0;  // per cent, 0.01 to 5.00
  double mToleranceRight = 0;
  bool mChannelMismatch = false;  // apply the tolerances as channel gains
};
