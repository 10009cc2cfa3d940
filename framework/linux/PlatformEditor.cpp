#include "framework/IPlatform.h"

// No on-screen editor on Linux: hosts show their generic parameter view, so a plug-in here builds no editor
// and decodes none of its images (about a tenth of a second per instance). Tools and tests that draw the editor
// link the headless back end's factory (framework_headless_editor) instead.
IGraphics* CreatePlatformGraphics(IPlugBase*, int, int, int) { return nullptr; }
