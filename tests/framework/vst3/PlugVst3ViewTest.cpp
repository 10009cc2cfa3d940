// The test plug-in's editor view as a host drives it: creation by name, the window types the platform accepts
// (the test plug-in's stand-in list), opening into a parent window, one attached view at a time, size, and the
// view keeping its plug-in alive, for its own life only.
#include "tests/framework/vst3/TestPlugHost.h"

#include "platform/vst3/IPlugView.h"
#include "tests/support/vst3plug/TestParentWindow.h"
#include "tests/support/vst3plug/TestViewType.h"

namespace {

using namespace Steinberg;
using namespace vst3test;

constexpr const char* kOwnType = kTestViewType;

class PlugVst3ViewTest : public InstanceTest {
 protected:
  IPtr<IPlugView> NewView() { return IPtr<IPlugView>::adopt(instance->controller()->createView("editor")); }
};

TEST_F(PlugVst3ViewTest, OnlyTheEditorNameMakesAView) {
  EXPECT_TRUE(NewView());
  for (const char* name : {"Editor", "editor ", "", static_cast<const char*>(nullptr)})
    EXPECT_EQ(instance->controller()->createView(name), nullptr) << (name ? name : "null");
}

TEST_F(PlugVst3ViewTest, OnlyTheAcceptedWindowTypeIsSupported) {
  IPtr<IPlugView> view = NewView();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->isPlatformTypeSupported(kOwnType), kResultTrue);
  for (const char* type : {kPlatformTypeHIView, kPlatformTypeNSView, kPlatformTypeHWND, kPlatformTypeX11EmbedWindowID,
                           "TestParentWindow2", "TestParent", "", static_cast<const char*>(nullptr)}) {
    EXPECT_EQ(view->isPlatformTypeSupported(type), kResultFalse) << (type ? type : "null");
    TestParentWindow window;
    EXPECT_NE(view->attached(&window, type), kResultOk) << (type ? type : "null");
    EXPECT_EQ(window.mOpenAttempts, 0);
  }
}

TEST_F(PlugVst3ViewTest, AttachOpensTheEditorAndRemoveClosesIt) {
  IPtr<IPlugView> view = NewView();
  ViewRect size{};
  ASSERT_EQ(view->getSize(&size), kResultOk);
  EXPECT_EQ(size.left, 0);
  EXPECT_EQ(size.top, 0);
  EXPECT_EQ(size.right, 400);
  EXPECT_EQ(size.bottom, 280);
  EXPECT_NE(view->getSize(nullptr), kResultOk);

  TestParentWindow window;
  ASSERT_EQ(view->attached(&window, kOwnType), kResultOk);
  EXPECT_EQ(window.mEditorOpened, 1);
  EXPECT_EQ(view->onSize(nullptr), kResultOk);
  EXPECT_EQ(view->removed(), kResultOk);
  EXPECT_EQ(window.mEditorClosing, 1);
  // Attached again after removal; a host-initiated size change does not reach the plug-in.
  ASSERT_EQ(view->attached(&window, kOwnType), kResultOk);
  ViewRect bigger{0, 0, 500, 300};
  EXPECT_EQ(view->onSize(&bigger), kResultOk);
  EXPECT_EQ(window.mEditorResized, 0);
  EXPECT_EQ(view->removed(), kResultOk);
  EXPECT_EQ(window.mEditorOpened, 2);
  EXPECT_EQ(window.mEditorClosing, 2);
}

TEST_F(PlugVst3ViewTest, FailedOpensDoNotReportAnOpenEditor) {
  IPtr<IPlugView> view = NewView();
  EXPECT_NE(view->attached(nullptr, kOwnType), kResultOk);
  TestParentWindow refusing;
  refusing.mAcceptsEditor = false;
  EXPECT_NE(view->attached(&refusing, kOwnType), kResultOk);
  EXPECT_EQ(refusing.mOpenAttempts, 1);
  EXPECT_EQ(refusing.mEditorOpened, 0);
  // A view that never opened does not close the editor.
  EXPECT_EQ(view->removed(), kResultOk);
  EXPECT_EQ(refusing.mEditorClosing, 0);
}

TEST_F(PlugVst3ViewTest, OneAttachedViewAtATime) {
  IPtr<IPlugView> first = NewView();
  IPtr<IPlugView> second = NewView();
  TestParentWindow firstWindow;
  TestParentWindow secondWindow;
  ASSERT_EQ(first->attached(&firstWindow, kOwnType), kResultOk);
  EXPECT_NE(first->attached(&firstWindow, kOwnType), kResultOk);
  EXPECT_NE(second->attached(&secondWindow, kOwnType), kResultOk);
  EXPECT_EQ(secondWindow.mOpenAttempts, 0);
  // Removing the view that is not attached leaves the open editor alone.
  second->removed();
  EXPECT_EQ(firstWindow.mEditorClosing, 0);
  first->removed();
  EXPECT_EQ(second->attached(&secondWindow, kOwnType), kResultOk);
  EXPECT_EQ(secondWindow.mEditorOpened, 1);
  second->removed();
}

// The references on the plug-in object, counted by what addRef answers.
uint32 ReferencesOn(FUnknown* object) {
  const uint32 count = object->addRef() - 1;
  object->release();
  return count;
}

TEST_F(PlugVst3ViewTest, AViewHoldsOneReferenceOnItsPlugInForItsLifeAndNoLonger) {
  const uint32 before = ReferencesOn(instance->controller());
  IPtr<IPlugView> first = NewView();
  IPtr<IPlugView> second = NewView();
  EXPECT_EQ(ReferencesOn(instance->controller()), before + 2);
  first.reset();
  EXPECT_EQ(ReferencesOn(instance->controller()), before + 1);
  second.reset();
  EXPECT_EQ(ReferencesOn(instance->controller()), before);
}

TEST_F(PlugVst3ViewTest, AViewKeepsItsPlugInAlive) {
  IPtr<IPlugView> view = NewView();
  instance.reset();
  ViewRect size{};
  EXPECT_EQ(view->getSize(&size), kResultOk);
  EXPECT_EQ(size.right, 400);
  TestParentWindow window;
  EXPECT_EQ(view->attached(&window, kOwnType), kResultOk);
  EXPECT_EQ(view->removed(), kResultOk);
}

}  // namespace
