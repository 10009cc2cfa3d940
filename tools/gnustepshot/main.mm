// gnustep-editor-shot BUNDLE OUT.png: opens the product's editor through the macOS back end in a GNUstep window,
// lets its timer paint it, and writes what the window shows. BUNDLE is a GNUstep-readable bundle folder holding
// the editor images (the build lays one out beside the macOS bundle). Needs an X display.
#import <AppKit/AppKit.h>

#include <cstdio>
#include <memory>

#include "framework/IEditorLink.h"
#include "plugin/VorlixBrindlemoss.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: gnustep-editor-shot BUNDLE OUT.png\n");
    return 2;
  }
  NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
  [NSApplication sharedApplication];
  // The editor finds its images by the bundle's identifier, so the bundle is known before the plug-in exists.
  if ([NSBundle bundleWithPath:[NSString stringWithUTF8String:argv[1]]] == nil) {
    std::fprintf(stderr, "no bundle at %s\n", argv[1]);
    return 1;
  }
  auto plug = std::make_unique<VorlixBrindlemoss>();
  IEditorLink* editor = plug->GetEditor();
  if (editor == nullptr) {
    std::fprintf(stderr, "the plug-in has no editor on this platform\n");
    return 1;
  }
  const NSRect frame = NSMakeRect(100, 100, editor->EditorWidth(), editor->EditorHeight());
  NSWindow* window = [[NSWindow alloc] initWithContentRect:frame
                                                 styleMask:NSTitledWindowMask
                                                   backing:NSBackingStoreBuffered
                                                     defer:NO];
  [window setTitle:@"VorlixBrindlemoss"];
  NSView* view = static_cast<NSView*>(editor->OpenEditorView([window contentView]));
  [window orderFront:nil];
  [[NSRunLoop currentRunLoop] runUntilDate:[NSDate dateWithTimeIntervalSinceNow:1.0]];
  [view lockFocus];
  NSBitmapImageRep* shot = [[NSBitmapImageRep alloc] initWithFocusedViewRect:[view bounds]];
  [view unlockFocus];
  NSData* png = [shot representationUsingType:NSPNGFileType properties:[NSDictionary dictionary]];
  const bool written = png != nil && [png writeToFile:[NSString stringWithUTF8String:argv[2]] atomically:YES];
  [shot release];
  editor->CloseEditorView();
  [window close];
  plug.reset();
  [pool drain];
  if (!written) std::fprintf(stderr, "could not write %s\n", argv[2]);
  return written ? 0 : 1;
}
