// The editor object's life in the host's view container, with the headless editor: finding the editor, opening
// and closing it in the container, the view size, resize requests and the host's offer for parameter presses.
#include <memory>

#include "framework/aax/AAXInstanceCreation.h"
#include "framework/aax/AAX_CEffectGUI_Editor.h"
#include "framework/graphics/IControl.h"
#include "framework/graphics/IGraphics.h"
#include "framework/graphics/IPointerState.h"
#include "framework/headless/IGraphicsHeadless.h"
#include "plugin/EditorLayout.h"
#include "tests/framework/aax/AaxHostFixture.h"

namespace {

class AaxEditor : public AaxHostFixture {
 protected:
  AaxEditor() : mInstance(NewInstanceWithImages()), mGui(static_cast<AAX_CEffectGUI_Editor*>(NewEffectGUI())) {
    mContainer.mNative = &mNativeWindow;
  }

  // The images the build drew go into the image cache first, where the product's editor finds them.
  static std::unique_ptr<AaxHostInstance> NewInstanceWithImages() {
    static const bool fetched = [] {
      IGraphicsHeadless loader(nullptr, 1, 1, 0, VB_IMAGE_ROOT);
      return EditorLayout::FetchImages(&loader);
    }();
    EXPECT_TRUE(fetched);
    return Host().NewInstance(2);
  }

  // The product's own editor: the headless back end on Linux.
  IGraphics* Editor() const { return dynamic_cast<IGraphics*>(Plug(*mInstance)->GetEditor()); }
  // The centre of the first control bound to a parameter.
  std::pair<int, int> CentreOfControlFor(int paramIdx) const {
    for (int i = 0; i < Editor()->NControls(); ++i) {
      const IControl* control = Editor()->GetControl(i);
      if (control->mBoundParam == paramIdx)
        return {(control->mArea.mLeft + control->mArea.mRight) / 2, (control->mArea.mTop + control->mArea.mBottom) / 2};
    }
    return {-1, -1};
  }

  std::unique_ptr<AaxHostInstance> mInstance;
  std::unique_ptr<AAX_CEffectGUI_Editor> mGui;
  HostViewContainer mContainer;
  int mNativeWindow = 0;
};

}  // namespace

TEST_F(AaxEditor, OpensInTheContainerAndClosesWhenTheHostClearsIt) {
  EXPECT_EQ(mGui->PlugGraphics(), nullptr);
  ASSERT_NE(Editor(), nullptr);
  mGui->Initialize(mInstance->Parameters());
  EXPECT_EQ(mGui->PlugGraphics(), static_cast<IEditorLink*>(Editor()));
  AAX_Point size;
  EXPECT_EQ(mGui->GetViewSize(&size), AAX_SUCCESS);
  EXPECT_EQ(size.horz, 400);
  EXPECT_EQ(size.vert, 280);

  mGui->SetViewContainer(&mContainer);
  EXPECT_NE(Editor()->NativeView(), nullptr);
  ASSERT_NE(Editor()->HostViewContainer(), nullptr);
  EXPECT_EQ(Editor()->HostViewContainer()->NativeWindow(), &mNativeWindow);

  Editor()->ChangeEditorSize(500, 300);
  EXPECT_EQ(mContainer.mLog, std::vector<std::string>{"size 500x300"});

  mGui->SetViewContainer(nullptr);
  EXPECT_EQ(Editor()->NativeView(), nullptr);
  EXPECT_EQ(Editor()->HostViewContainer(), nullptr);
  // The container the host destroyed is not used again.
  Editor()->ChangeEditorSize(400, 280);
  EXPECT_EQ(mContainer.mLog.size(), 1u);
}

TEST_F(AaxEditor, DestroyingTheEditorObjectWhileOpenLeavesNoContainerBehind) {
  mGui->Initialize(mInstance->Parameters());
  mGui->SetViewContainer(&mContainer);
  ASSERT_NE(Editor()->HostViewContainer(), nullptr);
  mGui.reset();
  EXPECT_EQ(Editor()->HostViewContainer(), nullptr);
  EXPECT_EQ(Editor()->NativeView(), nullptr);
}

TEST_F(AaxEditor, NothingOpensWithoutANativeWindowOrAnEditor) {
  mGui->Initialize(mInstance->Parameters());
  mContainer.mNative = nullptr;
  mGui->SetViewContainer(&mContainer);
  EXPECT_EQ(Editor()->NativeView(), nullptr);
  EXPECT_EQ(Editor()->HostViewContainer(), nullptr);

  // An editor object without an instance, or given an effect-parameters object that is no plug-in, stays empty.
  AAX_CEffectParameters notAPlugIn;
  for (AAX_IEffectParameters* parameters :
       {static_cast<AAX_IEffectParameters*>(nullptr), static_cast<AAX_IEffectParameters*>(&notAPlugIn)}) {
    AAX_CEffectGUI_Editor gui;
    gui.Initialize(parameters);
    EXPECT_EQ(gui.PlugGraphics(), nullptr);
    AAX_Point size;
    size.horz = size.vert = -1;
    EXPECT_EQ(gui.GetViewSize(&size), AAX_SUCCESS);
    EXPECT_EQ(size.horz, -1);
    gui.SetViewContainer(&mContainer);
    gui.SetViewContainer(nullptr);
  }
}

TEST_F(AaxEditor, TheHostIsOfferedParameterPressesByIdentifier) {
  mGui->Initialize(mInstance->Parameters());
  mContainer.mModifiers = 0x40;
  mGui->SetViewContainer(&mContainer);
  IHostViewContainer* container = Editor()->HostViewContainer();
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->ContainerModifiers(), 0x40);

  const struct {
    AAX_Result mAnswer;
    bool mTaken;
  } answers[] = {{AAX_SUCCESS, true}, {1, false}, {AAX_ERROR_INVALID_PARAMETER_ID, false}};
  for (const auto& row : answers) {
    mContainer.mMouseDownAnswer = row.mAnswer;
    mContainer.mLog.clear();
    const int modifiers = IHostViewContainer::kModShift | IHostViewContainer::kModRightButton;
    EXPECT_EQ(container->HostTakesParamPress(2, modifiers), row.mTaken) << row.mAnswer;
    EXPECT_EQ(mContainer.mLog, std::vector<std::string>{"press 3 0x11"});
  }
  // A control of no host parameter is never offered.
  mContainer.mMouseDownAnswer = AAX_SUCCESS;
  mContainer.mLog.clear();
  EXPECT_FALSE(container->HostTakesParamPress(6, 0));
  EXPECT_FALSE(container->HostTakesParamPress(-1, 0));
  EXPECT_TRUE(mContainer.mLog.empty());
}

TEST_F(AaxEditor, APressTheHostTakesNeitherMovesTheKnobNorTouchesTheParameter) {
  mGui->Initialize(mInstance->Parameters());
  mGui->SetViewContainer(&mContainer);
  const auto knob = CentreOfControlFor(2);
  ASSERT_GE(knob.first, 0);
  IPointerState left;
  left.mLeftButton = true;
  const double before = Plug(*mInstance)->GetParam(2)->mPlainValue;

  mContainer.mMouseDownAnswer = AAX_SUCCESS;
  // What a drag after the host's press does is the dispatch's business; the press itself starts nothing.
  Editor()->DispatchMouseDown(knob.first, knob.second, &left);
  Editor()->DispatchMouseUp(knob.first, knob.second, &left);
  EXPECT_EQ(mContainer.mLog, std::vector<std::string>{"press 3 0x0"});
  EXPECT_EQ(Plug(*mInstance)->GetParam(2)->mPlainValue, before);
  EXPECT_TRUE(mInstance->mAutomation.mLog.empty());
}

TEST_F(AaxEditor, APressTheHostDeclinesIsAnEditGestureWithTheContainersModifiers) {
  mGui->Initialize(mInstance->Parameters());
  mContainer.mModifiers = 0x100;
  mGui->SetViewContainer(&mContainer);
  const auto knob = CentreOfControlFor(2);
  IPointerState left;
  left.mLeftButton = true;
  left.mShiftKey = true;
  const double before = Plug(*mInstance)->GetParam(2)->mPlainValue;

  mContainer.mMouseDownAnswer = 1;
  Editor()->DispatchMouseDown(knob.first, knob.second, &left);
  Editor()->DispatchMouseDrag(knob.first, knob.second - 40, &left);
  Editor()->DispatchMouseUp(knob.first, knob.second - 40, &left);
  EXPECT_EQ(mContainer.mLog, std::vector<std::string>{"press 3 0x101"});
  const std::vector<std::string>& calls = mInstance->mAutomation.mLog;
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls.front(), "touch 3");
  EXPECT_EQ(calls.back(), "release 3");
  EXPECT_NE(Plug(*mInstance)->GetParam(2)->mPlainValue, before);
}

TEST_F(AaxEditor, TheHostRemovingTheViewMidDragEndsTheEdit) {
  mGui->Initialize(mInstance->Parameters());
  mGui->SetViewContainer(&mContainer);
  const auto knob = CentreOfControlFor(2);
  IPointerState left;
  left.mLeftButton = true;
  mContainer.mMouseDownAnswer = 1;
  Editor()->DispatchMouseDown(knob.first, knob.second, &left);
  Editor()->DispatchMouseDrag(knob.first, knob.second - 40, &left);
  mGui->SetViewContainer(nullptr);
  const std::vector<std::string>& calls = mInstance->mAutomation.mLog;
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls.front(), "touch 3");
  EXPECT_EQ(calls.back(), "release 3");
}

TEST_F(AaxEditor, AHostThatHandsOverAnotherContainerMovesTheEditorIntoIt) {
  mGui->Initialize(mInstance->Parameters());
  mGui->SetViewContainer(&mContainer);
  int otherWindow = 0;
  HostViewContainer other;
  other.mNative = &otherWindow;
  // No clearing in between: nothing of the first container, which the host may now destroy, stays in use.
  mGui->SetViewContainer(&other);
  EXPECT_NE(Editor()->NativeView(), nullptr);
  ASSERT_NE(Editor()->HostViewContainer(), nullptr);
  EXPECT_EQ(Editor()->HostViewContainer()->NativeWindow(), &otherWindow);
  Editor()->ChangeEditorSize(500, 300);
  EXPECT_TRUE(mContainer.mLog.empty());
  EXPECT_EQ(other.mLog, std::vector<std::string>{"size 500x300"});

  // A container without a window closes the editor and is not kept either.
  HostViewContainer windowless;
  mGui->SetViewContainer(&windowless);
  EXPECT_EQ(Editor()->NativeView(), nullptr);
  EXPECT_EQ(Editor()->HostViewContainer(), nullptr);
}
