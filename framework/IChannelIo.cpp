#include "framework/IChannelIo.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

// Reads a decimal integer with optional sign at *pos; 0 when there is none. A blank is not
// skipped, so two spaces in a row make an empty token. Advances *pos past what was read and
// saturates instead of overflowing.
int ReadCount(const char** pos) {
  if (std::isspace(static_cast<unsigned char>(**pos))) return 0;
  char* end = nullptr;
  const long value = std::strtol(*pos, &end, 10);
  if (end == *pos) return 0;
  *pos = end;
  return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

}  // namespace

std::vector<IIoPair> ParseChannelIoText(const char* text, int* maxIns, int* maxOuts) {
  std::vector<IIoPair> pairs;
  *maxIns = 0;
  *maxOuts = 0;
  for (const char* token = text; token;) {
    IIoPair pair;
    const char* pos = token;
    pair.mIns = ReadCount(&pos);
    if (pos != token && *pos == '-') {
      ++pos;
      pair.mOuts = ReadCount(&pos);
    }
    pairs.push_back(pair);
    *maxIns = std::max(*maxIns, pair.mIns);
    *maxOuts = std::max(*maxOuts, pair.mOuts);
    const char* space = std::strchr(token, ' ');
    token = space ? space + 1 : nullptr;
  }
  return pairs;
}

bool IsLegalIo(const std::vector<IIoPair>& pairs, int ins, int outs) {
  return std::any_of(pairs.begin(), pairs.end(), [ins, outs](const IIoPair& pair) {
    return (ins < 0 || pair.mIns == ins) && (outs < 0 || pair.mOuts == outs);
  });
}
