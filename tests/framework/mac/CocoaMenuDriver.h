#pragma once
// Stands for the user in front of a pop-up menu: a timer that runs while the menu tracks answers the next
// menu the application shows, choosing an item or none, and closes it. A watchdog closes a menu that is still
// up after a few seconds, so a test that goes wrong fails quickly instead of waiting in the menu's modal loop.
// Main thread only.

#import <AppKit/AppKit.h>

@interface CocoaMenuDriver : NSObject {
  NSInteger mParentIndex;  // the item whose sub-menu holds the choice; -1: the menu itself
  NSInteger mChoice;       // the item to choose; -1: dismiss the menu
  NSTimer* mTimer;
  NSDate* mStarted;
  NSMenu* mShown;  // the menu that was tracked, kept for inspection
  BOOL mAnswered;
  BOOL mTimedOut;
}
// Chooses item index of the menu, or of the sub-menu of item parent when parent is not -1; index -1 closes
// the menu without a choice. Starts watching at once; stop before the driver is released.
- (id)initChoosing:(NSInteger)index inSubmenuOf:(NSInteger)parent;
- (void)stop;
// The menu the application tracked, nil when none was shown.
- (NSMenu*)shownMenu;
// True when the watchdog had to close the menu.
- (BOOL)timedOut;
@end
