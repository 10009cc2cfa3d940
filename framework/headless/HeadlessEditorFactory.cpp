#include "framework/IPlatform.h"
#include "framework/headless/IGraphicsHeadless.h"

// The editor factory of programs that draw the editor without a window system (the snapshot tool, the tests):
// linked as an object ahead of the platform library, it stands in for the platform's factory.
IGraphics* CreatePlatformGraphics(IPlugBase* plug, int width, int height, int frameRate) {
  return new IGraphicsHeadless(plug, width, height, frameRate);
}
