// libFuzzer target: arbitrary bytes as a parameter state, a preset list and parameter texts.
// Reading must never crash, read past the data or leave a value outside its parameter's range.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "tests/framework/FakePlug.h"

namespace {

// Gives the four parameters different kinds (two doubles, an enumeration and a boolean), so that
// reading the state and formatting a value both meet each kind.
void DefineParams(FakePlug* plug) {
  plug->GetParam(0)->DefineDouble("Gain", 0, -15, 15, 0.1, "dB");
  plug->GetParam(1)->DefineEnum("Type", 0, 14);
  plug->GetParam(2)->DefineBool("Auto", false);
  plug->GetParam(3)->DefineDouble("Curve", 1, 0, 10, 0.01, "", "", 2.0);
}

// The range test is written negated so that a NaN, which fails both comparisons, also aborts; the
// formatted text must end inside the 32-byte buffer, or strlen would reach its size.
void CheckValues(FakePlug* plug) {
  for (int i = 0; i < plug->NParams(); ++i) {
    const IParam* param = plug->GetParam(i);
    const double value = param->mPlainValue;
    if (!(value >= param->mRangeLo && value <= param->mRangeHi)) std::abort();
    char text[32];
    param->FormatValue(value, false, text, sizeof text, true);
    if (std::strlen(text) >= sizeof text) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Inputs over 64 KiB are skipped, which also keeps the size within int for PutBytes.
  if (size > 1 << 16) return 0;
  IDataChunk chunk;
  chunk.PutBytes(data, static_cast<int>(size));

  FakePlug plug(4, "1-1 2-2", 3);
  DefineParams(&plug);
  // The state reader and then the preset reader both start at position 0 of the same chunk, so
  // each input is tried in both formats.
  plug.ReadState(&chunk, 0);
  CheckValues(&plug);
  plug.UnserializePresets(&chunk, 0);
  CheckValues(&plug);

  std::string text;
  // Reads strings back to back from the start; the loop ends once GetStr returns a position below
  // zero or at or past the chunk's end.
  for (int pos = 0; pos >= 0 && pos < chunk.Size();) pos = chunk.GetStr(&text, pos);

  double normalized = 0.0;
  // The chunk's leading bytes, taken as a double, may be NaN, infinite or outside 0..1. Each
  // parameter is still given that value from the GUI and must normalise within 0..1 afterwards.
  if (chunk.Get(&normalized, 0) > 0) {
    for (int i = 0; i < plug.NParams(); ++i) {
      plug.SetParameterFromGUI(i, normalized);
      char display[32];
      plug.GetParam(i)->FormatValue(normalized, true, display, sizeof display, true);
      if (!(plug.GetParam(i)->ToNormalized() >= 0.0 && plug.GetParam(i)->ToNormalized() <= 1.0)) std::abort();
    }
    CheckValues(&plug);
  }
  return 0;
}
