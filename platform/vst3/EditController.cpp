/*
 * Implements the edit controller by passing the host's parameter queries to the `parameters`
 * container and its edit gestures to a component handler that the host supplies. Each parameter
 * query first looks up its parameter by id or by index. When nothing matches, the query returns a
 * neutral answer, so an unknown id never reaches the container's parameter objects. The handler
 * keeps its own reference from setComponentHandler until terminate or destruction, and beginEdit,
 * performEdit and endEdit only succeed while it is set. State, views, help and the about box all
 * answer that they are unsupported.
 */
#include "platform/vst3/EditController.h"

#include "platform/vst3/IPlugView.h"

namespace Steinberg {
namespace Vst {

EditController::~EditController() = default;

tresult PLUGIN_API EditController::initialize(FUnknown* context) { return ComponentBase::initialize(context); }

tresult PLUGIN_API EditController::terminate() {
  // Dropping the handler before the base terminates gives back its reference, so the controller no
  // longer keeps the host's handler alive. Any gesture after this answers kResultFalse.
  mComponentHandler.reset();
  return ComponentBase::terminate();
}

tresult PLUGIN_API EditController::setComponentState(IBStream*) { return kNotImplemented; }

tresult PLUGIN_API EditController::setState(IBStream*) { return kNotImplemented; }

tresult PLUGIN_API EditController::getState(IBStream*) { return kNotImplemented; }

int32 PLUGIN_API EditController::getParameterCount() { return parameters.getParameterCount(); }

tresult PLUGIN_API EditController::getParameterInfo(int32 paramIndex, ParameterInfo& info) {
  const Parameter* parameter = parameters.getParameterByIndex(paramIndex);
  if (!parameter) return kResultFalse;
  info = parameter->getInfo();
  return kResultTrue;
}

tresult PLUGIN_API EditController::getParamStringByValue(ParamID id, ParamValue valueNormalized, String128 string) {
  const Parameter* parameter = parameters.getParameter(id);
  if (!parameter || !string) return kResultFalse;
  // The null check on `string` comes first, so toString always receives a buffer to write into.
  parameter->toString(valueNormalized, string);
  return kResultTrue;
}

tresult PLUGIN_API EditController::getParamValueByString(ParamID id, TChar* string, ParamValue& valueNormalized) {
  const Parameter* parameter = parameters.getParameter(id);
  if (!parameter || !string) return kResultFalse;
  return parameter->fromString(string, valueNormalized) ? kResultTrue : kResultFalse;
}

ParamValue PLUGIN_API EditController::normalizedParamToPlain(ParamID id, ParamValue valueNormalized) {
  const Parameter* parameter = parameters.getParameter(id);
  // With no matching parameter the value comes back unchanged; for example, an unknown id with
  // 0.25 yields 0.25. The reverse conversion below behaves the same way.
  return parameter ? parameter->toPlain(valueNormalized) : valueNormalized;
}

ParamValue PLUGIN_API EditController::plainParamToNormalized(ParamID id, ParamValue plainValue) {
  const Parameter* parameter = parameters.getParameter(id);
  return parameter ? parameter->toNormalized(plainValue) : plainValue;
}

ParamValue PLUGIN_API EditController::getParamNormalized(ParamID id) {
  const Parameter* parameter = parameters.getParameter(id);
  // An unknown id reads as 0 instead of failing, so callers cannot tell it apart from a parameter
  // sitting at its minimum.
  return parameter ? parameter->getNormalized() : 0;
}

tresult PLUGIN_API EditController::setParamNormalized(ParamID id, ParamValue value) {
  Parameter* parameter = parameters.getParameter(id);
  return parameter && parameter->setNormalized(value) ? kResultTrue : kResultFalse;
}

tresult PLUGIN_API EditController::setComponentHandler(IComponentHandler* handler) {
  // share adds a reference of its own, and assigning the new IPtr releases the previous handler. A
  // null handler simply clears it.
  mComponentHandler = IPtr<IComponentHandler>::share(handler);
  return kResultTrue;
}

IPlugView* PLUGIN_API EditController::createView(FIDString) { return nullptr; }

tresult PLUGIN_API EditController::setKnobMode(KnobMode mode) {
  // Knob gestures belong to the editor, which follows its own mode whatever the host prefers.
  return mode >= kCircularMode && mode <= kLinearMode ? kResultTrue : kResultFalse;
}

tresult PLUGIN_API EditController::openHelp(TBool) { return kResultFalse; }

tresult PLUGIN_API EditController::openAboutBox(TBool) { return kResultFalse; }

tresult PLUGIN_API EditController::beginEdit(ParamID id) {
  return mComponentHandler ? mComponentHandler->beginEdit(id) : kResultFalse;
}

tresult PLUGIN_API EditController::performEdit(ParamID id, ParamValue valueNormalized) {
  return mComponentHandler ? mComponentHandler->performEdit(id, valueNormalized) : kResultFalse;
}

tresult PLUGIN_API EditController::endEdit(ParamID id) {
  return mComponentHandler ? mComponentHandler->endEdit(id) : kResultFalse;
}

tresult PLUGIN_API EditController::queryInterface(const TUID _iid, void** obj) {
  // Answers the three interfaces this class adds and passes anything else to ComponentBase. For
  // IPluginBase, the cast picks the path through IEditController, so the answer names a single
  // base subobject.
  if (obj && _iid &&
      (answerInterface<IEditController>(_iid, this, obj) || answerInterface<IEditController2>(_iid, this, obj) ||
       answerInterface<IPluginBase>(_iid, static_cast<IEditController*>(this), obj)))
    return kResultOk;
  return ComponentBase::queryInterface(_iid, obj);
}

bool EditController::isTypeOf(const char* name, bool askBaseClass) const {
  // Matches only its own class name. With askBaseClass it then defers to ComponentBase, keeping
  // askBaseClass true.
  return sameClassName(name, "EditController") || (askBaseClass && ComponentBase::isTypeOf(name, true));
}

}  // namespace Vst
}  // namespace Steinberg
