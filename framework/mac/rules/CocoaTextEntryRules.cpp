/*
 * Filters what a parameter's text field accepts while typing: a kind gives a character list, and
 * IsPartialEntryValid checks each typed text against that list, a length limit and a value limit
 * read by LeadingIntValue.
 */
#include "framework/mac/rules/CocoaTextEntryRules.h"

#include <climits>

#include "framework/IParam.h"

const char16_t* EntryCharactersOfKind(int kind) {
  // Whole-number kinds take digits and signs; doubles add the decimal point. The empty list of
  // other kinds lets through only empty text, whereas a null list allows everything.
  switch (kind) {
    case kParamBool:
    case kParamInt:
    case kParamEnum:
      return u"0123456789-+";
    case kParamDouble:
      return u"0123456789.-+";
    default:
      return u"";
  }
}

namespace {

bool AllUnitsAllowed(const std::u16string& text, const char16_t* allowed) {
  // Empty text passes, since no unit can fail the search.
  for (char16_t unit : text) {
    bool found = false;
    for (const char16_t* a = allowed; *a != 0 && !found; ++a) found = (*a == unit);
    if (!found) return false;
  }
  return true;
}

}  // namespace

bool IsPartialEntryValid(const std::u16string& text, const char16_t* allowed, int maxLength, int maxValue) {
  if (allowed != nullptr && !AllUnitsAllowed(text, allowed)) return false;
  if (maxLength != 0 && text.size() > static_cast<std::size_t>(maxLength)) return false;
  // For example, with maxValue 127 the text "200" is refused, while "-5" and "abc" (read as 0)
  // pass this check.
  if (maxValue != 0 && LeadingIntValue(text) > maxValue) return false;
  return true;
}

int LeadingIntValue(const std::u16string& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = (text[i++] == u'-');
  long long value = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    value = value * 10 + (text[i] - u'0');
    // Stopping once the value passes INT_MAX + 1 keeps the long long from overflowing on long
    // digit runs; the clamps below then saturate, and "-2147483648" still gives INT_MIN exactly.
    if (value > static_cast<long long>(INT_MAX) + 1) break;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// 0.9 of the pixel height: AppKit's point size draws taller than the raster kit's pixel height.
int EntryFontSize(int fontHeight) { return static_cast<int>(fontHeight * 0.9); }
