#include "framework/IPlatform.h"

// The editor back end of this platform comes with its own change; until then the plug-in has no editor here.
IGraphics* CreatePlatformGraphics(IPlugBase*, int, int, int) { return nullptr; }
