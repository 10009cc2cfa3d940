// The system dialogs of the Windows editor, shown for real (Wine with an Xvfb display) and answered from inside
// their modal loops: alert boxes and their owner, the file and colour dialogs, the boxes around opening a web
// address (whose shell launch is replaced: no browser starts), and the clipboard.
#include "framework/win/IGraphicsWin.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "framework/win/WinFileFilter.h"
#include "tests/framework/win/ChildWindow.h"
#include "tests/framework/win/FakeHostWindow.h"
#include "tests/framework/win/ModalScript.h"
#include "tests/support/headless/HeadlessPlug.h"

namespace {

// Passes the test executable's own module handle, from GetModuleHandleA(nullptr), and creates the
// draw surfaces during construction, so a view can open and show dialogs as soon as a parent
// window is given.
class DialogEditor : public IGraphicsWin {
 public:
  explicit DialogEditor(IPlugBase* plug) : IGraphicsWin(plug, 200, 100, 25) {
    SetModule(GetModuleHandleA(nullptr));
    CreateDrawSurfaces();
  }
};

// The editor's view two containers deep inside a host's top-level window.
class WinDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    mOuter = MakeChildWindow(mHost.Handle(), 5, 5, 400, 300);
    mInner = MakeChildWindow(mOuter, 5, 5, 300, 200);
    // The view's parent is the inner container, so the host's top-level window sits two parents
    // above it; the alert-owner and main-window tests depend on the editor walking up that whole
    // chain.
    ASSERT_NE(nullptr, mEditor.OpenEditorView(mInner));
  }
  // Runs the call with the script acting on what it opens; the script must finish and close everything.
  template <typename Call>
  auto Driven(std::vector<ModalScript::Step> steps, Call call) {
    // Built before the call, because the call blocks inside a dialog's modal loop and only the
    // script's steps can answer it; with no steps, the call is expected to return without opening
    // anything.
    ModalScript script(std::move(steps));
    auto result = call();
    EXPECT_TRUE(script.Finished());
    EXPECT_FALSE(script.Rescued());
    // The call's own result is passed through, so a test can check the dialog's answer and the
    // script's outcome in one expression.
    return result;
  }
  // Declared before mEditor, so it is constructed first and destroyed last, outliving the editor
  // that holds its address.
  HeadlessPlug mPlug{0};
  FakeHostWindow mHost;
  HWND mOuter = nullptr;
  HWND mInner = nullptr;
  // Declared last, so it is destroyed first, before the container handles, the host window and the
  // plug it points to.
  DialogEditor mEditor{&mPlug};
};

TEST_F(WinDialogs, AlertBoxesAnswerWithTheButtonPressedAndBelongToTheHostsWindow) {
  struct Case {
    int type;
    int pressed;
  };
  const Case cases[] = {
      {MB_OK, IDOK}, {MB_OKCANCEL, IDCANCEL}, {MB_YESNO, IDYES}, {MB_YESNO, IDNO}, {MB_YESNOCANCEL, IDCANCEL}};
  for (const Case& c : cases) {
    // Filled in by the script with the owner window of the box it answered.
    HWND owner = nullptr;
    const int answer = Driven({AnswerDialog("Question", c.pressed, &owner)},
                              [&] { return mEditor.ShowAlertBox("Keep going?", "Question", c.type); });
    EXPECT_EQ(c.pressed, answer) << c.type;
    // The owner must be the host's top-level window, not the inner container that the view's
    // parent actually is.
    EXPECT_EQ(mHost.Handle(), owner) << c.type;
  }
}

TEST_F(WinDialogs, TheHostsMainWindowIsTheTopOfTheParentChainAndIsFoundAgainWhenItGoes) {
  EXPECT_EQ(mHost.Handle(), mEditor.HostMainWindow());
  // Asked a second time to check that a repeated lookup gives the same window.
  EXPECT_EQ(mHost.Handle(), mEditor.HostMainWindow());

  // The host closes its window with the editor in it; another window of its class remains.
  FakeHostWindow other;
  // Destroying a window also destroys its child windows, so the containers and the editor's view
  // go with it.
  mHost.Destroy();
  EXPECT_FALSE(mEditor.HasOpenView());
  // With the remembered window gone, the lookup finds the other window of the same class instead.
  EXPECT_EQ(other.Handle(), mEditor.HostMainWindow());
}

TEST(WinHostMainWindow, AnEditorThatNeverOpenedKnowsNoHostWindow) {
  HeadlessPlug plug(0);
  DialogEditor editor(&plug);
  FakeHostWindow host;
  // A host window exists, but the editor was never opened into it, so there is nothing tying the
  // editor to it.
  EXPECT_EQ(nullptr, editor.HostMainWindow());
}

TEST(WinFileFilter, ExtensionsBecomeOnePatternShownAndMatchedAndTheFirstIsTheDefault) {
  struct Case {
    const char* extensions;
    const char* pattern;
    const char* defaultExtension;
  };
  // Runs of spaces collapse and leading or trailing spaces vanish; an empty string and a null
  // pointer both give no pattern and no default extension.
  const Case cases[] = {{"fxp fxb", "*.fxp;*.fxb", "fxp"},
                        {"wav", "*.wav", "wav"},
                        {"  wav   aif ", "*.wav;*.aif", "wav"},
                        {"", "", ""},
                        {nullptr, "", ""}};
  for (const Case& c : cases) {
    const WinFileFilter made = MakeFileFilter(c.extensions);
    EXPECT_EQ(c.defaultExtension, made.mDefaultExtension);
    const std::string pattern(c.pattern);
    // The filter holds the shown text, then the match pattern, each ending in a null, then one
    // more null ending the list; "fxp fxb" gives *.fxp;*.fxb, NUL, *.fxp;*.fxb, NUL, NUL, while an
    // empty pattern gives an empty filter.
    EXPECT_EQ(pattern.empty() ? std::string() : pattern + '\0' + pattern + '\0' + '\0', made.mFilter);
  }
}

TEST(WinFileFilter, ListsLongerThanAnyFixedBufferStayWhole) {
  std::string extensions;
  std::string pattern;
  // ext0 to ext9 have four characters and ext10 to ext59 have five, so the pattern is 2 + 59×3 +
  // 290 = 469 characters and the whole filter 941, all of which must come back intact.
  for (int i = 0; i < 60; ++i) {
    const std::string extension = "ext" + std::to_string(i);
    extensions += extension + " ";
    pattern += (i ? ";*." : "*.") + extension;
  }
  const std::string longExtension(300, 'x');
  EXPECT_EQ(pattern + '\0' + pattern + '\0' + '\0', MakeFileFilter(extensions.c_str()).mFilter);
  // A 300-character first extension, longer than MAX_PATH's 260, must still come back whole as the
  // default.
  EXPECT_EQ(longExtension, MakeFileFilter((longExtension + " wav").c_str()).mDefaultExtension);
}

// A folder of its own under the temporary folder, with a file in it.
class WinFileDialog : public WinDialogs {
 protected:
  void SetUp() override {
    WinDialogs::SetUp();
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    // The process id in the name keeps separate test processes out of each other's folder, and the
    // trailing backslash lets file names be appended directly.
    mFolder = std::string(temp) + "vb-file-dialog-" + std::to_string(GetCurrentProcessId()) + "\\";
    CreateDirectoryA(mFolder.c_str(), nullptr);
    // The temporary stream is closed at the end of this statement, so the file is on disk before
    // any dialog opens.
    std::ofstream(mFolder + "song.fxb") << "bank";
  }
  void TearDown() override {
    DeleteFileA((mFolder + "song.fxb").c_str());
    DeleteFileA((mFolder + "take.fxp").c_str());
    // Both file names are deleted before the folder, because RemoveDirectoryA only removes an
    // empty directory; a name that is absent just fails to delete.
    RemoveDirectoryA(mFolder.c_str());
  }
  // Notes the filter the dialog offers, types the name and confirms.
  ModalScript::Step TypeNameAndConfirm(const char* name) {
    return [this, name] {
      HWND dialog = FindThreadWindow("#32770");
      // Returns false while this thread has no window of class #32770, and true only once it has
      // acted on one.
      if (!dialog) return false;
      char filter[256] = {};
      // Reads the text of entry 0 of control cmb1 into a 256-byte buffer; the save test expects
      // this to be the shown pattern.
      SendDlgItemMessageA(dialog, cmb1, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(filter));
      mOfferedFilter = filter;
      HWND nameBox = GetDlgItem(dialog, cmb13);
      // The name goes into cmb13 when the dialog has that control, and into edt1 otherwise.
      SetWindowTextA(nameBox ? nameBox : GetDlgItem(dialog, edt1), name);
      // Posted rather than sent, so the step returns first and the dialog handles OK later in its
      // own message loop.
      PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
      return true;
    };
  }
  std::string mFolder;
  std::string mOfferedFilter;
};

TEST_F(WinFileDialog, SavingOffersThePatternAndAddsTheDefaultExtension) {
  std::string file = "take";
  std::string folder = mFolder;
  Driven({TypeNameAndConfirm("take")}, [&] {
    // The second argument is 1 in the save test and 0 in the open tests.
    mEditor.AskForFile(&file, 1, &folder, "fxp fxb");
    return 0;
  });
  EXPECT_EQ("*.fxp;*.fxb", mOfferedFilter);
  // The typed name "take" has no extension, so the first one in the list, fxp, is added, and the
  // chosen folder is put in front.
  EXPECT_EQ(mFolder + "take.fxp", file);
  EXPECT_EQ(mFolder, folder);
}

TEST_F(WinFileDialog, OpeningGivesTheChosenFileAndItsFolder) {
  std::string file;
  std::string folder = mFolder;
  Driven({TypeNameAndConfirm("song.fxb")}, [&] {
    mEditor.AskForFile(&file, 0, &folder, "fxb");
    return 0;
  });
  EXPECT_EQ(mFolder + "song.fxb", file);
  EXPECT_EQ(mFolder, folder);
}

TEST_F(WinFileDialog, CancellingEmptiesTheNameAndKeepsTheFolder) {
  // A name longer than the dialog's buffer is cut to it rather than written past it.
  std::string file(400, 'n');
  std::string folder = mFolder;
  Driven({AnswerDialog(nullptr, IDCANCEL)}, [&] {
    mEditor.AskForFile(&file, 0, &folder, "fxb");
    return 0;
  });
  EXPECT_EQ("", file);
  EXPECT_EQ(mFolder, folder);
}

TEST_F(WinFileDialog, WithoutAViewNoDialogOpens) {
  mEditor.CloseEditorView();
  std::string file = "take";
  std::string folder = mFolder;
  // With the view closed, the empty script checks that no dialog opens, and the name is still
  // expected to be emptied.
  Driven({}, [&] {
    mEditor.AskForFile(&file, 1, &folder, "fxp");
    return 0;
  });
  EXPECT_EQ("", file);
  EXPECT_EQ(mFolder, folder);
}

// Colour dialog controls: the red, green and blue fields of the opened-out dialog.
constexpr int kRedField = 706;
constexpr int kGreenField = 707;
constexpr int kBlueField = 708;

TEST_F(WinDialogs, TheColourDialogShowsThePromptAndGivesTheChosenColour) {
  // The first component, 77, is not one of the three fields the script sets; the test expects it
  // kept while the other three become 12, 34 and 56.
  IColor colour(77, 200, 100, 50);
  const bool chosen = Driven({[] {
                               // Finding the dialog by its title checks that the prompt passed to
                               // AskForColour is what the dialog shows.
                               HWND dialog = FindThreadWindow("#32770", "Meter colour");
                               if (!dialog) return false;
                               SetDlgItemInt(dialog, kRedField, 12, FALSE);
                               SetDlgItemInt(dialog, kGreenField, 34, FALSE);
                               SetDlgItemInt(dialog, kBlueField, 56, FALSE);
                               PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                               return true;
                             }},
                             [&] { return mEditor.AskForColour(&colour, "Meter colour"); });
  EXPECT_TRUE(chosen);
  EXPECT_EQ(IColor(77, 12, 34, 56), colour);
}

TEST_F(WinDialogs, ACancelledColourDialogLeavesTheColour) {
  IColor colour(255, 200, 100, 50);
  EXPECT_FALSE(Driven({AnswerDialog("Pick", IDCANCEL)}, [&] { return mEditor.AskForColour(&colour, "Pick"); }));
  EXPECT_EQ(IColor(255, 200, 100, 50), colour);
  mEditor.CloseEditorView();
  // With the view closed, no dialog opens and the answer is false even though a colour was
  // offered.
  EXPECT_FALSE(Driven({}, [&] { return mEditor.AskForColour(&colour, "Pick"); }));
}

// Records each address passed to Open and reports the connection and launch results the test sets,
// so no program is started.
class RecordingOpener : public WinUrlOpener {
 public:
  bool IsConnected() override { return mConnected; }
  bool Open(HWND, const char* url) override {
    mOpened.push_back(url);
    return mLaunches;
  }
  bool mConnected = true;
  bool mLaunches = true;
  std::vector<std::string> mOpened;
};

class WinLaunchUrl : public WinDialogs {
 protected:
  void SetUp() override {
    WinDialogs::SetUp();
    // Set before any test body runs, so every LaunchURL call in these tests reaches the recorder.
    mEditor.SetUrlOpener(&mOpener);
  }
  RecordingOpener mOpener;
};

TEST_F(WinLaunchUrl, OnlyWebAddressesReachTheShell) {
  struct Case {
    const char* url;
    bool opened;
  };
  // Only http and https, in any letter case, followed by a host and containing no space, quote or
  // line break, with nothing before the scheme, are expected to reach Open.
  const Case cases[] = {{"https://example.org/manual", true},
                        {"http://example.org", true},
                        {"HTTPS://EXAMPLE.ORG", true},
                        {"C:\\Windows\\System32\\calc.exe", false},
                        {"calc", false},
                        {"file:///C:/Windows/win.ini", false},
                        {"\\\\server\\share\\setup.exe", false},
                        {"mailto:someone@example.org", false},
                        {"javascript:alert(1)", false},
                        {"https://", false},
                        {"http:///etc", false},
                        {"https://example.org/a b", false},
                        {"https://example.org/\"-flag", false},
                        {"https://example.org/\r\nnext", false},
                        {" https://example.org", false},
                        {"", false},
                        {nullptr, false}};
  for (const Case& c : cases) {
    mOpener.mOpened.clear();
    // With neither confirmation text nor failure text, no box opens, so the empty script must
    // still finish cleanly.
    EXPECT_EQ(c.opened, Driven({}, [&] { return mEditor.LaunchURL(c.url, "Web", nullptr, nullptr); }))
        << (c.url ? c.url : "(null)");
    EXPECT_EQ(c.opened ? 1u : 0u, mOpener.mOpened.size()) << (c.url ? c.url : "(null)");
  }
}

TEST_F(WinLaunchUrl, TheConfirmationDecides) {
  // Answering No returns false before Open is called; answering Yes leads to exactly one call.
  EXPECT_FALSE(Driven({AnswerDialog("Web", IDNO)},
                      [&] { return mEditor.LaunchURL("https://example.org", "Web", "Open the page?", nullptr); }));
  EXPECT_TRUE(mOpener.mOpened.empty());
  EXPECT_TRUE(Driven({AnswerDialog("Web", IDYES)},
                     [&] { return mEditor.LaunchURL("https://example.org", "Web", "Open the page?", nullptr); }));
  EXPECT_EQ(1u, mOpener.mOpened.size());
}

TEST_F(WinLaunchUrl, OfflineOrRefusedTheFailureIsShownWhenGiven) {
  mOpener.mConnected = false;
  // While IsConnected is false, Open is never called, and the failure text appears in a box titled
  // Web.
  EXPECT_FALSE(Driven({AnswerDialog("Web", IDOK)},
                      [&] { return mEditor.LaunchURL("https://example.org", "Web", nullptr, "No connection"); }));
  EXPECT_TRUE(mOpener.mOpened.empty());
  mOpener.mConnected = true;
  mOpener.mLaunches = false;
  // Connected but with the launch failing, Open is called once and the failure text is still
  // shown.
  EXPECT_FALSE(Driven({AnswerDialog("Web", IDOK)},
                      [&] { return mEditor.LaunchURL("https://example.org", "Web", nullptr, "Cannot open"); }));
  EXPECT_EQ(1u, mOpener.mOpened.size());
  // The launch still fails, but with no failure text there is no box to answer.
  EXPECT_FALSE(Driven({}, [&] { return mEditor.LaunchURL("https://example.org", "Web", nullptr, nullptr); }));
}

// Closes the open box titled "Web" with OK, noting the message it showed (a message box's text control is 0xFFFF)
// and whether it offered Yes, as the confirmation does.
ModalScript::Step ReadAndCloseWebBox(std::string* message, bool* offeredYes) {
  return [message, offeredYes] {
    HWND box = FindThreadWindow("#32770", "Web");
    if (!box) return false;
    *message = WindowText(GetDlgItem(box, 0xFFFF));
    *offeredYes = GetDlgItem(box, IDYES) != nullptr;
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return true;
  };
}

TEST_F(WinLaunchUrl, ARefusedAddressShowsTheFailureWithoutAskingFirst) {
  for (const char* url : {"calc", "file:///C:/Windows/win.ini", "https://example.org/a b"}) {
    std::string message;
    // Starts true, so the check proves the box lacked a Yes button rather than that the step never
    // ran.
    bool offeredYes = true;
    EXPECT_FALSE(Driven({ReadAndCloseWebBox(&message, &offeredYes)}, [&] {
      return mEditor.LaunchURL(url, "Web", "Open the page?", "Cannot open");
    })) << url;
    EXPECT_EQ("Cannot open", message) << url;
    EXPECT_FALSE(offeredYes) << url;
  }
  // Without a failure text a refusal shows nothing.
  EXPECT_FALSE(Driven({}, [&] { return mEditor.LaunchURL("calc", "Web", nullptr, nullptr); }));
  // None of the refused addresses, with or without a box, ever reached Open.
  EXPECT_TRUE(mOpener.mOpened.empty());
}

// Copies the text with its terminating null into movable global memory and hands it over as
// CF_UNICODETEXT; once SetClipboardData succeeds the system owns that memory, so it is not freed
// here.
void PutClipboardText(const std::wstring& text) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  // Emptying the clipboard clears the old formats and makes this process the owner, which
  // SetClipboardData needs.
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  std::wmemcpy(static_cast<wchar_t*>(GlobalLock(memory)), text.c_str(), text.size() + 1);
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

TEST_F(WinDialogs, TheClipboardGivesUnicodeTextAsUtf8) {
  PutClipboardText(L"Gr\u00fc\u00dfe \u20ac 12,5 dB");
  std::string text = "old";
  EXPECT_TRUE(mEditor.ReadClipboardText(&text));
  EXPECT_EQ(
      "Gr\xC3\xBC\xC3\x9F"
      "e \xE2\x82\xAC 12,5 dB",
      text);
  // An empty string is still text, so the read succeeds and gives an empty string.
  PutClipboardText(L"");
  EXPECT_TRUE(mEditor.ReadClipboardText(&text));
  EXPECT_EQ("", text);
}

TEST_F(WinDialogs, AClipboardWithoutTextOrHeldByAnotherGivesNothing) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  // The emptied clipboard has no text at all, so the read fails and still clears the old contents
  // of the output string.
  CloseClipboard();
  std::string text = "old";
  EXPECT_FALSE(mEditor.ReadClipboardText(&text));
  EXPECT_EQ("", text);

  PutClipboardText(L"held");
  HANDLE opened = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HANDLE done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  // Keeps the clipboard open on another thread, so the editor's attempt to open it fails while the
  // holder waits.
  std::thread holder([&] {
    OpenClipboard(nullptr);
    SetEvent(opened);
    // The ten-second waits bound the test if the other side never signals.
    WaitForSingleObject(done, 10000);
    CloseClipboard();
  });
  WaitForSingleObject(opened, 10000);
  text = "old";
  EXPECT_FALSE(mEditor.ReadClipboardText(&text));
  EXPECT_EQ("", text);
  SetEvent(done);
  holder.join();
  CloseHandle(opened);
  CloseHandle(done);
  // Once the holder has closed the clipboard, the same text reads normally.
  EXPECT_TRUE(mEditor.ReadClipboardText(&text));
  EXPECT_EQ("held", text);
}

}  // namespace
