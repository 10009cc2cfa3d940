/*
 * Defines parameters of four kinds and converts between the normalized 0..1 values that hosts and
 * editors exchange and plain values, through a power taper. It snaps non-double kinds to their
 * step and formats values as text, preferring value texts. Each Define call goes through
 * TakeDefinition and then sets the taper. Conversions go through PlainFromNormalized and
 * NormalizePlain, which limit their inputs so that NaN falls back to the default.
 */
#include "framework/IParam.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "framework/IDecibels.h"
#include "framework/ISafeConvert.h"
#include "framework/ITextUtils.h"

namespace {

// The smallest k in 0..5 for which step * 10^k is whole, else 6. The running product is scaled
// once per k so that the result matches the stored decimals of existing presets and hosts.
int DecimalsForStep(double step) {
  // Step 0.25: 0.25 and 2.5 are not whole but 25 is, so 2 decimals; step 1 gives 0.
  double scaled = step;
  for (int k = 0; k < 6; ++k) {
    if (std::floor(scaled) == scaled) return k;
    scaled *= 10.0;
  }
  return 6;
}

}  // namespace

void IParam::TakeDefinition(IParamKind kind, const char* name, double defaultValue, double lo, double hi, double step,
                            int decimals, const char* unit, const char* group) {
  // A later Define on the same parameter changes everything but the kind.
  if (mKind == kParamNone) mKind = kind;
  CopyTruncated(mTitle, sizeof mTitle, name);
  CopyTruncated(mUnitText, sizeof mUnitText, unit);
  CopyTruncated(mGroupName, sizeof mGroupName, group);
  mRangeLo = lo;
  mRangeHi = hi;
  mStepSize = step;
  mDecimals = decimals;
  mInitialValue = defaultValue;
  mPlainValue = defaultValue;
}

void IParam::DefineBool(const char* name, bool defaultValue, const char* unit, const char* group) {
  TakeDefinition(kParamBool, name, defaultValue ? 1.0 : 0.0, 0.0, 1.0, 0.1, 1, unit, group);
  mTaperPower = 1.0;
  AddValueText(0, "off");
  AddValueText(1, "on");
}

void IParam::DefineEnum(const char* name, int defaultValue, int count, const char* unit, const char* group) {
  // Values run 0..count-1, with a top of at least 0.1 so the range never collapses; count 4 gives
  // 0..3.
  TakeDefinition(kParamEnum, name, defaultValue, 0.0, std::max(0.1, count - 1.0), 0.1, 1, unit, group);
  mTaperPower = 1.0;
}

void IParam::DefineInt(const char* name, int defaultValue, int minValue, int maxValue, const char* unit,
                       const char* group) {
  const double lo = minValue;
  // The top is at least min + 1, so min equal to max still gives a usable range.
  TakeDefinition(kParamInt, name, defaultValue, lo, std::max<double>(maxValue, lo + 1.0), 1.0, 0, unit, group);
  mTaperPower = 1.0;
}

void IParam::DefineDouble(const char* name, double defaultValue, double minValue, double maxValue, double step,
                          const char* unit, const char* group, double power) {
  // The top is at least min + step, and the decimals shown follow the step.
  TakeDefinition(kParamDouble, name, defaultValue, minValue, std::max(maxValue, minValue + step), step,
                 DecimalsForStep(step), unit, group);
  SetTaperPower(power);
}

void IParam::AddValueText(int value, const char* text) {
  DisplayText entry;
  entry.mMatchValue = value;
  CopyTruncated(entry.mTextBuf, sizeof entry.mTextBuf, text);
  mValueTexts.push_back(entry);
}

void IParam::SetTaperPower(double power) {
  // A zero power is refused because NormalizePlain raises to 1 / power.
  if (power != 0.0) mTaperPower = power;
}

double IParam::DecibelsToGain() const { return ::DecibelsToGain(mPlainValue); }

std::optional<double> IParam::LimitNormalized(double normalized) {
  if (std::isnan(normalized)) return std::nullopt;
  return std::clamp(normalized, 0.0, 1.0);
}

double IParam::PlainFromNormalized(double normalized) const {
  const std::optional<double> limited = LimitNormalized(normalized);
  const double n = limited ? *limited : NormalizePlain(mInitialValue);
  // Range 0..100 with power 2: normalized 0.5 gives 25.
  return mRangeLo + (mRangeHi - mRangeLo) * std::pow(n, mTaperPower);
}

void IParam::SetFromNormalized(double normalized) {
  if (std::isnan(normalized)) return;
  // An int parameter over 0..10 at 0.25 gives 2.5, which snaps up to 3. A double with step 1
  // rounds -2.5 to -3.
  double v = PlainFromNormalized(normalized);
  if (mKind != kParamDouble)
    v = std::floor(v / mStepSize + 0.5) * mStepSize;  // halves go up
  else if (mStepSize == 1.0)
    v = std::round(v);  // halves go away from zero
  // Snapping can land above the top when the top is not a multiple of the step, so only the top is
  // limited here.
  mPlainValue = std::min(v, mRangeHi);
}

double IParam::ToNormalized() const { return NormalizePlain(mPlainValue); }

double IParam::Clamped(double plain) const {
  if (std::isnan(plain)) plain = mInitialValue;
  return std::clamp(plain, mRangeLo, mRangeHi);
}

double IParam::NormalizePlain(double plain) const {
  // An empty or inverted range has only one normalized position.
  if (!(mRangeHi > mRangeLo)) return 0.0;
  const double v = Clamped(plain);
  // Inverse taper: 25 over 0..100 with power 2 gives 0.25^(1/2) = 0.5.
  const double n = std::pow((v - mRangeLo) / (mRangeHi - mRangeLo), 1.0 / mTaperPower);
  return std::clamp(n, 0.0, 1.0);
}

// Infinities are replaced too; Clamped alone replaces only NaN and would pin them to a range end.
void IParam::SetPlainClamped(double plain) { mPlainValue = Clamped(std::isfinite(plain) ? plain : mInitialValue); }

void IParam::FormatValue(double value, bool valueIsNormalized, char* out, std::size_t room, bool useValueTexts) const {
  if (!out || room == 0) return;
  if (valueIsNormalized) value = PlainFromNormalized(value);
  value = Clamped(value);

  if (useValueTexts && !mValueTexts.empty()) {
    // Looked up by the truncated plain value, so enum position 2 shows the text added for 2; with
    // no match the number is shown instead.
    const char* text = TextForValue(TruncToInt(value));
    if (text[0]) {
      CopyTruncated(out, room, text);
      return;
    }
  }
  // Negated after the look-up: value texts belong to the stored sign.
  if (mShowNegated) value = -value;

  // Room for any double in fixed notation with up to six decimals.
  char number[400];
  // Zero decimals print the truncated whole number, so 2.7 shows as "2", and a failed conversion
  // leaves an empty string. One byte is kept back for the terminator.
  const std::to_chars_result written =
      mDecimals != 0 ? std::to_chars(number, number + sizeof number - 1, value, std::chars_format::fixed, mDecimals)
                     : std::to_chars(number, number + sizeof number - 1, TruncToInt(value));
  *(written.ec == std::errc() ? written.ptr : number) = '\0';
  CopyTruncated(out, room, number);
}

const char* IParam::TextForValue(int value) const {
  for (const DisplayText& entry : mValueTexts)
    if (entry.mMatchValue == value) return entry.mTextBuf;
  return "";
}

const char* IParam::UnitTextForHost() const { return TextForValue(TruncToInt(mPlainValue))[0] ? "" : mUnitText; }

const char* IParam::ValueTextAt(int idx, int* value) const {
  if (idx < 0 || idx >= CountValueTexts()) return "";
  if (value) *value = mValueTexts[idx].mMatchValue;
  return mValueTexts[idx].mTextBuf;
}

bool IParam::LookUpValueText(const char* text, int* value) const {
  if (!text) return false;
  for (const DisplayText& entry : mValueTexts) {
    if (std::strcmp(entry.mTextBuf, text) == 0) {
      if (value) *value = entry.mMatchValue;
      return true;
    }
  }
  return false;
}

void IParam::RangeLimits(double* lo, double* hi) const {
  *lo = mRangeLo;
  *hi = mRangeHi;
}
