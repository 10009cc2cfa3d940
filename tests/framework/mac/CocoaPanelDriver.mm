#include "tests/framework/mac/CocoaPanelDriver.h"

#include "framework/mac/IGraphicsCocoa.h"

namespace {

constexpr NSTimeInterval kTickSeconds = 0.05;
constexpr NSTimeInterval kWatchdogSeconds = 5.0;

}  // namespace

@implementation CocoaPanelDriver

- (id)initChoosing:(NSString*)name {
  self = [super init];
  if (self == nil) return nil;
  mChoice = [name copy];
  mStarted = [[NSDate alloc] init];
  // Ticks in the panel's modal loop, as the editor view's own timer does.
  mTimer = [ScheduleRepeatingTimer(kTickSeconds, self, @selector(tick:)) retain];
  return self;
}

- (void)dealloc {
  [self stop];
  [mChoice release];
  [mStarted release];
  [mShownFolder release];
  [mShownClass release];
  [super dealloc];
}

- (void)stop {
  [mTimer invalidate];
  [mTimer release];
  mTimer = nil;
}

- (NSString*)shownFolder {
  return mShownFolder;
}

- (NSString*)shownClass {
  return mShownClass;
}

- (BOOL)timedOut {
  return mTimedOut;
}

- (void)tick:(NSTimer*)timer {
  (void)timer;
  NSWindow* modal = [NSApp modalWindow];
  if (![modal isKindOfClass:[NSSavePanel class]]) return;
  NSSavePanel* panel = static_cast<NSSavePanel*>(modal);
  if (!mAnswered) {
    mAnswered = YES;
    mShownFolder = [[panel directory] copy];
    mShownClass = [NSStringFromClass([panel class]) copy];
    if (mChoice != nil) {
      // An open panel takes the file selected in its browser, which the default name has selected.
      if (![panel isKindOfClass:[NSOpenPanel class]]) [panel setNameFieldStringValue:mChoice];
      [panel ok:nil];
    } else {
      [panel cancel:nil];
    }
    return;
  }
  if (-[mStarted timeIntervalSinceNow] > kWatchdogSeconds && !mTimedOut) {
    mTimedOut = YES;
    [panel cancel:nil];
  }
}

@end
