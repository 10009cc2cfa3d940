// Which host parameters changed since the host last collected them, so that their new values reach the
// processing side. Any thread.
#pragma once

#include <mutex>
#include <set>
#include <string>

#include "platform/aax/AAX.h"

class AAX_CPacketDispatcher {
 public:
  AAX_Result SetDirty(const char* id);
  // The changed identifiers, and the flags cleared.
  std::set<std::string> TakeDirty();

 private:
  std::mutex mMutex;
  std::set<std::string> mDirty;
};
