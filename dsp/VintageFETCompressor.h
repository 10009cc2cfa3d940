#pragma once

#include "dsp/CompressorFrame.h"

// Feedback compressor: a gated peak detector on the output drives the saturating gain curve.
class VintageFETCompressor : public CompressorFrame {
 public:
  VintageFETCompressor();

  void PrepareForRate(double rate);
  void SetOversampling(bool on);
  void ProcessBlock(double* interleaved, int n);
  void CompressBlock(double* interleaved, int n);

  // Forgets what the compressor has heard (detector, carried gain, analogue stage, oversampling
  // filters) and keeps its settings and coefficients.
  void ResetHistory();
  // Whether the carried gain and the detector are finite; a non-finite detector never recovers
  // by itself.
  bool HistoryIsFinite() const;

  double mAttackCoef = 0;
  double mReleaseCoef = 0;
  double mAttackMs = 0.019999999552965164;
  double mReleaseMs = 50;
  double mDetectorGain = 0;
  double mEnvelope = 0;
  double mLevel = 0;

 private:
  void UpdateCoefficients(double rate);
};
