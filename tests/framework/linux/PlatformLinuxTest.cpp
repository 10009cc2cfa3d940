// The Linux side of the platform contract: no editor, and a VST 3 view that accepts no window type, so hosts
// show their generic editor.
#include "framework/IPlatform.h"
#include "tests/support/headless/HeadlessPlug.h"

#include <gtest/gtest.h>

namespace {

TEST(PlatformLinuxTest, PlugInsGetNoEditor) {
  HeadlessPlug plug(1);
  EXPECT_EQ(CreatePlatformGraphics(&plug, 400, 280, 0), nullptr);
}

TEST(PlatformLinuxTest, TheEditorViewAcceptsNoWindowType) { EXPECT_TRUE(PlatformViewTypes().empty()); }

}  // namespace
