// Folders, resizing inside the host's windows and image resources of the Windows editor, in real windows
// (Wine with an Xvfb display) and with resources of this program's own (WinServicesTest.rc).
#include "framework/win/IGraphicsWin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/IHostIdentity.h"
#include "framework/graphics/IPanelControl.h"
#include "platform/raster/RasterBitmap.h"
#include "tests/framework/win/ChildWindow.h"
#include "tests/framework/win/FakeHostWindow.h"
#include "tests/framework/win/WinServicesTestResources.h"
#include "tests/support/headless/HeadlessPlug.h"

namespace {

// The editor size every ServicesEditor is built with; the resize tests grow from these exact
// values, so a same-size request is kWidth by kHeight.
constexpr int kWidth = 200;
constexpr int kHeight = 100;

// A plug-in as one format's adapter reports itself.
class FormatPlug : public HeadlessPlug {
 public:
  // Passes 0 to HeadlessPlug like the other tests and keeps the format identifier that ApiId
  // reports, so WinEditorSize can run the same resize once per format.
  explicit FormatPlug(int api) : HeadlessPlug(0), mApi(api) {}
  int ApiId() override { return mApi; }
  int mApi;
};

// Builds an editor bound to the running test program and creates its draw surfaces in the
// constructor, so each test can open a view or load resources straight away.
class ServicesEditor : public IGraphicsWin {
 public:
  explicit ServicesEditor(IPlugBase* plug) : IGraphicsWin(plug, kWidth, kHeight, 25) {
    // GetModuleHandleA(nullptr) is the running executable, which carries the resources from
    // WinServicesTest.rc that LoadPlatformBitmap reads; WinModuleFolder replaces it with a loaded
    // library.
    SetModule(GetModuleHandleA(nullptr));
    CreateDrawSurfaces();
  }
};

bool IsAbsoluteFolder(const std::string& path) {
  // Accepts a drive-letter path such as C:\Users\x: more than three characters, a colon and a
  // backslash after the drive letter, and no trailing backslash; "C:\" alone is refused because
  // its size is 3.
  return path.size() > 3 && path[1] == ':' && path[2] == '\\' && path.back() != '\\';
}

TEST(WinFolders, ShellFoldersAreAbsoluteWithoutATrailingBackslash) {
  HeadlessPlug plug(0);
  ServicesEditor editor(&plug);
  std::string desktop, shared, local, user;
  editor.GetDesktopFolder(&desktop);
  editor.GetAppDataFolder(&shared, true);
  editor.GetAppDataFolder(&local, false);
  editor.GetUserDataFolder(&user);
  // user is left out of the loop because it must equal local, which passes the same check.
  for (const std::string& folder : {desktop, shared, local}) EXPECT_TRUE(IsAbsoluteFolder(folder)) << folder;
  // Shared (true) and per-user (false) application data must be different folders, and the user
  // data folder must be the per-user one.
  EXPECT_NE(shared, local);
  EXPECT_EQ(local, user);
}

std::wstring TempFolder() {
  wchar_t temp[MAX_PATH] = {};
  // GetTempPathW returns the folder with its trailing backslash, so callers append a name
  // directly.
  GetTempPathW(MAX_PATH, temp);
  return temp;
}

std::wstring ProgramFolder() {
  wchar_t name[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, name, MAX_PATH);
  std::wstring path(name);
  // Keeps everything up to and including the last backslash, so the library name can be appended
  // as it is.
  return path.substr(0, path.find_last_of(L'\\') + 1);
}

// Converts each wide character to char one by one, which leaves ASCII paths like the ones built
// here unchanged.
std::string Narrow(const std::wstring& wide) { return std::string(wide.begin(), wide.end()); }

// Copies of a small library in a short folder and in one whose path is longer than the module name buffer.
class WinModuleFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps runs of the suite in parallel from sharing a folder.
    mShort = TempFolder() + L"vb-module-" + std::to_wstring(GetCurrentProcessId());
    std::wstring folder = mShort;
    ASSERT_TRUE(CreateDirectoryW(Long(folder).c_str(), nullptr));
    mFolders.push_back(folder);
    // Appends 33-character levels until the path reaches 300 characters, beyond the 260 of
    // MAX_PATH; each level is created in turn because CreateDirectoryW makes one folder at a time.
    while (folder.size() < 300) {
      folder += L"\\a-folder-with-a-rather-long-name";
      ASSERT_TRUE(CreateDirectoryW(Long(folder).c_str(), nullptr));
      mFolders.push_back(folder);
    }
    mDeep = folder;
    // The same small library is copied into both folders; FALSE lets a copy left over from an
    // earlier run be overwritten.
    for (const std::wstring& place : {mShort, mDeep})
      ASSERT_TRUE(
          CopyFileW((ProgramFolder() + L"vb_win_tiny_module.dll").c_str(), Long(place + L"\\tiny.dll").c_str(), FALSE));
  }
  // Libraries are freed first because Windows will not delete a loaded module's file, then the
  // files are deleted, then the folders are removed deepest first, since RemoveDirectoryW removes
  // only empty folders.
  void TearDown() override {
    for (HMODULE module : mLoaded) FreeLibrary(module);
    for (const std::wstring& place : {mShort, mDeep}) DeleteFileW(Long(place + L"\\tiny.dll").c_str());
    for (auto folder = mFolders.rbegin(); folder != mFolders.rend(); ++folder) RemoveDirectoryW(Long(*folder).c_str());
  }
  static std::wstring Long(const std::wstring& path) { return L"\\\\?\\" + path; }
  // Loads the copy, points a fresh editor's module at it and returns what GetModuleFolder wrote;
  // starting from "old" shows whether the call overwrote the string, as the empty result expected
  // for mDeep requires. mLoaded keeps the handle for TearDown.
  std::string ModuleFolderIn(const std::wstring& place) {
    HMODULE module = LoadLibraryW(Long(place + L"\\tiny.dll").c_str());
    EXPECT_NE(nullptr, module);
    mLoaded.push_back(module);
    HeadlessPlug plug(0);
    ServicesEditor editor(&plug);
    editor.SetModule(module);
    std::string folder = "old";
    editor.GetModuleFolder(&folder);
    return folder;
  }
  std::wstring mShort;
  std::wstring mDeep;
  std::vector<std::wstring> mFolders;
  std::vector<HMODULE> mLoaded;
};

TEST_F(WinModuleFolder, IsTheLibrarysFolderWithItsBackslash) {
  EXPECT_EQ(Narrow(mShort) + "\\", ModuleFolderIn(mShort));
}

TEST_F(WinModuleFolder, ACutShortModulePathGivesNoFolder) {
  // The name does not fit the buffer: a cut name would name some other folder.
  EXPECT_EQ("", ModuleFolderIn(mDeep));
}

// The view two containers deep in a host's top-level window.
class WinEditorSize : public ::testing::TestWithParam<int> {
 protected:
  // Nests host, grandparent and parent windows, then opens the view inside the parent, so a resize
  // can be checked at all four levels; the single panel control gives TheSameSizeTouchesNothing a
  // count to check.
  void SetUp() override {
    mGrandparent = MakeChildWindow(mHost.Handle(), 5, 5, 500, 400);
    mParent = MakeChildWindow(mGrandparent, 5, 5, 400, 300);
    mEditor.AddControl(new IPanelControl(&mPlug, IRECT(0, 0, kWidth, kHeight), nullptr));
    mView = static_cast<HWND>(mEditor.OpenEditorView(mParent));
    ASSERT_NE(nullptr, mView);
  }
  std::vector<SIZE> Sizes() const {
    // The order view, parent, grandparent, host matches the grown table in the growth test.
    return {WindowSize(mView), WindowSize(mParent), WindowSize(mGrandparent), WindowSize(mHost.Handle())};
  }
  // mPlug is declared before mEditor, so it is constructed first and its address is valid when
  // mEditor takes it.
  FormatPlug mPlug{GetParam()};
  FakeHostWindow mHost;
  HWND mGrandparent = nullptr;
  HWND mParent = nullptr;
  HWND mView = nullptr;
  ServicesEditor mEditor{&mPlug};
};

TEST_P(WinEditorSize, TheSameSizeTouchesNothing) {
  const std::vector<SIZE> before = Sizes();
  mEditor.ChangeEditorSize(kWidth, kHeight);
  EXPECT_EQ(1, mEditor.NControls());
  // No size request may reach the plug when the size does not change.
  EXPECT_TRUE(mPlug.mRequestedSizes.empty());
  const std::vector<SIZE> after = Sizes();
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(before[i].cx, after[i].cx) << i;
    EXPECT_EQ(before[i].cy, after[i].cy) << i;
  }
}

TEST_P(WinEditorSize, TheViewGrowsAndOutsideVst3TheEnclosingWindowsToo) {
  const std::vector<SIZE> before = Sizes();
  mEditor.ChangeEditorSize(kWidth + 20, kHeight + 10);
  EXPECT_EQ(kWidth + 20, mEditor.EditorWidth());
  const std::vector<SIZE> after = Sizes();
  const bool hostsToo = GetParam() != kApiVST3;
  // For kApiVST3 only the view grows, for example from 200 by 100 to 220 by 110; for kApiAAX the
  // parent and grandparent grow by the same 20 and 10; the host's top-level window stays as it was
  // for both.
  const int grown[] = {1, hostsToo, hostsToo, 0};
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(before[i].cx + 20 * grown[i], after[i].cx) << i;
    EXPECT_EQ(before[i].cy + 10 * grown[i], after[i].cy) << i;
  }
  RECT client{};
  // The client area, not only the outer window, must match the new size exactly.
  GetClientRect(mView, &client);
  EXPECT_EQ(kWidth + 20, client.right);
  EXPECT_EQ(kHeight + 10, client.bottom);
}

// Every WinEditorSize test runs once per format.
INSTANTIATE_TEST_SUITE_P(Formats, WinEditorSize, ::testing::Values(kApiVST3, kApiAAX));

TEST(WinEditorSizeClosed, WithoutAViewOnlyTheEditorChanges) {
  FormatPlug plug(kApiAAX);
  ServicesEditor editor(&plug);
  // With no view open, the editor's own size still changes and no view is created.
  editor.ChangeEditorSize(kWidth + 5, kHeight + 5);
  EXPECT_EQ(kWidth + 5, editor.EditorWidth());
  EXPECT_FALSE(editor.HasOpenView());
}

TEST(WinEmbeddedChild, ChildrenCountButTopLevelAndMdiChildrenDoNot) {
  FakeHostWindow host;
  HWND child = MakeChildWindow(host.Handle(), 0, 0, 10, 10);
  EXPECT_TRUE(IGraphicsWin::IsEmbeddedChildWindow(child));
  EXPECT_FALSE(IGraphicsWin::IsEmbeddedChildWindow(host.Handle()));
  // Adding WS_EX_MDICHILD to the same child window is enough to make it stop counting.
  SetWindowLongPtrA(child, GWL_EXSTYLE, GetWindowLongPtrA(child, GWL_EXSTYLE) | WS_EX_MDICHILD);
  EXPECT_FALSE(IGraphicsWin::IsEmbeddedChildWindow(child));
}

// A name without a dot counts all but its first character as its extension.
TEST(WinPlatformBitmap, OnlyPngNamesLoadAndShortOrBrokenResourcesAreMissing) {
  HeadlessPlug plug(0);
  ServicesEditor editor(&plug);
  struct Case {
    int resource;
    const char* name;
    bool loads;
  };
  // The cases cover PNG names in any case, "xpng" (extension "png" by the rule above), wrong or
  // extended extensions, empty and null names, and resources that are too short, not an image, or
  // absent.
  const Case cases[] = {{kRedImageResource, "images/red.png", true}, {kRedImageResource, "RED.PNG", true},
                        {kRedImageResource, "red.Png", true},        {kRedImageResource, "xpng", true},
                        {kRedImageResource, "red.jpg", false},       {kRedImageResource, "red.png.bak", false},
                        {kRedImageResource, "red.pngx", false},      {kRedImageResource, "", false},
                        {kRedImageResource, nullptr, false},         {kFiveByteResource, "five.png", false},
                        {kNotAnImageResource, "text.png", false},    {999, "missing.png", false}};
  for (const Case& c : cases) {
    std::unique_ptr<RasterBitmap> bitmap(editor.LoadPlatformBitmap(c.resource, c.name));
    EXPECT_EQ(c.loads, bitmap != nullptr) << c.resource << " " << (c.name ? c.name : "(null)");
    if (!bitmap) continue;
    // Every loading case decodes the same red image, which is 3 by 2 pixels.
    EXPECT_EQ(3, bitmap->Width());
    EXPECT_EQ(2, bitmap->Height());
  }
}

}  // namespace
