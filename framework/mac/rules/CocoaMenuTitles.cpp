/*
 * Builds native menu item titles with an optional 1-based number prefix, and records the picked
 * native index on the chosen menu.
 */
#include "framework/mac/rules/CocoaMenuTitles.h"

#include <cstdio>

#include "framework/graphics/IPopupMenu.h"

std::string MenuEntryTitle(const IPopupMenu& menu, int index) {
  static const char* const kNumberFormats[] = {nullptr, "%1d: ", "%02d: ", "%03d: "};
  std::string title;
  if (menu.mNumbering >= kNumberPlain && menu.mNumbering <= kNumberThreeDigits) {
    char number[16];
    // The format is picked by mNumbering itself; with "%03d: ", index 4 gives "005: " before the
    // label.
    std::snprintf(number, sizeof number, kNumberFormats[menu.mNumbering], index + 1);
    title = number;
  }
  title += menu.EntryLabelAt(index);
  return title;
}

IPopupMenu* TakeMenuChoice(IPopupMenu* chosen, int nativeIndex) {
  // A negative index or no menu means no choice, and mPickedIndex is left untouched.
  if (chosen == nullptr || nativeIndex < 0) return nullptr;
  chosen->mPickedIndex = nativeIndex;
  return chosen;
}
