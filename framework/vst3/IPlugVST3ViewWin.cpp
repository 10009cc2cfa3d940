/*
 * Reports the Windows window type, HWND, as the view's platform type.
 */
#include "framework/vst3/IPlugVST3View.h"

const char* IPlugVST3View::PlatformType() { return Steinberg::kPlatformTypeHWND; }
