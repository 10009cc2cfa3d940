// Processing runs on the host's audio thread and must never allocate, whatever the block length
// and whichever optional stage is switched on.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "tests/dsp/ChannelStripHarness.h"
#include "tests/dsp/TestSignals.h"

namespace {

std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};

}  // namespace

// A counting global allocator, on malloc and free like the library's own.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (gCounting) ++gAllocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

template <class Process>
long AllocationsWhile(Process process) {
  gAllocations = 0;
  gCounting = true;
  process();
  gCounting = false;
  return gAllocations;
}

TEST(Processing, NeverAllocatesWithEveryStageOn) {
  auto strip = std::make_unique<channel_strip::Harness>();
  strip->Prepare(48000);
  strip->eq.mAnalogueOn = true;
  for (CompressorFrame* compressor :
       {static_cast<CompressorFrame*>(&strip->vca), static_cast<CompressorFrame*>(&strip->fet),
        static_cast<CompressorFrame*>(&strip->opto)}) {
    compressor->mAnalogueOn = true;
  }
  strip->vca.SetOversampling(true);
  strip->fet.SetOversampling(true);
  strip->opto.SetOversampling(true);

  for (int type : {1, 0, 4}) {
    strip->ApplyTrackType(type, 1.0);
    for (int frames : {1, 512, 20000}) {
      std::vector<double> block = test_signals::Noise(2 * frames, 1.0, 3);
      EXPECT_EQ(AllocationsWhile([&] { strip->Process(block.data(), frames); }), 0)
          << "track type " << type << ", " << frames << " frames";
    }
  }
}

}  // namespace
