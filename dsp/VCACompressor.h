#pragma once

#include "dsp/CompressorFrame.h"

// Feed-forward compressor: an RMS detector on the input, a threshold and a ratio on linear
// amplitude.
class VCACompressor : public CompressorFrame {
 public:
  VCACompressor();

  void PrepareForRate(int rate);
  void SetOversampling(bool on);
  void ProcessBlock(double* interleaved, int n);
  void CompressBlock(double* interleaved, int n);

  // Forgets what the compressor has heard (detector, carried gain, analogue stage, oversampling
  // filters) and keeps its settings and coefficients.
  void ResetHistory();
  // Whether the carried gain and the detector are finite; a non-finite detector never recovers
  // by itself.
  bool HistoryIsFinite() const;

  double mAttackCoef = 0;   // while the level rises
  double mReleaseCoef = 0;  // while it falls
  double mRatio = 1.0;
  double mThreshold = 0;  // linear amplitude
  double mEnvelope = 0;   // smoothed RMS level
  double mAttackMs = 9.989999771118164;
  double mReleaseMs = 100;
  double mMeanSquare = 0;
  double mRmsCoef = 0;

 private:
  void UpdateCoefficients(double rate);
};
