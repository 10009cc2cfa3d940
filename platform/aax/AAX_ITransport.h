// The host's transport as a processing component reads it during a block. Host's real-time thread; valid for the
// block it is handed out for only.
#pragma once

#include "platform/aax/AAX.h"

class AAX_ITransport {
 public:
  // Positions are in ticks, 960000 to the quarter note.
  static constexpr std::int64_t kTicksPerQuarter = 960000;

  virtual ~AAX_ITransport() = default;
  virtual AAX_Result GetCurrentTempo(double* bpm) const = 0;
  virtual AAX_Result GetCurrentMeter(std::int32_t* numerator, std::int32_t* denominator) const = 0;
  virtual AAX_Result IsTransportPlaying(bool* playing) const = 0;
  virtual AAX_Result GetCurrentTickPosition(std::int64_t* ticks) const = 0;
  virtual AAX_Result GetCurrentLoopPosition(bool* looping, std::int64_t* loopStartTick,
                                            std::int64_t* loopEndTick) const = 0;
  virtual AAX_Result GetCurrentNativeSampleLocation(std::int64_t* sampleLocation) const = 0;
};
