#include "framework/mac/IGraphicsMac.h"

#include <mutex>

#include "framework/ITrace.h"
#include "framework/graphics/IControl.h"
#include "framework/mac/CocoaMenu.h"
#include "framework/mac/IGraphicsCocoa.h"
#include "framework/mac/rules/BundleImageName.h"
#include "framework/mac/rules/MacOSVersion.h"
#include "framework/mac/rules/PixelDoubling.h"
#include "platform/cocoa/CocoaCompat.h"
#include "platform/raster/RasterPng.h"
#include "platform/raster/RasterSysBitmap.h"

namespace {

int ReadOSVersion() {
  NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
  NSDictionary* info = [NSDictionary dictionaryWithContentsOfFile:@"/System/Library/CoreServices/SystemVersion.plist"];
  id version = info != nil ? [info objectForKey:@"ProductVersion"] : nil;
  // A missing or unreadable file gives nil, which reads as version 0.
  const char* text = [version isKindOfClass:[NSString class]] ? [static_cast<NSString*>(version) UTF8String] : nullptr;
  const int value = ParseProductVersion(text);
  [pool drain];
  return value;
}

}  // namespace

IGraphicsMac::IGraphicsMac(IPlugBase* plug, int width, int height, int frameRate)
    : IGraphics(plug, width, height, frameRate) {
  mBundleIdentifier.reserve(128);
  CompatApplicationLoad();
}

IGraphicsMac::~IGraphicsMac() {
  CloseEditorView();
  if (mDisplayColourSpace != nullptr) CompatReleaseColourSpace(mDisplayColourSpace);
}

int IGraphicsMac::CachedOSVersion() {
  static std::once_flag once;
  static int version = 0;
  std::call_once(once, [] { version = ReadOSVersion(); });
  return version;
}

int IGraphicsMac::GetUserOSVersion() {
  const int version = CachedOSVersion();
  DebugLog("GetUserOSVersion", __LINE__, "%x", version);
  return version;
}

void* IGraphicsMac::OpenEditorView(void* parent) {
  CloseEditorView();
  // Our own reference, given back by CloseEditorView: the superview holds one of its own.
  IGraphicsCocoa_vVorlixBrindlemoss_vst3* view =
      [[IGraphicsCocoa_vVorlixBrindlemoss_vst3 alloc] initWithIGraphics:this];
  mCocoaView = view;
  if (parent != nullptr) [static_cast<NSView*>(parent) addSubview:view];
  RefreshToolTipRects();
  return view;
}

void IGraphicsMac::CloseEditorView() {
  IGraphicsCocoa_vVorlixBrindlemoss_vst3* view = mCocoaView;
  if (view == nil) return;
  [view removeAllToolTips];
  [view killTimer];
  mCocoaView = nullptr;
  if (view->mGraphics != nullptr) {
    view->mGraphics = nullptr;
    [view removeFromSuperview];
  }
  [view release];
}

void IGraphicsMac::ChangeEditorSize(int width, int height) {
  if (width == mEditorWidth && height == mEditorHeight) return;
  IGraphics::ChangeEditorSize(width, height);
  if (mCocoaView != nullptr) [mCocoaView setFrameSize:NSMakeSize(width, height)];
}

bool IGraphicsMac::PresentToScreen(const IRECT*) {
  if (mCocoaView == nullptr || !CompatHasDrawingContext()) return false;
  if (mDisplayColourSpace == nullptr) {
    if (CachedOSVersion() >= kFirstDisplayColourSpaceVersion) mDisplayColourSpace = CompatCopyDisplayColourSpace();
    if (mDisplayColourSpace == nullptr) mDisplayColourSpace = CompatCreateDeviceRgbColourSpace();
  }
  RasterSysBitmap* surface = Surface();
  if (surface == nullptr) return false;
  const std::uint32_t* pixels = surface->Pixels();
  int span = surface->RowSpan();
  int height = surface->Height();
  int width = surface->Width();
  if (IsHighDensity(CompatDevicePixelsPerPoint())) {
    const int span2 = DoubledRowSpan(width);
    const std::size_t bytes = DoubledBufferBytes(height, span2);
    if (mDoubledPixels.size() < bytes) mDoubledPixels.resize((bytes + 4095) / 4096 * 4096);
    std::uint32_t* doubled = DoubledImageStart(mDoubledPixels.data());
    DoublePixels(pixels, width, height, span, doubled, span2);
    pixels = doubled;
    width *= 2;
    height *= 2;
    span = span2;
  }
  CompatDrawSurface(pixels, width, height, span, mDisplayColourSpace, mEditorWidth, mEditorHeight);
  return true;
}

bool IGraphicsMac::ComputeTextBounds(IText* text, const char* str, IRECT* area) {
  NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
  const bool measured = RenderText(text, str, area, true);
  [pool drain];
  return measured;
}

RasterBitmap* IGraphicsMac::LoadPlatformBitmap(int, const char* fileName) {
  return LoadBundleImage(mBundleIdentifier.c_str(), fileName);
}

RasterBitmap* IGraphicsMac::LoadBundleImage(const char* bundleIdentifier, const char* fileName) {
  if (!HasPngExtension(fileName)) return nullptr;
  NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
  NSBundle* bundle = [NSBundle bundleWithIdentifier:MakeNSString(bundleIdentifier)];
  const std::string base = BundleImageBaseName(fileName);
  NSString* path = nil;
  if (bundle != nil && !base.empty()) path = [bundle pathForResource:MakeNSString(base.c_str()) ofType:@"png"];
  const char* file = path != nil ? [path fileSystemRepresentation] : nullptr;
  RasterBitmap* image = nullptr;
  if (file != nullptr && *file != 0) image = RasterLoadPngFile(file).release();
  [pool drain];
  return image;
}

void IGraphicsMac::EmbedInHostWindow(void* hostWindow) {
  NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
  NSWindow* host = static_cast<NSWindow*>(CompatWrapHostWindow(hostWindow));
  [host setCanHide:YES];
  [host setReleasedWhenClosed:YES];
  const NSRect frame = host != nil ? [host frame] : NSZeroRect;
  const int dx = frame.size.width > mEditorWidth ? static_cast<int>(floor((frame.size.width - mEditorWidth) * 0.5)) : 0;
  CustomCocoaWindow_vVorlixBrindlemoss_vst3* child = [[CustomCocoaWindow_vVorlixBrindlemoss_vst3 alloc]
      initWithContentRect:NSMakeRect(frame.origin.x + dx, frame.origin.y, mEditorWidth, mEditorHeight)
                styleMask:NSBorderlessWindowMask
                  backing:NSBackingStoreBuffered
                    defer:NO];
  [child setOpaque:YES];
  [child setCanHide:YES];
  [child setHasShadow:NO];
  [child setReleasedWhenClosed:YES];
  OpenEditorView([child contentView]);
  [host addChildWindow:child ordered:NSWindowAbove];
  [host orderFront:nil];
  [host display];
  [child performSelector:@selector(orderFront:) withObject:nil afterDelay:0.05];
  mCarbonHostWindow = host;
  [pool drain];
}

void IGraphicsMac::DetachFromHostWindow() {
  NSWindow* host = mCarbonHostWindow;
  // A second detach, or one without an embedding, finds nothing to close.
  if (host == nil) return;
  mCarbonHostWindow = nullptr;
  NSArray* children = [host childWindows];
  NSWindow* child = [children count] > 0 ? [children objectAtIndex:0] : nil;
  CloseEditorView();
  [child orderOut:nil];
  [host orderOut:nil];
  [child close];
  if (child != nil) [host removeChildWindow:child];
  [host close];
}

void IGraphicsMac::ConcealCursor() {
  if (mCursorConcealed) return;
  if (CompatHideCursor()) mCursorConcealed = true;
  const NSPoint location = [NSEvent mouseLocation];
  mSavedCursorX = static_cast<int>(location.x);
  mSavedCursorY = static_cast<int>(CompatMainDisplayPixelsHigh() - location.y);
}

void IGraphicsMac::RevealCursor() {
  if (!mCursorConcealed) return;
  CompatMoveCursor(mSavedCursorX, mSavedCursorY);
  if (CompatShowCursor()) mCursorConcealed = false;
}

void IGraphicsMac::RefreshToolTipRects() {
  if (mCocoaView == nullptr || !mToolTipsOn) return;
  NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
  [mCocoaView removeAllToolTips];
  for (const auto& control : mControlList) {
    IRECT area = control->mHitArea;
    if (control->mHintText != nullptr && !control->mIsHidden && area != IRECT()) [mCocoaView registerToolTip:&area];
  }
  [pool drain];
}
