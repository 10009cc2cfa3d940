/*
 * Implements the headless editor over its own state. Tick gathers the dirty area and paints it.
 * PresentToScreen copies the painted region from the surface into the private screen bitmap and
 * records the count and the area. Alerts and menus pop scripted answers from front-first queues.
 * Text-entry requests pile up until FinishTextEntry answers the newest. Paths and images come from
 * the image folder.
 */
#include "framework/headless/IGraphicsHeadless.h"

#include <utility>

#include "framework/graphics/IControl.h"
#include "framework/graphics/IPopupMenu.h"
#include "platform/raster/RasterBitmap.h"
#include "platform/raster/RasterBlend.h"
#include "platform/raster/RasterBlit.h"
#include "platform/raster/RasterPng.h"
#include "platform/raster/RasterSysBitmap.h"

// The screen starts at the constructor's size; PresentToScreen resizes it if the editor size
// changes later.
IGraphicsHeadless::IGraphicsHeadless(IPlugBase* plug, int width, int height, int frameRate, std::string imageFolder)
    : IGraphics(plug, width, height, frameRate),
      mImageFolder(std::move(imageFolder)),
      mScreen(std::make_unique<RasterMemBitmap>(width, height, 4)) {}

IGraphicsHeadless::~IGraphicsHeadless() { CloseEditorView(); }

bool IGraphicsHeadless::Tick() {
  if (!mViewOpen) return false;
  IRECT dirty;
  // A failed collection or an empty dirty rectangle presents nothing and returns false.
  if (!CollectDirtyArea(&dirty) || dirty.Empty()) return false;
  return PaintRegion(&dirty);
}

bool IGraphicsHeadless::PresentToScreen(const IRECT* area) {
  // Without an area or a surface, nothing is copied and the present is not counted.
  if (!area || !Surface()) return false;
  // The screen follows the editor's current size before copying, so the copied area fits inside
  // it.
  if (mScreen->Width() != EditorWidth() || mScreen->Height() != EditorHeight())
    mScreen->Resize(EditorWidth(), EditorHeight());
  // Copies the area to the same position at full opacity with copy blending, so pixels outside it
  // keep what earlier presents left.
  RasterBlit(mScreen.get(), Surface(), area->mLeft, area->mTop, area->mLeft, area->mTop, area->Width(), area->Height(),
             1.0f, kRasterBlendCopy);
  ++mPresentCount;
  mLastPresentedArea = *area;
  return true;
}

void IGraphicsHeadless::AbortTextEntry() { mTextEntryOpen = false; }

int IGraphicsHeadless::ShowAlertBox(const char*, const char*, int) {
  // An empty queue answers 0.
  if (mAlertAnswers.empty()) return 0;
  const int answer = mAlertAnswers.front();
  mAlertAnswers.pop_front();
  return answer;
}

IPopupMenu* IGraphicsHeadless::ShowPopupMenu(IPopupMenu* menu, const IRECT*) {
  // As a native modal menu, which swallows the release of the press that opened it.
  DropMouseCapture();
  if (!menu) return nullptr;
  ShownMenu shown;
  // Labels and ticks are recorded before any answer is taken, so a test sees the menu even when it
  // is dismissed.
  for (int i = 0; i < menu->EntryCount(); ++i) {
    shown.mLabels.push_back(menu->EntryLabelAt(i));
    shown.mTicked.push_back(menu->IsEntryTicked(i));
  }
  mShownMenus.push_back(shown);
  // The front answer is used up whatever it names.
  const int picked = mMenuAnswers.empty() ? -1 : mMenuAnswers.front();
  if (!mMenuAnswers.empty()) mMenuAnswers.pop_front();
  // An index EntryAt does not give (-1 included) returns null and leaves mPickedIndex untouched.
  if (!menu->EntryAt(picked)) return nullptr;
  menu->mPickedIndex = picked;
  return menu;
}

void IGraphicsHeadless::BeginTextEntry(IControl* control, const IText*, const IRECT* area, const char* initialText,
                                       IParam* param) {
  // Every request is kept, so TextEntryRequests lists each field asked for, not only the open one.
  TextEntryRequest request;
  request.mControl = control;
  request.mParam = param;
  // A null area keeps a default IRECT, and null initial text becomes empty.
  if (area) request.mArea = *area;
  request.mInitialText = initialText ? initialText : "";
  mTextEntryRequests.push_back(request);
  mTextEntryOpen = true;
}

bool IGraphicsHeadless::FinishTextEntry(const char* text) {
  // Only the newest request is answered, and only once: after a finish or AbortTextEntry this
  // returns false until another BeginTextEntry.
  if (!mTextEntryOpen || mTextEntryRequests.empty()) return false;
  // Cleared before the checks below, so a request without a control still closes the entry, though
  // it returns false.
  mTextEntryOpen = false;
  const TextEntryRequest& request = mTextEntryRequests.back();
  if (!request.mControl) return false;
  if (request.mParam)
    ApplyTextEntryResult(request.mControl, request.mParam, text);
  else
    request.mControl->AcceptEnteredText(text);
  return true;
}

// The program path and the module folder both report the image folder.
void IGraphicsHeadless::GetProgramPath(std::string* path) {
  if (path) *path = mImageFolder;
}

void IGraphicsHeadless::GetModuleFolder(std::string* path) {
  if (path) *path = mImageFolder;
}

// The desktop, app-data and user folders all come back empty.
void IGraphicsHeadless::GetDesktopFolder(std::string* path) {
  if (path) path->clear();
}

void IGraphicsHeadless::GetAppDataFolder(std::string* path, bool) {
  if (path) path->clear();
}

void IGraphicsHeadless::GetUserDataFolder(std::string* path) {
  if (path) path->clear();
}

// File and colour requests choose nothing, and LaunchURL reports failure without opening anything.
void IGraphicsHeadless::AskForFile(std::string* file, int, std::string*, const char*) {
  if (file) file->clear();
}

bool IGraphicsHeadless::AskForColour(IColor*, const char*) { return false; }

bool IGraphicsHeadless::LaunchURL(const char*, const char*, const char*, const char*) { return false; }

// The parent is ignored; the view handle is this object, and it is non-null only while open.
void* IGraphicsHeadless::OpenEditorView(void*) {
  mViewOpen = true;
  return NativeView();
}

void IGraphicsHeadless::CloseEditorView() { mViewOpen = false; }

void* IGraphicsHeadless::NativeView() { return mViewOpen ? this : nullptr; }

bool IGraphicsHeadless::ReadClipboardText(std::string* text) {
  if (text) text->clear();
  return false;
}

RasterBitmap* IGraphicsHeadless::LoadPlatformBitmap(int, const char* fileName) {
  // Counted before the null check, so failed requests count too.
  ++mImageLoadCount;
  if (!fileName) return nullptr;
  // An empty folder uses the name as given; otherwise a slash joins them, e.g. "img" and
  // "knob.png" give "img/knob.png".
  const std::string path = mImageFolder.empty() ? std::string(fileName) : mImageFolder + "/" + fileName;
  // Releases the loader's owning pointer, so the caller owns the bitmap.
  return RasterLoadPngFile(path.c_str()).release();
}
