#pragma once

#include <memory>
#include <string>
#include <vector>

class IPopupMenu;

enum IPopupItemFlags { kItemGrayed = 1, kItemHeading = 2, kItemTicked = 4, kItemDivider = 8 };
enum IPopupNumbering { kNumberNone = 0, kNumberPlain = 1, kNumberTwoDigits = 2, kNumberThreeDigits = 3 };

// One entry of a pop-up menu. The sub-menu is not owned: it belongs to whoever made it.
class IPopupMenuItem {
 public:
  IPopupMenuItem(const char* label, int flags = 0, IPopupMenu* childMenu = nullptr);

  void SetTicked(bool ticked);

  std::string mLabel;
  IPopupMenu* mChildMenu;
  int mItemFlags;
};

// A platform-independent pop-up menu. The back end shows it and, when the user chooses an entry,
// sets mPickedIndex of the menu that holds the entry and returns that menu.
class IPopupMenu {
 public:
  IPopupMenu() = default;
  IPopupMenu(const IPopupMenu&) = delete;
  IPopupMenu& operator=(const IPopupMenu&) = delete;

  // Takes ownership. Index -1 appends; any other index is clamped to 0..count.
  void InsertEntry(IPopupMenuItem* item, int index);
  IPopupMenuItem* InsertLabel(const char* text, int index, int flags);
  IPopupMenuItem* InsertSubMenu(const char* text, int index, IPopupMenu* sub);
  IPopupMenuItem* AppendSubMenu(const char* text, IPopupMenu* sub);
  IPopupMenuItem* InsertDivider(int index);

  int EntryCount() const { return static_cast<int>(mEntries.size()); }
  IPopupMenuItem* EntryAt(int index) const;   // null outside the entries
  const char* EntryLabelAt(int index) const;  // "" outside the entries
  void SetNumbering(int style);               // only 0..3 are taken
  bool TickEntry(int index, bool ticked);
  void TickOnly(int index);
  bool IsEntryTicked(int index) const;

  int mNumbering = kNumberNone;
  int mPickedIndex = -1;
  std::vector<std::unique_ptr<IPopupMenuItem>> mEntries;
};
