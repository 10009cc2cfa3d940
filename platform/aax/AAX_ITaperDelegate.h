// Tapers between a host parameter's normalized value (0..1) and its real value, and the two the adapter uses
// of the platform's own: a linear one and the two-state one of bool parameters. Any thread.
#pragma once

#include <cmath>
#include <type_traits>

template <class T>
class AAX_ITaperDelegate {
 public:
  virtual ~AAX_ITaperDelegate() = default;
  virtual AAX_ITaperDelegate* Clone() const = 0;
  virtual T GetMaximumValue() const = 0;
  virtual T GetMinimumValue() const = 0;
  virtual T ConstrainRealValue(T value) const = 0;
  virtual T NormalizedToReal(double normalized) const = 0;
  virtual double RealToNormalized(T real) const = 0;
};

// Linear from min to max; integer values round to the nearer whole number.
template <class T>
class AAX_CLinearTaperDelegate final : public AAX_ITaperDelegate<T> {
 public:
  AAX_CLinearTaperDelegate(T minValue, T maxValue) : mMin(minValue), mMax(maxValue) {}
  AAX_ITaperDelegate<T>* Clone() const override { return new AAX_CLinearTaperDelegate(*this); }
  T GetMaximumValue() const override { return mMax; }
  T GetMinimumValue() const override { return mMin; }
  T ConstrainRealValue(T value) const override { return value > mMax ? mMax : value < mMin ? mMin : value; }
  T NormalizedToReal(double normalized) const override {
    const double real = static_cast<double>(mMin) + (static_cast<double>(mMax) - mMin) * Limited(normalized);
    return ConstrainRealValue(static_cast<T>(std::is_integral<T>::value ? std::round(real) : real));
  }
  double RealToNormalized(T real) const override {
    if (mMax == mMin) return 0;
    return (static_cast<double>(ConstrainRealValue(real)) - mMin) / (static_cast<double>(mMax) - mMin);
  }

 private:
  static double Limited(double n) { return n > 1 ? 1 : n >= 0 ? n : 0; }
  T mMin;
  T mMax;
};

// Off below one half, on from one half.
template <class T>
class AAX_CBinaryTaperDelegate final : public AAX_ITaperDelegate<T> {
 public:
  AAX_ITaperDelegate<T>* Clone() const override { return new AAX_CBinaryTaperDelegate(*this); }
  T GetMaximumValue() const override { return T(true); }
  T GetMinimumValue() const override { return T(false); }
  T ConstrainRealValue(T value) const override { return value; }
  T NormalizedToReal(double normalized) const override { return T(normalized >= 0.5); }
  double RealToNormalized(T real) const override { return real ? 1.0 : 0.0; }
};
