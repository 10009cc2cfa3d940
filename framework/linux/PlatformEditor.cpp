#include "framework/IPlatform.h"
#include "framework/headless/IGraphicsHeadless.h"
#include "framework/linux/BundleFolders.h"

// No window system back end on Linux: the editor draws into its own bitmap, for the tools and the tests. Its
// images are the ones the bundle carries in Contents/Resources.
IGraphics* CreatePlatformGraphics(IPlugBase* plug, int width, int height, int frameRate) {
  return new IGraphicsHeadless(plug, width, height, frameRate, BundleResourcesFolder(ThisModulePath()));
}
