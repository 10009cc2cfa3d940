#pragma once

// In the VST 3 deliverables the plug-in class presents itself through IPlugVST3.
#include "framework/vst3/IPlugVST3.h"

using PluginFormatBase = IPlugVST3;
