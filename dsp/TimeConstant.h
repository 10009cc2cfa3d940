#pragma once

#include <cmath>

// The per-sample coefficient of a one-pole follower with the given time constant, in the order
// of operations that the stored settings are computed with: exp(-1 / (ms / 1000 x rate)).
inline double TimeConstantCoefficient(double timeMs, double rate) { return std::exp(-1 / (timeMs / 1000 * rate)); }
