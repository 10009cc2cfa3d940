/*
 * Records changed parameter identifiers under one mutex, a null id as the empty one; TakeDirty
 * swaps the whole set out and leaves it empty.
 */
#include "platform/aax/AAX_CPacketDispatcher.h"

AAX_Result AAX_CPacketDispatcher::SetDirty(const char* id) {
  std::lock_guard<std::mutex> lock(mMutex);
  mDirty.insert(id ? id : "");
  return AAX_SUCCESS;
}

std::set<std::string> AAX_CPacketDispatcher::TakeDirty() {
  std::lock_guard<std::mutex> lock(mMutex);
  std::set<std::string> taken;
  taken.swap(mDirty);
  return taken;
}
