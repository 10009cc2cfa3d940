/*
 * Joins each design class with the processing side. The three filter templates inherit a designer
 * and BiquadFilter, whose constructor binds its own history array, and both halves share one
 * virtual Cascade.
 */
#pragma once

#include "dsp/filters/BiquadEq.h"
#include "dsp/filters/BiquadShelves.h"
#include "dsp/filters/CascadeFilter.h"

namespace Dsp {

// The processing side of a one-stage cascade for 1 or 2 channels.
template <int Channels>
class BiquadFilter : public CascadeFilter {
  static_assert(Channels == 1 || Channels == 2, "biquad filters are mono or stereo");

 public:
  BiquadFilter() { BindHistory(Channels, mHistory); }

 private:
  // Four doubles per channel for the single stage, the channels x MaxStages() x 4 that BindHistory
  // expects; zero-initialised so the first block starts from silence.
  double mHistory[Channels * 4] = {};
};

template <int Channels>
class BiquadHighShelf : public BiquadHs, public BiquadFilter<Channels> {};

template <int Channels>
class BiquadLowShelf : public BiquadLs, public BiquadFilter<Channels> {};

template <int Channels>
class BiquadPeak : public BiquadEq, public BiquadFilter<Channels> {};

}  // namespace Dsp
