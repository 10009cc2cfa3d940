// Folders, resizing and image resources of the Windows editor. GUI thread.
#include <shlobj.h>

#include <cctype>
#include <cstring>

#include "framework/IPlugBase.h"
#include "framework/win/IGraphicsWin.h"
#include "platform/raster/win/RasterPngResource.h"

namespace {

constexpr DWORD kPathCharacters = 256;

// The folder of the module's file, with its trailing backslash; empty when it has none.
void ModuleFolderOf(HMODULE module, std::string* path) {
  path->clear();
  char name[kPathCharacters] = {};
  const DWORD length = GetModuleFileNameA(module, name, kPathCharacters);
  // A length of 0 means failure, and a length of kPathCharacters means the name was cut. Both
  // leave the path empty rather than giving a truncated folder.
  if (length == 0 || length >= kPathCharacters) return;
  const char* lastSlash = std::strrchr(name, '\\');
  // A name with no backslash, or one that ends in a backslash, has no folder to give.
  if (!lastSlash || lastSlash[1] == '\0') return;
  // The kept part runs through the backslash: "C:\a\b.dll" gives "C:\a\", because lastSlash - name
  // is 4, plus 1 makes 5 characters.
  path->assign(name, static_cast<size_t>(lastSlash - name + 1));
}

void GrowWindow(HWND window, int dw, int dh) {
  RECT outer{};
  GetWindowRect(window, &outer);
  // Only the outer size changes, by the deltas. Position, z order and activation stay as they
  // were.
  SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left + dw, outer.bottom - outer.top + dh,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool HasPngExtension(const char* fileName) {
  if (!fileName || !*fileName) return false;
  const char* dot = std::strrchr(fileName, '.');
  const char* extension = dot ? dot + 1 : fileName + 1;
  // The test is case-insensitive and needs exactly three characters: "a.PNG" passes, while
  // "a.png2" and "a.pn" fail.
  if (std::strlen(extension) != 3) return false;
  return std::tolower(static_cast<unsigned char>(extension[0])) == 'p' &&
         std::tolower(static_cast<unsigned char>(extension[1])) == 'n' &&
         std::tolower(static_cast<unsigned char>(extension[2])) == 'g';
}

}  // namespace

// A null module handle names the process's executable, so this gives the host program's folder
// rather than the plug-in's.
void IGraphicsWin::GetProgramPath(std::string* path) { ModuleFolderOf(nullptr, path); }

void IGraphicsWin::GetModuleFolder(std::string* path) { ModuleFolderOf(mModule, path); }

void IGraphicsWin::GetDesktopFolder(std::string* path) {
  char folder[MAX_PATH] = {};
  *path = SHGetSpecialFolderPathA(nullptr, folder, CSIDL_DESKTOP, FALSE) ? folder : "";
}

void IGraphicsWin::GetAppDataFolder(std::string* path, bool allUsers) {
  char folder[MAX_PATH] = {};
  // allUsers selects the machine-wide data folder; otherwise the current user's local data folder
  // is used.
  const int which = allUsers ? CSIDL_COMMON_APPDATA : CSIDL_LOCAL_APPDATA;
  *path = SUCCEEDED(SHGetFolderPathA(nullptr, which, nullptr, SHGFP_TYPE_CURRENT, folder)) ? folder : "";
}

// User data is the per-user local application data folder.
void IGraphicsWin::GetUserDataFolder(std::string* path) { GetAppDataFolder(path, false); }

bool IGraphicsWin::IsEmbeddedChildWindow(HWND window) {
  return (GetWindowLongPtrA(window, GWL_STYLE) & WS_CHILD) &&
         !(GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_MDICHILD);
}

void IGraphicsWin::ChangeEditorSize(int width, int height) {
  // An unchanged size returns early, so nothing is resized or invalidated.
  if (width == mEditorWidth && height == mEditorHeight) return;
  // The deltas must be taken before the base call updates mEditorWidth and mEditorHeight.
  const int dw = width - mEditorWidth;
  const int dh = height - mEditorHeight;
  IGraphics::ChangeEditorSize(width, height);
  if (!HasOpenView()) return;
  // The walk up stops at the first window that is top-level or an MDI child. Only a plain child's
  // parent, and that parent's parent, are candidates for growing.
  HWND parent = IsEmbeddedChildWindow(mViewWnd) ? GetParent(mViewWnd) : nullptr;
  HWND grandparent = parent && IsEmbeddedChildWindow(parent) ? GetParent(parent) : nullptr;
  GrowWindow(mViewWnd, dw, dh);
  // A VST 3 host sizes its own windows when it hears of the new size; other hosts expect the plug-in to. An
  // editor without a plug-in leaves them alone.
  const int api = mOwnerPlug ? mOwnerPlug->ApiId() : kApiVST3;
  // Only hosts other than VST 3 and RTAS get their enclosing windows grown by the same deltas.
  if (api != kApiVST3 && api != kApiRTAS) {
    for (HWND enclosing : {parent, grandparent})
      if (enclosing) GrowWindow(enclosing, dw, dh);
  }
  // The whole view is invalidated at the new size, which is already set by the base call.
  const RECT whole{0, 0, mEditorWidth, mEditorHeight};
  InvalidateRect(mViewWnd, &whole, FALSE);
}

RasterBitmap* IGraphicsWin::LoadPlatformBitmap(int resourceId, const char* fileName) {
  if (!HasPngExtension(fileName)) return nullptr;
  // A name without a PNG extension returns null before the resource is touched. release hands the
  // loaded bitmap's ownership to the caller.
  return RasterLoadPngResource(mModule, resourceId).release();
}
