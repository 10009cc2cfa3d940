// A host call that runs out of memory gets a failure answer, never an exception: the allocation failure is made
// on demand by this test program's own operator new.
#include "framework/vst3/IPlugVST3View.h"
#include "platform/vst3/IPlugView.h"
#include "tests/support/vst3plug/ChannelStripTestPlug.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> gAllocationsFail{false};

}  // namespace

// The replacements pair malloc with free; GCC cannot see that through inlined library code.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  if (!gAllocationsFail)
    if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

using namespace Steinberg;

TEST(PlugVst3OutOfMemoryTest, CreateViewAnswersNullAndLeavesNoViewBehind) {
  auto* plug = new ChannelStripTestPlug();
  const uint32 references = plug->addRef() - 1;

  gAllocationsFail = true;
  IPlugView* failed = nullptr;
  EXPECT_NO_THROW(failed = plug->createView("editor"));
  gAllocationsFail = false;
  EXPECT_EQ(failed, nullptr);
  EXPECT_EQ(plug->FirstView(), nullptr);
  EXPECT_EQ(plug->release(), references);

  // With memory back, the same object makes its view as usual.
  IPlugView* view = plug->createView("editor");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(plug->FirstView(), view);
  view->release();
  EXPECT_EQ(plug->FirstView(), nullptr);
  plug->release();
}

}  // namespace
