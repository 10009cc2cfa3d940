/*
 * Turns a NAME=VALUE pair into a parameter id and a normalized value by questioning the edit
 * controller. The parameter is found by its title, its value names or plain range are worked out,
 * and the text reaches getParamValueByString only after passing those checks. The helpers build
 * the list of value names and error messages that quote either the range or the names.
 */
#include "tools/vst3host/ParameterSetting.h"

#include "platform/vst3/TextConversion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace vst3host {

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

std::string toAscii(const String128 text) {
  char ascii[128];
  copyString16ToAscii(text, ascii, sizeof ascii);
  return ascii;
}

// The first parameter whose title matches exactly wins; entries whose info cannot be fetched are
// skipped.
bool findParameterInfo(IEditController& controller, const std::string& name, ParameterInfo& found) {
  const int32 count = controller.getParameterCount();
  for (int32 i = 0; i < count; ++i) {
    ParameterInfo info{};
    if (controller.getParameterInfo(i, info) == kResultOk && toAscii(info.title) == name) {
      found = info;
      return true;
    }
  }
  return false;
}

enum class NumberText { kNone, kNumber, kMalformed };

// A number alone or followed by the unit (with or without a space between); a leading number followed by
// anything else is malformed rather than read as far as it goes.
NumberText readNumber(const std::string& text, const std::string& unit, double& number) {
  const char* start = text.c_str();
  char* end = nullptr;
  // With unit "dB": "-6", "-6 dB" and "-6dB" give kNumber with -6, "-6 Hz" gives kMalformed, and
  // "loud" gives kNone because strtod consumes nothing. Trailing spaces alone leave `rest` empty,
  // since erasing up to npos clears it.
  number = std::strtod(start, &end);
  if (end == start) return NumberText::kNone;
  std::string rest(end);
  rest.erase(0, rest.find_first_not_of(' '));
  return rest.empty() || (!unit.empty() && rest == unit) ? NumberText::kNumber : NumberText::kMalformed;
}

// The texts of a stepped parameter's values in order, or nothing when it does not name them (a parameter whose
// steps the plug-in shows as numbers, or that it cannot show at all).
std::vector<std::string> valueNames(IEditController& controller, const ParameterInfo& info) {
  // A continuous parameter (stepCount 0) has no names. With stepCount 2, steps 0, 1 and 2 are
  // asked for at normalized 0, 0.5 and 1.
  if (info.stepCount <= 0) return {};
  std::vector<std::string> names;
  for (int32 step = 0; step <= info.stepCount; ++step) {
    String128 text{};
    if (controller.getParamStringByValue(info.id, static_cast<double>(step) / info.stepCount, text) != kResultOk)
      return {};
    double number = 0;
    // Any step text that begins with a number, even a malformed one, drops the whole list, so a
    // parameter showing "1", "2", "3" is treated as numeric.
    if (readNumber(toAscii(text), toAscii(info.units), number) != NumberText::kNone) return {};
    names.push_back(toAscii(text));
  }
  return names;
}

std::string formatNumber(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

std::string describeValues(const std::string& name, const std::vector<std::string>& names, double low, double high,
                           const std::string& unit) {
  // For example "Gain must be from -24 to 24 dB"; the space is added only when there is a unit.
  if (names.empty())
    return name + " must be from " + formatNumber(low) + " to " + formatNumber(high) + (unit.empty() ? "" : " ") + unit;
  std::string list;
  for (const std::string& entry : names) list += (list.empty() ? "\"" : ", \"") + entry + "\"";
  return name + " must be one of " + list;
}

}  // namespace

bool readParameterSetting(IEditController& controller, const std::string& name, const std::string& value,
                          ParameterSetting& setting, std::string& error) {
  ParameterInfo info{};
  if (!findParameterInfo(controller, name, info)) {
    error = "unknown parameter: " + name;
    return false;
  }
  const std::string unit = toAscii(info.units);
  const std::vector<std::string> names = valueNames(controller, info);
  const double first = controller.normalizedParamToPlain(info.id, 0.0);
  const double last = controller.normalizedParamToPlain(info.id, 1.0);
  // The plain values at normalized 0 and 1 are ordered because a parameter may run from high to
  // low.
  const double low = std::min(first, last);
  const double high = std::max(first, last);
  // An exact name match skips number parsing, so a name that starts with a digit is still accepted
  // as a name.
  const bool named = std::find(names.begin(), names.end(), value) != names.end();
  double number = 0;
  const NumberText numberText = named ? NumberText::kNone : readNumber(value, unit, number);
  // Written as a negation so that a NaN parsed by strtod is refused too, since every comparison
  // with NaN is false.
  if (numberText == NumberText::kNumber && !(number >= low && number <= high)) {
    error = describeValues(name, names, low, high, unit) + ": " + value;
    return false;
  }
  String128 text;
  copyAsciiToString16(value.c_str(), text, 128);
  ParamValue normalized = 0;
  // Malformed text is refused even if the plug-in might parse it; names, numbers within range and
  // any other text are left for getParamValueByString to judge.
  if (numberText == NumberText::kMalformed ||
      controller.getParamValueByString(info.id, text, normalized) != kResultOk) {
    error = names.empty() ? "cannot read value '" + value + "' for parameter " + name
                          : describeValues(name, names, low, high, unit) + ": " + value;
    return false;
  }
  setting.id = info.id;
  setting.normalized = normalized;
  return true;
}

}  // namespace vst3host
