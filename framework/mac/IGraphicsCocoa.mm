#include "framework/mac/IGraphicsCocoa.h"

#include <string>

#include "framework/IParam.h"
#include "framework/graphics/IControl.h"
#include "framework/graphics/IText.h"
#include "framework/mac/CocoaMenu.h"
#include "framework/mac/IGraphicsMac.h"
#include "framework/mac/rules/CocoaGeometry.h"
#include "framework/mac/rules/CocoaInputMap.h"
#include "framework/mac/rules/CocoaMenuTitles.h"
#include "framework/mac/rules/CocoaTextEntryRules.h"

NSRect ToNSRect(IGraphicsMac* graphics, const IRECT* area) {
  const CocoaViewRect r = ViewRectOfIRect(*area, graphics->EditorHeightPoints());
  return NSMakeRect(r.mX, r.mY, r.mWidth, r.mHeight);
}

NSString* MakeNSString(const char* text) {
  NSString* s = [NSString stringWithUTF8String:text != nullptr ? text : ""];
  return s != nil ? s : @"";
}

NSTimer* ScheduleRepeatingTimer(NSTimeInterval interval, id target, SEL selector) {
  NSTimer* timer = [NSTimer timerWithTimeInterval:interval target:target selector:selector userInfo:nil repeats:YES];
  // Named modes rather than the common ones, which GNUstep's run loop does not expand; on macOS these are the
  // modes the common set holds, so menus and modal panels keep the timer running on both.
  NSRunLoop* loop = [NSRunLoop currentRunLoop];
  [loop addTimer:timer forMode:NSDefaultRunLoopMode];
  [loop addTimer:timer forMode:NSEventTrackingRunLoopMode];
  [loop addTimer:timer forMode:NSModalPanelRunLoopMode];
  return timer;
}

namespace {

enum class CocoaPointerAction { kPress, kRelease, kDrag, kHover };

NSColor* CalibratedColour(const IColor& c) {
  return [NSColor colorWithCalibratedRed:c.mRed / 255.0
                                   green:c.mGreen / 255.0
                                    blue:c.mBlue / 255.0
                                   alpha:c.mAlpha / 255.0];
}

}  // namespace

@implementation IGraphicsCocoa_vVorlixBrindlemoss_vst3

- (id)init {
  self = [super init];
  mGraphics = nullptr;
  mTimer = nil;
  mPrevX = mPrevY = 0;
  return self;
}

- (id)initWithIGraphics:(IGraphicsMac*)graphics {
  mGraphics = graphics;
  const NSRect frame =
      NSMakeRect(0, 0, static_cast<float>(graphics->EditorWidth()), static_cast<float>(graphics->EditorHeight()));
  self = [super initWithFrame:frame];
  if (self == nil) return nil;
  mGraphics = graphics;
  mTimer = ScheduleRepeatingTimer(TimerIntervalOfFrameRate(graphics->FrameRate()), self, @selector(onTimer:));
  return self;
}

- (BOOL)isOpaque {
  return mGraphics != nullptr ? YES : NO;
}

- (BOOL)acceptsFirstResponder {
  return YES;
}

- (BOOL)acceptsFirstMouse:(NSEvent*)event {
  (void)event;
  return YES;
}

- (void)viewDidMoveToWindow {
  NSWindow* window = [self window];
  if (window != nil) {
    [window makeFirstResponder:self];
    [window setAcceptsMouseMovedEvents:YES];
  }
}

- (void)killTimer {
  [mTimer invalidate];
  mTimer = nil;
}

- (void)removeFromSuperview {
  // GNUstep's addSubview: sends this to a view that has no superview yet: that is no removal.
  if ([self superview] == nil) return;
  // Closing the editor gives back its reference; the view must live until this method is done.
  [[self retain] autorelease];
  if (mTextFieldView != nil) [self endUserInput];
  if (mGraphics != nullptr) {
    IGraphicsMac* graphics = mGraphics;
    mGraphics = nullptr;
    graphics->CloseEditorView();
  }
  [super removeFromSuperview];
}

- (void)onTimer:(NSTimer*)timer {
  if (timer != mTimer || mGraphics == nullptr) return;
  IRECT dirty;
  if (mGraphics->CollectDirtyArea(&dirty)) [self setNeedsDisplayInRect:ToNSRect(mGraphics, &dirty)];
}

- (void)drawRect:(NSRect)rect {
  if (mGraphics == nullptr) return;
  const IRECT area =
      IRectOfViewRect(rect.origin.x, rect.origin.y, rect.size.width, rect.size.height, mGraphics->EditorHeightPoints());
  mGraphics->PaintRegion(&area);
}

- (void)getMouseXY:(NSEvent*)event x:(int*)x y:(int*)y {
  if (mGraphics == nullptr) return;
  const NSPoint p = [self convertPoint:[event locationInWindow] fromView:nil];
  EditorPointOfViewPoint(p.x, p.y, mGraphics->EditorHeightPoints(), x, y);
  mPrevX = *x;
  mPrevY = *y;
}

// The editor position and pointer state of a pointer event; false while the view has no editor.
- (BOOL)pointerOf:(NSEvent*)event rightButton:(bool)right x:(int*)x y:(int*)y state:(IPointerState*)state {
  if (mGraphics == nullptr) return NO;
  [self getMouseXY:event x:x y:y];
  *state = PointerStateOfModifiers(static_cast<unsigned long>([event modifierFlags]), right);
  return YES;
}

// One pointer event to the editor. Drags wait while a text field is open; the release still goes through.
- (void)dispatchPointer:(NSEvent*)event rightButton:(bool)right action:(CocoaPointerAction)action {
  int x = 0, y = 0;
  IPointerState state;
  if (![self pointerOf:event rightButton:right x:&x y:&y state:&state]) return;
  switch (action) {
    case CocoaPointerAction::kPress:
      // A right double click is two presses.
      if (!right && [event clickCount] >= 2) {
        mGraphics->DispatchDoubleClick(x, y, &state);
      } else {
        mGraphics->DispatchMouseDown(x, y, &state);
      }
      break;
    case CocoaPointerAction::kRelease:
      mGraphics->DispatchMouseUp(x, y, &state);
      break;
    case CocoaPointerAction::kDrag:
      if (mTextFieldView == nil) mGraphics->DispatchMouseDrag(x, y, &state);
      break;
    case CocoaPointerAction::kHover:
      mGraphics->DispatchMouseHover(x, y, &state);
      break;
  }
}

- (void)mouseDown:(NSEvent*)event {
  [self dispatchPointer:event rightButton:false action:CocoaPointerAction::kPress];
}

- (void)mouseUp:(NSEvent*)event {
  [self dispatchPointer:event rightButton:false action:CocoaPointerAction::kRelease];
}

- (void)mouseDragged:(NSEvent*)event {
  [self dispatchPointer:event rightButton:false action:CocoaPointerAction::kDrag];
}

- (void)rightMouseDown:(NSEvent*)event {
  [self dispatchPointer:event rightButton:true action:CocoaPointerAction::kPress];
}

- (void)rightMouseUp:(NSEvent*)event {
  [self dispatchPointer:event rightButton:true action:CocoaPointerAction::kRelease];
}

- (void)rightMouseDragged:(NSEvent*)event {
  [self dispatchPointer:event rightButton:true action:CocoaPointerAction::kDrag];
}

- (void)mouseMoved:(NSEvent*)event {
  [self dispatchPointer:event rightButton:false action:CocoaPointerAction::kHover];
}

- (void)scrollWheel:(NSEvent*)event {
  int x = 0, y = 0;
  IPointerState state;
  if (![self pointerOf:event rightButton:false x:&x y:&y state:&state]) return;
  if (mTextFieldView != nil) [self endUserInput];
  mGraphics->DispatchWheel(x, y, &state, WheelStepsOfDelta([event deltaY]));
}

- (void)keyDown:(NSEvent*)event {
  NSString* characters = [event charactersIgnoringModifiers];
  const NSUInteger length = [characters length];
  const char16_t unit = length == 1 ? static_cast<char16_t>([characters characterAtIndex:0]) : 0;
  const CocoaKeyVerdict verdict = KeyVerdictOf([event keyCode], &unit, length);
  if (verdict.mAction == CocoaKeyVerdict::kDrop) return;
  // After close the view has no editor: the key goes to the host like any key the editor does not take.
  if (verdict.mAction == CocoaKeyVerdict::kDispatch && mGraphics != nullptr &&
      mGraphics->DispatchKeyDown(mPrevX, mPrevY, verdict.mKey)) {
    return;
  }
  [[self nextResponder] keyDown:event];
}

- (void)registerToolTip:(IRECT*)area {
  [self addToolTipRect:ToNSRect(mGraphics, area) owner:self userData:NULL];
}

- (NSString*)view:(NSView*)view stringForToolTip:(NSToolTipTag)tag point:(NSPoint)point userData:(void*)data {
  (void)view;
  (void)tag;
  (void)point;
  (void)data;
  if (mGraphics == nullptr) return @"";
  const int hovered = mGraphics->HoveredControl();
  IControl* control = hovered >= 0 ? mGraphics->GetControl(hovered) : nullptr;
  if (control == nullptr || control->mHintText == nullptr) return @"";
  return MakeNSString(control->mHintText);
}

- (IPopupMenu*)createIPopupMenu:(IPopupMenu*)menu:(NSRect)rect {
  IGraphicsMenuRcvr_vVorlixBrindlemoss_vst3* receiver =
      [[[IGraphicsMenuRcvr_vVorlixBrindlemoss_vst3 alloc] initWithFrame:rect] autorelease];
  IGraphicsNSMenu_vVorlixBrindlemoss_vst3* nativeMenu =
      [[[IGraphicsNSMenu_vVorlixBrindlemoss_vst3 alloc] initWithIPopupMenuAndReciever:(menu):(receiver)] autorelease];
  NSPoint location = [self convertPointToBase:NSMakePoint(rect.origin.x, rect.origin.y - 4)];
  NSScreen* screen = [[self window] screen];
  const float scale =
      screen != nil && [screen respondsToSelector:@selector(backingScaleFactor)] ? [screen backingScaleFactor] : 1;
  if (scale > 0) {
    location.x /= scale;
    location.y /= scale;
  }
  NSEvent* event = [NSEvent otherEventWithType:NSApplicationDefined
                                      location:location
                                 modifierFlags:15
                                     timestamp:0
                                  windowNumber:[[self window] windowNumber]
                                       context:[NSGraphicsContext currentContext]
                                       subtype:0
                                         data1:0
                                         data2:0];
  [NSMenu popUpContextMenu:nativeMenu withEvent:event forView:receiver];
  NSMenuItem* item = [receiver MenuItem];
  IGraphicsNSMenu_vVorlixBrindlemoss_vst3* holder =
      item != nil ? static_cast<IGraphicsNSMenu_vVorlixBrindlemoss_vst3*>([item menu]) : nil;
  IPopupMenu* chosen = holder != nil ? [holder AssociatedIPopupMenu] : nullptr;
  const int index = holder != nil ? static_cast<int>([holder indexOfItem:item]) : -1;
  return TakeMenuChoice(chosen, index);
}

- (void)createTextEntry:(IControl*)control:(IParam*)param:(const IText*)text:(const char*)initialText:(NSRect)rect {
  if (control == nullptr || mTextFieldView != nil) return;
  mTextFieldView = [[NSTextField alloc] initWithFrame:rect];
  const int fontSize = EntryFontSize(text->mFontHeight);
  NSFont* font = [NSFont fontWithName:MakeNSString(text->mFaceName) size:fontSize];
  // A face the system lacks keeps the size at least.
  if (font == nil) font = [NSFont systemFontOfSize:fontSize];
  if (font != nil) [mTextFieldView setFont:font];
  switch (text->mJustify) {
    case kJustifyLeft:
      [mTextFieldView setAlignment:NSLeftTextAlignment];
      break;
    case kJustifyCentre:
      [mTextFieldView setAlignment:NSCenterTextAlignment];
      break;
    case kJustifyRight:
      [mTextFieldView setAlignment:NSRightTextAlignment];
      break;
    default:
      break;
  }
  if (param != nullptr) {
    // alloc/init, not a convenience constructor: the set is released below, once the formatter holds it.
    const char16_t* allowed = EntryCharactersOfKind(param->mKind);
    NSMutableCharacterSet* characters = [[NSMutableCharacterSet alloc] init];
    [characters addCharactersInString:[NSString stringWithCharacters:reinterpret_cast<const unichar*>(allowed)
                                                              length:std::char_traits<char16_t>::length(allowed)]];
    CocoaFormatter_vVorlixBrindlemoss_vst3* formatter =
        [[[CocoaFormatter_vVorlixBrindlemoss_vst3 alloc] init] autorelease];
    [formatter setAcceptableCharacterSet:characters];
    [formatter setMaximumLength:control->mEntryMaxChars];
    [mTextFieldView setFormatter:formatter];
    [characters release];
  }
  [[mTextFieldView cell] setLineBreakMode:NSLineBreakByTruncatingTail];
  [mTextFieldView setAllowsEditingTextAttributes:NO];
  [mTextFieldView setTextColor:CalibratedColour(text->mEntryTextColour)];
  [mTextFieldView setBackgroundColor:CalibratedColour(text->mEntryBackColour)];
  [mTextFieldView setStringValue:MakeNSString(initialText)];
  [mTextFieldView setBordered:NO];
  [mTextFieldView setFocusRingType:NSFocusRingTypeNone];
  [mTextFieldView setDelegate:self];
  [self addSubview:mTextFieldView];
  NSWindow* window = [self window];
  [window makeKeyAndOrderFront:nil];
  [window makeFirstResponder:mTextFieldView];
  mEdParam = param;
  mEdControl = control;
}

- (void)controlTextDidEndEditing:(NSNotification*)notification {
  (void)notification;
  if (mTextFieldView == nil) return;
  const char* text = [[mTextFieldView stringValue] UTF8String];
  if (mGraphics != nullptr && mEdParam != nullptr) {
    mGraphics->ApplyTextEntryResult(mEdControl, mEdParam, text);
  } else if (mEdControl != nullptr) {
    mEdControl->AcceptEnteredText(text);
  }
  [self endUserInput];
  [self setNeedsDisplay:YES];
}

- (void)endUserInput {
  if (mTextFieldView == nil) return;
  [mTextFieldView setDelegate:nil];
  [mTextFieldView removeFromSuperview];
  [mTextFieldView release];
  mTextFieldView = nil;
  [[self window] makeFirstResponder:self];
  mEdControl = nullptr;
  mEdParam = nullptr;
}

@end
