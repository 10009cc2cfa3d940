// Processing never allocates on the audio thread: the scratch buffer is sized when the host gives its
// block size, and host automation between blocks re-applies settings without allocating either.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <new>

#include "tests/plugin/BlockRunner.h"
#include "tests/plugin/HostlessPlugin.h"

namespace {

std::atomic<bool> gCounting{false};
std::atomic<int> gAllocations{0};

}  // namespace

// The replacements pair malloc with free; GCC cannot see that through inlined library code.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  if (gCounting) ++gAllocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

TEST(PluginAllocation, BlocksAndAutomationDoNotAllocate) {
  for (int block : {1, 512, 4096}) {
    auto plugin = MakePreparedPlugin(44100, block);
    SetNormalized(*plugin, kAutoInputGain, 1);
    SetNormalized(*plugin, kAutoOutputGain, 1);
    StereoSignal input(4 * static_cast<size_t>(block), 0.4, -0.1), output(input.Frames());
    double* inputs[2] = {input.left.data(), input.right.data()};
    double* outputs[2] = {output.left.data(), output.right.data()};
    gAllocations = 0;
    gCounting = true;
    for (int i = 0; i < 4; ++i) {
      SetNormalized(*plugin, kTrackType, i / 13.0);
      SetNormalized(*plugin, kEffectAmount, i / 4.0);
      std::lock_guard<IInstanceLock> processing(plugin->InstanceLock());
      plugin->ProcessBlockDouble(inputs, outputs, block);
    }
    gCounting = false;
    EXPECT_EQ(0, gAllocations.load()) << "blocks of " << block;
  }
}

}  // namespace
