#pragma once

// What the plug-in base needs of its editor. The editor (IGraphics) implements it; the plug-in base
// owns the bound editor and deletes it through this interface. Every use checks for a bound
// editor: an instance without a platform back end has none.
class IEditorLink {
 public:
  virtual ~IEditorLink() = default;

  // Shows a parameter's value in the controls bound to it; a plain value (normalized false) is
  // normalized by the parameter first. Any thread may call it.
  virtual void PushParamValueToControls(int paramIdx, double value, bool normalized) = 0;

  // Creates the off-screen surfaces the editor paints on; called once when the editor is bound.
  virtual void CreateDrawSurfaces() = 0;
};
