#pragma once

#include "dsp/VCACompressor.h"
#include "dsp/VintageFETCompressor.h"
#include "dsp/VintageOptoCompressor.h"
#include "dsp/analog_eq.h"

// Forgetting what the processors have heard: filter histories, detectors and the gain carried to the
// next frame go back to their state after construction. Settings, targets and the EQ's smoothed
// values are kept, so the sound stays the same and only the past is dropped. Used when a history has
// turned non-finite (it would otherwise stay so for the life of the instance) and when processing
// starts afresh.
void ClearSignalHistory(analog_eq& eq);
void ClearSignalHistory(VCACompressor& vca);
void ClearSignalHistory(VintageFETCompressor& fet);
void ClearSignalHistory(VintageOptoCompressor& opto);

// Whether a compressor's carried gain and detector are finite.
bool HistoryIsFinite(const VCACompressor& vca);
bool HistoryIsFinite(const VintageFETCompressor& fet);
bool HistoryIsFinite(const VintageOptoCompressor& opto);
