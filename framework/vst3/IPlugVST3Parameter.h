// The host's view of one plug-in parameter. Every conversion (normalized to plain and back, value to text and
// back) and the default are the parameter's own, taper included, so a host's reset, typed values and stored
// plain values mean what the plug-in means.
#pragma once

#include "framework/IParam.h"
#include "platform/vst3/Parameter.h"

class IPlugVST3Parameter final : public Steinberg::Vst::Parameter {
 public:
  // stepCount 0 for a continuous range; for a list, the number of entries less one.
  IPlugVST3Parameter(const IParam& param, Steinberg::Vst::ParamID id, Steinberg::int32 stepCount,
                     Steinberg::int32 flags, Steinberg::Vst::UnitID unitId);

  void toString(Steinberg::Vst::ParamValue normalized, Steinberg::String128 string) const override;
  // A value text of the parameter, or a number in its displayed units.
  bool fromString(const Steinberg::TChar* string, Steinberg::Vst::ParamValue& normalized) const override;
  // The taper: lo + (hi - lo) * normalized^power, rounded to the entry for a list. toNormalized inverts it.
  Steinberg::Vst::ParamValue toPlain(Steinberg::Vst::ParamValue normalized) const override;
  Steinberg::Vst::ParamValue toNormalized(Steinberg::Vst::ParamValue plain) const override;

 private:
  bool IsList() const { return (mInfo.flags & Steinberg::Vst::ParameterInfo::kIsList) != 0; }

  const IParam& mParam;
};
