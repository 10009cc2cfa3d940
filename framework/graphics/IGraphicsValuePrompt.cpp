// Value prompts: a menu of the parameter's value texts, or a text-entry field for a number.

#include <cctype>
#include <cmath>
#include <cstring>
#include <locale>
#include <sstream>

#include "framework/IParam.h"
#include "framework/graphics/IControl.h"
#include "framework/graphics/IGraphics.h"
#include "framework/graphics/IPopupMenu.h"

namespace {

constexpr size_t kValueTextRoom = 32;

// Whether a text begins with a lower-case word, in either case.
bool StartsWithWord(const char* text, const char* word) {
  for (; *word; ++text, ++word)
    if (std::tolower(static_cast<unsigned char>(*text)) != *word) return false;
  return true;
}

// The leading decimal number of a text, read the C-locale way whatever locale the host set; 0 when
// the text does not start with one. False for a number that is not finite ("nan", "inf", or one too
// large for a double): no parameter can take such a value.
bool ReadLeadingNumber(const char* text, double* value) {
  *value = 0.0;
  const char* start = text ? text : "";
  while (std::isspace(static_cast<unsigned char>(*start))) ++start;
  if (*start == '+' || *start == '-') ++start;
  // Some libraries read these spellings as numbers.
  if (StartsWithWord(start, "inf") || StartsWithWord(start, "nan")) return false;
  std::istringstream in(text ? text : "");
  in.imbue(std::locale::classic());
  double read = 0.0;
  if (in >> read) {
    *value = read;
    return std::isfinite(read);
  }
  // A failed read stores 0 when there was no number, and the largest double when the number was
  // out of range.
  return read == 0.0;
}

}  // namespace

void IGraphics::AskForParamValue(IControl* control, IParam* param, const IRECT* area) {
  if (!control || !param || !area) return;
  const bool fromMenu = param->mKind == kParamEnum || (param->mKind == kParamBool && param->CountValueTexts() > 0);
  const double plain = param->mPlainValue.load();
  if (!fromMenu) {
    char text[kValueTextRoom];
    param->FormatValue(plain, false, text, sizeof(text), false);
    BeginTextEntry(control, &control->mTextStyle, area, text, param);
    return;
  }
  // The chosen entry's position is taken as the plain value: enumerations run 0, 1, 2, ... in the
  // order of their texts.
  char current[kValueTextRoom];
  param->FormatValue(plain, false, current, sizeof(current), true);
  IPopupMenu menu;
  for (int i = 0; i < param->CountValueTexts(); ++i) {
    const char* label = param->TextForValue(i);
    menu.InsertLabel(label, -1, std::strcmp(label, current) == 0 ? kItemTicked : 0);
  }
  const IPopupMenu* chosen = ShowPopupMenu(&menu, area);
  if (chosen) ApplyUserValueAsOneEdit(control, param->NormalizePlain(chosen->mPickedIndex));
}

void IGraphics::ApplyTextEntryResult(IControl* control, IParam* param, const char* text) {
  if (!control || !param) return;
  // The answer may come long after the field opened: compare against the value shown now.
  ApplyPendingValues();
  double value = 0.0;
  if (param->mKind == kParamBool || param->mKind == kParamEnum) {
    // A value's own text names it; a typed number is the value itself, limited to the range below.
    int matched = 0;
    if (param->LookUpValueText(text ? text : "", &matched))
      value = matched;
    else if (!ReadLeadingNumber(text, &value))
      return;
  } else {
    if (!ReadLeadingNumber(text, &value)) return;
    if (param->mShowNegated) value = -value;
  }
  ApplyUserValueAsOneEdit(control, param->NormalizePlain(value));
}
