// The editor in a window of the host's own, read back from the screen and written through the Windows Imaging
// Component (the raster kit's PNG encoder).
#include "tools/vst3host/EditorSnapshot.h"

#include <windows.h>

#include "platform/raster/RasterPng.h"
#include "platform/raster/RasterSysBitmap.h"
#include "platform/vst3/IPlugView.h"

namespace vst3host {

using namespace Steinberg;

namespace {

constexpr const char* kHostClassName = "Vst3HostEditorWindow";
// Long enough for several ticks of an editor's redraw timer: the first tick paints every control.
constexpr int kPaintMilliseconds = 400;

// A top-level window with a caption and a border whose client area holds the view at its size.
class HostWindow {
 public:
  HostWindow(int width, int height) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = kHostClassName;
    mRegistered = RegisterClassA(&windowClass) != 0;
    RECT frame{0, 0, width, height};
    AdjustWindowRectEx(&frame, kStyle, FALSE, kExtendedStyle);
    mWindow =
        CreateWindowExA(kExtendedStyle, kHostClassName, "vst3host editor", kStyle, 20, 20, frame.right - frame.left,
                        frame.bottom - frame.top, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  }
  ~HostWindow() {
    if (mWindow) DestroyWindow(mWindow);
    if (mRegistered) UnregisterClassA(kHostClassName, GetModuleHandleA(nullptr));
  }
  HostWindow(const HostWindow&) = delete;
  HostWindow& operator=(const HostWindow&) = delete;

  HWND handle() const { return mWindow; }

 private:
  static constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
  // Above every other window, so that the screen shows the editor when it is read back.
  static constexpr DWORD kExtendedStyle = WS_EX_TOPMOST;
  bool mRegistered = false;
  HWND mWindow = nullptr;
};

// Dispatches this thread's messages (the editor's timer and paint among them) for the given time.
void pumpMessages(int milliseconds) {
  const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
  while (GetTickCount64() < end) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
}

// What the screen shows of the window's client area, opaque.
bool readScreen(HWND window, RasterSysBitmap& picture) {
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  HDC screen = GetDC(nullptr);
  const bool copied = BitBlt(static_cast<HDC>(picture.DeviceContext()), 0, 0, picture.Width(), picture.Height(), screen,
                             origin.x, origin.y, SRCCOPY) != 0;
  ReleaseDC(nullptr, screen);
  GdiFlush();
  const RasterPixel opaque = RasterPack(255, 0, 0, 0);
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) picture.Row(y)[x] |= opaque;
  return copied;
}

}  // namespace

bool writeEditorSnapshot(Vst::IEditController& controller, const std::string& pngPath, std::string& error) {
  const auto view = IPtr<IPlugView>::adopt(controller.createView(Vst::ViewType::kEditor));
  if (!view || view->isPlatformTypeSupported(kPlatformTypeHWND) != kResultTrue) {
    error = "the plug-in has no editor view for a window";
    return false;
  }
  ViewRect size{};
  if (view->getSize(&size) != kResultOk || size.right <= size.left || size.bottom <= size.top) {
    error = "the editor view gives no size";
    return false;
  }
  const int width = size.right - size.left;
  const int height = size.bottom - size.top;
  HostWindow host(width, height);
  if (!host.handle()) {
    error = "cannot make a window for the editor (error " + std::to_string(GetLastError()) + ")";
    return false;
  }
  if (view->attached(host.handle(), kPlatformTypeHWND) != kResultOk) {
    error = "the editor view refused the window";
    return false;
  }
  pumpMessages(kPaintMilliseconds);
  RasterSysBitmap picture(width, height);
  const bool read = readScreen(host.handle(), picture);
  view->removed();
  if (!read) {
    error = "cannot read the editor back from the screen";
    return false;
  }
  if (!RasterWritePngFile(&picture, pngPath.c_str())) {
    error = "cannot write " + pngPath;
    return false;
  }
  return true;
}

}  // namespace vst3host
