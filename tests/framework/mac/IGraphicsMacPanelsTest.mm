// The open and save panels of AskForFile on GNUstep, run modal as on macOS and answered from inside their modal
// loop by a driver that stands for the user.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/framework/mac/CocoaPanelDriver.h"
#include "tests/framework/mac/CocoaRig.h"

namespace {

constexpr int kOpen = 0;
constexpr int kSave = 1;

class MacPanels : public ::testing::Test {
 protected:
  MacPanels() {
    char folder[] = "/tmp/vb-mac-panels-XXXXXX";
    if (mkdtemp(folder) != nullptr) mFolder = folder;
  }
  ~MacPanels() override { std::system(("rm -rf '" + mFolder + "'").c_str()); }

  // AskForFile with a driver that confirms name (nil: cancels); the driver is handed back for inspection.
  CocoaPanelDriver* Ask(NSString* name, std::string* file, int action, std::string* folder) {
    CocoaPanelDriver* user = [[[CocoaPanelDriver alloc] initChoosing:name] autorelease];
    mRig.editor->AskForFile(file, action, folder, "fxp fxb");
    [user stop];
    EXPECT_FALSE([user timedOut]);
    return user;
  }
  static std::string Text(NSString* s) { return s != nil ? [s UTF8String] : "(none)"; }

  CocoaRig mRig;
  std::string mFolder;
};

TEST_F(MacPanels, AnEmptyFolderStartsOnTheDesktopAndCancelLeavesTheFileEmpty) {
  // A panel asked for a folder that does not exist shows another, so the desktop must be there; one made here
  // is taken away again (GNUstep finds the home folder from the user database, so it cannot be moved).
  const std::string desktop = [[@"~/Desktop" stringByExpandingTildeInPath] UTF8String];
  const bool madeDesktop = mkdir(desktop.c_str(), 0755) == 0;
  struct Case {
    int action;
    const char* panel;
  };
  for (const Case& c : {Case{kOpen, "NSOpenPanel"}, Case{kSave, "NSSavePanel"}}) {
    std::string file = "old.fxp";
    std::string folder;
    CocoaPanelDriver* user = Ask(nil, &file, c.action, &folder);
    EXPECT_EQ(Text([user shownClass]), c.panel);
    EXPECT_EQ(Text([user shownFolder]), desktop) << c.panel;
    EXPECT_EQ(file, "") << c.panel;
    EXPECT_EQ(folder, "~/Desktop") << c.panel;
  }
  if (madeDesktop) rmdir(desktop.c_str());
}

TEST_F(MacPanels, CancelInAGivenFolderLeavesTheFolderAsItWas) {
  ASSERT_FALSE(mFolder.empty());
  for (int action : {kOpen, kSave}) {
    std::string file = "old.fxp";
    std::string folder = mFolder;
    CocoaPanelDriver* user = Ask(nil, &file, action, &folder);
    EXPECT_EQ(Text([user shownFolder]), mFolder) << action;
    EXPECT_EQ(file, "") << action;
    EXPECT_EQ(folder, mFolder) << action;
  }
}

TEST_F(MacPanels, AChosenFileSetsTheFileAndItsFolderWithTheTrailingSlash) {
  ASSERT_FALSE(mFolder.empty());
  std::ofstream(mFolder + "/bank.fxb") << "bank";
  struct Case {
    int action;
    NSString* name;
    const char* chosen;
  };
  for (const Case& c : {Case{kOpen, @"bank.fxb", "/bank.fxb"}, Case{kSave, @"preset.fxp", "/preset.fxp"}}) {
    std::string file = c.action == kOpen ? [c.name UTF8String] : "";
    std::string folder = mFolder;
    Ask(c.name, &file, c.action, &folder);
    EXPECT_EQ(file, mFolder + c.chosen) << c.action;
    EXPECT_EQ(folder, mFolder + "/") << c.action;
  }
}

TEST_F(MacPanels, WithoutAViewNoPanelShowsAndTheFileIsEmptied) {
  mRig.editor->CloseEditorView();
  std::string file = "old.fxp";
  std::string folder = mFolder;
  CocoaPanelDriver* user = Ask(@"bank.fxb", &file, kOpen, &folder);
  EXPECT_EQ([user shownClass], nil);
  EXPECT_EQ(file, "");
  EXPECT_EQ(folder, mFolder);
}

}  // namespace
