#pragma once

#include "dsp/VCACompressor.h"
#include "dsp/VintageFETCompressor.h"
#include "dsp/VintageOptoCompressor.h"
#include "dsp/analog_eq.h"

enum CompressorModel : int {
  kModelVCA = 0,
  kModelFET = 1,
  kModelOpto = 2,
};

constexpr int kTrackTypeCount = 14;

// The "Track Type" value texts, by type number.
extern const char* const TrackTypeNames[kTrackTypeCount];

// The processors a track type configures.
struct ChannelStripProcessors {
  analog_eq& eq;
  VCACompressor& vca;
  VintageFETCompressor& fet;
  VintageOptoCompressor& opto;

  // The compressor of a model.
  CompressorFrame& Compressor(CompressorModel model) const;
};

// Writes the configuration of a track type (0 .. kTrackTypeCount - 1), scaled by the effect
// amount (0..1), into the EQ's targets and into the settings of the type's compressor, and returns
// that compressor's model. The other two compressors keep their settings. Frequencies are
// normalised by the EQ's sample rate; the EQ's rate must be positive.
CompressorModel WriteTrackTypeSettings(int type, double amount, const ChannelStripProcessors& processors);
