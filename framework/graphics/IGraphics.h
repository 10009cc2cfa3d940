#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/IEditorLink.h"
#include "framework/graphics/IChannelBlend.h"
#include "framework/graphics/IColor.h"
#include "framework/graphics/IImageStrip.h"
#include "framework/graphics/ILatestValueSlots.h"
#include "framework/graphics/IPointerState.h"
#include "framework/graphics/IRECT.h"
#include "framework/graphics/IText.h"

class IControl;
class IParam;
class IPlugBase;
class IPopupMenu;
class RasterBitmap;
class RasterFont;
class RasterMemBitmap;
class RasterSysBitmap;

// The platform-independent editor of one plug-in instance: it owns the controls (index 0 is the
// background; higher indices paint later and are hit first), an off-screen surface of the editor's
// size onto which they paint, and the bookkeeping of what needs repainting. A back end derives from
// it and supplies the native view, its timer, presentation on screen and the system dialogs.
//
// Threads: everything runs on the GUI thread except the three value pushes (PushParamValueToControls,
// PushValueToControl, RefreshAllControls), which any thread may call. They only post into fixed
// "latest value" slots; the GUI thread applies the slots (ApplyPendingValues) at every tick and
// before every event dispatch, so a push never waits for a paint and never touches a control.
class IGraphics : public IEditorLink {
 public:
  static constexpr int kDefaultFrameRate = 25;

  IGraphics(IPlugBase* plug, int width, int height, int frameRate);

  // Platform operations (GUI thread). Pure ones are supplied by every back end.
  virtual bool PresentToScreen(const IRECT* area) = 0;
  virtual bool ComputeTextBounds(IText* text, const char* str, IRECT* area);
  virtual void AbortTextEntry() = 0;
  virtual void ChangeEditorSize(int width, int height);
  virtual bool HasOpenView();
  virtual const char* BackEndName();
  virtual int ShowAlertBox(const char* text, const char* caption, int type) = 0;
  virtual IPopupMenu* ShowPopupMenu(IPopupMenu* menu, const IRECT* area) = 0;
  virtual void BeginTextEntry(IControl* control, const IText* text, const IRECT* area, const char* initialText,
                              IParam* param) = 0;
  virtual void GetProgramPath(std::string* path) = 0;
  virtual void GetModuleFolder(std::string* path) = 0;
  virtual void GetDesktopFolder(std::string* path) = 0;
  virtual void GetAppDataFolder(std::string* path, bool allUsers) = 0;
  virtual void GetUserDataFolder(std::string* path) = 0;
  virtual void AskForFile(std::string* file, int action, std::string* folder, const char* extensions) = 0;
  virtual bool AskForColour(IColor* colour, const char* prompt) = 0;
  virtual bool LaunchURL(const char* url, const char* title, const char* confirmText, const char* failureText) = 0;
  void* OpenEditorView(void* parent) override = 0;
  virtual void* OpenEditorViewInControl(void* parentWindow, void* parentControl);
  virtual void EmbedInHostWindow(void* hostWindow);
  virtual void DetachFromHostWindow();
  void CloseEditorView() override = 0;
  virtual void* NativeView() = 0;
  virtual bool ReadClipboardText(std::string* text) = 0;
  ~IGraphics() override;
  virtual void ConcealCursor();
  virtual void RevealCursor();
  virtual void RefreshToolTipRects() = 0;
  // Decodes one editor image into a new bitmap the caller owns; null when it cannot.
  virtual RasterBitmap* LoadPlatformBitmap(int resourceId, const char* fileName) = 0;

  IGraphics(const IGraphics&) = delete;
  IGraphics& operator=(const IGraphics&) = delete;

  void CreateDrawSurfaces() override;  // the thread that binds the editor to the plug-in

  // Control list (GUI thread, or the thread that builds the editor before it is bound). Every control
  // the editor takes is told its editor (IControl::Editor).
  int AddControl(IControl* control);
  // Insert the editor's background at index 0; every other control moves up one index.
  void AddBackgroundBitmap(int resourceId, const char* fileName);
  void AddBackgroundFill(const IColor* colour);
  void SetKeyHandlerControl(IControl* control);
  void HideControlsOfParam(int paramIdx, bool hide);
  void GrayControlsOfParam(int paramIdx, bool gray);
  void LimitControlsOfParam(int paramIdx, double low, double high, bool normalized);
  void UseParamNamesAsToolTips();
  void SetParamControlsFromEditor(int paramIdx, double normalized);
  void SetExactRedraw(bool exact);
  int NControls() const { return static_cast<int>(mControlList.size()); }
  IControl* GetControl(int idx) const;

  // Value pushes (any thread): applied on the GUI thread by ApplyPendingValues.
  void PushParamValueToControls(int paramIdx, double value, bool normalized) override;
  void PushValueToControl(int controlIdx, double normalized) override;
  void RefreshAllControls() override;
  // GUI thread: hands every pushed value to its controls through TakeValueFromPlug, and runs a
  // requested refresh. The paint cycle runs it first; event dispatch must run it before it looks
  // at any control.
  void ApplyPendingValues();

  // Paint cycle (GUI thread, called by the back ends).
  bool CollectDirtyArea(IRECT* area);
  bool PaintRegion(const IRECT* area);

  // Images (process-wide cache; the thread that builds the editor, then the GUI thread).
  IImageStrip FetchBitmap(int resourceId, const char* fileName, int frames, bool framesSideBySide);
  void RegisterBitmapInCache(const IImageStrip* strip);
  void DropBitmap(const IImageStrip* strip);
  IImageStrip ResampleBitmap(const IImageStrip* source, int width, int height);
  IImageStrip CutBitmap(const IImageStrip* source, const IRECT* r);

  // Drawing onto the surface, clipped to the area being painted (GUI thread, inside the paint
  // cycle). Each answers false when there is no surface (or no image) to draw with.
  bool BlitBitmap(const IImageStrip* image, const IRECT* dest, int srcX, int srcY, const IChannelBlend* blend);
  bool BlitFrame(const IImageStrip* image, const IRECT* dest, int frame, const IChannelBlend* blend);
  bool BlitRotated(const IImageStrip* image, int centreX, int centreY, double angle, int yOffset,
                   const IChannelBlend* blend);
  bool BlitRotatedMasked(const IImageStrip* base, const IImageStrip* mask, const IImageStrip* top, int x, int y,
                         double angleDegrees, const IChannelBlend* blend);
  bool PlotPoint(const IColor* colour, float x, float y, const IChannelBlend* blend);
  bool WritePixel(const IColor* colour, int x, int y);
  IColor ReadPixel(int x, int y) const;
  void* SurfacePixels();
  bool StrokeLine(const IColor* colour, float x1, float y1, float x2, float y2, const IChannelBlend* blend,
                  bool antiAlias);
  bool StrokeArc(const IColor* colour, float cx, float cy, float r, float minAngle, float maxAngle,
                 const IChannelBlend* blend, bool antiAlias);
  bool StrokeCircle(const IColor* colour, float cx, float cy, float r, const IChannelBlend* blend, bool antiAlias);
  bool StrokeRoundedBox(const IColor* colour, const IRECT* r, const IChannelBlend* blend, int cornerRadius,
                        bool antiAlias);
  bool FillRoundedBox(const IColor* colour, const IRECT* r, const IChannelBlend* blend, int cornerRadius,
                      bool antiAlias);
  bool FillRectArea(const IColor* colour, const IRECT* r, const IChannelBlend* blend);
  bool FillDisc(const IColor* colour, int cx, int cy, float r, const IChannelBlend* blend, bool antiAlias);
  bool FillTri(const IColor* colour, int x1, int y1, int x2, int y2, int x3, int y3, const IChannelBlend* blend);
  bool FillConvexShape(const IColor* colour, const int* xs, const int* ys, int count, const IChannelBlend* blend);
  bool StrokeVertical(const IColor* colour, int x, int yLo, int yHi);
  bool StrokeHorizontal(const IColor* colour, int y, int xLo, int xHi);
  bool StrokeRectOutline(const IColor* colour, const IRECT* r);
  bool StrokeVerticalAt(const IColor* colour, const IRECT* r, float fraction);
  bool StrokeHorizontalAt(const IColor* colour, const IRECT* r, float fraction);
  bool StrokeSpoke(const IColor* colour, float cx, float cy, float angle, float rMin, float rMax,
                   const IChannelBlend* blend, bool antiAlias);

  // Text (GUI thread).
  bool RenderText(IText* text, const char* str, IRECT* area, bool measure);
  // Text from a glyph strip whose frame k shows the character code 31 + k, one cell per character
  // (IGraphicsBitmapFont.cpp). Only the style's justification is used.
  void BlitBitmapFontText(const IImageStrip* glyphs, const IRECT* area, const IText* style, const IChannelBlend* blend,
                          const char* text, bool centreVertically, bool multiLine, int charWidth, int charHeight,
                          int spacing);
  RasterFont* FindOrCreateFont(IText* text);

  // Input dispatch (GUI thread; the back ends call it with editor coordinates, origin top left).
  // Every dispatch first applies the values pushed since the last tick, so a control never acts on
  // a stale value. The topmost control under the pointer is hit; hidden and grayed ones are not.
  //
  // Edits reach the host in balanced pairs: the editor remembers the parameter whose begin it sent
  // and sends exactly one end when that gesture ends, by whichever path (release, a new press, a
  // double-click, DropMouseCapture, ChangeEditorSize; the format's view drops the capture before it
  // closes the editor), and never an end without a begin. Double-click and wheel changes, and prompt
  // answers that arrive outside a gesture, get a begin/end pair of their own around the handler.

  // The capture holder when there is one, else the topmost control under the point (hover: grayed
  // controls with mHoverWhenGrayed count too); -1 when none.
  int FindControlAt(int x, int y, bool forHover) const;
  void DispatchMouseDown(int x, int y, const IPointerState* state);
  void DispatchMouseUp(int x, int y, const IPointerState* state);
  void DispatchMouseDrag(int x, int y, const IPointerState* state);
  // True when the double-click was delivered as a press (the control's mDoubleClickPresses).
  bool DispatchDoubleClick(int x, int y, const IPointerState* state);
  // delta: whole wheel steps as the back end counts them, positive upward.
  void DispatchWheel(int x, int y, const IPointerState* state, int delta);
  bool DispatchMouseHover(int x, int y, const IPointerState* state);
  void DispatchMouseLeave();
  // key: an IKeyCode; x, y the last pointer position the back end saw. True when a control used it.
  bool DispatchKeyDown(int x, int y, int key);
  void DispatchIdle();
  // Releases the capture and ends its gesture. The back ends call it before a modal pop-up menu;
  // called from inside a control's handler, the end waits until that handler returns, so a value
  // chosen in the menu still belongs to the gesture.
  void DropMouseCapture() override;
  void RememberParamAt(int x, int y);
  int TakeRememberedParam();
  int CapturedControl() const { return mCapturedControl; }
  // The parameter whose begin edit was sent and whose end is still owed; -1 when none.
  int GestureParam() const { return mGestureParam; }

  // Value prompts for a control bound to a parameter: a menu of the value texts for enumerations
  // (and switches with texts), otherwise a text field whose answer the back end hands to
  // ApplyTextEntryResult. GUI thread.
  void AskForParamValue(IControl* control, IParam* param, const IRECT* area);
  void ApplyTextEntryResult(IControl* control, IParam* param, const char* text);

  // Read-outs (GUI thread).
  IPlugBase* OwnerPlug() const { return mOwnerPlug; }
  int EditorWidth() const override { return mEditorWidth; }
  int EditorHeight() const override { return mEditorHeight; }
  int FrameRate() const { return mFrameRate; }
  const IRECT& PaintArea() const { return mPaintArea; }
  bool ExactRedraw() const { return mExactRedraw; }
  RasterSysBitmap* Surface() const { return mSurface.get(); }

 protected:
  std::vector<std::unique_ptr<IControl>> mControlList;
  IPlugBase* mOwnerPlug;
  IRECT mPaintArea;
  bool mCursorConcealed = false;
  int mSavedCursorX = -1;
  int mSavedCursorY = -1;
  std::unique_ptr<RasterSysBitmap> mSurface;
  std::unique_ptr<RasterMemBitmap> mScratch;
  int mEditorWidth;
  int mEditorHeight;
  int mFrameRate;
  int mCapturedControl = -1;
  int mHoveredControl = -1;
  int mLastMouseX = 0;
  int mLastMouseY = 0;
  int mRememberedParam = -1;
  bool mTracksHover = false;
  bool mExactRedraw = true;
  bool mToolTipsOn = false;
  std::unique_ptr<IControl> mKeyHandler;

 private:
  // Keeps the end of a gesture whose capture a handler dropped until the outermost dispatch returns.
  class DispatchScope;

  int PlainHit(int x, int y) const;
  int HoverHit(int x, int y) const;
  void TakeCapture(int controlIdx, int x, int y);
  void ForgetCapture();
  void ReleaseCapture();
  bool HostTakesPress(int paramIdx, const IPointerState& state);
  bool HostKnowsParam(int paramIdx) const;
  void BeginGesture(int paramIdx);
  void EndGesture();
  // Runs one user edit of a parameter inside a begin/end pair, unless the open gesture already
  // covers that parameter or the edit concerns no parameter.
  void RunAsOneEdit(int paramIdx, const std::function<void()>& edit);
  void ApplyUserValueAsOneEdit(IControl* control, double normalized);
  void ApplyParamValue(int paramIdx, double normalized);
  void InsertBackground(IControl* control);
  void SetPaintArea(const IRECT& area);
  void PaintExact();
  void PaintBackgroundAndAll();
  void PaintEachDirtyControl();
  void PaintControlsMeeting(int dirtyIdx);
  void DeleteControls();
  void DeleteSurfaces();
  void ReserveValueSlots();

  ILatestValueSlots mParamSlots;
  ILatestValueSlots mControlSlots;
  std::atomic<int> mPublishedControlCount{0};
  std::atomic<bool> mRefreshRequested{false};
  int mGestureParam = -1;  // begun by a press, ended when its capture goes
  int mOneEditParam = -1;  // inside a RunAsOneEdit pair
  int mDispatchDepth = 0;
};
