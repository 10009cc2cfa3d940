// The edit-controller half of a plug-in: the parameter container answers the host's parameter queries, and
// the host's component handler receives the edit gestures.
#pragma once

#include "platform/vst3/ComponentBase.h"
#include "platform/vst3/IEditController.h"
#include "platform/vst3/ParameterContainer.h"

namespace Steinberg {
namespace Vst {

class EditController : public ComponentBase, public IEditController, public IEditController2 {
 public:
  EditController() = default;
  ~EditController() override;

  tresult PLUGIN_API initialize(FUnknown* context) override;
  // Also lets the component handler go.
  tresult PLUGIN_API terminate() override;

  // State travels elsewhere unless a subclass says otherwise.
  tresult PLUGIN_API setComponentState(IBStream* state) override;
  tresult PLUGIN_API setState(IBStream* state) override;
  tresult PLUGIN_API getState(IBStream* state) override;

  int32 PLUGIN_API getParameterCount() override;
  tresult PLUGIN_API getParameterInfo(int32 paramIndex, ParameterInfo& info) override;
  tresult PLUGIN_API getParamStringByValue(ParamID id, ParamValue valueNormalized, String128 string) override;
  tresult PLUGIN_API getParamValueByString(ParamID id, TChar* string, ParamValue& valueNormalized) override;
  ParamValue PLUGIN_API normalizedParamToPlain(ParamID id, ParamValue valueNormalized) override;
  ParamValue PLUGIN_API plainParamToNormalized(ParamID id, ParamValue plainValue) override;
  ParamValue PLUGIN_API getParamNormalized(ParamID id) override;
  tresult PLUGIN_API setParamNormalized(ParamID id, ParamValue value) override;
  tresult PLUGIN_API setComponentHandler(IComponentHandler* handler) override;
  // No editor unless a subclass makes one.
  IPlugView* PLUGIN_API createView(FIDString name) override;

  tresult PLUGIN_API setKnobMode(KnobMode mode) override;
  tresult PLUGIN_API openHelp(TBool onlyCheck) override;
  tresult PLUGIN_API openAboutBox(TBool onlyCheck) override;

  // Edit gestures passed to the host's component handler; kResultFalse when the host has set none.
  virtual tresult PLUGIN_API beginEdit(ParamID id);
  virtual tresult PLUGIN_API performEdit(ParamID id, ParamValue valueNormalized);
  virtual tresult PLUGIN_API endEdit(ParamID id);

  IComponentHandler* getComponentHandler() const { return mComponentHandler.get(); }

  tresult PLUGIN_API queryInterface(const TUID _iid, void** obj) override;
  uint32 PLUGIN_API addRef() override { return FObject::addRef(); }
  uint32 PLUGIN_API release() override { return FObject::release(); }

  const char* isA() const override { return "EditController"; }
  bool isA(const char* name) const override { return isTypeOf(name, true); }
  bool isTypeOf(const char* name, bool askBaseClass = true) const override;

 protected:
  ParameterContainer parameters;

 private:
  IPtr<IComponentHandler> mComponentHandler;
};

}  // namespace Vst
}  // namespace Steinberg
