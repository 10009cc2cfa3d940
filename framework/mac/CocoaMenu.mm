#include "framework/mac/CocoaMenu.h"

#include <string>
#include <vector>

#include "framework/graphics/IPopupMenu.h"
#include "framework/mac/IGraphicsCocoa.h"
#include "framework/mac/rules/CocoaMenuTitles.h"
#include "framework/mac/rules/CocoaTextEntryRules.h"

@implementation IGraphicsNSMenu_vVorlixBrindlemoss_vst3

- (id)initWithIPopupMenuAndReciever:(IPopupMenu*)menu:(NSView*)receiver {
  self = [self initWithTitle:@""];
  if (self == nil) return nil;
  [self setAutoenablesItems:NO];
  for (int i = 0; i < menu->EntryCount(); ++i) {
    const IPopupMenuItem* entry = menu->EntryAt(i);
    NSString* title = MakeNSString(MenuEntryTitle(*menu, i).c_str());
    if (entry->mChildMenu != nullptr) {
      NSMenuItem* item = [self addItemWithTitle:title action:NULL keyEquivalent:@""];
      IPopupMenu* childMenu = entry->mChildMenu;
      IGraphicsNSMenu_vVorlixBrindlemoss_vst3* child =
          [[IGraphicsNSMenu_vVorlixBrindlemoss_vst3 alloc] initWithIPopupMenuAndReciever:(childMenu):(receiver)];
      [self setSubmenu:child forItem:item];
      [child release];
    } else if (entry->mItemFlags & kItemDivider) {
      [self addItem:[NSMenuItem separatorItem]];
    } else {
      NSMenuItem* item = [self addItemWithTitle:title action:@selector(OnMenuSelection:) keyEquivalent:@""];
      // An explicit target: GNUstep does not send a target-less item's action to the view the menu was shown
      // for, and macOS delivers it to the same receiver either way.
      [item setTarget:receiver];
      if (entry->mItemFlags & kItemHeading) [item setIndentationLevel:1];
      [item setState:(entry->mItemFlags & kItemTicked) ? NSOnState : NSOffState];
      [item setEnabled:(entry->mItemFlags & kItemGrayed) ? NO : YES];
    }
  }
  mIPopupMenu = menu;
  return self;
}

- (IPopupMenu*)AssociatedIPopupMenu {
  return mIPopupMenu;
}

@end

@implementation IGraphicsMenuRcvr_vVorlixBrindlemoss_vst3

- (void)OnMenuSelection:(id)sender {
  nsMenuItem = sender;
}

- (NSMenuItem*)MenuItem {
  return nsMenuItem;
}

@end

@implementation CocoaFormatter_vVorlixBrindlemoss_vst3

- (void)dealloc {
  [filterCharacterSet release];
  [super dealloc];
}

- (void)setAcceptableCharacterSet:(NSCharacterSet*)set {
  [set retain];
  [filterCharacterSet release];
  filterCharacterSet = set;
}

- (void)setMaximumLength:(int)length {
  maxLength = length;
}

- (void)setMaximumValue:(int)value {
  maxValue = value;
}

- (BOOL)isPartialStringValid:(NSString*)partialString
            newEditingString:(NSString**)newString
            errorDescription:(NSString**)error {
  (void)newString;
  (void)error;
  const NSUInteger length = [partialString length];
  std::u16string text(length, u'\0');
  for (NSUInteger i = 0; i < length; ++i) text[i] = static_cast<char16_t>([partialString characterAtIndex:i]);
  if (filterCharacterSet != nil) {
    for (char16_t unit : text) {
      if (![filterCharacterSet characterIsMember:unit]) return NO;
    }
  }
  return IsPartialEntryValid(text, nullptr, maxLength, maxValue) ? YES : NO;
}

- (NSString*)stringForObjectValue:(id)object {
  return [object isKindOfClass:[NSString class]] ? static_cast<NSString*>(object) : nil;
}

- (BOOL)getObjectValue:(id*)object forString:(NSString*)string errorDescription:(NSString**)error {
  (void)error;
  if (object != nullptr && string != nil) *object = [NSString stringWithString:string];
  return YES;
}

@end

@implementation CustomCocoaWindow_vVorlixBrindlemoss_vst3

- (BOOL)canBecomeKeyWindow {
  return YES;
}

@end
