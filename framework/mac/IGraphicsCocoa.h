#pragma once
// The Cocoa view that shows the editor in the host's window: redraw timer, pointer, wheel and keys, tooltips,
// and the pop-up menus and text field laid over it. Main thread only.

#import <AppKit/AppKit.h>

#include "framework/graphics/IRECT.h"

class IControl;
class IGraphicsMac;
class IParam;
class IPopupMenu;
struct IText;

// The view rectangle of an editor rectangle, one pixel larger to the right and below.
NSRect ToNSRect(IGraphicsMac* graphics, const IRECT* area);
// An NSString of UTF-8 text; null text gives the empty string.
NSString* MakeNSString(const char* text);
// A repeating timer on the current run loop that also fires while a menu tracks or a modal panel runs. The run
// loop holds it until it is invalidated.
NSTimer* ScheduleRepeatingTimer(NSTimeInterval interval, id target, SEL selector);

@interface IGraphicsCocoa_vVorlixBrindlemoss_vst3 : NSView <NSTextFieldDelegate> {
 @public
  NSTimer* mTimer;
  NSTextField* mTextFieldView;
  IControl* mEdControl;
  IParam* mEdParam;
  int mPrevX, mPrevY;
  IGraphicsMac* mGraphics;
}
- (id)initWithIGraphics:(IGraphicsMac*)graphics;
- (void)killTimer;
- (void)onTimer:(NSTimer*)timer;
- (void)getMouseXY:(NSEvent*)event x:(int*)x y:(int*)y;
- (void)registerToolTip:(IRECT*)area;
- (IPopupMenu*)createIPopupMenu:(IPopupMenu*)menu:(NSRect)rect;
- (void)createTextEntry:(IControl*)control:(IParam*)param:(const IText*)text:(const char*)initialText:(NSRect)rect;
- (void)endUserInput;
@end
