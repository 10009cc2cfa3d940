/*
 * Turns an IPopupMenu tree into a native Win32 pop-up menu and maps a posted command identifier
 * back to its menu and entry. Both walks advance one counter the same way: a menu's entries take
 * the next EntryCount identifiers, then its sub-menus are visited in entry order. Lookup must
 * start from the nextId the build started from.
 */
#include "framework/win/WinPopupMenu.h"

#include <cstdio>

#include "framework/graphics/IPopupMenu.h"

// Position 7 gives "7: ", "07: " or "007: " by style; any other style returns the label unchanged.
std::string NumberedMenuLabel(int numbering, int position, const std::string& label) {
  const char* format = nullptr;
  switch (numbering) {
    case kNumberPlain:
      format = "%1d: ";
      break;
    case kNumberTwoDigits:
      format = "%02d: ";
      break;
    case kNumberThreeDigits:
      format = "%03d: ";
      break;
    default:
      return label;
  }
  // 24 bytes hold any int with the format's padding and the ": ".
  char prefix[24];
  std::snprintf(prefix, sizeof prefix, format, position);
  return prefix + label;
}

namespace {

// A divider never opens a sub-menu, even when a child menu is set.
bool OpensSubMenu(const IPopupMenuItem& entry) { return entry.mChildMenu && !(entry.mItemFlags & kItemDivider); }

// The identifiers a menu and its sub-menus take.
int CommandIdsIn(const IPopupMenu& menu) {
  // Counts every entry of this menu, dividers included, then adds each sub-menu's total
  // recursively.
  int count = menu.EntryCount();
  for (const auto& entry : menu.mEntries)
    if (OpensSubMenu(*entry)) count += CommandIdsIn(*entry->mChildMenu);
  return count;
}

}  // namespace

HMENU BuildNativeMenu(IPopupMenu* menu, int* nextId) {
  if (!menu || !nextId) return nullptr;
  HMENU native = CreatePopupMenu();
  if (!native) {
    // The menus after this one keep the identifiers the lookup gives them.
    *nextId += CommandIdsIn(*menu);
    return nullptr;
  }
  const int first = *nextId;
  *nextId += menu->EntryCount();
  for (int i = 0; i < menu->EntryCount(); ++i) {
    const IPopupMenuItem& entry = *menu->EntryAt(i);
    if (entry.mItemFlags & kItemDivider) {
      // A divider still uses up its identifier, keeping first + i aligned with the index.
      AppendMenuA(native, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    const std::string label = NumberedMenuLabel(menu->mNumbering, i + 1, entry.mLabel);
    if (OpensSubMenu(entry)) {
      // A sub-menu that cannot be made leaves its entry out rather than the whole menu.
      HMENU sub = BuildNativeMenu(entry.mChildMenu, nextId);
      // A sub-menu that cannot be appended is destroyed here because no parent menu owns it; its
      // identifiers stay taken.
      if (sub && !AppendMenuA(native, MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(sub), label.c_str()))
        DestroyMenu(sub);
      continue;
    }
    UINT flags = MF_STRING;
    if (entry.mItemFlags & kItemGrayed) flags |= MF_GRAYED;
    // A heading is disabled but not drawn gray.
    if (entry.mItemFlags & kItemHeading) flags |= MF_DISABLED;
    if (entry.mItemFlags & kItemTicked) flags |= MF_CHECKED;
    AppendMenuA(native, flags, static_cast<UINT_PTR>(first + i), label.c_str());
  }
  return native;
}

IPopupMenu* FindMenuOwningCommand(int commandId, int* entryIndex, int* nextId, IPopupMenu* menu) {
  if (!menu || !entryIndex || !nextId) return nullptr;
  const int first = *nextId;
  *nextId += menu->EntryCount();
  // Starting at nextId 1 with three entries, commands 1 to 3 belong here and the index is command
  // - 1.
  if (commandId >= first && commandId < *nextId) {
    *entryIndex = commandId - first;
    return menu;
  }
  for (int i = 0; i < menu->EntryCount(); ++i) {
    IPopupMenuItem* entry = menu->EntryAt(i);
    // Skipping exactly the entries the build skips keeps the counter in step with BuildNativeMenu.
    if (!OpensSubMenu(*entry)) continue;
    if (IPopupMenu* owner = FindMenuOwningCommand(commandId, entryIndex, nextId, entry->mChildMenu)) return owner;
  }
  return nullptr;
}
