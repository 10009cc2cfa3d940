// The macOS answers to the editor's requests outside the drawn controls: menus, text entry, alerts, panels,
// colours, web addresses, the clipboard and folders. Main thread only; menus, alerts and panels are modal.
#include "framework/mac/IGraphicsMac.h"

#include "framework/graphics/IWebAddress.h"
#include "framework/mac/IGraphicsCocoa.h"
#include "framework/mac/rules/CocoaDialogRules.h"
#include "platform/cocoa/CocoaCompat.h"

namespace {

void AssignUtf8(std::string* out, NSString* text) {
  const char* utf8 = text != nil ? [text UTF8String] : nullptr;
  if (utf8 != nullptr) *out = utf8;
}

NSString* FirstSearchPath(NSSearchPathDirectory directory, NSSearchPathDomainMask domain) {
  NSArray* paths = NSSearchPathForDirectoriesInDomains(directory, domain, YES);
  return [paths count] > 0 ? [paths objectAtIndex:0] : nil;
}

}  // namespace

IPopupMenu* IGraphicsMac::ShowPopupMenu(IPopupMenu* menu, const IRECT* area) {
  DropMouseCapture();
  if (mCocoaView == nullptr) return nullptr;
  return [mCocoaView createIPopupMenu:(menu):(ToNSRect(this, area))];
}

void IGraphicsMac::BeginTextEntry(IControl* control, const IText* text, const IRECT* area, const char* initialText,
                                  IParam* param) {
  if (mCocoaView == nullptr) return;
  [mCocoaView createTextEntry:(control):(param):(text):(initialText):(ToNSRect(this, area))];
}

void IGraphicsMac::AbortTextEntry() {
  if (mCocoaView != nullptr) [mCocoaView endUserInput];
}

int IGraphicsMac::ShowAlertBox(const char* text, const char* caption, int type) {
  const CocoaAlertButtons buttons = AlertButtonsOfType(type);
  // A null text or caption shows as an empty line rather than reaching the string conversion.
  const unsigned long response = CompatDisplayAlert(caption != nullptr ? caption : "", text != nullptr ? text : "",
                                                    buttons.mDefault, buttons.mAlternate, buttons.mOther);
  return AlertAnswerOf(type, response);
}

bool IGraphicsMac::AskForColour(IColor* colour, const char* prompt) {
  const std::uint16_t in[3] = {static_cast<std::uint16_t>(colour->mRed << 8),
                               static_cast<std::uint16_t>(colour->mGreen << 8),
                               static_cast<std::uint16_t>(colour->mBlue << 8)};
  std::uint16_t out[3] = {0, 0, 0};
  // The picker's own answer: a cancelled picker is not a chosen colour.
  if (!CompatPickColour(prompt, in, out)) return false;
  colour->mRed = out[0] >> 8;
  colour->mGreen = out[1] >> 8;
  colour->mBlue = out[2] >> 8;
  return true;
}

bool IGraphicsMac::LaunchURL(const char* url, const char* title, const char*, const char* failureText) {
  if (IsOpenableWebAddress(url)) return CompatOpenWebAddress(url);
  // A refused address gets the failure box the Windows editor shows for an address it could not open.
  if (failureText != nullptr) ShowAlertBox(failureText, title, kAlertOk);
  return false;
}

bool IGraphicsMac::ReadClipboardText(std::string* text) {
  NSString* s = [[NSPasteboard generalPasteboard] stringForType:NSStringPboardType];
  *text = "";
  if (s == nil) return false;
  AssignUtf8(text, s);
  return true;
}

void IGraphicsMac::AskForFile(std::string* file, int action, std::string* folder, const char* extensions) {
  if (!HasOpenView()) {
    *file = "";
    return;
  }
  NSString* defaultName = MakeNSString(file->c_str());
  if (folder->empty()) *folder = "~/Desktop";
  // The folder string keeps the tilde; the panel is given the real path, since GNUstep's panels do not expand
  // one and would start at the root instead.
  NSString* startFolder = [MakeNSString(folder->c_str()) stringByExpandingTildeInPath];
  *file = "";
  NSArray* types = [MakeNSString(extensions) componentsSeparatedByString:@" "];
  NSSavePanel* panel = nil;
  NSInteger answer = 0;
  if (action == 1) {
    panel = [NSSavePanel savePanel];
    [panel setAllowedFileTypes:types];
    [panel setAllowsOtherFileTypes:NO];
    answer = [panel runModalForDirectory:startFolder file:defaultName];
  } else {
    NSOpenPanel* open = [NSOpenPanel openPanel];
    [open setCanChooseFiles:YES];
    [open setCanChooseDirectories:NO];
    [open setResolvesAliases:YES];
    panel = open;
    answer = [open runModalForDirectory:startFolder file:defaultName types:types];
  }
  if (answer != NSOKButton) return;
  NSString* chosen = [panel filename];
  AssignUtf8(file, chosen);
  AssignUtf8(folder, [[chosen stringByDeletingLastPathComponent] stringByAppendingString:@"/"]);
}

void IGraphicsMac::GetProgramPath(std::string* path) {
  NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
  NSBundle* bundle = [NSBundle bundleWithIdentifier:MakeNSString(mBundleIdentifier.c_str())];
  if (bundle != nil) AssignUtf8(path, [bundle executablePath]);
  [pool drain];
}

void IGraphicsMac::GetModuleFolder(std::string* path) {
  NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
  NSBundle* bundle = [NSBundle bundleWithIdentifier:MakeNSString(mBundleIdentifier.c_str())];
  NSString* bundlePath = bundle != nil ? [bundle bundlePath] : nil;
  if (bundlePath != nil)
    AssignUtf8(path, [[bundlePath stringByDeletingLastPathComponent] stringByAppendingString:@"/"]);
  [pool drain];
}

void IGraphicsMac::GetDesktopFolder(std::string* path) {
  AssignUtf8(path, FirstSearchPath(NSDesktopDirectory, NSUserDomainMask));
}

void IGraphicsMac::GetAppDataFolder(std::string* path, bool allUsers) {
  AssignUtf8(path, FirstSearchPath(NSApplicationSupportDirectory, allUsers ? NSSystemDomainMask : NSUserDomainMask));
}

void IGraphicsMac::GetUserDataFolder(std::string* path) {
  AssignUtf8(path, [NSHomeDirectory() stringByAppendingString:@"/Music"]);
}
