/*
 * A Parameter keeps its value normalized to 0..1, and text goes through the plain value that
 * toPlain/toNormalized map it to, so subclasses mostly change that mapping. RangeParameter maps
 * linearly onto min..max and snaps to stepCount steps. StringListParameter uses the entry index as
 * its plain value and keeps stepCount at the number of entries minus one.
 */
#include "platform/vst3/Parameter.h"

#include "platform/vst3/TextConversion.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Steinberg {
namespace Vst {

namespace {

// Keeps at most 127 characters and always writes the terminator, so index 127 is the highest one
// written; a null source gives an empty text.
void copyTitle(const TChar* source, String128 target) {
  const int32 length = source ? string16Length(source) : 0;
  const int32 kept = length < 127 ? length : 127;
  for (int32 i = 0; i < kept; ++i) target[i] = source[i];
  target[kept] = 0;
}

}  // namespace

Parameter::Parameter(const TChar* title, ParamID id, const TChar* units, ParamValue defaultNormalized, int32 stepCount,
                     int32 flags, UnitID unitId, const TChar* shortTitle) {
  mInfo.id = id;
  copyTitle(title, mInfo.title);
  copyTitle(shortTitle, mInfo.shortTitle);
  copyTitle(units, mInfo.units);
  // A negative step count is stored as 0.
  mInfo.stepCount = stepCount < 0 ? 0 : stepCount;
  mInfo.defaultNormalizedValue = clampNormalized(defaultNormalized);
  mInfo.unitId = unitId;
  mInfo.flags = flags;
  mValueNormalized = mInfo.defaultNormalizedValue;
}

bool Parameter::setNormalized(ParamValue normalized) {
  // Infinities are not refused; clampNormalized turns them into 0 or 1.
  if (std::isnan(normalized)) return false;
  mValueNormalized = clampNormalized(normalized);
  return true;
}

void Parameter::setPrecision(int32 precision) { mPrecision = precision < 0 ? 0 : (precision > 16 ? 16 : precision); }

void Parameter::toString(ParamValue normalized, String128 string) const { formatNumber(toPlain(normalized), string); }

bool Parameter::fromString(const TChar* string, ParamValue& normalized) const {
  double plain = 0;
  if (!parseNumber(string, plain)) return false;
  normalized = toNormalized(plain);
  return true;
}

ParamValue Parameter::toPlain(ParamValue normalized) const { return clampNormalized(normalized); }

ParamValue Parameter::toNormalized(ParamValue plain) const { return clampNormalized(plain); }

void Parameter::formatNumber(double value, String128 string) const {
  char text[128];
  // With the default precision of 4, a value of 0.5 is written as "0.5000".
  std::snprintf(text, sizeof text, "%.*f", static_cast<int>(mPrecision), value);
  copyAsciiToString16(text, string, 128);
}

bool Parameter::parseNumber(const TChar* string, double& value) {
  char text[128];
  copyString16ToAscii(string, text, sizeof text);
  char* end = nullptr;
  const double parsed = std::strtod(text, &end);
  // end == text means strtod read no number at all; a text that parses to infinity or NaN is
  // refused as well.
  if (end == text || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

ParamValue Parameter::clampNormalized(ParamValue normalized) {
  // Written as !(x >= 0) so that NaN, which fails every comparison, also gives 0 along with
  // negative values.
  if (!(normalized >= 0)) return 0;
  return normalized > 1 ? 1 : normalized;
}

RangeParameter::RangeParameter(const TChar* title, ParamID id, const TChar* units, ParamValue minPlain,
                               ParamValue maxPlain, ParamValue defaultPlain, int32 stepCount, int32 flags,
                               UnitID unitId, const TChar* shortTitle)
    : Parameter(title, id, units, 0, stepCount, flags, unitId, shortTitle), mMinPlain(minPlain), mMaxPlain(maxPlain) {
  // The base was given default 0 because mMinPlain and mMaxPlain are only set after it is built,
  // and calls made inside its constructor would use the base mapping; the default is converted
  // here with the range's own mapping.
  mInfo.defaultNormalizedValue = toNormalized(defaultPlain);
  mValueNormalized = mInfo.defaultNormalizedValue;
}

ParamValue RangeParameter::toPlain(ParamValue normalized) const {
  const ParamValue n = clampNormalized(normalized);
  const int32 steps = mInfo.stepCount;
  // For min 0, max 10, 4 steps and n = 0.3: floor(0.3 * 4 + 0.5) = 1, so the result is 0 + 1 * 10
  // / 4 = 2.5.
  if (steps > 0) return mMinPlain + std::floor(n * steps + 0.5) * (mMaxPlain - mMinPlain) / steps;
  return mMinPlain + n * (mMaxPlain - mMinPlain);
}

ParamValue RangeParameter::toNormalized(ParamValue plain) const {
  const ParamValue span = mMaxPlain - mMinPlain;
  // !(span != 0) is true both for a zero span and for a NaN span, so neither one is divided by.
  if (!(span != 0) || std::isnan(plain)) return 0;
  return clampNormalized((plain - mMinPlain) / span);
}

StringListParameter::StringListParameter(const TChar* title, ParamID id, const TChar* units, int32 flags, UnitID unitId,
                                         const TChar* shortTitle)
    : Parameter(title, id, units, 0, 0, flags | ParameterInfo::kIsList, unitId, shortTitle) {}

void StringListParameter::appendString(const TChar* string) {
  mEntries.emplace_back(string ? string : u"");
  // With three entries the step count is 2, and the normalized values 0, 0.5 and 1 pick entries 0,
  // 1 and 2.
  mInfo.stepCount = static_cast<int32>(mEntries.size()) - 1;
}

void StringListParameter::toString(ParamValue normalized, String128 string) const {
  const auto index = static_cast<size_t>(toPlain(normalized));
  // An index past the entries writes an empty text.
  copyTitle(index < mEntries.size() ? mEntries[index].c_str() : nullptr, string);
}

bool StringListParameter::fromString(const TChar* string, ParamValue& normalized) const {
  if (!string) return false;
  for (size_t i = 0; i < mEntries.size(); ++i) {
    // Needs an exact match; when entries repeat, the first one wins.
    if (mEntries[i] == string) {
      normalized = toNormalized(static_cast<ParamValue>(i));
      return true;
    }
  }
  return false;
}

ParamValue StringListParameter::toPlain(ParamValue normalized) const {
  return std::floor(clampNormalized(normalized) * mInfo.stepCount + 0.5);
}

ParamValue StringListParameter::toNormalized(ParamValue plain) const {
  // With one entry or none there is no step to divide by, so the result is 0.
  if (mInfo.stepCount <= 0 || std::isnan(plain)) return 0;
  return clampNormalized(plain / mInfo.stepCount);
}

}  // namespace Vst
}  // namespace Steinberg
