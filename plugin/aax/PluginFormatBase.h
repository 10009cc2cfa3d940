#pragma once

// In the AAX deliverable the plug-in class presents itself through IPlugAAX.
#include "framework/aax/IPlugAAX.h"

using PluginFormatBase = IPlugAAX;
