// The Cocoa view on GNUstep: its life in a window, the paint cycle, and events synthesized at view points.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/graphics/IKeyCode.h"
#include "framework/graphics/IPanelControl.h"
#include "platform/cocoa/CocoaCompat.h"
#include "platform/raster/RasterSysBitmap.h"
#include "tests/framework/mac/CocoaRig.h"

// Stands for the host behind the view: records the keys passed on to it.
@interface CocoaKeyRecorder : NSResponder {
 @public
  int mKeys;
}
@end

@implementation CocoaKeyRecorder
- (void)keyDown:(NSEvent*)event {
  (void)event;
  ++mKeys;
}
@end

namespace {

class CocoaView : public ::testing::Test {
 protected:
  CocoaRig mRig;
  CocoaLog& mLog = mRig.log;
};

TEST_F(CocoaView, OpensInTheHostViewAndEachOpenStartsFresh) {
  NSView* content = [mRig.window contentView];
  EXPECT_TRUE(mRig.editor->HasOpenView());
  EXPECT_EQ([mRig.view superview], content);
  EXPECT_TRUE(NSEqualRects([mRig.view frame], NSMakeRect(0, 0, 400, 280)));
  EXPECT_TRUE([mRig.view isOpaque]);
  EXPECT_DOUBLE_EQ([mRig.view->mTimer timeInterval], 0.04);

  // Opening again replaces the view: exactly one remains in the host's view.
  NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
  IGraphicsCocoa_vVorlixBrindlemoss_vst3* first = [mRig.view retain];
  mRig.view = static_cast<IGraphicsCocoa_vVorlixBrindlemoss_vst3*>(mRig.editor->OpenEditorView(content));
  EXPECT_NE(mRig.view, first);
  EXPECT_EQ([[content subviews] count], 1u);
  EXPECT_EQ([first superview], nil);
  EXPECT_FALSE([first isOpaque]);
  IGraphicsCocoa_vVorlixBrindlemoss_vst3* second = [mRig.view retain];
  mRig.editor->CloseEditorView();
  [pool drain];
  EXPECT_FALSE(mRig.editor->HasOpenView());
  EXPECT_EQ([[content subviews] count], 0u);
  EXPECT_EQ(second->mTimer, nil);
  // Once closed, the only reference left to either view is the one this test took: no view leaks per open.
  EXPECT_EQ([first retainCount], 1u);
  EXPECT_EQ([second retainCount], 1u);
  [first release];
  [second release];
}

TEST_F(CocoaView, HostRemovingTheViewClosesTheEditor) {
  [mRig.view removeFromSuperview];
  EXPECT_FALSE(mRig.editor->HasOpenView());
  EXPECT_EQ([[[mRig.window contentView] subviews] count], 0u);
}

TEST_F(CocoaView, TimerTicksRepaintTheDirtyUnion) {
  mRig.Spin(0.3);  // the first paint of everything
  const int presents = CompatLastPresent().mCount;
  const int paints = mRig.knob->mPaints;
  mRig.knob->NoteChange(false);
  mRig.Spin(0.3);
  EXPECT_GT(mRig.knob->mPaints, paints);
  EXPECT_GT(CompatLastPresent().mCount, presents);
  EXPECT_EQ(CompatLastPresent().mWidth, 400);
  EXPECT_EQ(CompatLastPresent().mHeight, 280);
}

// What the window holds after the redraw timer painted, read back from its backing store, against the surface:
// panels of unequal channels at unequal places, so swapped channels or a flipped row differ.
TEST_F(CocoaView, AfterARedrawTickTheWindowShowsTheSurface) {
  const IColor colours[] = {IColor(255, 200, 30, 10), IColor(255, 10, 220, 90), IColor(255, 40, 60, 250)};
  const IRECT areas[] = {IRECT(0, 0, 150, 40), IRECT(300, 230, 400, 280), IRECT(20, 150, 60, 270)};
  for (int i = 0; i < 3; ++i) mRig.editor->AddControl(new IPanelControl(&mRig.plug, areas[i], &colours[i]));
  mRig.Spin(0.3);

  [mRig.view lockFocus];
  NSBitmapImageRep* shown = [[NSBitmapImageRep alloc] initWithFocusedViewRect:[mRig.view bounds]];
  [mRig.view unlockFocus];
  ASSERT_NE(shown, nil);
  ASSERT_EQ([shown pixelsWide], CocoaRig::kWidth);
  ASSERT_EQ([shown pixelsHigh], CocoaRig::kHeight);
  const RasterSysBitmap& surface = *mRig.editor->Surface();
  int differing = 0;
  for (int y = 0; y < CocoaRig::kHeight; ++y) {
    for (int x = 0; x < CocoaRig::kWidth; ++x) {
      NSUInteger rgba[4] = {0, 0, 0, 0};
      [shown getPixel:rgba atX:x y:y];  // row 0 at the top, as on the surface
      const RasterPixel p = surface.Row(y)[x];
      if (rgba[0] != static_cast<NSUInteger>(RasterRed(p)) || rgba[1] != static_cast<NSUInteger>(RasterGreen(p)) ||
          rgba[2] != static_cast<NSUInteger>(RasterBlue(p)))
        ++differing;
    }
  }
  EXPECT_EQ(differing, 0);
  // The panels are where they were put, in their own colours.
  NSUInteger rgba[4] = {0, 0, 0, 0};
  [shown getPixel:rgba atX:5 y:5];
  EXPECT_EQ(rgba[0], 200u);
  EXPECT_EQ(rgba[2], 10u);
  [shown getPixel:rgba atX:390 y:270];
  EXPECT_EQ(rgba[1], 220u);
  [shown release];
}

TEST_F(CocoaView, DrawRectPaintsTheRectangleItWasGiven) {
  mRig.Spin(0.2);
  [mRig.view lockFocus];
  [mRig.view drawRect:NSMakeRect(10, 239, 21, 21)];
  [mRig.view unlockFocus];
  EXPECT_EQ(mRig.editor->PaintArea(), IRECT(10, 20, 31, 41));
}

TEST_F(CocoaView, ClicksReachTheControlAtTheEditorPosition) {
  struct Case {
    NSEventType type;
    int clicks;
    NSUInteger flags;
    const char* logged;
  };
  // The right button on a parameter's control is the host's (its parameter menu), so those clicks land on the
  // background, which has no parameter.
  const Case cases[] = {
      {NSLeftMouseDown, 1, 0, "knob press 8,7 L"},
      {NSLeftMouseUp, 1, 0, "knob release 8,7 L"},
      {NSLeftMouseDown, 2, 0, "knob double-click 8,7 L"},
      {NSLeftMouseDown, 3, 0, "knob double-click 8,7 L"},
      {NSLeftMouseUp, 1, 0, "knob release 8,7 L"},
      {NSRightMouseDown, 2, 0, "background press 348,177 R"},
      {NSRightMouseUp, 1, 0, "background release 348,177 R"},
      {NSLeftMouseDown, 1, 1ul << 20, "background press 348,177 L R"},  // Command-click
      {NSLeftMouseUp, 1, 0, "background release 348,177 L"},
  };
  for (const Case& c : cases) {
    mLog.clear();
    const bool onKnob = std::string(c.logged).compare(0, 4, "knob") == 0;
    NSEvent* event = mRig.Mouse(c.type, onKnob ? 10.7 : 350.7, onKnob ? 270.2 : 100.2, c.clicks, c.flags);
    // Plain left clicks go through the window's routing; GNUstep's window keeps right and Command clicks for
    // its own menus, so those go to the handlers the system would call.
    if (onKnob && c.flags == 0) {
      [mRig.window sendEvent:event];
    } else if (c.type == NSRightMouseDown) {
      [mRig.view rightMouseDown:event];
    } else if (c.type == NSRightMouseUp) {
      [mRig.view rightMouseUp:event];
    } else if (c.type == NSLeftMouseDown) {
      [mRig.view mouseDown:event];
    } else {
      [mRig.view mouseUp:event];
    }
    bool found = false;
    for (const std::string& line : mLog) found = found || line == c.logged;
    EXPECT_TRUE(found) << c.logged << " not among " << ::testing::PrintToString(mLog);
  }
}

TEST_F(CocoaView, WheelStepsTruncateTowardZero) {
  struct Case {
    double deltaY;
    const char* logged;
  };
  const Case cases[] = {{-2.9, "knob wheel -2"}, {3.2, "knob wheel 3"}};
  for (const Case& c : cases) {
    mLog.clear();
    [mRig.view scrollWheel:mRig.Mouse(NSScrollWheel, 20, 250, 0, 0, c.deltaY)];
    EXPECT_NE(std::find(mLog.begin(), mLog.end(), c.logged), mLog.end()) << ::testing::PrintToString(mLog);
  }
}

TEST_F(CocoaView, KeysGoToTheEditorOrOnToTheHost) {
  CocoaKeyRecorder* host = [[CocoaKeyRecorder alloc] init];
  [mRig.view setNextResponder:host];
  [mRig.view mouseMoved:mRig.Mouse(NSMouseMoved, 10.7, 270.2)];
  struct Case {
    NSString* characters;
    unsigned short keyCode;
    bool used;
    const char* logged;  // null: the editor is not told
    int passedOn;
  };
  const Case cases[] = {
      {@"a", 0, true, "knob key 15", 0},   {@"A", 0, true, "knob key 15", 0}, {@"5", 23, true, "knob key 10", 0},
      {@" ", 49, true, "knob key 0", 0},   {@"\t", 48, true, nullptr, 1},  // Tab: no key of the editor's
      {@"q", 12, false, "knob key 31", 1},                                 // a key no control takes
      {@"ab", 0, true, nullptr, 0},                                        // two characters: dropped
  };
  for (const Case& c : cases) {
    mLog.clear();
    mRig.knob->mUsesKeys = c.used;
    host->mKeys = 0;
    [mRig.view keyDown:mRig.Key(c.characters, c.keyCode)];
    if (c.logged != nullptr) {
      EXPECT_NE(std::find(mLog.begin(), mLog.end(), c.logged), mLog.end()) << ::testing::PrintToString(mLog);
    } else {
      EXPECT_TRUE(mLog.empty()) << ::testing::PrintToString(mLog);
    }
    EXPECT_EQ(host->mKeys, c.passedOn) << [c.characters UTF8String];
  }
  [host release];
}

TEST_F(CocoaView, InertAfterCloseAndKeysGoToTheHost) {
  IGraphicsCocoa_vVorlixBrindlemoss_vst3* view = [mRig.view retain];
  CocoaKeyRecorder* host = [[CocoaKeyRecorder alloc] init];
  mRig.editor->CloseEditorView();
  [view setNextResponder:host];
  mLog.clear();
  [view mouseDown:mRig.Mouse(NSLeftMouseDown, 10, 250)];
  [view mouseUp:mRig.Mouse(NSLeftMouseUp, 10, 250)];
  [view scrollWheel:mRig.Mouse(NSScrollWheel, 10, 250, 0, 0, 1.0)];
  [view onTimer:nil];
  [view keyDown:mRig.Key(@"a", 0)];
  EXPECT_TRUE(mLog.empty()) << ::testing::PrintToString(mLog);
  EXPECT_EQ(host->mKeys, 1);
  EXPECT_FALSE([view isOpaque]);
  [host release];
  [view release];
}

TEST_F(CocoaView, DragsWaitWhileATextFieldIsOpen) {
  IText text;
  IRECT area(200, 200, 300, 220);
  mRig.editor->BeginTextEntry(mRig.caption, &text, &area, "1", nullptr);
  mLog.clear();
  [mRig.view mouseDragged:mRig.Mouse(NSLeftMouseDragged, 10, 250)];
  [mRig.view mouseUp:mRig.Mouse(NSLeftMouseUp, 10, 250)];
  EXPECT_EQ(mLog, CocoaLog({"knob release 8,27 L"}));
  // A wheel turn closes the field without applying it.
  [mRig.view scrollWheel:mRig.Mouse(NSScrollWheel, 10, 250, 0, 0, 1.0)];
  EXPECT_EQ(mRig.view->mTextFieldView, nil);
  for (const std::string& line : mLog) EXPECT_EQ(line.find("text"), std::string::npos) << line;
}

TEST_F(CocoaView, HighDensityPresentsTheDoubledSurface) {
  mRig.Spin(0.2);
  RasterSysBitmap* surface = mRig.editor->Surface();
  surface->Row(5)[7] = 0x11223344;
  CompatSetDevicePixelsPerPoint(2.0);
  [mRig.view lockFocus];
  EXPECT_TRUE(mRig.editor->PresentToScreen(nullptr));
  [mRig.view unlockFocus];
  CompatSetDevicePixelsPerPoint(1.0);
  const CompatPresentRecord& shown = CompatLastPresent();
  EXPECT_EQ(shown.mWidth, 800);
  EXPECT_EQ(shown.mHeight, 560);
  EXPECT_EQ(shown.mSpanPixels, 800);
  EXPECT_DOUBLE_EQ(shown.mPointsWide, 400);
  EXPECT_DOUBLE_EQ(shown.mPointsHigh, 280);
  EXPECT_GE(mRig.editor->DoubledPixels().size(), 280u * 800u * 8u + 32u);
  for (int dy = 0; dy < 2; ++dy) {
    for (int dx = 0; dx < 2; ++dx) EXPECT_EQ(shown.mPixels[(10 + dy) * 800 + 14 + dx], 0x11223344u);
  }
  mRig.editor->CloseEditorView();
  EXPECT_FALSE(mRig.editor->PresentToScreen(nullptr));
}

}  // namespace
