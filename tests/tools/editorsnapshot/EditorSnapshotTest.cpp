// The editor snapshot: pictures of the real plug-in's editor probed where the images must show the
// values asked for (knob pointers by angle, the switch lamps, the meter segments), the refusals, and
// the command writing its PNG.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/raster/RasterFills.h"
#include "platform/raster/RasterPng.h"
#include "tools/editorsnapshot/EditorSnapshot.h"

namespace {

struct Pixel {
  int r, g, b;
};

Pixel At(const RasterBitmap& picture, int x, int y) {
  const RasterPixel p = RasterGetPixel(&picture, x, y);
  return {RasterRed(p), RasterGreen(p), RasterBlue(p)};
}

bool Bright(const Pixel& p) { return p.r > 200 && p.g > 200 && p.b > 200; }

// The pixel a knob's pointer covers at `radius` from the centre, for a value: the knobs turn from
// -135 to +135 degrees, 0 pointing up.
Pixel PointerProbe(const RasterBitmap& picture, double cx, double cy, double value, double radius) {
  const double angle = (-135.0 + 270.0 * value) * M_PI / 180.0;
  return At(picture, static_cast<int>(std::floor(cx + std::sin(angle) * radius)),
            static_cast<int>(std::floor(cy - std::cos(angle) * radius)));
}

std::unique_ptr<RasterMemBitmap> Render(const EditorSnapshotRequest& request) {
  std::string error;
  auto picture = RenderEditorSnapshot(request, &error);
  EXPECT_NE(picture, nullptr) << error;
  return picture;
}

EditorSnapshotRequest WithSettings(std::vector<std::pair<std::string, std::string>> settings) {
  EditorSnapshotRequest request;
  request.mImageRoot = VB_IMAGE_ROOT;
  request.mSettings = std::move(settings);
  return request;
}

}  // namespace

// Centres of the amount knob (200, 125) and the input gain knob (39 + 31.5, 125 + 31.5).
TEST(EditorSnapshot, KnobPointersPointAtTheirValues) {
  struct Case {
    const char* amount;
    double amountValue;
    const char* inputGain;
    double gainValue;  // normalized: the gain's taper is squared
  };
  const Case cases[] = {{"0", 0.0, "-15", 0.0},
                        {"50", 0.5, "0", std::sqrt(0.5)},
                        {"100", 1.0, "15", 1.0},
                        {"25", 0.25, "-3.75", std::sqrt(0.375)}};
  for (const Case& c : cases) {
    const auto picture = Render(WithSettings({{"Effect Amount", c.amount}, {"Input Gain", c.inputGain}}));
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(Bright(PointerProbe(*picture, 200.0, 125.0, c.amountValue, 30.0))) << c.amount;
    EXPECT_FALSE(Bright(PointerProbe(*picture, 200.0, 125.0, c.amountValue + 0.3, 30.0))) << c.amount;
    EXPECT_TRUE(Bright(PointerProbe(*picture, 70.5, 156.5, c.gainValue, 15.0))) << c.inputGain;
    EXPECT_FALSE(Bright(PointerProbe(*picture, 70.5, 156.5, c.gainValue - 0.3, 15.0))) << c.inputGain;
  }
}

TEST(EditorSnapshot, SwitchLampsAndMetersShowTheirStates) {
  struct Case {
    const char* autoIn;
    const char* autoOut;
    double inputDb, outputDb;
    int inputLit, outputLit;  // meter segments fully lit, of 11
  };
  // The meters span -21 to -15 dBFS, linear in amplitude.
  const Case cases[] = {
      {"1", "0", -15.0, -30.0, 11, 0}, {"0", "1", -18.0, -21.0, 4, 0}, {"0", "0", -10.0, -16.0, 11, 8}};
  for (const Case& c : cases) {
    EditorSnapshotRequest request = WithSettings({{"Auto Input Gain", c.autoIn}, {"Auto Output Gain", c.autoOut}});
    request.mInputLevelDb = c.inputDb;
    request.mOutputLevelDb = c.outputDb;
    const auto picture = Render(request);
    ASSERT_NE(picture, nullptr);
    // Lamps in the middle of the switches at (260, 222) and (321, 222), 44 x 24.
    for (const auto& lamp : {std::make_pair(282, std::string(c.autoIn)), std::make_pair(343, std::string(c.autoOut))}) {
      const Pixel p = At(*picture, lamp.first, 233);
      const bool lit = p.r > 200 && p.g > 120 && p.b < 140;
      EXPECT_EQ(lit, lamp.second == "1") << lamp.first;
    }
    // Segment i of a meter at (x, 90) has its middle at x + 5 + 4.82 i + 1.8, 104.
    for (const auto& meter : {std::make_pair(39, c.inputLit), std::make_pair(298, c.outputLit)}) {
      for (int i = 0; i < 11; ++i) {
        const Pixel p = At(*picture, meter.first + 5 + static_cast<int>(4.818 * i + 1.8), 104);
        const bool lit = std::max(p.r, p.g) > 150;
        if (i < meter.second) {
          EXPECT_TRUE(lit) << meter.first << " segment " << i;
        } else if (i > meter.second) {
          EXPECT_FALSE(lit) << meter.first << " segment " << i;
        }
      }
    }
  }
}

// Values are read as the command-line host reads them: refused with its message, a value outside the
// range included, never limited to it.
TEST(EditorSnapshot, RefusesWhatTheHostRefusesWithItsMessage) {
  struct Refusal {
    std::pair<std::string, std::string> setting;
    std::string message;
  };
  const std::string trackTypes =
      "Track Type must be one of \"Acoustic kick drum\", \"Electronic kick drum\", \"Snare\", \"Tom\", "
      "\"Cymbals\", \"Room\", \"Bass\", \"Guitar\", \"Acoustic Instruments\", \"Synthesizers\", "
      "\"Drums Loop\", \"Master Bus\", \"Vocals\", \"Generic Instrument\": ";
  const Refusal refusals[] = {
      {{"Loudness", "3"}, "unknown parameter: Loudness"},
      {{"Effect Amount", "150"}, "Effect Amount must be from 0 to 100 %: 150"},
      {{"Input Gain", "99"}, "Input Gain must be from -15 to 15 dB: 99"},
      {{"Output Gain", "-15.1 dB"}, "Output Gain must be from -15 to 15 dB: -15.1 dB"},
      {{"Input Gain", "nan"}, "Input Gain must be from -15 to 15 dB: nan"},
      {{"Input Gain", "inf"}, "Input Gain must be from -15 to 15 dB: inf"},
      {{"Input Gain", "3 dBx"}, "cannot read value '3 dBx' for parameter Input Gain"},
      {{"Effect Amount", ""}, "cannot read value '' for parameter Effect Amount"},
      {{"Track Type", "Polka"}, trackTypes + "Polka"},
      {{"Track Type", "99"}, trackTypes + "99"},
      {{"Auto Input Gain", "2"}, "Auto Input Gain must be one of \"off\", \"on\": 2"},
  };
  for (const Refusal& refusal : refusals) {
    std::string error;
    EXPECT_EQ(RenderEditorSnapshot(WithSettings({refusal.setting}), &error), nullptr)
        << refusal.setting.first << "=" << refusal.setting.second;
    EXPECT_EQ(error, refusal.message);
  }
}

// Numbers may carry the parameter's unit, as on the host's command line.
TEST(EditorSnapshot, TakesNumbersWithTheirUnit) {
  const auto withUnit = Render(WithSettings({{"Input Gain", "3 dB"}, {"Effect Amount", "40 %"}}));
  const auto plain = Render(WithSettings({{"Input Gain", "3"}, {"Effect Amount", "40"}}));
  const auto fresh = Render(WithSettings({}));
  ASSERT_TRUE(withUnit && plain && fresh);
  bool sameAsPlain = true;
  bool differsFromFresh = false;
  for (int y = 0; y < 280; ++y) {
    for (int x = 0; x < 400; ++x) {
      const RasterPixel p = RasterGetPixel(withUnit.get(), x, y);
      sameAsPlain = sameAsPlain && p == RasterGetPixel(plain.get(), x, y);
      differsFromFresh = differsFromFresh || p != RasterGetPixel(fresh.get(), x, y);
    }
  }
  EXPECT_TRUE(sameAsPlain);
  EXPECT_TRUE(differsFromFresh);
}

TEST(EditorSnapshot, ArgumentsAndTheCommand) {
  EditorSnapshotRequest request;
  std::string out, error;
  EXPECT_TRUE(ParseEditorSnapshotArguments({"a.png", "--set", "Track Type=Vocals", "--input-level", "-17"}, &request,
                                           &out, &error));
  EXPECT_EQ(out, "a.png");
  ASSERT_EQ(request.mSettings.size(), 1u);
  EXPECT_EQ(request.mSettings[0].second, "Vocals");
  EXPECT_EQ(request.mInputLevelDb, -17.0);
  for (const std::vector<std::string>& wrong : std::vector<std::vector<std::string>>{
           {}, {"a.png", "--set", "Vocals"}, {"a.png", "--input-level", "loud"}, {"a.png", "b.png"}, {"a.png", "--x"}})
    EXPECT_FALSE(ParseEditorSnapshotArguments(wrong, &request, &out, &error)) << wrong.size();

  const std::string png = testing::TempDir() + "editor-snapshot-test.png";
  const std::string command = std::string(VB_SNAPSHOT_COMMAND) + " " + png + " --set 'Track Type=Vocals'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const auto written = RasterLoadPngFile(png.c_str());
  ASSERT_NE(written, nullptr);
  EXPECT_EQ(written->Width(), 400);
  EXPECT_EQ(written->Height(), 280);
  std::remove(png.c_str());

  // A refused value: the host's message and exit code, and no picture.
  const std::string refusedPng = testing::TempDir() + "editor-snapshot-refused.png";
  const std::string errors = testing::TempDir() + "editor-snapshot-refused.txt";
  const std::string refused = std::string(VB_SNAPSHOT_COMMAND) + " " + refusedPng +
                              " --set 'Effect Amount=150' --set 'Track Type=Vocals' 2>" + errors;
  const int status = std::system(refused.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  std::ifstream errorText(errors);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(errorText), std::istreambuf_iterator<char>()),
            "Effect Amount must be from 0 to 100 %: 150\n");
  EXPECT_EQ(RasterLoadPngFile(refusedPng.c_str()), nullptr);
  std::remove(errors.c_str());

  // In a process of its own, so that no image is cached yet.
  const std::string withoutImages = std::string(VB_SNAPSHOT_COMMAND) + " " + png + " --images /nonexistent 2>/dev/null";
  EXPECT_NE(std::system(withoutImages.c_str()), 0);
}
