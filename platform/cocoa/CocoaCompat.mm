#include "platform/cocoa/CocoaCompat.h"

#import <AppKit/AppKit.h>

#include <vector>

#include "platform/raster/RasterPixel.h"

namespace {

CompatPresentRecord sPresent;
double sDevicePixelsPerPoint = 1.0;
CompatCursorRecord sCursor;
CompatAlertRecord sAlert;
unsigned long sAlertResponse = 0;
bool sColourConfirmed = false;
std::uint16_t sColour[3] = {0, 0, 0};
std::string sColourPrompt;
bool (*sWebOpener)(const char*) = nullptr;
// A token for device RGB: GNUstep draws in device RGB whatever is passed.
int sDeviceRgbToken = 0;

}  // namespace

double CompatDevicePixelsPerPoint() { return sDevicePixelsPerPoint; }
void CompatSetDevicePixelsPerPoint(double pixels) { sDevicePixelsPerPoint = pixels; }

void* CompatCopyDisplayColourSpace() { return nullptr; }
void* CompatCreateDeviceRgbColourSpace() { return &sDeviceRgbToken; }
void CompatReleaseColourSpace(void*) {}

bool CompatHasDrawingContext() { return [NSGraphicsContext currentContext] != nil; }

bool CompatDrawSurface(const std::uint32_t* pixels, int width, int height, int spanPixels, void* colourSpace,
                       double pointsWide, double pointsHigh) {
  sPresent.mPixels = pixels;
  sPresent.mWidth = width;
  sPresent.mHeight = height;
  sPresent.mSpanPixels = spanPixels;
  sPresent.mPointsWide = pointsWide;
  sPresent.mPointsHigh = pointsHigh;
  ++sPresent.mCount;
  if (pixels == nullptr || width <= 0 || height <= 0 || colourSpace == nullptr) return false;
  // Bytes A, R, G, B, the alpha byte set so the surface is drawn opaque, as the system's skip-first images do.
  NSBitmapImageRep* rep = [[NSBitmapImageRep alloc] initWithBitmapDataPlanes:NULL
                                                                  pixelsWide:width
                                                                  pixelsHigh:height
                                                               bitsPerSample:8
                                                             samplesPerPixel:4
                                                                    hasAlpha:YES
                                                                    isPlanar:NO
                                                              colorSpaceName:NSDeviceRGBColorSpace
                                                                bitmapFormat:NSAlphaFirstBitmapFormat
                                                                 bytesPerRow:width * 4
                                                                bitsPerPixel:32];
  if (rep == nil) return false;
  unsigned char* out = [rep bitmapData];
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * spanPixels;
    unsigned char* o = out + static_cast<std::ptrdiff_t>(y) * width * 4;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = row[x];
      o[4 * x] = 255;
      o[4 * x + 1] = static_cast<unsigned char>(p >> kRasterLayout.redShift);
      o[4 * x + 2] = static_cast<unsigned char>(p >> kRasterLayout.greenShift);
      o[4 * x + 3] = static_cast<unsigned char>(p >> kRasterLayout.blueShift);
    }
  }
  [rep drawInRect:NSMakeRect(0, 0, pointsWide, pointsHigh)];
  [rep release];
  return true;
}

const CompatPresentRecord& CompatLastPresent() { return sPresent; }

bool CompatHideCursor() {
  [NSCursor hide];
  ++sCursor.mHidden;
  return true;
}

bool CompatShowCursor() {
  [NSCursor unhide];
  ++sCursor.mShown;
  return true;
}

// GNUstep offers no way to move the pointer; the position is only recorded.
void CompatMoveCursor(int x, int y) {
  sCursor.mLastX = x;
  sCursor.mLastY = y;
}

int CompatMainDisplayPixelsHigh() {
  NSScreen* screen = [NSScreen mainScreen];
  return screen != nil ? static_cast<int>([screen frame].size.height) : 0;
}

const CompatCursorRecord& CompatCursor() { return sCursor; }

unsigned long CompatDisplayAlert(const char* header, const char* message, const char* defaultButton,
                                 const char* alternateButton, const char* otherButton) {
  sAlert.mHeader = header != nullptr ? header : "";
  sAlert.mMessage = message != nullptr ? message : "";
  const char* buttons[3] = {defaultButton, alternateButton, otherButton};
  for (int i = 0; i < 3; ++i) sAlert.mButtons[i] = buttons[i] != nullptr ? buttons[i] : "";
  ++sAlert.mCount;
  return sAlertResponse;
}

const CompatAlertRecord& CompatLastAlert() { return sAlert; }
void CompatScriptAlertResponse(unsigned long response) { sAlertResponse = response; }

bool CompatPickColour(const char* prompt, const std::uint16_t in[3], std::uint16_t out[3]) {
  sColourPrompt = prompt != nullptr ? prompt : "";
  for (int i = 0; i < 3; ++i) out[i] = sColourConfirmed ? sColour[i] : in[i];
  return sColourConfirmed;
}

void CompatScriptColourAnswer(bool confirmed, std::uint16_t red, std::uint16_t green, std::uint16_t blue) {
  sColourConfirmed = confirmed;
  sColour[0] = red;
  sColour[1] = green;
  sColour[2] = blue;
}

const std::string& CompatLastColourPrompt() { return sColourPrompt; }

bool CompatOpenWebAddress(const char* url) {
  if (sWebOpener != nullptr) return sWebOpener(url);
  NSURL* address = [NSURL URLWithString:[NSString stringWithUTF8String:url]];
  return address != nil && [[NSWorkspace sharedWorkspace] openURL:address];
}

void CompatSetWebOpener(bool (*opener)(const char* url)) { sWebOpener = opener; }

// GNUstep needs no loading step for AppKit inside a non-Cocoa process.
void CompatApplicationLoad() {}

void* CompatWrapHostWindow(void* windowRef) { return [static_cast<NSWindow*>(windowRef) retain]; }
