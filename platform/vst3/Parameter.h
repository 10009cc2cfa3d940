// The edit controller's parameter objects: a plain normalized parameter, a parameter over a plain range, and
// a parameter that picks one of a list of texts.
#pragma once

#include "platform/vst3/IEditController.h"
#include "platform/vst3/IUnitInfo.h"

#include <string>
#include <vector>

namespace Steinberg {
namespace Vst {

class Parameter {
 public:
  Parameter(const TChar* title, ParamID id, const TChar* units = nullptr, ParamValue defaultNormalized = 0,
            int32 stepCount = 0, int32 flags = ParameterInfo::kCanAutomate, UnitID unitId = kRootUnitId,
            const TChar* shortTitle = nullptr);
  virtual ~Parameter() = default;

  const ParameterInfo& getInfo() const { return mInfo; }
  ParamID getId() const { return mInfo.id; }

  ParamValue getNormalized() const { return mValueNormalized; }
  // Keeps the value within 0..1; a value that is not a number is refused.
  virtual bool setNormalized(ParamValue normalized);

  // Decimals shown by toString.
  void setPrecision(int32 precision);

  // The plain value as a number, unless a subclass names its values.
  virtual void toString(ParamValue normalized, String128 string) const;
  // Reads a plain value; false when the text does not name a value.
  virtual bool fromString(const TChar* string, ParamValue& normalized) const;
  virtual ParamValue toPlain(ParamValue normalized) const;
  virtual ParamValue toNormalized(ParamValue plain) const;

 protected:
  // Writes `value` with the parameter's decimals.
  void formatNumber(double value, String128 string) const;
  // Reads a leading number; false when there is none or it is not finite.
  static bool parseNumber(const TChar* string, double& value);
  // 0..1, with anything that is not a number taken as 0.
  static ParamValue clampNormalized(ParamValue normalized);

  ParameterInfo mInfo{};
  ParamValue mValueNormalized = 0;
  int32 mPrecision = 4;
};

class RangeParameter : public Parameter {
 public:
  RangeParameter(const TChar* title, ParamID id, const TChar* units, ParamValue minPlain, ParamValue maxPlain,
                 ParamValue defaultPlain, int32 stepCount = 0, int32 flags = ParameterInfo::kCanAutomate,
                 UnitID unitId = kRootUnitId, const TChar* shortTitle = nullptr);

  ParamValue toPlain(ParamValue normalized) const override;
  ParamValue toNormalized(ParamValue plain) const override;

 private:
  ParamValue mMinPlain;
  ParamValue mMaxPlain;
};

class StringListParameter : public Parameter {
 public:
  StringListParameter(const TChar* title, ParamID id, const TChar* units = nullptr,
                      int32 flags = ParameterInfo::kCanAutomate | ParameterInfo::kIsList, UnitID unitId = kRootUnitId,
                      const TChar* shortTitle = nullptr);

  // Each entry adds one step; the plain value of an entry is its index.
  void appendString(const TChar* string);

  void toString(ParamValue normalized, String128 string) const override;
  bool fromString(const TChar* string, ParamValue& normalized) const override;
  ParamValue toPlain(ParamValue normalized) const override;
  ParamValue toNormalized(ParamValue plain) const override;

 private:
  std::vector<std::u16string> mEntries;
};

}  // namespace Vst
}  // namespace Steinberg
