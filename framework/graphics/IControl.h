#pragma once

#include <vector>

#include "framework/graphics/IChannelBlend.h"
#include "framework/graphics/IPointerState.h"
#include "framework/graphics/IRECT.h"
#include "framework/graphics/IText.h"

class IGraphics;
class IParam;
class IPlugBase;
class ITextControl;

// The base of every element of an editor: a rectangle on the editor surface that draws itself,
// answers pointer, wheel and key events and may be bound by index to one parameter of the plug-in.
// The control keeps its own normalized copy of the parameter's value: values from the plug-in arrive
// through TakeValueFromPlug and are never reported back; user changes go out through NoteChange(true).
//
// Threads: a control is touched only on the GUI thread. Values pushed from other threads wait in the
// editor's hand-over slots until the GUI thread applies them.
class IControl {
 public:
  // An additional parameter a control shows besides its main one.
  struct AuxParam {
    double mNormValue = 0.0;
    int mLinkedParam = -1;
  };

  static constexpr int kEntryMaxChars = 7;

  IControl(IPlugBase* plug, IRECT area, int paramIdx = -1, IChannelBlend blend = IChannelBlend());

  // The editor calls every control through these operations; their order is kept as it stands.
  virtual ~IControl() = default;
  virtual void OnPress(int x, int y, const IPointerState* state);
  virtual void OnRelease(int x, int y, const IPointerState* state);
  virtual void OnDrag(int x, int y, int dX, int dY, const IPointerState* state);
  virtual void OnDoubleClick(int x, int y, const IPointerState* state);
  virtual void OnWheel(int x, int y, const IPointerState* state, int delta);
  virtual bool OnKey(int x, int y, int key);
  virtual void OnHover(int x, int y, const IPointerState* state);
  virtual void OnLeave();
  virtual bool Paint(IGraphics* graphics) = 0;
  virtual void TakeValueFromPlug(double normalized);
  virtual void AcceptEnteredText(const char* text);
  virtual void SetHidden(bool hide);
  virtual void SetGrayed(bool gray);
  virtual bool ContainsPoint(int x, int y) const;
  virtual void NoteChange(bool informPlug);
  virtual void NotePainted();
  virtual bool NeedsRepaint() const;
  virtual void OnEditorIdle();
  virtual void TakeAuxValueFromPlug(int auxIdx, double normalized);
  virtual void RelocateTo(int x, int y);

  // A value chosen by the user through a prompt (menu or text entry).
  void ApplyUserValue(double normalized);
  void AskForValue();
  void AskForValueAt(const IRECT* rect);

  // The editor that holds the control: told by the editor when it takes the control (AddControl, its
  // background, its key handler); null before. A control reaches its editor only through this.
  IGraphics* Editor() const { return mEditor; }
  void TakeEditor(IGraphics* editor) { mEditor = editor; }

  AuxParam* AuxParamAt(int auxIdx);  // null outside the list
  int FindAuxForParam(int paramIdx) const;
  void LinkAuxParam(int paramIdx);
  void PushAuxValuesToPlug();

  int mEntryMaxChars = kEntryMaxChars;
  IText mTextStyle;
  IPlugBase* mOwnerPlug;
  IRECT mArea;
  IRECT mHitArea;
  int mBoundParam;
  std::vector<AuxParam> mAuxParams;
  double mNormValue = 0.0;
  double mResetValue = -1.0;  // below 0: no value taken from the plug-in yet
  double mLowLimit = 0.0;
  double mHighLimit = 1.0;
  bool mNeedsPaint = true;
  bool mIsHidden = false;
  bool mIsGrayed = false;
  bool mRepaintPending = false;  // keeps a changed control dirty for one more frame
  bool mNoValuePrompt = true;
  bool mDoubleClickPresses = false;
  bool mHoverWhenGrayed = false;
  IChannelBlend mComposite;
  // Texts that follow the user's changes of the bound parameter: its display text and its name.
  ITextControl* mValueLabel = nullptr;  // borrowed
  ITextControl* mNameLabel = nullptr;   // borrowed
  const char* mHintText = nullptr;      // borrowed

 private:
  IGraphics* mEditor = nullptr;  // borrowed: the editor owns the control

  IParam* PromptParam() const;
  void PromptAt(IParam* param, const IRECT* rect);
};
