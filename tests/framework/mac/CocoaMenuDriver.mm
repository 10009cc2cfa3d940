#include "tests/framework/mac/CocoaMenuDriver.h"

#include <cstdio>
#include <cstdlib>

#include "framework/mac/IGraphicsCocoa.h"

namespace {

constexpr NSTimeInterval kTickSeconds = 0.05;
constexpr NSTimeInterval kWatchdogSeconds = 5.0;

}  // namespace

@implementation CocoaMenuDriver

- (id)initChoosing:(NSInteger)index inSubmenuOf:(NSInteger)parent {
  self = [super init];
  if (self == nil) return nil;
  mParentIndex = parent;
  mChoice = index;
  mStarted = [[NSDate alloc] init];
  [[NSNotificationCenter defaultCenter] addObserver:self
                                           selector:@selector(menuBeganTracking:)
                                               name:NSMenuDidBeginTrackingNotification
                                             object:nil];
  // Ticks while the menu tracks, as the editor view's own timer does.
  mTimer = [ScheduleRepeatingTimer(kTickSeconds, self, @selector(tick:)) retain];
  return self;
}

- (void)dealloc {
  [self stop];
  [mShown release];
  [mStarted release];
  [super dealloc];
}

- (void)stop {
  [[NSNotificationCenter defaultCenter] removeObserver:self];
  [mTimer invalidate];
  [mTimer release];
  mTimer = nil;
}

- (NSMenu*)shownMenu {
  return mShown;
}

- (BOOL)timedOut {
  return mTimedOut;
}

- (void)menuBeganTracking:(NSNotification*)notification {
  // Only the first menu: a sub-menu that opens later reports its own tracking.
  if (mShown != nil) return;
  mShown = [[notification object] retain];
}

// Ends the menu's tracking without choosing anything further.
- (void)closeShownMenu {
#ifdef VB_COCOA_COMPAT
  // GNUstep has no cancelTracking. Its tracking ends at a button release and performs the item highlighted
  // under the real pointer, wherever that is on the screen: so each open menu level loses its highlight and
  // moves out from under the pointer first, and the release goes ahead of any pointer motion already queued.
  NSInteger windowNumber = 0;
  for (NSMenu* level = mShown; level != nil; level = [level attachedMenu]) {
    NSMenuView* representation = static_cast<NSMenuView*>([level menuRepresentation]);
    [representation setHighlightedItemIndex:-1];
    [[representation window] setFrameOrigin:NSMakePoint(-10000, -10000)];
    if (level == mShown) windowNumber = [[representation window] windowNumber];
  }
  NSEvent* release = [NSEvent mouseEventWithType:NSLeftMouseUp
                                        location:NSZeroPoint
                                   modifierFlags:0
                                       timestamp:0
                                    windowNumber:windowNumber
                                         context:nil
                                     eventNumber:0
                                      clickCount:1
                                        pressure:0
                                    buttonNumber:0
                                          deltaX:0
                                          deltaY:0
                                          deltaZ:0];
  [NSApp postEvent:release atStart:YES];
#else
  [mShown cancelTracking];
#endif
}

- (void)tick:(NSTimer*)timer {
  (void)timer;
  if (mShown != nil && !mAnswered) {
    mAnswered = YES;
    if (mChoice >= 0) {
      NSMenu* holder = mParentIndex >= 0 ? [[mShown itemAtIndex:mParentIndex] submenu] : mShown;
      [holder performActionForItemAtIndex:mChoice];
    }
    [self closeShownMenu];
    return;
  }
  const NSTimeInterval waited = -[mStarted timeIntervalSinceNow];
  if (waited > 2 * kWatchdogSeconds) {
    // The menu's modal loop ignored every way out; no test can go on from inside it.
    std::fprintf(stderr, "CocoaMenuDriver: the pop-up menu would not close; stopping the tests\n");
    std::_Exit(EXIT_FAILURE);
  }
  if (waited > kWatchdogSeconds && !mTimedOut) {
    mTimedOut = YES;
    [self closeShownMenu];
  }
}

@end
