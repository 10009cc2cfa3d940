// Value prompts: a menu of the parameter's value texts, or a text-entry field for a number.

#include <cstring>
#include <locale>
#include <sstream>

#include "framework/IParam.h"
#include "framework/graphics/IControl.h"
#include "framework/graphics/IGraphics.h"
#include "framework/graphics/IPopupMenu.h"

namespace {

constexpr size_t kValueTextRoom = 32;

// The leading decimal number of a text, read the C-locale way whatever locale the host set; 0 when
// the text does not start with one.
double LeadingNumber(const char* text) {
  std::istringstream in(text ? text : "");
  in.imbue(std::locale::classic());
  double value = 0.0;
  if (!(in >> value)) return 0.0;
  return value;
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
  if (chosen) control->ApplyUserValue(param->NormalizePlain(chosen->mPickedIndex));
}

void IGraphics::ApplyTextEntryResult(IControl* control, IParam* param, const char* text) {
  if (!control || !param) return;
  double value = 0.0;
  if (param->mKind == kParamBool || param->mKind == kParamEnum) {
    int matched = 0;
    param->LookUpValueText(text ? text : "", &matched);
    value = matched;
  } else {
    value = LeadingNumber(text);
    if (param->mShowNegated) value = -value;
  }
  control->ApplyUserValue(param->NormalizePlain(value));
}
