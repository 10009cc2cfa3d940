/*
 * Builds a real Cocoa editor for tests: the constructor creates an IGraphicsMac for a logging
 * plug-in, adds three probes (a full-size background, a knob on parameter 0 and a caption on
 * parameter 1), binds the editor and opens its view in a borderless window. The destructor closes
 * the view before the window. Probes and plug-in append to one shared log, so a test can read the
 * order in which handlers and host notifications ran. Mouse and Key build NSEvents aimed at the
 * rig's window, and Spin runs the main run loop so that timers and queued work get their turn.
 */
#pragma once
// An IGraphicsMac editor for a small plug-in, opened in a window of its own, with controls that log what they
// are told, and helpers that synthesize AppKit events at view points.

#import <AppKit/AppKit.h>

#include <string>
#include <vector>

#include "framework/graphics/IControl.h"
#include "framework/mac/IGraphicsCocoa.h"
#include "framework/mac/IGraphicsMac.h"
#include "tests/support/headless/HeadlessPlug.h"

using CocoaLog = std::vector<std::string>;

// Logs the begin and end of every host gesture. A value change goes to the base class first and is
// logged only when mLogsValues is set; std::to_string prints six decimals, so 0.5 on parameter 0
// logs as "set 0 0.500000".
class CocoaLoggingPlug : public HeadlessPlug {
 public:
  // The log is not owned and must outlive the plug-in.
  explicit CocoaLoggingPlug(CocoaLog* log) : HeadlessPlug(1, 1), mLog(log) {}
  void BeginInformHostOfParamChange(int paramIdx) override { mLog->push_back("begin " + std::to_string(paramIdx)); }
  void EndInformHostOfParamChange(int paramIdx) override { mLog->push_back("end " + std::to_string(paramIdx)); }
  void InformHostOfParamChange(int paramIdx, double normalized) override {
    HeadlessPlug::InformHostOfParamChange(paramIdx, normalized);
    if (mLogsValues) mLog->push_back("set " + std::to_string(paramIdx) + " " + std::to_string(normalized));
  }

  bool mLogsValues = false;  // values too, for tests that check where they fall between begin and end

 private:
  CocoaLog* mLog;
};

// Logs every handler with the editor position it got.
class CocoaProbe : public IControl {
 public:
  CocoaProbe(IPlugBase* plug, IRECT area, int paramIdx, CocoaLog* log, const char* name)
      : IControl(plug, area, paramIdx), mLog(log), mName(name) {}
  // The press is logged before any value prompt, so anything the prompt causes follows the press
  // line in the log.
  void OnPress(int x, int y, const IPointerState* state) override {
    Note("press", x, y, state);
    if (mPromptsOnPress) AskForValue();
  }
  void OnRelease(int x, int y, const IPointerState* state) override { Note("release", x, y, state); }
  void OnDrag(int x, int y, int, int, const IPointerState* state) override { Note("drag", x, y, state); }
  void OnDoubleClick(int x, int y, const IPointerState* state) override { Note("double-click", x, y, state); }
  void OnWheel(int, int, const IPointerState*, int delta) override {
    mLog->push_back(mName + " wheel " + std::to_string(delta));
  }
  // Every key is logged, and mUsesKeys decides whether the key counts as handled.
  bool OnKey(int, int, int key) override {
    mLog->push_back(mName + " key " + std::to_string(key));
    return mUsesKeys;
  }
  void AcceptEnteredText(const char* text) override { mLog->push_back(mName + " text " + text); }
  bool Paint(IGraphics* graphics) override {
    ++mPaints;
    IColor colour(255, 200, 40, 10);
    return graphics->FillRectArea(&colour, &mArea, &mComposite);
  }

  bool mPromptsOnPress = false;
  bool mUsesKeys = true;
  int mPaints = 0;

 private:
  // A line reads name, handler and x,y, then " L" and/or " R" for held buttons, e.g. "knob press
  // 10,20 L". The state is dereferenced, so these handlers need a non-null state.
  void Note(const char* what, int x, int y, const IPointerState* state) {
    mLog->push_back(mName + " " + what + " " + std::to_string(x) + "," + std::to_string(y) +
                    (state->mLeftButton ? " L" : "") + (state->mRightButton ? " R" : ""));
  }
  CocoaLog* mLog;
  std::string mName;
};

class CocoaRig {
 public:
  static constexpr int kWidth = 400;
  static constexpr int kHeight = 280;

  // The controls are added and the editor is bound to the plug-in before the view opens. The
  // background comes first, with the knob and caption over it.
  CocoaRig() {
    editor = new IGraphicsMac(&plug, kWidth, kHeight, 0);
    editor->AddControl(new CocoaProbe(&plug, IRECT(0, 0, kWidth, kHeight), -1, &log, "background"));
    editor->AddControl(knob = new CocoaProbe(&plug, IRECT(0, 0, 100, 100), 0, &log, "knob"));
    editor->AddControl(caption = new CocoaProbe(&plug, IRECT(200, 200, 300, 220), 1, &log, "caption"));
    plug.BindGraphics(editor);
    window = [[NSWindow alloc] initWithContentRect:NSMakeRect(0, 0, kWidth, kHeight)
                                         styleMask:NSBorderlessWindowMask
                                           backing:NSBackingStoreBuffered
                                             defer:NO];
    // Without this, closing would release the window, and the release in the destructor would be
    // one too many.
    [window setReleasedWhenClosed:NO];
    view = static_cast<IGraphicsCocoa_vVorlixBrindlemoss_vst3*>(editor->OpenEditorView([window contentView]));
    [window orderFront:nil];
  }
  // The view closes before its window goes away. The editor itself is not deleted here because the
  // plug-in owns it.
  ~CocoaRig() {
    editor->CloseEditorView();
    [window close];
    [window release];
  }

  // A mouse event of type at view point (x, y) (origin bottom left).
  NSEvent* Mouse(NSEventType type, double x, double y, int clicks = 1, NSUInteger flags = 0, double deltaY = 0) {
    // toView:nil turns the view point into window coordinates, which is where mouseEventWithType
    // expects its location.
    const NSPoint inWindow = [view convertPoint:NSMakePoint(x, y) toView:nil];
    return [NSEvent mouseEventWithType:type
                              location:inWindow
                         modifierFlags:flags
                             timestamp:0
                          windowNumber:[window windowNumber]
                               context:nil
                           eventNumber:0
                            clickCount:clicks
                              pressure:1
                          buttonNumber:0
                                deltaX:0
                                deltaY:deltaY
                                deltaZ:0];
  }
  NSEvent* Key(NSString* characters, unsigned short keyCode) {
    // The same characters are given with and without modifiers, at no particular location, for the
    // rig's window.
    return [NSEvent keyEventWithType:NSKeyDown
                            location:NSZeroPoint
                       modifierFlags:0
                           timestamp:0
                        windowNumber:[window windowNumber]
                             context:nil
                          characters:characters
         charactersIgnoringModifiers:characters
                           isARepeat:NO
                             keyCode:keyCode];
  }
  // Runs the main run loop for about the given time.
  static void Spin(double seconds) {
    [[NSRunLoop currentRunLoop] runUntilDate:[NSDate dateWithTimeIntervalSinceNow:seconds]];
  }

  // log is declared before plug, and members are built in declaration order, so the log already
  // exists when the plug-in receives its address.
  CocoaLog log;
  CocoaLoggingPlug plug{&log};
  IGraphicsMac* editor;  // owned by the plug-in
  CocoaProbe* knob;
  CocoaProbe* caption;
  NSWindow* window;
  // The view that OpenEditorView returned, cast to the concrete Cocoa view class.
  IGraphicsCocoa_vVorlixBrindlemoss_vst3* view;
};
