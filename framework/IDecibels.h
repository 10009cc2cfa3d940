#pragma once

#include <cmath>

// Decibel conversions with the framework's fixed factors (ln(10)/20 and its inverse as written
// here); the stored settings of the plug-in are reproduced bit for bit with exactly these literals.
inline double DecibelsToGain(double dB) { return std::exp(dB * 0.1151292546497); }

inline double GainToDecibels(double gain) { return std::log(gain) * 8.685889638065037; }
