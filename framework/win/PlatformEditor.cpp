#include "framework/IPlatform.h"
#include "framework/win/IGraphicsWin.h"

IGraphics* CreatePlatformGraphics(IPlugBase* plug, int width, int height, int frameRate) {
  IGraphicsWin* graphics = new IGraphicsWin(plug, width, height, frameRate);
  // The module's own resources hold the images and its instance owns the window class.
  graphics->SetModule(static_cast<HINSTANCE>(PluginModuleHandle()));
  return graphics;
}
