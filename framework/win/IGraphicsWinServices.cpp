// Folders, image resources and the message box of the Windows editor; the other dialogs, menus and the
// clipboard come with their own change and answer "nothing chosen" until then.
#include <shlobj.h>

#include <cctype>
#include <cstring>

#include "framework/win/IGraphicsWin.h"
#include "platform/raster/win/RasterPngResource.h"

namespace {

constexpr DWORD kPathCharacters = 256;

// The folder of the module's file, with its trailing backslash; empty when it has none.
void ModuleFolderOf(HMODULE module, std::string* path) {
  path->clear();
  char name[kPathCharacters] = {};
  const DWORD length = GetModuleFileNameA(module, name, kPathCharacters);
  if (length == 0 || length >= kPathCharacters) return;
  const char* lastSlash = std::strrchr(name, '\\');
  if (!lastSlash || lastSlash[1] == '\0') return;
  path->assign(name, static_cast<size_t>(lastSlash - name + 1));
}

bool HasPngExtension(const char* fileName) {
  if (!fileName || !*fileName) return false;
  const char* dot = std::strrchr(fileName, '.');
  const char* extension = dot ? dot + 1 : fileName + 1;
  if (std::strlen(extension) != 3) return false;
  return std::tolower(static_cast<unsigned char>(extension[0])) == 'p' &&
         std::tolower(static_cast<unsigned char>(extension[1])) == 'n' &&
         std::tolower(static_cast<unsigned char>(extension[2])) == 'g';
}

}  // namespace

int IGraphicsWin::ShowAlertBox(const char* text, const char* caption, int type) {
  return MessageBoxA(mViewWnd, text, caption, static_cast<UINT>(type));
}

IPopupMenu* IGraphicsWin::ShowPopupMenu(IPopupMenu*, const IRECT*) { return nullptr; }

void IGraphicsWin::GetProgramPath(std::string* path) { ModuleFolderOf(nullptr, path); }

void IGraphicsWin::GetModuleFolder(std::string* path) { ModuleFolderOf(mModule, path); }

void IGraphicsWin::GetDesktopFolder(std::string* path) {
  char folder[MAX_PATH] = {};
  *path = SHGetSpecialFolderPathA(nullptr, folder, CSIDL_DESKTOP, FALSE) ? folder : "";
}

void IGraphicsWin::GetAppDataFolder(std::string* path, bool allUsers) {
  char folder[MAX_PATH] = {};
  const int which = allUsers ? CSIDL_COMMON_APPDATA : CSIDL_LOCAL_APPDATA;
  *path = SUCCEEDED(SHGetFolderPathA(nullptr, which, nullptr, SHGFP_TYPE_CURRENT, folder)) ? folder : "";
}

void IGraphicsWin::GetUserDataFolder(std::string* path) { GetAppDataFolder(path, false); }

void IGraphicsWin::AskForFile(std::string* file, int, std::string*, const char*) { file->clear(); }

bool IGraphicsWin::AskForColour(IColor*, const char*) { return false; }

bool IGraphicsWin::LaunchURL(const char*, const char*, const char*, const char*) { return false; }

bool IGraphicsWin::ReadClipboardText(std::string* text) {
  text->clear();
  return false;
}

RasterBitmap* IGraphicsWin::LoadPlatformBitmap(int resourceId, const char* fileName) {
  if (!HasPngExtension(fileName)) return nullptr;
  return RasterLoadPngResource(mModule, resourceId).release();
}
