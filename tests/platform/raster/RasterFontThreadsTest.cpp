/*
 * Renders four strings once on one thread as reference images, then installs a fresh platform font
 * and renders them again from four threads, twenty rounds each, requiring every pixel to match its
 * reference. render holds RasterFontMutex for the whole fill, colour change and draw, because the
 * text colour is state of the one shared RasterCachedFont; without the lock one thread's colour
 * could be used for another's text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "platform/raster/RasterCachedFont.h"
#include "tests/platform/raster/RasterTestSupport.h"

// Editors on different threads share one cached font; each must get exactly the text it would
// get alone.
TEST(RasterFontThreads, EditorsOnSeveralThreadsShareOneFont) {
  RasterFontRequest request;
  request.height = 12;
  request.faceName = "Arial";
  auto platformFont = RasterCreatePlatformFont(request);
  ASSERT_NE(platformFont, nullptr);
  RasterCachedFont font;
  font.SetPlatformFont(std::move(platformFont));
  constexpr int kThreads = 4;
  const char* texts[kThreads] = {"Acoustic kick drum", "Electronic kick drum", "Drums Loop", "Master Bus"};
  auto render = [&](int i, RasterBitmap* bitmap) {
    std::lock_guard<std::recursive_mutex> lock(RasterFontMutex());
    Fill(*bitmap, 0);
    // Each string gets its own red level, 40 × i, so a colour set by another thread would show up
    // in the comparison.
    font.SetTextColour(RasterPack(255, 40 * i, 0, 0));
    RasterTextBox box{0, 0, bitmap->Width(), bitmap->Height()};
    font.DrawText(bitmap, texts[i], -1, &box, kRasterTextCentre | kRasterTextVCentre);
  };
  std::vector<std::unique_ptr<RasterMemBitmap>> alone;
  for (int i = 0; i < kThreads; ++i) {
    alone.push_back(std::make_unique<RasterMemBitmap>(160, 20));
    render(i, alone.back().get());
  }
  // The reference pass filled the old font's glyph cache; with a fresh font the threads must fill
  // a cache while sharing it.
  font.SetPlatformFont(RasterCreatePlatformFont(request));  // start with an empty glyph cache
  std::vector<std::thread> threads;
  std::vector<std::unique_ptr<RasterMemBitmap>> shared;
  for (int i = 0; i < kThreads; ++i) shared.push_back(std::make_unique<RasterMemBitmap>(160, 20));
  for (int i = 0; i < kThreads; ++i)
    threads.emplace_back([&, i] {
      for (int round = 0; round < 20; ++round) render(i, shared[i].get());
    });
  for (auto& thread : threads) thread.join();
  // ASSERT_EQ stops at the first differing pixel, avoiding tens of thousands of repeated failures.
  for (int i = 0; i < kThreads; ++i)
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 160; ++x) ASSERT_EQ(shared[i]->Row(y)[x], alone[i]->Row(y)[x]) << i;
}
