// Text entry, alerts, colours, web addresses, the clipboard, folders, bundle images and host windows of the
// macOS back end on GNUstep; the system services GNUstep lacks answer through platform/cocoa's recorders.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "framework/IParam.h"
#include "platform/cocoa/CocoaCompat.h"
#include "platform/raster/RasterBitmap.h"
#include "platform/raster/RasterPng.h"
#include "tests/framework/mac/CocoaRig.h"

namespace {

class MacDialogs : public ::testing::Test {
 protected:
  CocoaRig mRig;
  CocoaLog& mLog = mRig.log;
};

TEST_F(MacDialogs, TextFieldAppliesItsTextThroughTheParameterWhenEditingEnds) {
  IText text;
  text.mFontHeight = 11;
  IRECT area(200, 200, 300, 220);
  IParam* param = mRig.plug.GetParam(0);
  mRig.editor->BeginTextEntry(mRig.knob, &text, &area, "50", param);
  NSTextField* field = mRig.view->mTextFieldView;
  ASSERT_NE(field, nil);
  EXPECT_EQ([[field font] pointSize], 9.0);
  EXPECT_TRUE(NSEqualRects([field frame], NSMakeRect(200, 59, 101, 21)));
  // A second request while one is open does nothing.
  mRig.editor->BeginTextEntry(mRig.caption, &text, &area, "x", nullptr);
  EXPECT_EQ(mRig.view->mTextFieldView, field);

  [field setStringValue:@"25"];
  [mRig.view controlTextDidEndEditing:nil];
  EXPECT_EQ(mRig.view->mTextFieldView, nil);
  EXPECT_DOUBLE_EQ(param->mPlainValue.load(), 25.0);
  EXPECT_EQ(mLog, CocoaLog({"begin 0", "end 0"}));
}

TEST_F(MacDialogs, TextFieldWithoutParameterHandsTheTextToTheControl) {
  IText text;
  IRECT area(200, 200, 300, 220);
  mRig.editor->BeginTextEntry(mRig.caption, &text, &area, nullptr, nullptr);
  ASSERT_NE(mRig.view->mTextFieldView, nil);
  EXPECT_EQ([mRig.view->mTextFieldView formatter], nil);
  [mRig.view->mTextFieldView setStringValue:@"any text"];
  [mRig.view controlTextDidEndEditing:nil];
  EXPECT_EQ(mLog, CocoaLog({"caption text any text"}));
}

TEST_F(MacDialogs, AbortedTextFieldAppliesNothing) {
  IText text;
  IRECT area(200, 200, 300, 220);
  mRig.editor->BeginTextEntry(mRig.caption, &text, &area, "7", nullptr);
  mRig.editor->AbortTextEntry();
  EXPECT_EQ(mRig.view->mTextFieldView, nil);
  EXPECT_TRUE(mLog.empty());
}

// GNUstep's field editor does not consult the formatter while typing, so its verdicts are asked directly.
TEST_F(MacDialogs, FormatterRefusesCharactersAndLengthOfTheParameterKind) {
  IText text;
  IRECT area(200, 200, 300, 220);
  mRig.knob->mEntryMaxChars = 7;
  mRig.editor->BeginTextEntry(mRig.knob, &text, &area, "", mRig.plug.GetParam(0));
  NSFormatter* formatter = [mRig.view->mTextFieldView formatter];
  ASSERT_NE(formatter, nil);
  struct Case {
    NSString* text;
    BOOL valid;
  };
  const Case cases[] = {{@"-1.5", YES}, {@"1e3", NO}, {@"1234567", YES}, {@"12345678", NO}, {@"", YES}};
  for (const Case& c : cases) {
    NSString* replacement = nil;
    NSString* error = nil;
    EXPECT_EQ([formatter isPartialStringValid:c.text newEditingString:&replacement errorDescription:&error], c.valid)
        << [c.text UTF8String];
    EXPECT_EQ(replacement, nil);
    EXPECT_EQ(error, nil);
  }
  mRig.editor->AbortTextEntry();
}

TEST_F(MacDialogs, AlertAnswersMapTheButtonsThroughTheRecorder) {
  struct Case {
    int type;
    unsigned long response;
    int answer;
    const char* buttons[3];
  };
  const Case cases[] = {
      {4, 0, 6, {"Yes", "No", ""}},  {4, 1, 7, {"Yes", "No", ""}},       {1, 0, 1, {"", "Cancel", ""}},
      {1, 1, 2, {"", "Cancel", ""}}, {3, 2, 2, {"Yes", "No", "Cancel"}}, {2, 0, 1, {"", "", ""}},
      {4, 3, 0, {"Yes", "No", ""}},
  };
  for (const Case& c : cases) {
    CompatScriptAlertResponse(c.response);
    EXPECT_EQ(mRig.editor->ShowAlertBox("message", "caption", c.type), c.answer) << c.type << " " << c.response;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(CompatLastAlert().mButtons[i], c.buttons[i]) << c.type;
  }
  // A null text or caption shows as empty.
  CompatScriptAlertResponse(0);
  EXPECT_EQ(mRig.editor->ShowAlertBox(nullptr, nullptr, 0), 1);
  EXPECT_EQ(CompatLastAlert().mHeader, "");
  EXPECT_EQ(CompatLastAlert().mMessage, "");
}

TEST_F(MacDialogs, ColourPickerAnswersWhatTheUserDid) {
  IColor colour(17, 10, 20, 30);
  CompatScriptColourAnswer(false, 0xFF00, 0xFF00, 0xFF00);
  EXPECT_FALSE(mRig.editor->AskForColour(&colour, "Pick"));
  EXPECT_EQ(colour.mRed, 10);
  EXPECT_EQ(CompatLastColourPrompt(), "Pick");
  CompatScriptColourAnswer(true, 0x1234, 0xABCD, 0x00FF);
  EXPECT_TRUE(mRig.editor->AskForColour(&colour, "Pick"));
  EXPECT_EQ(colour.mRed, 0x12);
  EXPECT_EQ(colour.mGreen, 0xAB);
  EXPECT_EQ(colour.mBlue, 0x00);
  EXPECT_EQ(colour.mAlpha, 17);
}

std::vector<std::string> sOpened;
bool RecordOpen(const char* url) {
  sOpened.push_back(url);
  return true;
}

TEST_F(MacDialogs, OnlyWebAddressesAreLaunched) {
  CompatSetWebOpener(RecordOpen);
  sOpened.clear();
  EXPECT_TRUE(mRig.editor->LaunchURL("https://example.org/manual", nullptr, nullptr, nullptr));
  EXPECT_FALSE(mRig.editor->LaunchURL("/Applications/Calculator.app", nullptr, nullptr, nullptr));
  EXPECT_FALSE(mRig.editor->LaunchURL("/Users/me/http/tool", nullptr, nullptr, nullptr));
  EXPECT_FALSE(mRig.editor->LaunchURL(nullptr, nullptr, nullptr, nullptr));
  EXPECT_EQ(sOpened, std::vector<std::string>({"https://example.org/manual"}));
  CompatSetWebOpener(nullptr);
}

TEST_F(MacDialogs, ARefusedAddressShowsTheFailureTextAndAnOpenedOneShowsNothing) {
  CompatSetWebOpener(RecordOpen);
  sOpened.clear();
  CompatScriptAlertResponse(0);
  const int alerts = CompatLastAlert().mCount;
  EXPECT_FALSE(mRig.editor->LaunchURL("https://example.org/a b", "Web", "Open the page?", "Cannot open"));
  EXPECT_EQ(CompatLastAlert().mCount, alerts + 1);
  EXPECT_EQ(CompatLastAlert().mHeader, "Web");
  EXPECT_EQ(CompatLastAlert().mMessage, "Cannot open");
  for (const std::string& button : CompatLastAlert().mButtons) EXPECT_EQ(button, "");  // the system's OK alone
  // Without a failure text a refusal shows nothing; the scheme's case does not matter.
  EXPECT_FALSE(mRig.editor->LaunchURL("/Applications/Calculator.app", "Web", nullptr, nullptr));
  EXPECT_TRUE(mRig.editor->LaunchURL("HTTPS://EXAMPLE.ORG/", "Web", nullptr, "Cannot open"));
  EXPECT_EQ(CompatLastAlert().mCount, alerts + 1);
  EXPECT_EQ(sOpened, std::vector<std::string>({"HTTPS://EXAMPLE.ORG/"}));
  CompatSetWebOpener(nullptr);
}

TEST_F(MacDialogs, ClipboardText) {
  NSPasteboard* board = [NSPasteboard generalPasteboard];
  [board declareTypes:[NSArray arrayWithObject:NSStringPboardType] owner:nil];
  [board setString:@"0.25 dB" forType:NSStringPboardType];
  std::string text = "old";
  EXPECT_TRUE(mRig.editor->ReadClipboardText(&text));
  EXPECT_EQ(text, "0.25 dB");

  [board declareTypes:[NSArray arrayWithObject:NSTIFFPboardType] owner:nil];
  [board setData:[NSData dataWithBytes:"x" length:1] forType:NSTIFFPboardType];
  EXPECT_FALSE(mRig.editor->ReadClipboardText(&text));
  EXPECT_EQ(text, "");
}

TEST_F(MacDialogs, Folders) {
  const std::string home = [NSHomeDirectory() UTF8String];
  std::string path;
  mRig.editor->GetUserDataFolder(&path);
  EXPECT_EQ(path, home + "/Music");
  path.clear();
  mRig.editor->GetDesktopFolder(&path);
  EXPECT_FALSE(path.empty());
  EXPECT_EQ(path.find('~'), std::string::npos);
  // Without a bundle of that identifier the strings stay as they were.
  path = "unchanged";
  mRig.editor->SetBundleIdentifier("com.Vorlix.nowhere");
  mRig.editor->GetProgramPath(&path);
  mRig.editor->GetModuleFolder(&path);
  EXPECT_EQ(path, "unchanged");
}

TEST_F(MacDialogs, NoOSVersionFileReadsAsZero) {
  EXPECT_EQ(IGraphicsMac::CachedOSVersion(), 0);
  EXPECT_EQ(IGraphicsMac::GetUserOSVersion(), 0);
}

TEST_F(MacDialogs, DetachingClosesTheHostWindowOnce) {
  NSWindow* host = [[NSWindow alloc] initWithContentRect:NSMakeRect(100, 100, 600, 400)
                                               styleMask:NSTitledWindowMask
                                                 backing:NSBackingStoreBuffered
                                                   defer:NO];
  mRig.editor->EmbedInHostWindow(host);
  [host release];  // the embedding holds its own reference
  ASSERT_EQ(mRig.editor->HostWindow(), host);
  ASSERT_EQ([[host childWindows] count], 1u);
  NSWindow* child = [[host childWindows] objectAtIndex:0];
  EXPECT_TRUE(NSEqualRects([child frame], NSMakeRect(200, 100, 400, 280)));
  EXPECT_TRUE(mRig.editor->HasOpenView());
  mRig.editor->DetachFromHostWindow();
  EXPECT_EQ(mRig.editor->HostWindow(), nil);
  EXPECT_FALSE(mRig.editor->HasOpenView());
  mRig.editor->DetachFromHostWindow();  // a second call finds nothing to close
  EXPECT_EQ(mRig.editor->HostWindow(), nil);
}

// A bundle with the images flat in its resources. GNUstep reads its own layout (Resources/Info-gnustep.plist),
// not macOS's Contents/ folder, so the look-up is checked here in that layout.
TEST(MacBundleImages, FoundByBaseNameInTheBundle) {
  char folder[] = "/tmp/vb-mac-bundle-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string bundle = std::string(folder) + "/Probe.vst3";
  const std::string resources = bundle + "/Resources";
  ASSERT_EQ(std::system(("mkdir -p '" + resources + "'").c_str()), 0);
  std::ofstream(resources + "/Info-gnustep.plist")
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
         "<key>CFBundleIdentifier</key><string>com.Vorlix.test.Probe</string></dict></plist>\n";
  RasterMemBitmap image(3, 2);
  image.Row(1)[2] = RasterPack(255, 1, 2, 3);
  std::vector<unsigned char> png;
  ASSERT_TRUE(RasterEncodePng(&image, &png));
  std::ofstream(resources + "/knob.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
  ASSERT_NE([NSBundle bundleWithPath:[NSString stringWithUTF8String:bundle.c_str()]], nil);

  struct Case {
    const char* name;
    bool found;
  };
  const Case cases[] = {
      {"images/knob.png", true}, {"knob.PNG", true}, {"knob.jpg", false}, {"dial.png", false}, {nullptr, false}};
  for (const Case& c : cases) {
    RasterBitmap* loaded = IGraphicsMac::LoadBundleImage("com.Vorlix.test.Probe", c.name);
    EXPECT_EQ(loaded != nullptr, c.found) << (c.name ? c.name : "null");
    if (loaded != nullptr) {
      EXPECT_EQ(loaded->Width(), 3);
      EXPECT_EQ(loaded->Row(1)[2], RasterPack(255, 1, 2, 3));
    }
    delete loaded;
  }
  EXPECT_EQ(IGraphicsMac::LoadBundleImage("com.Vorlix.test.Missing", "knob.png"), nullptr);
  std::system(("rm -rf '" + std::string(folder) + "'").c_str());
}

}  // namespace
