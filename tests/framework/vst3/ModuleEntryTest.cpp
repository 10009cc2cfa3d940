// The module's entry and exit: counted, with the one-time work on the first entry, and the module handle
// recorded for the editor.
#include "framework/IPlatform.h"
#include "framework/vst3/ModuleHooks.h"
#include "platform/vst3/ModuleEntry.h"

#include <gtest/gtest.h>

namespace {

TEST(ModuleEntryTest, EntriesAreCountedAndTheHandleIsRecorded) {
  int token = 0;
  EXPECT_FALSE(Steinberg::exitModule());
  ASSERT_TRUE(Steinberg::enterModule(&token));
  EXPECT_EQ(sModuleHandle, &token);
  EXPECT_EQ(PluginModuleHandle(), &token);
  EXPECT_TRUE(Steinberg::enterModule(nullptr));
  EXPECT_EQ(Steinberg::moduleHandle(), &token);
  EXPECT_TRUE(Steinberg::exitModule());
  EXPECT_TRUE(Steinberg::exitModule());
  EXPECT_FALSE(Steinberg::exitModule());
}

}  // namespace
