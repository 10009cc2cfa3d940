// The AppKit tests need an application object before any view exists; the display comes from the stage
// script (an Xvfb server), so listing the tests needs none.
#import <AppKit/AppKit.h>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
  ::testing::InitGoogleTest(&argc, argv);
  if (!::testing::GTEST_FLAG(list_tests)) [NSApplication sharedApplication];
  const int result = RUN_ALL_TESTS();
  [pool drain];
  return result;
}
