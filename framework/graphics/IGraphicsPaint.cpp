// The paint cycle: which controls are drawn for a repaint area, and which count as painted.

#include "framework/graphics/IControl.h"
#include "framework/graphics/IGraphics.h"
#include "framework/graphics/IRasterAdapter.h"
#include "platform/raster/RasterBitmap.h"
#include "platform/raster/RasterSysBitmap.h"

namespace {

// A control counts as painted only when the repaint covered all of it; one that was cut by the
// area keeps its repaint state, or the part outside would never be redrawn. A control without an
// area has nothing to draw and is always covered.
void NotePaintedWhenCovered(IControl* control, const IRECT& paintArea) {
  const IRECT& area = control->mArea;
  if (area.Empty() || (paintArea.Intersects(area) && paintArea.Contains(area))) control->NotePainted();
}

}  // namespace

void IGraphics::SetPaintArea(const IRECT& area) {
  mPaintArea = area;
  // Every drawing operation, text included, stays inside the repaint area: anti-aliased edges
  // drawn again over an unrepainted background would thicken.
  if (mSurface) mSurface->SetClip(ToRasterRect(area));
}

bool IGraphics::PaintRegion(const IRECT* area) {
  if (!area || !mSurface || mControlList.empty()) return false;
  if (mExactRedraw) {
    SetPaintArea(*area);
    PaintExact();
  } else if (mControlList[0]->NeedsRepaint()) {
    PaintBackgroundAndAll();
  } else {
    PaintEachDirtyControl();
  }
  return PresentToScreen(area);
}

void IGraphics::PaintExact() {
  for (const auto& control : mControlList) {
    if (!control->mIsHidden && mPaintArea.Intersects(control->mArea)) control->Paint(this);
    NotePaintedWhenCovered(control.get(), mPaintArea);
  }
}

void IGraphics::PaintBackgroundAndAll() {
  SetPaintArea(mControlList[0]->mArea);
  for (size_t i = 0; i < mControlList.size(); ++i) {
    IControl* control = mControlList[i].get();
    if (i != 0 && control->mIsHidden) continue;
    control->Paint(this);
    NotePaintedWhenCovered(control, mPaintArea);
  }
}

void IGraphics::PaintEachDirtyControl() {
  for (int j = 1; j < NControls(); ++j) {
    IControl* dirty = mControlList[static_cast<size_t>(j)].get();
    if (!dirty->NeedsRepaint()) continue;
    SetPaintArea(dirty->mArea);
    PaintControlsMeeting(j);
    dirty->NotePainted();
  }
}

void IGraphics::PaintControlsMeeting(int dirtyIdx) {
  for (int k = 0; k < NControls(); ++k) {
    IControl* control = mControlList[static_cast<size_t>(k)].get();
    if (control->mIsHidden) continue;
    if (k == dirtyIdx || control->mArea.Intersects(mPaintArea)) control->Paint(this);
  }
}
