// The plug-in as its VST 3 editor views see it. The adapter implements it and the view holds it, so that
// the calls between the two run one way: the adapter calls its views, a view calls back only through this.
#pragma once

class IEditorLink;
class IPlugVST3View;

class IPlugVST3ViewOwner {
 public:
  // One hold from a view's construction to its destruction keeps the plug-in alive while the view exists.
  virtual void HoldForView() = 0;
  // A view is going: forgets it (the first entry equal to it) and drops the hold it took. The owner may be
  // gone when this returns.
  virtual void ReleaseForView(IPlugVST3View* view) = 0;

  // The plug-in's editor; null when it has none.
  virtual IEditorLink* ViewEditor() const = 0;
  // True when another view of the plug-in is attached to a host window.
  virtual bool HasAttachedViewOtherThan(const IPlugVST3View* view) const = 0;
  // The editor opened in a host window, is about to close, or has taken the size the plug-in asked for.
  virtual void ViewOpened() = 0;
  virtual void ViewClosing() = 0;
  virtual void ViewResized() = 0;

 protected:
  ~IPlugVST3ViewOwner() = default;
};
