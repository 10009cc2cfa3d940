#include "framework/graphics/ILatestValueSlots.h"

void ILatestValueSlots::Reserve(int count) {
  while (Capacity() < count) {
    mAddedBlocks.push_back(std::make_unique<Block>());
    Block* block = mAddedBlocks.back().get();
    // Publish the block before the capacity, so a writer that sees the capacity finds the block.
    mLast->mNext.store(block, std::memory_order_release);
    mLast = block;
    mCapacity.store(Capacity() + kSlotsPerBlock, std::memory_order_release);
  }
}

ILatestValueSlots::Slot* ILatestValueSlots::SlotAt(int index) {
  if (index < 0 || index >= Capacity()) return nullptr;
  Block* block = &mFirst;
  for (int skip = index / kSlotsPerBlock; skip > 0; --skip) block = block->mNext.load(std::memory_order_acquire);
  return &block->mSlots[index % kSlotsPerBlock];
}

bool ILatestValueSlots::Post(int index, double value) {
  Slot* slot = SlotAt(index);
  if (!slot) return false;
  slot->mValue.store(value, std::memory_order_relaxed);
  // Release pairs with the drain's acquire: a drain that sees the flag sees this value or a newer one.
  slot->mPending.store(true, std::memory_order_release);
  return true;
}

void ILatestValueSlots::DiscardPending() {
  Drain([](int, double) {});
}
