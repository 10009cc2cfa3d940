#pragma once

class IHostViewContainer;

// What the plug-in base, the plug-in class and the format adapters need of the editor. The editor
// (IGraphics) implements it; the plug-in base owns the bound editor and deletes it through this
// interface. Every use checks for a bound editor: an instance without a platform back end has none.
// Nothing here names a drawing type, so code that only talks to the editor links no raster kit.
class IEditorLink {
 public:
  virtual ~IEditorLink() = default;

  // ---- Value pushes: any thread; they only post, the GUI thread shows them at its next tick ----
  // Shows a parameter's value in the controls bound to it; a plain value (normalized false) is
  // normalized by the parameter first.
  virtual void PushParamValueToControls(int paramIdx, double value, bool normalized) = 0;
  // Shows a normalized value in one control, by its index in the editor.
  virtual void PushValueToControl(int controlIdx, double normalized) = 0;
  // Has every control drawn again at the next tick.
  virtual void RefreshAllControls() = 0;

  // Host thread that binds the editor: creates the off-screen surfaces it paints on, once.
  virtual void CreateDrawSurfaces() = 0;

  // ---- The editor in the host's window: GUI thread ----
  // Opens the editor's view inside the host's native window; null when it cannot.
  virtual void* OpenEditorView(void* parent) = 0;
  virtual void CloseEditorView() = 0;
  // Ends the pointer gesture in progress, sending the host the end edit it is owed; a view calls
  // it before it closes the editor, since no release will come. An editor without pointer input
  // has nothing to end.
  virtual void DropMouseCapture() {}
  virtual int EditorWidth() const = 0;
  virtual int EditorHeight() const = 0;

  // The container the host keeps the editor's view in, for formats whose host owns that view
  // (AAX): set by the format's editor object before the view opens and cleared when it is deleted.
  // The editor offers parameter clicks to it first; the adapter asks it for size changes.
  void SetHostViewContainer(IHostViewContainer* container) { mHostViewContainer = container; }
  IHostViewContainer* HostViewContainer() const { return mHostViewContainer; }

 private:
  IHostViewContainer* mHostViewContainer = nullptr;  // borrowed from the host
};
