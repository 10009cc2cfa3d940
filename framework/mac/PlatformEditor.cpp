#include "framework/IPlatform.h"
#include "framework/mac/IGraphicsMac.h"

// The bundle's identifier, as its Info.plist gives it: the editor finds its images and folders by it.
static const char kBundleIdentifier[] = "com.Vorlix.vst3.VorlixBrindlemoss";

IGraphics* CreatePlatformGraphics(IPlugBase* plug, int width, int height, int frameRate) {
  IGraphicsMac* graphics = new IGraphicsMac(plug, width, height, frameRate);
  graphics->SetBundleIdentifier(kBundleIdentifier);
  return graphics;
}
