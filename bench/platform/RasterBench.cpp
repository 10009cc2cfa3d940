// Frame rates of the blits an editor repaint is made of, on the editor's 400 x 280 surface.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "platform/raster/RasterBlend.h"
#include "platform/raster/RasterBlit.h"
#include "platform/raster/RasterCachedFont.h"
#include "platform/raster/RasterCurves.h"
#include "platform/raster/RasterSysBitmap.h"

namespace {

// Every benchmark draws onto a surface of this size.
constexpr int kEditorWidth = 400;
constexpr int kEditorHeight = 280;

// A knob-like frame: an opaque disc with anti-aliased edges on a transparent square.
std::unique_ptr<RasterMemBitmap> MakeAlphaFrame(int size) {
  // The disc is centred with radius size / 2 - 2: for 128 it sits at 64, 64 with radius 62,
  // leaving a 2-pixel margin.
  auto frame = std::make_unique<RasterMemBitmap>(size, size);
  RasterFillCircle(frame.get(), size / 2.0f, size / 2.0f, size / 2.0f - 2.0f, RasterPack(255, 180, 120, 60), 1.0f,
                   kRasterBlendCopy, true);
  return frame;
}

std::unique_ptr<RasterMemBitmap> MakeBackground() {
  auto background = std::make_unique<RasterMemBitmap>(kEditorWidth, kEditorHeight);
  // Red and green wrap every 256 pixels, so x = 300 gives 44.
  for (int y = 0; y < kEditorHeight; ++y)
    for (int x = 0; x < kEditorWidth; ++x) background->Row(y)[x] = RasterPack(255, x & 0xFF, y & 0xFF, 90);
  return background;
}

void SetFramesPerSecond(benchmark::State& state) {
  // As a rate counter it is iterations divided by elapsed time: blits or repaints per second.
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void AlphaFrameBlit(benchmark::State& state) {
  RasterSysBitmap surface(kEditorWidth, kEditorHeight);
  const auto frame = MakeAlphaFrame(128);
  for (auto _ : state) {
    // At x = 136 the 128-pixel frame is centred on the 400-pixel width, (400 - 128) / 2, and spans
    // rows 61 to 188.
    RasterBlit(&surface, frame.get(), 136, 61, 0, 0, 128, 128, 1.0f, kRasterBlendUseSourceAlpha);
    // Keeps the compiler from dropping blits whose result is never read.
    benchmark::ClobberMemory();
  }
  SetFramesPerSecond(state);
}
BENCHMARK(AlphaFrameBlit);

void FullSurfaceCopy(benchmark::State& state) {
  RasterSysBitmap surface(kEditorWidth, kEditorHeight);
  const auto background = MakeBackground();
  for (auto _ : state) {
    RasterBlit(&surface, background.get(), 0, 0, 0, 0, kEditorWidth, kEditorHeight, 1.0f, kRasterBlendCopy);
    benchmark::ClobberMemory();
  }
  SetFramesPerSecond(state);
}
BENCHMARK(FullSurfaceCopy);

// Everything the product's editor draws when the whole of it is repainted: the background, five
// knob and meter frames, two switches and two lines of text.
void FullEditorRepaint(benchmark::State& state) {
  RasterSysBitmap surface(kEditorWidth, kEditorHeight);
  const auto background = MakeBackground();
  const auto bigKnob = MakeAlphaFrame(128);
  const auto smallKnob = MakeAlphaFrame(64);
  const auto meter = MakeAlphaFrame(32);
  const auto toggle = MakeAlphaFrame(24);
  RasterFontRequest request;
  request.height = 12;
  request.faceName = "Arial";
  RasterCachedFont font;
  font.SetPlatformFont(RasterCreatePlatformFont(request));
  font.SetTextColour(RasterPack(255, 170, 170, 170));
  const int textFormat = kRasterTextNoClip | kRasterTextSingleLine | kRasterTextVCentre | kRasterTextCentre;
  for (auto _ : state) {
    // The background is copied first in every iteration, so the alpha blends land on the same
    // pixels and each repaint does the same work.
    RasterBlit(&surface, background.get(), 0, 0, 0, 0, kEditorWidth, kEditorHeight, 1.0f, kRasterBlendCopy);
    RasterBlit(&surface, bigKnob.get(), 136, 61, 0, 0, 128, 128, 1.0f, kRasterBlendUseSourceAlpha);
    // The two side knobs, each with its meter 35 pixels above it.
    for (int x : {39, 298}) {
      RasterBlit(&surface, smallKnob.get(), x, 125, 0, 0, 64, 64, 1.0f, kRasterBlendUseSourceAlpha);
      RasterBlit(&surface, meter.get(), x, 90, 0, 0, 32, 32, 1.0f, kRasterBlendUseSourceAlpha);
    }
    for (int x : {260, 321}) RasterBlit(&surface, toggle.get(), x, 222, 0, 0, 24, 24, 1.0f, kRasterBlendUseSourceAlpha);
    RasterTextBox caption{178, 25, 293, 40};
    font.DrawText(&surface, "Generic Instrument", -1, &caption, textFormat);
    RasterTextBox version{348, 262, 373, 274};
    font.DrawText(&surface, "v1.1.1", -1, &version, textFormat);
    benchmark::ClobberMemory();
  }
  SetFramesPerSecond(state);
}
// A repaint takes far longer than one blit, so times are shown in microseconds.
BENCHMARK(FullEditorRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
