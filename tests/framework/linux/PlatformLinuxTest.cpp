// The Linux side of the platform contract: the editor is the headless back end, and the VST 3 view accepts no
// window type, so hosts show their generic editor.
#include "framework/IPlatform.h"
#include "framework/headless/IGraphicsHeadless.h"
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

TEST(PlatformLinuxTest, TheEditorViewAcceptsNoWindowType) { EXPECT_TRUE(PlatformViewTypes().empty()); }

}  // namespace
