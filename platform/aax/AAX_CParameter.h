// A host parameter of value type T (bool, int32 or double) with its taper and display.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "platform/aax/AAX_IDisplayDelegate.h"
#include "platform/aax/AAX_IParameter.h"
#include "platform/aax/AAX_ITaperDelegate.h"

template <class T>
class AAX_CParameter final : public AAX_IParameter {
 public:
  // Clones the taper and display, so the caller's delegates need not outlive the parameter; the
  // default is stored as its normalized value through the taper, which works because mTaper is
  // declared before mNormalized.
  AAX_CParameter(const char* id, const char* name, T defaultValue, const AAX_ITaperDelegate<T>& taper,
                 const AAX_IDisplayDelegate<T>& display, bool automatable)
      : mId(id ? id : ""),
        mName(name ? name : ""),
        mTaper(taper.Clone()),
        mDisplay(display.Clone()),
        mAutomatable(automatable),
        mNormalized(mTaper->RealToNormalized(defaultValue)) {}

  const std::string& Identifier() const override { return mId; }
  const std::string& Name() const override { return mName; }
  bool Automatable() const override { return mAutomatable; }
  double GetNormalizedValue() const override { return mNormalized.load(); }
  void SetNormalizedValue(double normalized) override {
    // NaN carries no value; the rest is limited to 0..1.
    if (!(normalized == normalized)) return;
    // Example: 1.4 stores 1, -0.2 stores 0 and 0.3 stays 0.3.
    mNormalized.store(normalized > 1 ? 1 : normalized < 0 ? 0 : normalized);
  }
  std::int32_t GetNumberOfSteps() const override { return mSteps; }
  void SetNumberOfSteps(std::int32_t steps) override { mSteps = steps; }
  AAX_EParameterType GetType() const override { return mType; }
  void SetType(AAX_EParameterType type) override { mType = type; }
  bool GetValueAsBool(bool* value) const override { return Read(value); }
  bool GetValueAsInt32(std::int32_t* value) const override { return Read(value); }
  bool GetValueAsDouble(double* value) const override { return Read(value); }
  // Loads the stored normalized value once, then maps it through the taper and the display.
  bool GetValueString(std::string* text) const override { return GetNormalizedValueString(mNormalized, text); }
  bool GetNormalizedValueString(double normalized, std::string* text) const override {
    return mDisplay->ValueToString(mTaper->NormalizedToReal(normalized), text);
  }
  // The real value is cast to T first, so for an int32 parameter 2.7 becomes 2 before the taper
  // limits and maps it.
  double RealToNormalized(double real) const override { return mTaper->RealToNormalized(static_cast<T>(real)); }
  double NormalizedToReal(double normalized) const override {
    return static_cast<double>(mTaper->NormalizedToReal(normalized));
  }
  // Always derived from the normalized value; with a linear int32 taper of 0..10, a normalized
  // 0.34 gives 3.4, which rounds to 3.
  T GetValue() const { return mTaper->NormalizedToReal(mNormalized); }

 private:
  // Casts the real value to whatever type the caller asks for, so a double parameter read as bool
  // is true for any non-zero value; false only for a null pointer.
  template <class V>
  bool Read(V* value) const {
    if (!value) return false;
    *value = static_cast<V>(GetValue());
    return true;
  }

  std::string mId;
  std::string mName;
  std::unique_ptr<AAX_ITaperDelegate<T>> mTaper;
  std::unique_ptr<AAX_IDisplayDelegate<T>> mDisplay;
  bool mAutomatable;
  std::int32_t mSteps = 2;
  AAX_EParameterType mType = AAX_eParameterType_Continuous;
  // Atomic so the value can be read and set from any thread without a lock; SetNormalizedValue
  // keeps it within 0..1.
  std::atomic<double> mNormalized;
};
