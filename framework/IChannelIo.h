#pragma once

#include <vector>

// One legal channel configuration.
struct IIoPair {
  int mIns = 0;
  int mOuts = 0;
};

// Parses a channel I/O text: tokens "ins-outs" separated by single spaces ("1-1 2-2"). A number
// that is missing reads as 0, so a bad token, a doubled or a trailing space gives a pair 0-0, and
// an empty text gives one pair 0-0. A null text gives no pairs. maxIns and maxOuts receive the
// largest counts (0 without pairs).
std::vector<IIoPair> ParseChannelIoText(const char* text, int* maxIns, int* maxOuts);

// Whether (ins, outs) is one of the pairs; a negative count matches any count.
bool IsLegalIo(const std::vector<IIoPair>& pairs, int ins, int outs);
