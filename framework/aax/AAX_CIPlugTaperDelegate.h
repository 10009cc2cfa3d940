// The taper of a double parameter in the host: the plug-in's own power curve between its range limits, so that
// the host's normalized values mean what the editor's do. Any thread.
#pragma once

#include <cmath>

#include "platform/aax/AAX_ITaperDelegate.h"

template <class T>
class AAX_CIPlugTaperDelegate final : public AAX_ITaperDelegate<T> {
 public:
  AAX_CIPlugTaperDelegate(T minValue, T maxValue, T shape)
      : mTaperMin(minValue), mTaperMax(maxValue), mTaperShape(shape) {}

  AAX_ITaperDelegate<T>* Clone() const override { return new AAX_CIPlugTaperDelegate(*this); }
  T GetMaximumValue() const override { return mTaperMax; }
  T GetMinimumValue() const override { return mTaperMin; }
  T ConstrainRealValue(T value) const override {
    if (value > mTaperMax) return mTaperMax;
    if (value < mTaperMin) return mTaperMin;
    return value;
  }
  T NormalizedToReal(double normalized) const override {
    return ConstrainRealValue(mTaperMin + (mTaperMax - mTaperMin) * std::pow(normalized, mTaperShape));
  }
  double RealToNormalized(T real) const override {
    const double normalized =
        std::pow((ConstrainRealValue(real) - mTaperMin) / (mTaperMax - mTaperMin), 1.0 / mTaperShape);
    return normalized > 1 ? 1 : normalized >= 0 ? normalized : 0;
  }

 private:
  T mTaperMin;
  T mTaperMax;
  T mTaperShape;
};
