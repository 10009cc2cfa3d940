#pragma once
// The few platform services the macOS editor back end uses that GNUstep does not offer (CoreGraphics
// presentation and cursor control, the user-notification alert, Carbon's colour picker and host windows).
// With VB_COCOA_COMPAT defined (the GNUstep build) this folder supplies them: presentation through AppKit,
// the rest as recorders that tests script and read. Main (AppKit) thread only.

#include <cstdint>
#include <string>

#ifndef VB_COCOA_COMPAT
#error "platform/cocoa stands in for macOS services on GNUstep only; define VB_COCOA_COMPAT"
#endif

// ---- Presentation ----
// Device pixels one point covers in the current drawing context (across).
double CompatDevicePixelsPerPoint();
// The colour space to present in: the main display's (none on GNUstep: null), else device RGB.
void* CompatCopyDisplayColourSpace();
void* CompatCreateDeviceRgbColourSpace();
void CompatReleaseColourSpace(void* space);
// Draws width x height pixels (rows spanPixels apart, packed as the raster kit packs them) opaque into the
// rectangle (0, 0, pointsWide, pointsHigh) of the current drawing context, row 0 at the top. False when no
// image could be made.
bool CompatDrawSurface(const std::uint32_t* pixels, int width, int height, int spanPixels, void* colourSpace,
                       double pointsWide, double pointsHigh);
// True while a drawing context is current.
bool CompatHasDrawingContext();

// What the last CompatDrawSurface was given, and the density it reports (tests set it).
struct CompatPresentRecord {
  const std::uint32_t* mPixels = nullptr;
  int mWidth = 0;
  int mHeight = 0;
  int mSpanPixels = 0;
  double mPointsWide = 0;
  double mPointsHigh = 0;
  int mCount = 0;
};
const CompatPresentRecord& CompatLastPresent();
void CompatSetDevicePixelsPerPoint(double pixels);

// ---- Pointer ----
bool CompatHideCursor();
bool CompatShowCursor();
void CompatMoveCursor(int x, int y);  // screen pixels, origin top left
int CompatMainDisplayPixelsHigh();
struct CompatCursorRecord {
  int mHidden = 0;
  int mShown = 0;
  int mLastX = 0;
  int mLastY = 0;
};
const CompatCursorRecord& CompatCursor();

// ---- Alert: buttons null for the system's OK (default) or none (alternate, other) ----
// Returns the response flags: 0 default, 1 alternate, 2 other, 3 closed without a button.
unsigned long CompatDisplayAlert(const char* header, const char* message, const char* defaultButton,
                                 const char* alternateButton, const char* otherButton);
struct CompatAlertRecord {
  std::string mHeader;
  std::string mMessage;
  std::string mButtons[3];  // "" where null
  int mCount = 0;
};
const CompatAlertRecord& CompatLastAlert();
void CompatScriptAlertResponse(unsigned long response);

// ---- Colour picker: 16-bit components; true when the user confirmed ----
bool CompatPickColour(const char* prompt, const std::uint16_t in[3], std::uint16_t out[3]);
void CompatScriptColourAnswer(bool confirmed, std::uint16_t red, std::uint16_t green, std::uint16_t blue);
const std::string& CompatLastColourPrompt();

// ---- Opening web addresses: the workspace, or what a test installs ----
bool CompatOpenWebAddress(const char* url);
void CompatSetWebOpener(bool (*opener)(const char* url));

// ---- Carbon ----
void CompatApplicationLoad();
// A retained NSWindow standing for the host's window reference (on GNUstep the reference is an NSWindow).
void* CompatWrapHostWindow(void* windowRef);
