/*
 * Builds the host-facing parameter from an IParam, copying its title, unit text, default and
 * precision once at construction. Every later conversion calls back into that IParam, which is
 * held by reference and so must outlive this object.
 */
#include "framework/vst3/IPlugVST3Parameter.h"

#include "platform/vst3/TextConversion.h"

#include <cmath>

using namespace Steinberg;
using namespace Steinberg::Vst;

IPlugVST3Parameter::IPlugVST3Parameter(const IParam& param, ParamID id, int32 stepCount, int32 flags, UnitID unitId)
    : Parameter(nullptr, id, nullptr, 0, stepCount, flags, unitId), mParam(param) {
  copyAsciiToString16(param.Title(), mInfo.title, 128);
  copyAsciiToString16(param.UnitTextForHost(), mInfo.units, 128);
  // The initial value, normalized through the parameter's own taper, is both the default the host
  // resets to and the starting value.
  mInfo.defaultNormalizedValue = param.NormalizePlain(param.mInitialValue);
  mValueNormalized = mInfo.defaultNormalizedValue;
  setPrecision(param.mDecimals);
}

void IPlugVST3Parameter::toString(ParamValue normalized, String128 string) const {
  char text[IParam::kTextRoom];
  mParam.FormatValue(normalized, true, text, sizeof text, true);
  copyAsciiToString16(text, string, 128);
}

bool IPlugVST3Parameter::fromString(const TChar* string, ParamValue& normalized) const {
  if (!string) return false;
  char text[128];
  copyString16ToAscii(string, text, sizeof text);
  int listed = 0;
  // A list entry's text is tried before numbers, so an entry named like a number resolves to the
  // entry.
  if (mParam.LookUpValueText(text, &listed)) {
    normalized = mParam.NormalizePlain(listed);
    return true;
  }
  double plain = 0;
  if (!parseNumber(string, plain)) return false;
  // A parameter shown negated stores the opposite sign. Typed -6 on such a parameter sets plain 6.
  normalized = mParam.NormalizePlain(mParam.mShowNegated ? -plain : plain);
  return true;
}

ParamValue IPlugVST3Parameter::toPlain(ParamValue normalized) const {
  const double plain = mParam.PlainFromNormalized(normalized);
  // A list rounds to the nearest entry: 2.4 gives 2 and 2.5 gives 3.
  return IsList() ? std::floor(plain + 0.5) : plain;
}

ParamValue IPlugVST3Parameter::toNormalized(ParamValue plain) const { return mParam.NormalizePlain(plain); }
