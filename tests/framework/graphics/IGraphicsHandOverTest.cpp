// Values pushed from other threads: the latest-value slots, their application on the GUI thread,
// and a stress run of an audio thread pushing while the GUI thread ticks and paints.

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

#include "framework/graphics/ILatestValueSlots.h"
#include "tests/framework/graphics/PaintRig.h"
#include "tests/support/headless/HeadlessPlug.h"

namespace {

std::vector<std::pair<int, double>> Drained(ILatestValueSlots& slots) {
  std::vector<std::pair<int, double>> out;
  slots.Drain([&](int index, double value) { out.emplace_back(index, value); });
  return out;
}

}  // namespace

TEST(LatestValueSlots, OnlyTheNewestValueOfEachSlotIsHandedOver) {
  ILatestValueSlots slots;
  EXPECT_TRUE(slots.Post(3, 0.1));
  EXPECT_TRUE(slots.Post(3, 0.2));
  EXPECT_TRUE(slots.Post(0, 0.7));
  EXPECT_FALSE(slots.Post(-1, 0.5));
  EXPECT_FALSE(slots.Post(slots.Capacity(), 0.5));
  EXPECT_EQ(Drained(slots), (std::vector<std::pair<int, double>>{{0, 0.7}, {3, 0.2}}));
  EXPECT_TRUE(Drained(slots).empty());
}

TEST(LatestValueSlots, GrowingKeepsPendingValuesInPlace) {
  ILatestValueSlots slots;
  slots.Post(5, 0.5);
  slots.Reserve(3 * ILatestValueSlots::kSlotsPerBlock + 1);
  EXPECT_GE(slots.Capacity(), 3 * ILatestValueSlots::kSlotsPerBlock + 1);
  EXPECT_TRUE(slots.Post(3 * ILatestValueSlots::kSlotsPerBlock, 0.25));
  EXPECT_EQ(Drained(slots), (std::vector<std::pair<int, double>>{{5, 0.5}, {192, 0.25}}));
}

TEST(ValueHandOver, PushesWaitForTheGuiThread) {
  PaintRig rig;
  FilmstripControl* meter = rig.AddFilmstrip(0, 0, 10, 10, 5);
  rig.mEditor.PushValueToControl(0, 0.75);
  EXPECT_DOUBLE_EQ(meter->mNormValue, 0.0);
  rig.mEditor.ApplyPendingValues();
  EXPECT_DOUBLE_EQ(meter->mNormValue, 0.75);
}

TEST(ValueHandOver, BadPushesAreIgnored) {
  PaintRig rig;
  // Bound to parameter 0, so a bad push to the parameter would reach it.
  FilmstripControl* meter = rig.AddFilmstrip(0, 0, 10, 10, 5, 0);
  rig.mEditor.PushValueToControl(0, 0.25);
  rig.mEditor.ApplyPendingValues();
  for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
    rig.mEditor.PushValueToControl(0, bad);
    rig.mEditor.PushParamValueToControls(0, bad, true);
  }
  rig.mEditor.PushValueToControl(1, 0.5);
  rig.mEditor.PushValueToControl(-1, 0.5);
  rig.mEditor.PushParamValueToControls(0, 10.0, false);  // plain value without a plug-in
  rig.mEditor.ApplyPendingValues();
  EXPECT_DOUBLE_EQ(meter->mNormValue, 0.25);
}

TEST(ValueHandOver, RefreshRepaintsEveryControlOnce) {
  PaintRig rig;
  SolidControl* a = rig.AddSolid(IRECT(0, 0, 10, 10));
  SolidControl* b = rig.AddSolid(IRECT(20, 0, 30, 10));
  rig.TickUntilClean();
  rig.mEditor.RefreshAllControls();
  EXPECT_EQ(rig.TickUntilClean(), 1);
  EXPECT_EQ(a->mPaintCount, 2);
  EXPECT_EQ(b->mPaintCount, 2);
}

// The audio thread pushes meter levels, parameter values and refreshes as fast as it can while the
// GUI thread ticks and paints; afterwards every control shows the last value pushed to it.
TEST(ValueHandOver, AudioThreadPushesWhileGuiThreadPaints) {
  HeadlessPlug plug(2);
  auto* editor = new IGraphicsHeadless(&plug, 100, 60);
  const auto strip = SyntheticImages::MakeFilmstrip(20, 20, 101, false);
  const IImageStrip image = IImageStrip::Of(strip.get(), 101, false);
  editor->AddControl(new FilmstripControl(&plug, 0, 0, IImageStrip::Of(strip.get(), 1, false)));
  auto* inMeter = new FilmstripControl(&plug, 0, 20, image);
  auto* outMeter = new FilmstripControl(&plug, 10, 30, image);  // overlaps the input meter
  auto* knob0 = new FilmstripControl(&plug, 40, 20, image, 0);
  auto* knob1 = new FilmstripControl(&plug, 70, 20, image, 1);
  const int inIdx = editor->AddControl(inMeter);
  const int outIdx = editor->AddControl(outMeter);
  editor->AddControl(knob0);
  editor->AddControl(knob1);
  plug.BindGraphics(editor);
  editor->OpenEditorView(nullptr);

  constexpr int kPushes = 20000;
  std::atomic<bool> audioDone{false};
  std::atomic<int> ticks{0};
  std::thread audio([&] {
    for (int i = 1; i <= kPushes; ++i) {
      // Half-way, wait for the GUI thread's first tick, so that painting always overlaps the pushes however the
      // two threads are scheduled.
      if (i == kPushes / 2) {
        while (ticks.load() == 0) std::this_thread::yield();
      }
      editor->PushValueToControl(inIdx, (i % 100) / 100.0);
      editor->PushValueToControl(outIdx, ((i * 7) % 100) / 100.0);
      editor->PushParamValueToControls(0, (i % 50) / 50.0, true);
      editor->PushParamValueToControls(1, (i % 80) * 1.25, false);
      if (i % 1000 == 0) editor->RefreshAllControls();
    }
    audioDone.store(true);
  });
  while (!audioDone.load()) {
    editor->Tick();
    ticks.fetch_add(1);
  }
  audio.join();
  for (int i = 0; i < 10 && editor->Tick(); ++i) {
  }

  EXPECT_DOUBLE_EQ(inMeter->mNormValue, (kPushes % 100) / 100.0);
  EXPECT_DOUBLE_EQ(outMeter->mNormValue, ((kPushes * 7) % 100) / 100.0);
  EXPECT_DOUBLE_EQ(knob0->mNormValue, (kPushes % 50) / 50.0);
  EXPECT_DOUBLE_EQ(knob1->mNormValue, (kPushes % 80) * 1.25 / 100.0);
  EXPECT_EQ(SyntheticImages::FrameAt(editor->Screen(), 45, 25), knob0->FrameForValue());
  EXPECT_EQ(SyntheticImages::FrameAt(editor->Screen(), 15, 45), outMeter->FrameForValue());
  EXPECT_EQ(SyntheticImages::FrameAt(editor->Screen(), 5, 25), inMeter->FrameForValue());
}
