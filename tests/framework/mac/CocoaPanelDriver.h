#pragma once
// Stands for the user in front of an open or save panel: a timer that runs in the panel's modal loop notes the
// folder the next panel shows and either types a file name and confirms it or cancels. A watchdog cancels a panel
// still up after a few seconds, so a test that goes wrong fails quickly instead of waiting in the modal loop.
// Main thread only.

#import <AppKit/AppKit.h>

@interface CocoaPanelDriver : NSObject {
  NSString* mChoice;  // the file name to confirm; nil: cancel
  NSTimer* mTimer;
  NSDate* mStarted;
  NSString* mShownFolder;
  NSString* mShownClass;
  BOOL mAnswered;
  BOOL mTimedOut;
}
// Confirms the file name in the panel's folder, or cancels when name is nil. Starts watching at once; stop
// before the driver is released.
- (id)initChoosing:(NSString*)name;
- (void)stop;
// The folder the panel showed when it came up and the panel's class name; nil when no panel was shown.
- (NSString*)shownFolder;
- (NSString*)shownClass;
// True when the watchdog had to cancel the panel.
- (BOOL)timedOut;
@end
