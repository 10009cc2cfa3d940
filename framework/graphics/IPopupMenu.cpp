/*
 * Pop-up menus as lists of owned items. Every insert helper creates an item with new and hands it
 * to InsertEntry, which wraps it in a unique_ptr. The index-based getters and tick helpers return
 * null, "" or false for indices outside the entries.
 */
#include "framework/graphics/IPopupMenu.h"

#include <algorithm>

IPopupMenuItem::IPopupMenuItem(const char* label, int flags, IPopupMenu* childMenu)
    : mLabel(label ? label : ""), mChildMenu(childMenu), mItemFlags(flags) {}

void IPopupMenuItem::SetTicked(bool ticked) {
  if (ticked)
    mItemFlags |= kItemTicked;
  else
    mItemFlags &= ~kItemTicked;
}

void IPopupMenu::InsertEntry(IPopupMenuItem* item, int index) {
  if (!item) return;
  // For example, with 3 entries an index of -1 or 7 puts the item at position 3 (the end), and an
  // index of -5 puts it at 0.
  const int at = index == -1 ? EntryCount() : std::clamp(index, 0, EntryCount());
  // From here on the menu owns the item and deletes it along with the entry; a null item was
  // ignored above.
  mEntries.insert(mEntries.begin() + at, std::unique_ptr<IPopupMenuItem>(item));
}

IPopupMenuItem* IPopupMenu::InsertLabel(const char* text, int index, int flags) {
  auto* item = new IPopupMenuItem(text, flags);
  InsertEntry(item, index);
  return item;
}

IPopupMenuItem* IPopupMenu::InsertSubMenu(const char* text, int index, IPopupMenu* sub) {
  auto* item = new IPopupMenuItem(text, 0, sub);
  InsertEntry(item, index);
  return item;
}

IPopupMenuItem* IPopupMenu::AppendSubMenu(const char* text, IPopupMenu* sub) { return InsertSubMenu(text, -1, sub); }

// A divider is an item with an empty label and the divider flag.
IPopupMenuItem* IPopupMenu::InsertDivider(int index) { return InsertLabel("", index, kItemDivider); }

IPopupMenuItem* IPopupMenu::EntryAt(int index) const {
  if (index < 0 || index >= EntryCount()) return nullptr;
  return mEntries[static_cast<size_t>(index)].get();
}

const char* IPopupMenu::EntryLabelAt(int index) const {
  const IPopupMenuItem* item = EntryAt(index);
  return item ? item->mLabel.c_str() : "";
}

void IPopupMenu::SetNumbering(int style) {
  // Any other style is ignored, and the previous numbering stays.
  if (style >= kNumberNone && style <= kNumberThreeDigits) mNumbering = style;
}

bool IPopupMenu::TickEntry(int index, bool ticked) {
  IPopupMenuItem* item = EntryAt(index);
  if (!item) return false;
  item->SetTicked(ticked);
  return true;
}

void IPopupMenu::TickOnly(int index) {
  // An index outside the entries leaves every entry unticked.
  for (int i = 0; i < EntryCount(); ++i) mEntries[static_cast<size_t>(i)]->SetTicked(i == index);
}

bool IPopupMenu::IsEntryTicked(int index) const {
  const IPopupMenuItem* item = EntryAt(index);
  return item && (item->mItemFlags & kItemTicked) != 0;
}
