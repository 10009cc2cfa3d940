#pragma once
// The small Cocoa classes behind the editor's pop-up menus and text field. Main thread only.

#import <AppKit/AppKit.h>

class IPopupMenu;

// A native menu built from a framework menu; each sub-menu is one of its own.
@interface IGraphicsNSMenu_vVorlixBrindlemoss_vst3 : NSMenu {
  IPopupMenu* mIPopupMenu;
}
- (id)initWithIPopupMenuAndReciever:(IPopupMenu*)menu:(NSView*)receiver;
- (IPopupMenu*)AssociatedIPopupMenu;
@end

// Receives the chosen item of a menu shown for it; never put in a window.
@interface IGraphicsMenuRcvr_vVorlixBrindlemoss_vst3 : NSView {
  NSMenuItem* nsMenuItem;  // not retained: the menu outlives the choice
}
- (void)OnMenuSelection:(id)sender;
- (NSMenuItem*)MenuItem;
@end

// Refuses edits of the text field that leave its allowed characters, length or value.
@interface CocoaFormatter_vVorlixBrindlemoss_vst3 : NSFormatter {
  NSCharacterSet* filterCharacterSet;
  int maxLength;
  int maxValue;
}
- (void)setAcceptableCharacterSet:(NSCharacterSet*)set;
- (void)setMaximumLength:(int)length;
- (void)setMaximumValue:(int)value;
@end

// The borderless child window over a host window; it must be able to take the keyboard.
@interface CustomCocoaWindow_vVorlixBrindlemoss_vst3 : NSWindow
@end
