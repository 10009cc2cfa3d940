#include "framework/IPlatform.h"

// No native editor on Linux, so the VST 3 view accepts no window type and hosts show their generic editor.
const std::vector<IPlatformViewType>& PlatformViewTypes() {
  static const std::vector<IPlatformViewType> types;
  return types;
}
