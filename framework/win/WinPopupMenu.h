// The numbering that ties a native Win32 pop-up menu to the IPopupMenu it shows. Command identifiers are
// consecutive from the number the caller starts at: each menu takes one per entry (dividers too) before its
// sub-menus, which follow in entry order, depth first. Building and looking up walk the same numbering, so a
// command the native menu posts leads back to the menu and entry it came from. GUI thread.
#pragma once

#include <windows.h>

#include <string>

class IPopupMenu;

// A native pop-up menu for the menu and every sub-menu it reaches; nextId moves past the identifiers taken.
// Null when the menu cannot be made. The caller destroys it (DestroyMenu takes the sub-menus with it).
HMENU BuildNativeMenu(IPopupMenu* menu, int* nextId);

// The menu that holds the entry with the command identifier, and the entry's index in it; null when no entry
// has it. nextId starts where BuildNativeMenu started.
IPopupMenu* FindMenuOwningCommand(int commandId, int* entryIndex, int* nextId, IPopupMenu* menu);

// The shown text of an entry at position (counted from 1, dividers included) with the menu's numbering style.
std::string NumberedMenuLabel(int numbering, int position, const std::string& label);
