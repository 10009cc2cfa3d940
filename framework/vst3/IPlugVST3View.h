// The editor view a VST 3 host gets from createView("editor"): it opens and closes the plug-in's editor in
// the host's window, reports the editor's size and passes size changes on to the plug-in. The host calls all
// of it on its user-interface thread.
#pragma once

#include "platform/vst3/CPluginView.h"

class IPlugVST3ViewOwner;

class IPlugVST3View final : public Steinberg::CPluginView {
 public:
  // Holds the owner for its whole life, so the plug-in outlives its views.
  explicit IPlugVST3View(IPlugVST3ViewOwner* owner);
  ~IPlugVST3View() override;

  // Answers true for the window types the platform accepts (PlatformViewTypes) when the plug-in has an editor.
  Steinberg::tresult PLUGIN_API isPlatformTypeSupported(Steinberg::FIDString type) override;
  // Opens the editor in parent through the platform's attach step for the type. Refused, without the plug-in
  // hearing of an open editor, when there is no editor, the platform does not accept the type, the parent is
  // null, another view of the plug-in is attached already, or the editor cannot open.
  Steinberg::tresult PLUGIN_API attached(void* parent, Steinberg::FIDString type) override;
  Steinberg::tresult PLUGIN_API removed() override;
  Steinberg::tresult PLUGIN_API getSize(Steinberg::ViewRect* size) override;
  // The plug-in hears of a new size only when it asked for it (RequestSize).
  Steinberg::tresult PLUGIN_API onSize(Steinberg::ViewRect* newSize) override;

  // Asks the host's frame, when there is one, to give the view this size.
  void RequestSize(int width, int height);

 private:
  IPlugVST3ViewOwner* mOwner;
  bool mResizePending = false;
};
