#pragma once

#include <algorithm>
#include <cstring>

// The bypass copy: input i to output i for the channels both sides have, silence on outputs
// without an input. An input and output may be the same buffer. Null channels are skipped.
template <class Sample>
void CopyChannelsThrough(Sample* const* inputs, int nIn, Sample* const* outputs, int nOut, int frames) {
  if (frames <= 0) return;
  const int shared = std::min(nIn, nOut);
  for (int i = 0; i < shared; ++i)
    if (inputs[i] && outputs[i] && inputs[i] != outputs[i])
      std::memmove(outputs[i], inputs[i], sizeof(Sample) * static_cast<std::size_t>(frames));
  for (int i = std::max(shared, 0); i < nOut; ++i)
    if (outputs[i]) std::fill_n(outputs[i], frames, Sample(0));
}
