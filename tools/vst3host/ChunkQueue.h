// A hand-over point between two threads for pointers to chunks of audio: one thread pushes, another waits for
// the next. Closing it wakes every waiting thread with a null pointer.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>

namespace vst3host {

template <class Chunk>
class ChunkQueue {
 public:
  void push(Chunk* chunk) {
    {
      std::lock_guard<std::mutex> lock(mMutex);
      mChunks.push_back(chunk);
    }
    mReady.notify_one();
  }

  // The oldest chunk pushed; waits for one. Null once the queue is closed and empty.
  Chunk* pop() {
    std::unique_lock<std::mutex> lock(mMutex);
    mReady.wait(lock, [this] { return !mChunks.empty() || mClosed; });
    if (mChunks.empty()) return nullptr;
    Chunk* chunk = mChunks.front();
    mChunks.pop_front();
    return chunk;
  }

  void close() {
    {
      std::lock_guard<std::mutex> lock(mMutex);
      mClosed = true;
    }
    mReady.notify_all();
  }

 private:
  std::mutex mMutex;
  std::condition_variable mReady;
  std::deque<Chunk*> mChunks;
  bool mClosed = false;
};

}  // namespace vst3host
