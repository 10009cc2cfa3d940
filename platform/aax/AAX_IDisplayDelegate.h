// How a host parameter's real value is shown as text, and the displays the adapter uses of the platform's own:
// a number with a fixed precision, a unit after another display, two words for a two-state value and a table of
// texts for listed values. Any thread.
#pragma once

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

template <class T>
class AAX_IDisplayDelegate {
 public:
  virtual ~AAX_IDisplayDelegate() = default;
  virtual AAX_IDisplayDelegate* Clone() const = 0;
  // False (text untouched) when the value has no text.
  virtual bool ValueToString(T value, std::string* text) const = 0;
};

// Whole numbers for integer values, Precision decimals otherwise; a blank before the unit when Spacer is 1.
template <class T, int Precision = 2, int Spacer = 0>
class AAX_CNumberDisplayDelegate final : public AAX_IDisplayDelegate<T> {
 public:
  AAX_IDisplayDelegate<T>* Clone() const override { return new AAX_CNumberDisplayDelegate(*this); }
  bool ValueToString(T value, std::string* text) const override {
    char buffer[64];
    if (std::is_integral<T>::value)
      std::snprintf(buffer, sizeof buffer, "%lld%s", static_cast<long long>(value), Spacer ? " " : "");
    else
      std::snprintf(buffer, sizeof buffer, "%.*f%s", Precision, static_cast<double>(value), Spacer ? " " : "");
    *text = buffer;
    return true;
  }
};

// Another display's text followed by a unit.
template <class T>
class AAX_CUnitDisplayDelegateDecorator final : public AAX_IDisplayDelegate<T> {
 public:
  AAX_CUnitDisplayDelegateDecorator(const AAX_IDisplayDelegate<T>& inner, const char* unit)
      : mInner(inner.Clone()), mUnit(unit ? unit : "") {}
  AAX_CUnitDisplayDelegateDecorator(const AAX_CUnitDisplayDelegateDecorator& other)
      : mInner(other.mInner->Clone()), mUnit(other.mUnit) {}
  AAX_IDisplayDelegate<T>* Clone() const override { return new AAX_CUnitDisplayDelegateDecorator(*this); }
  bool ValueToString(T value, std::string* text) const override {
    if (!mInner->ValueToString(value, text)) return false;
    *text += mUnit;
    return true;
  }

 private:
  std::unique_ptr<AAX_IDisplayDelegate<T>> mInner;
  std::string mUnit;
};

template <class T>
class AAX_CBinaryDisplayDelegate final : public AAX_IDisplayDelegate<T> {
 public:
  AAX_CBinaryDisplayDelegate(const char* falseText, const char* trueText) : mFalse(falseText), mTrue(trueText) {}
  AAX_IDisplayDelegate<T>* Clone() const override { return new AAX_CBinaryDisplayDelegate(*this); }
  bool ValueToString(T value, std::string* text) const override {
    *text = value ? mTrue : mFalse;
    return true;
  }

 private:
  std::string mFalse;
  std::string mTrue;
};

template <class T>
class AAX_CStringDisplayDelegate final : public AAX_IDisplayDelegate<T> {
 public:
  explicit AAX_CStringDisplayDelegate(std::map<T, std::string> texts) : mTexts(std::move(texts)) {}
  AAX_IDisplayDelegate<T>* Clone() const override { return new AAX_CStringDisplayDelegate(*this); }
  bool ValueToString(T value, std::string* text) const override {
    const auto found = mTexts.find(value);
    if (found == mTexts.end()) return false;
    *text = found->second;
    return true;
  }

 private:
  std::map<T, std::string> mTexts;
};
