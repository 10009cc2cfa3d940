// The main job's built-in test signal: a drum-like part followed by a voice-like part.
#pragma once

#include "tools/vst3host/WavFile.h"

namespace testsignal {

// Stereo audio at the given rate: `seconds` of drums (kick, snare and hi-hats at 120 beats per minute,
// peaks near -3 dBFS), then `seconds` of a sung vowel (a harmonic series shaped by three formants,
// with vibrato and syllables, peaks near -9 dBFS). The same arguments always give the same samples.
vst3host::AudioData MakeDrumsAndVoice(double sampleRate, double seconds);

}  // namespace testsignal
