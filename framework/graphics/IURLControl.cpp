#include "framework/graphics/IURLControl.h"

#include <cstring>

#include "framework/graphics/IGraphics.h"

namespace {

template <std::size_t N>
void CopyCut(char (&field)[N], const char* text) {
  if (text) std::strncpy(field, text, N - 1);
}

}  // namespace

IURLControl::IURLControl(IPlugBase* plug, IRECT area, const char* address, const char* fallbackAddress,
                         const char* failureText)
    : IControl(plug, area, -1, IChannelBlend(kBlendAlpha, 1.0f)) {
  CopyCut(mAddress, address);
  CopyCut(mFallbackAddress, fallbackAddress);
  CopyCut(mFailureText, failureText);
}

void IURLControl::OnPress(int, int, const IPointerState*) {
  IGraphics* editor = Editor();
  if (!editor) return;
  // Neither a confirmation nor a failure message: the editor opens the address without asking and
  // stays silent when it cannot.
  if (mAddress[0] && editor->LaunchURL(mAddress, mFailureText, nullptr, nullptr)) return;
  if (mFallbackAddress[0]) editor->LaunchURL(mFallbackAddress, mFailureText, nullptr, nullptr);
}

bool IURLControl::Paint(IGraphics*) { return true; }
