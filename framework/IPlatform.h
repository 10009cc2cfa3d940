// What each platform folder (framework/linux, framework/win, framework/mac) defines once, so that shared code
// and the format adapters never ask which platform they are built for. The build links exactly one of them.
#pragma once

#include <vector>

class IEditorLink;
class IGraphics;
class IPlugBase;

// The library's module handle (the HINSTANCE on Windows, the bundle reference on macOS, the dlopen handle on
// Linux), written by the format's module hooks when the host enters the module. The Windows editor takes its
// window class, images and folder from it. Written on the host's loading thread before any instance exists.
extern void* sModuleHandle;

// sModuleHandle, or, where the platform can find the handle without the host's help, that handle when a host
// skipped the entry call that records it. Any thread.
void* PluginModuleHandle();

// The platform's editor object for plug: width × height pixels, redrawn frameRate times a second (0: the
// framework's default). The caller hands it to IPlugBase::BindGraphics, which owns it from then on. Null when
// this platform has no editor back end. Called by the plug-in's constructor, on the thread that creates it.
IGraphics* CreatePlatformGraphics(IPlugBase* plug, int width, int height, int frameRate);

// Fills the filter kit's processor-feature record from what the processor reports, or leaves it all false where
// the platform does not look. Runs once when the module is loaded, before any instance exists.
void FillProcessorFeatureFlags();

// One native window type the VST 3 editor view accepts, in the host's spelling ("HWND", "NSView"), and how the
// editor opens in a host window of that type.
struct IPlatformViewType {
  const char* mName;
  // Opens editor inside parent; true when the editor is open. Host's user-interface thread.
  bool (*mAttach)(IEditorLink* editor, void* parent);
};

// The window types this platform's editor view accepts. Empty where the platform offers no editor view: hosts
// then show their own generic editor.
const std::vector<IPlatformViewType>& PlatformViewTypes();
