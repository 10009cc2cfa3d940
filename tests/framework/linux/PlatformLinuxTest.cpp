// The Linux side of the platform contract: the editor is the headless back end, and the VST 3 view accepts no
// window type, so hosts show their generic editor.
#include "framework/IPlatform.h"
#include "framework/headless/IGraphicsHeadless.h"
#include "framework/linux/BundleFolders.h"
#include "tests/support/headless/HeadlessPlug.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(PlatformLinuxTest, TheEditorIsTheHeadlessBackEndOfTheAskedSize) {
  HeadlessPlug plug(1);
  std::unique_ptr<IGraphics> editor(CreatePlatformGraphics(&plug, 400, 280, 0));
  ASSERT_NE(dynamic_cast<IGraphicsHeadless*>(editor.get()), nullptr);
  EXPECT_EQ(editor->EditorWidth(), 400);
  EXPECT_EQ(editor->EditorHeight(), 280);
}

TEST(PlatformLinuxTest, ImagesComeFromTheBundlesResourcesFolder) {
  const struct {
    const char* module;
    const char* resources;
  } cases[] = {
      {"/p/X.vst3/Contents/x86_64-linux/X.so", "/p/X.vst3/Contents/Resources"},
      {"X.vst3/Contents/aarch64-linux/X.so", "X.vst3/Contents/Resources"},
      {"/usr/bin/some_test", ""},
      {"/p/Contents/x86_64-win/X.vst3", ""},
      {"/p/Other/x86_64-linux/X.so", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(BundleResourcesFolder(c.module), c.resources) << c.module;
  EXPECT_FALSE(ThisModulePath().empty());
}

TEST(PlatformLinuxTest, TheEditorViewAcceptsNoWindowType) { EXPECT_TRUE(PlatformViewTypes().empty()); }

}  // namespace
