#pragma once

#include <string>

class IPopupMenu;

// The native item title of entry index of menu (UTF-8): its label, with the entry's number in front when the
// menu numbers its entries. Dividers count in the numbering, since every entry makes exactly one native item.
std::string MenuEntryTitle(const IPopupMenu& menu, int index);

// What the menu shown answers once it has closed: chosen is the framework menu that holds the chosen native
// item (null when none), nativeIndex that item's index in its native menu. Writes mPickedIndex only on a choice.
IPopupMenu* TakeMenuChoice(IPopupMenu* chosen, int nativeIndex);
