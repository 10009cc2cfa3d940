#include "framework/IPlatform.h"
#include "framework/headless/IGraphicsHeadless.h"

// No window system back end on Linux: the editor draws into its own bitmap, for the tools and the tests.
IGraphics* CreatePlatformGraphics(IPlugBase* plug, int width, int height, int frameRate) {
  return new IGraphicsHeadless(plug, width, height, frameRate);
}
