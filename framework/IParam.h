#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <vector>

enum IParamKind : int {
  kParamNone = 0,
  kParamBool = 1,
  kParamInt = 2,
  kParamEnum = 3,
  kParamDouble = 4,
};

// One automatable parameter: its kind, current value in plain units, range, step and taper, the
// texts that name it and the texts that stand for some of its values.
//
// Every value exchanged with a host or an editor control is normalized (0..1); plain =
// lo + (hi - lo) * normalized^power. The plug-in base owns its parameters and never copies or
// moves them, so pointers to them stay valid for the life of the instance.
//
// Threads: the host's parameter setters, the editor and the audio thread read and write the value
// concurrently, so it is atomic; everything else is set once while the plug-in is constructed.
class IParam {
 public:
  static constexpr std::size_t kTextRoom = 32;  // 31 characters and the terminator

  struct DisplayText {
    int mMatchValue = 0;
    char mTextBuf[kTextRoom] = {};
  };

  IParam() = default;
  IParam(const IParam&) = delete;
  IParam& operator=(const IParam&) = delete;

  // Definitions. The kind is taken only while it is still kParamNone; all other settings are
  // taken every time. The default becomes both the value and the initial value. Null texts
  // count as empty; longer texts are cut to 31 characters.
  void DefineBool(const char* name, bool defaultValue, const char* unit = "", const char* group = "");
  void DefineEnum(const char* name, int defaultValue, int count, const char* unit = "", const char* group = "");
  void DefineInt(const char* name, int defaultValue, int minValue, int maxValue, const char* unit = "",
                 const char* group = "");
  void DefineDouble(const char* name, double defaultValue, double minValue, double maxValue, double step,
                    const char* unit = "", const char* group = "", double power = 1.0);

  void AddValueText(int value, const char* text);
  void SetTaperPower(double power);  // 0 leaves the power unchanged

  // The value read as decibels, as a linear gain.
  double DecibelsToGain() const;

  // A normalized value from outside (host, editor) limited to 0..1; NaN carries no value.
  static std::optional<double> LimitNormalized(double normalized);
  // The taper: lo + (hi - lo) * normalized^power, the normalized value limited to 0..1 first; NaN
  // gives the default's plain value. Not snapped to the step.
  double PlainFromNormalized(double normalized) const;

  // Sets the value from a normalized one, which is limited to 0..1 first; NaN is ignored.
  // Non-double kinds snap to the step, a double with step exactly 1 rounds to whole numbers.
  void SetFromNormalized(double normalized);
  double ToNormalized() const;
  // Any plain value as a normalized one (limited to the range first); NaN gives the default's.
  double NormalizePlain(double plain) const;

  // Writes the display text of a value into out, at most room - 1 characters and a terminator.
  // The value is limited to 0..1 (normalized) or to the range (plain) before it is shown; NaN
  // shows the default. Numbers are written with a '.' whatever locale the host has set.
  void FormatValue(double value, bool valueIsNormalized, char* out, std::size_t room, bool useValueTexts) const;

  const char* TextForValue(int value) const;  // "" when no value text has that value
  const char* Title() const { return mTitle; }
  const char* GroupName() const { return mGroupName; }
  const char* UnitText() const { return mUnitText; }
  // "" when the current value is shown as a word, else the unit.
  const char* UnitTextForHost() const;
  int CountValueTexts() const { return static_cast<int>(mValueTexts.size()); }
  // The text of entry idx ("" outside 0..count-1); value (if non-null) gets its match value.
  const char* ValueTextAt(int idx, int* value) const;
  // Exact, case-sensitive look-up of a text; false (value untouched) when none matches.
  bool LookUpValueText(const char* text, int* value) const;
  void RangeLimits(double* lo, double* hi) const;

  // The current value, limited to the range; a non-finite value gives the default. For
  // restoring stored state, which may hold anything.
  void SetPlainClamped(double plain);

  IParamKind mKind = kParamNone;
  std::atomic<double> mPlainValue{0.0};
  double mRangeLo = 0.0;
  double mRangeHi = 1.0;
  double mStepSize = 1.0;
  double mTaperPower = 1.0;
  double mInitialValue = 0.0;
  int mDecimals = 0;
  char mTitle[kTextRoom] = {};
  char mUnitText[kTextRoom] = {};
  char mGroupName[kTextRoom] = {};
  bool mShowNegated = false;
  bool mHostAutomatable = true;
  std::vector<DisplayText> mValueTexts;

 private:
  void TakeDefinition(IParamKind kind, const char* name, double defaultValue, double lo, double hi, double step,
                      int decimals, const char* unit, const char* group);
  double Clamped(double plain) const;
};
