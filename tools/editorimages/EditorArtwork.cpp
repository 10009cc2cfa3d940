/*
 * Draws each editor image into an in-memory bitmap with Canvas shapes and raster kit text. A
 * static table records each image's file name, frame size, frame count and draw function.
 * WriteEditorArtwork walks that table, draws each image and saves it as a PNG, stopping at the
 * first failure. The animated controls go through Filmstrip, which draws every frame on one
 * frame-sized bitmap and copies it into a tall strip. The background and the glyph strip draw
 * straight onto their own bitmaps.
 */
#include "tools/editorimages/EditorArtwork.h"

#include <cmath>
#include <cstdint>
#include <mutex>

#include "platform/raster/RasterCachedFont.h"
#include "platform/raster/RasterPng.h"
#include "platform/raster/RasterTextFormat.h"
#include "tools/editorimages/Canvas.h"

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kSweep = 0.75f * kPi;  // knobs turn from -135 to +135 degrees

const Rgba kPanelTop = Hex(0x2c3037);
const Rgba kPanelBottom = Hex(0x1a1c20);
const Rgba kLabel = Hex(0xd4d7dc);
const Rgba kSmallLabel = Hex(0x8a9099);
const Rgba kTrack = Hex(0x3a3f48);
const Rgba kAmber = Hex(0xf2a33a);
const Rgba kTeal = Hex(0x3cc7b8);

// Maps 0..1 onto -kSweep..kSweep: 0.5 gives 0 (straight up) and 1 gives 0.75 pi.
float ValueAngle(float value) { return -kSweep + 2.0f * kSweep * value; }

// A strip of `frames` frames, frame k drawn by draw(frame canvas, value of frame k).
template <typename DrawFrame>
std::unique_ptr<RasterMemBitmap> Filmstrip(int width, int height, int frames, DrawFrame draw) {
  auto strip = std::make_unique<RasterMemBitmap>(width, height * frames, 4);
  RasterMemBitmap frame(width, height, 4);
  for (int k = 0; k < frames; ++k) {
    frame.Resize(width, height);
    // Frame k shows value k / (frames - 1), so with 101 frames each step is 0.01. A single frame
    // gets value 0, which avoids a division by zero.
    draw(Canvas{&frame}, frames > 1 ? static_cast<float>(k) / static_cast<float>(frames - 1) : 0.0f);
    // Copies the frame into rows k * height onward of the strip.
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) strip->Row(k * height + y)[x] = frame.Row(y)[x];
  }
  return strip;
}

void DrawKnob(const Canvas& c, int size, float value, const Rgba& accent) {
  // For size 128: centre 64, arcWidth max(2.5, 6.4) = 6.4, arcRadius 64 - 3.2 - 1 = 59.8, body
  // 59.8 - 3.2 - 7.68 = 48.92. Later calls compose over earlier ones, so the order runs track,
  // value arc, shadow, body, cap, rim, pointer.
  const float centre = size * 0.5f;
  const float arcWidth = std::max(2.5f, size * 0.05f);
  const float arcRadius = centre - arcWidth * 0.5f - 1.0f;
  const float body = arcRadius - arcWidth * 0.5f - std::max(3.0f, size * 0.06f);
  const float angle = ValueAngle(value);

  c.Arc(centre, centre, arcRadius, arcWidth, -kSweep, kSweep, kTrack);
  // At value 0 both angles are -kSweep, so only the round end shows, as a dot at the start of the
  // track.
  c.Arc(centre, centre, arcRadius, arcWidth, -kSweep, angle, accent);
  c.SoftDisc(centre, centre + size * 0.025f, body, size * 0.05f, Hex(0x000000, 0.55f));
  c.DiscGradient(centre, centre, body, Hex(0x60666f), Hex(0x23262b));
  c.DiscGradient(centre, centre, body * 0.8f, Hex(0x363a41), Hex(0x4a5058));
  c.Ring(centre, centre, body - 0.5f, 1.0f, Hex(0xffffff, 0.12f));
  // The pointer runs from 30% to 90% of the body radius along the value's angle, in Arc's sin /
  // minus-cos convention.
  const float s = std::sin(angle), k = std::cos(angle);
  const float inner = body * 0.3f, outer = body * 0.9f;
  c.Segment(centre + s * inner, centre - k * inner, centre + s * outer, centre - k * outer,
            std::max(2.0f, size * 0.035f), Hex(0xf4f4f4));
}

std::unique_ptr<RasterMemBitmap> AmountKnob() {
  return Filmstrip(128, 128, 101, [](const Canvas& c, float v) { DrawKnob(c, 128, v, kAmber); });
}

std::unique_ptr<RasterMemBitmap> GainKnob() {
  return Filmstrip(63, 63, 100, [](const Canvas& c, float v) { DrawKnob(c, 63, v, kTeal); });
}

// A ladder of segments that light from the left, green to yellow to red; a segment that is only
// partly reached glows in proportion, so that every level has its own frame.
std::unique_ptr<RasterMemBitmap> LevelMeter() {
  constexpr int kWidth = 63, kHeight = 30, kSegments = 11;
  // Each frame draws a background and an outline, then 11 segments.
  return Filmstrip(kWidth, kHeight, 100, [](const Canvas& c, float v) {
    c.RoundRect(0.5f, 0.5f, kWidth - 1.0f, kHeight - 1.0f, 4.0f, Hex(0x0e1012));
    c.RoundRectOutline(0.5f, 0.5f, kWidth - 1.0f, kHeight - 1.0f, 4.0f, 1.0f, Hex(0x3a3f47));
    const float left = 5.0f, span = kWidth - 10.0f, pitch = span / kSegments;
    for (int i = 0; i < kSegments; ++i) {
      // The first seven segments take the first colour, the next two the second and the last two
      // the third; unlit is the lit colour mixed 16% into the background.
      const Rgba lit = i < 7 ? Hex(0x3ddc84) : (i < 9 ? Hex(0xf2c94c) : Hex(0xf05454));
      const Rgba unlit = Mix(Hex(0x0e1012), lit, 0.16f);
      // For v = 0.5, v * 11 = 5.5: segments 0 to 4 are fully lit, segment 5 is half lit and the
      // rest are unlit.
      float reached = v * kSegments - i;
      reached = reached < 0.0f ? 0.0f : (reached > 1.0f ? 1.0f : reached);
      const float x = left + i * pitch;
      c.RoundRect(x, 8.0f, pitch - 1.2f, 12.0f, 1.0f, Mix(unlit, lit, reached));
      // A one-pixel tick under the middle of each segment.
      c.Segment(x + (pitch - 1.2f) * 0.5f, 23.5f, x + (pitch - 1.2f) * 0.5f, 24.5f, 1.0f, Hex(0x4a5059));
    }
  });
}

// Off: a dark button with an unlit lamp; on: the lamp glows amber.
std::unique_ptr<RasterMemBitmap> OnOffSwitch() {
  constexpr int kWidth = 44, kHeight = 24;
  return Filmstrip(kWidth, kHeight, 2, [](const Canvas& c, float v) {
    // With two frames v is 0 or 1, so frame 1 is off and frame 2 is on.
    const bool on = v > 0.5f;
    // The shadow sits one pixel below the body drawn next.
    c.RoundRect(0.5f, 1.5f, kWidth - 1.0f, kHeight - 2.0f, 6.0f, Hex(0x000000, 0.5f));
    c.RoundRectGradient(1.0f, 0.5f, kWidth - 2.0f, kHeight - 2.0f, 6.0f, on ? Hex(0x3a3f47) : Hex(0x4c525b),
                        on ? Hex(0x24272c) : Hex(0x2a2e34));
    c.RoundRectOutline(1.0f, 0.5f, kWidth - 2.0f, kHeight - 2.0f, 6.0f, 1.0f, Hex(0x14161a));
    const float cx = kWidth * 0.5f, cy = (kHeight - 1.0f) * 0.5f;
    // The glow is drawn before the lamp disc, so the lamp covers its centre.
    if (on) c.SoftDisc(cx, cy, 4.0f, 6.0f, Hex(0xffb640, 0.45f));
    c.Disc(cx, cy, 4.5f, on ? Hex(0xffb640) : Hex(0x3b2d1c));
    c.Ring(cx, cy, 4.5f, 1.0f, Hex(0x000000, 0.6f));
    c.Disc(cx - 1.3f, cy - 1.5f, 1.3f, Hex(0xffffff, on ? 0.75f : 0.18f));
  });
}

// The colour as an opaque pixel of the kit, for its text colour.
RasterPixel OpaquePixel(const Rgba& colour) {
  // Alpha is fixed at 255 and each channel is rounded to the nearest byte.
  return RasterPack(255, static_cast<int>(colour.r * 255.0f + 0.5f), static_cast<int>(colour.g * 255.0f + 0.5f),
                    static_cast<int>(colour.b * 255.0f + 0.5f));
}

// Text through the raster kit's fonts ("Liberation Sans" stands in for Arial).
void Label(RasterBitmap* bitmap, const char* text, int left, int top, int right, int bottom, int height, bool bold,
           const Rgba& colour, int justify) {
  RasterFontRequest request;
  request.height = height;
  request.weight = bold ? 700 : 400;
  request.faceName = "Arial";
  RasterCachedFont font;
  font.SetPlatformFont(RasterCreatePlatformFont(request));
  // If no platform font can be made, the text is skipped and this is not treated as an error.
  if (!font.HasPlatformFont()) return;
  font.SetTextColour(OpaquePixel(colour));
  RasterTextBox box{left, top, right, bottom};
  // The caller's horizontal justification is combined with vertical centring on a single line.
  font.DrawText(bitmap, text, -1, &box, justify | kRasterTextVCentre | kRasterTextSingleLine);
}

void Centred(RasterBitmap* b, const char* text, float cx, int top, int height, bool bold, const Rgba& colour) {
  const int x = static_cast<int>(cx);
  // A box 120 pixels wide around cx. For cx = 70.5, x = 70, so the box runs 10 .. 131 and its
  // middle is 70.5.
  Label(b, text, x - 60, top, x + 60 + (cx > x ? 1 : 0), top + height + 3, height, bold, colour, kRasterTextCentre);
}

// A small pseudo-random brightness per row, for a brushed-metal panel; the same on every run.
float RowGrain(int y) {
  // Depends only on y, so the grain is the same on every run. The low byte of the mixed value is
  // scaled to the range -0.006 .. +0.006.
  std::uint32_t h = static_cast<std::uint32_t>(y) * 2654435761u;
  h ^= h >> 15;
  return ((h & 0xFF) / 255.0f - 0.5f) * 0.012f;
}

void Screw(const Canvas& c, float cx, float cy) {
  // Shadow, head, then a diagonal slot.
  c.SoftDisc(cx, cy + 1.0f, 3.5f, 1.5f, Hex(0x000000, 0.5f));
  c.DiscGradient(cx, cy, 3.5f, Hex(0x8a9099), Hex(0x3a3f47));
  c.Segment(cx - 2.2f, cy + 1.2f, cx + 2.2f, cy - 1.2f, 1.0f, Hex(0x1a1c20));
}

void Panel(const Canvas& c, float x, float y, float w, float h) {
  // The shadow sits one pixel below the panel, as under the switch.
  c.RoundRect(x, y + 1.0f, w, h, 8.0f, Hex(0x000000, 0.35f));
  c.RoundRectGradient(x, y, w, h, 8.0f, Hex(0x2a2e35), Hex(0x202328));
  c.RoundRectOutline(x, y, w, h, 8.0f, 1.0f, Hex(0x3b4049));
}

std::unique_ptr<RasterMemBitmap> Background() {
  constexpr int kWidth = 400, kHeight = 280;
  auto bitmap = std::make_unique<RasterMemBitmap>(kWidth, kHeight, 4);
  const Canvas c{bitmap.get()};
  for (int y = 0; y < kHeight; ++y) {
    // Dividing by kHeight - 1 makes the last row exactly the bottom colour. Adding the same grain
    // to all three channels changes only brightness. At alpha 1 and coverage 1, Over replaces each
    // pixel outright.
    Rgba row = Mix(kPanelTop, kPanelBottom, y / (kHeight - 1.0f));
    row.r += RowGrain(y);
    row.g += RowGrain(y);
    row.b += RowGrain(y);
    for (int x = 0; x < kWidth; ++x) c.Over(x, y, row, 1.0f);
  }
  // Header: the product's name, and the display window the Track Type caption is written into.
  c.Shape(
      0, 0, kWidth, 51, [](float, float py) { return py - 51.0f; },
      [](float, float py) { return Mix(Hex(0x141619), Hex(0x1d2024), py / 51.0f); });
  // The header above uses the distance py - 51, so rows 0 to 50 (centres up to 50.5) are fully
  // covered and row 51 is not. This one-pixel line then fills row 51.
  c.Segment(0, 51.5f, kWidth, 51.5f, 1.0f, Hex(0x3a3f47));
  Label(bitmap.get(), "VORLIX BRINDLEMOSS", 18, 9, 172, 29, 15, true, Hex(0xe8e9eb), 0);
  Label(bitmap.get(), "CHANNEL STRIP", 18, 29, 172, 41, 9, false, kSmallLabel, 0);
  c.RoundRect(172, 20, 127, 26, 4.0f, Hex(0x0b1613));
  c.RoundRectOutline(172, 20, 127, 26, 4.0f, 1.0f, Hex(0x323841));
  Label(bitmap.get(), "TRACK TYPE", 306, 26, 396, 40, 9, false, kSmallLabel, 0);

  // Input and output columns: label, meter, gain knob.
  Panel(c, 24, 60, 93, 146);
  // Each panel is 93 wide, so the column centres are 24 + 46.5 = 70.5 and 283 + 46.5 = 329.5, the
  // x used for their captions.
  Panel(c, 283, 60, 93, 146);
  Centred(bitmap.get(), "INPUT", 70.5f, 66, 11, true, kLabel);
  Centred(bitmap.get(), "OUTPUT", 329.5f, 66, 11, true, kLabel);
  Centred(bitmap.get(), "GAIN", 70.5f, 189, 9, false, kSmallLabel);
  Centred(bitmap.get(), "GAIN", 329.5f, 189, 9, false, kSmallLabel);

  // The amount knob's scale.
  const float cx = 200.0f, cy = 125.0f;
  // Eleven ticks at tenths of the knob's range around 200, 125, all ending at radius 72. Ticks 0,
  // 5 and 10 start further in, at 66, and are thicker.
  for (int i = 0; i <= 10; ++i) {
    const float a = ValueAngle(i / 10.0f);
    const float inner = (i % 5 == 0) ? 66.0f : 68.0f;
    c.Segment(cx + std::sin(a) * inner, cy - std::cos(a) * inner, cx + std::sin(a) * 72.0f, cy - std::cos(a) * 72.0f,
              i % 5 == 0 ? 1.6f : 1.2f, Hex(0x6b717b));
  }
  Centred(bitmap.get(), "0", cx - 58.0f, 176, 9, false, kSmallLabel);
  Centred(bitmap.get(), "100", cx + 58.0f, 176, 9, false, kSmallLabel);
  Centred(bitmap.get(), "AMOUNT", cx, 193, 11, true, kLabel);

  // Automatic gains: two switches.
  Panel(c, 250, 205, 125, 56);
  Centred(bitmap.get(), "AUTO GAIN", 312.5f, 207, 10, true, kLabel);
  Centred(bitmap.get(), "IN", 282.0f, 247, 9, false, kSmallLabel);
  Centred(bitmap.get(), "OUT", 343.0f, 247, 9, false, kSmallLabel);

  // What the strip does, at the lower left.
  c.Segment(24, 224.5f, 226, 224.5f, 1.0f, Hex(0x30353c));
  Label(bitmap.get(), "TRACK-AWARE EQ  \xC2\xB7  COMPRESSOR  \xC2\xB7  AUTO GAIN", 24, 230, 240, 244, 9, false,
        kSmallLabel, 0);

  // Four screws, each 9 pixels in from a corner (400 - 9 = 391, 280 - 9 = 271).
  for (const float x : {9.0f, 391.0f})
    for (const float y : {9.0f, 271.0f}) Screw(c, x, y);
  return bitmap;
}

// A glyph strip for bitmap-font text: frame k shows the character code 31 + k, so frame 1 is the
// blank and the 96 frames cover the codes 32 to 127. A monospaced face (Liberation Mono stands in for
// Courier New) in amber, like a display window; code 127 has no glyph and shows a full block.
constexpr int kGlyphWidth = 9, kGlyphHeight = 15, kGlyphFrames = 96;

std::unique_ptr<RasterMemBitmap> GlyphStrip() {
  auto strip = std::make_unique<RasterMemBitmap>(kGlyphWidth, kGlyphHeight * kGlyphFrames, 4);
  RasterFontRequest request;
  request.height = kGlyphHeight;
  request.faceName = "Courier New";
  RasterCachedFont font;
  font.SetPlatformFont(RasterCreatePlatformFont(request));
  font.SetTextColour(OpaquePixel(kAmber));
  // frame runs from 1 to 96, so the codes run from 32 to 127, and frame k starts at row (k - 1) *
  // 15.
  for (int frame = 1; frame <= kGlyphFrames; ++frame) {
    const int top = (frame - 1) * kGlyphHeight;
    const char glyph[2] = {static_cast<char>(31 + frame), '\0'};
    if (glyph[0] == 127) {
      // Code 127 gets a rounded block inset from the frame edges. Other frames are left as they
      // are when no font could be made.
      Canvas{strip.get()}.RoundRect(1.0f, top + 2.0f, kGlyphWidth - 2.0f, kGlyphHeight - 4.0f, 1.0f, kAmber);
    } else if (font.HasPlatformFont()) {
      RasterTextBox box{0, top, kGlyphWidth, top + kGlyphHeight};
      font.DrawText(strip.get(), glyph, 1, &box, kRasterTextCentre | kRasterTextVCentre | kRasterTextSingleLine);
    }
  }
  return strip;
}

}  // namespace

const std::vector<EditorArtwork>& EditorArtworkList() {
  // Built once on the first call. The sizes and frame counts match the Filmstrip arguments of each
  // draw function.
  static const std::vector<EditorArtwork> list{
      {"background.png", 400, 280, 1, &Background},
      {"hundred.png", 128, 128, 101, &AmountKnob},
      {"gain-knob.png", 63, 63, 100, &GainKnob},
      {"level-meter.png", 63, 30, 100, &LevelMeter},
      {"onoff.png", 44, 24, 2, &OnOffSwitch},
      {"bitmap-font.png", kGlyphWidth, kGlyphHeight, kGlyphFrames, &GlyphStrip},
  };
  return list;
}

bool WriteEditorArtwork(const std::string& folder, std::string* failed) {
  for (const EditorArtwork& art : EditorArtworkList()) {
    const std::string path = folder + "/" + art.mFileName;
    // Each bitmap is released at the end of its iteration, so only one image is held at a time.
    const auto bitmap = art.mDraw();
    if (!RasterWritePngFile(bitmap.get(), path.c_str())) {
      // failed may be null. Files written before the failure stay on disk.
      if (failed) *failed = path;
      return false;
    }
  }
  return true;
}
