#pragma once

#include <string>

// The text field's rules: which characters a parameter's field takes, how long its text may grow, and the font
// it is drawn with.

// The characters a field for a parameter of kind (an IParamKind) allows; a parameter without a kind allows none.
const char16_t* EntryCharactersOfKind(int kind);

// The formatter's verdict on the text being typed. allowed null allows every character; maxLength and maxValue 0
// mean no limit. A refused edit leaves the field as it was.
bool IsPartialEntryValid(const std::u16string& text, const char16_t* allowed, int maxLength, int maxValue);

// The integer at the start of text as Foundation's intValue reads it: leading blanks, an optional sign, digits;
// 0 when there are none; saturated at the ends of int.
int LeadingIntValue(const std::u16string& text);

// The field's font size in points for a text style of fontHeight pixels, truncated.
int EntryFontSize(int fontHeight);
