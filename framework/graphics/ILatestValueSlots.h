#pragma once

#include <atomic>
#include <memory>
#include <vector>

// Hands values from any thread to the GUI thread without either side waiting: one slot per index
// holds the latest value and a pending flag. Writers overwrite; the GUI thread drains, so only the
// newest value of each slot is applied. Slots live in blocks that are chained and never move or
// shrink, so a writer may post while the GUI thread adds room.
class ILatestValueSlots {
 public:
  static constexpr int kSlotsPerBlock = 64;

  ILatestValueSlots() = default;
  ILatestValueSlots(const ILatestValueSlots&) = delete;
  ILatestValueSlots& operator=(const ILatestValueSlots&) = delete;

  // GUI thread: makes room for at least count slots.
  void Reserve(int count);
  int Capacity() const { return mCapacity.load(std::memory_order_acquire); }

  // Any thread. False (and nothing stored) for an index without a slot.
  bool Post(int index, double value);

  // GUI thread: apply (index, value) for every pending slot in index order, clearing the flags.
  template <typename Apply>
  void Drain(Apply&& apply) {
    int index = 0;
    const int capacity = Capacity();
    for (Block* block = &mFirst; block && index < capacity; block = block->mNext.load(std::memory_order_acquire)) {
      for (Slot& slot : block->mSlots) {
        if (slot.mPending.exchange(false, std::memory_order_acquire))
          apply(index, slot.mValue.load(std::memory_order_relaxed));
        ++index;
      }
    }
  }

  // GUI thread: forget every pending value.
  void DiscardPending();

 private:
  struct Slot {
    std::atomic<double> mValue{0.0};
    std::atomic<bool> mPending{false};
  };
  struct Block {
    Slot mSlots[kSlotsPerBlock];
    std::atomic<Block*> mNext{nullptr};
  };

  Slot* SlotAt(int index);

  Block mFirst;
  Block* mLast = &mFirst;
  // Owns the chained blocks after the first; writers follow the chain, never this list.
  std::vector<std::unique_ptr<Block>> mAddedBlocks;
  std::atomic<int> mCapacity{kSlotsPerBlock};
};
