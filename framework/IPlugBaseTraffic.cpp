// IPlugBase: the base virtual operations and the paths of parameter values between host, editor
// and plug-in.
#include <optional>

#include "framework/IChannelCopy.h"
#include "framework/IPlugBase.h"
#include "framework/ITrace.h"

// The base versions only take and release the instance lock.
void IPlugBase::Reinitialize() { std::lock_guard<IInstanceLock> lock(mLock); }

void IPlugBase::ParamChanged(int, int) { std::lock_guard<IInstanceLock> lock(mLock); }

void IPlugBase::ActivationChanged(bool) { std::lock_guard<IInstanceLock> lock(mLock); }

// By default, audio is copied through from the inputs to the outputs.
void IPlugBase::ProcessBlockDouble(double** inputs, double** outputs, int frames) {
  CopyChannelsThrough(inputs, NInChannels(), outputs, NOutChannels(), frames);
}

void IPlugBase::ProcessBlockFloat(float** inputs, float** outputs, int frames) {
  CopyChannelsThrough(inputs, NInChannels(), outputs, NOutChannels(), frames);
}

// MIDI is echoed out unchanged.
void IPlugBase::ReceiveMidiMessage(IMidiEvent* event) { EmitMidiMessage(event); }

bool IPlugBase::NameForKey(int, char* out) {
  // Leaves an empty name in out.
  if (out) out[0] = '\0';
  return false;
}

void IPlugBase::SetParameterFromGUI(int paramIdx, double normalized) {
  DebugLog("SetParameterFromGUI", __LINE__, "%d:%f", paramIdx, normalized);
  IParam* param = GetParam(paramIdx);
  // The host is told exactly the value the parameter takes in: never outside 0..1.
  const std::optional<double> value = IParam::LimitNormalized(normalized);
  // A value LimitNormalized rejects, or an unknown parameter, changes nothing and tells no one.
  if (!param || !value) return;
  std::lock_guard<IInstanceLock> lock(mLock);
  param->SetFromNormalized(*value);
  // Only the host is told; the editor, where the edit started, is not pushed.
  InformHostOfParamChange(paramIdx, *value);
  ParamChanged(paramIdx, kSourceEdit);
}

void IPlugBase::SetParameterFromHost(int paramIdx, double normalized) {
  IParam* param = GetParam(paramIdx);
  const std::optional<double> value = IParam::LimitNormalized(normalized);
  if (!param || !value) return;
  std::lock_guard<IInstanceLock> lock(mLock);
  param->SetFromNormalized(*value);
  // Mirrors SetParameterFromGUI: the editor is updated and the host is not told back.
  if (mEditor) mEditor->PushParamValueToControls(paramIdx, *value, true);
  ParamChanged(paramIdx, kSourceEdit);
}

void IPlugBase::PushValueToEditorControl(int controlIdx, double normalized) {
  // Callers must already hold mLock.
  AssertLockHeld();
  if (mEditor) mEditor->PushValueToControl(controlIdx, normalized);
}

void IPlugBase::RefreshEditorControls() {
  AssertLockHeld();
  if (mEditor) mEditor->RefreshAllControls();
}

void IPlugBase::BindGraphics(IEditorLink* editor) {
  if (!editor) return;
  std::lock_guard<IInstanceLock> lock(mLock);
  // Every parameter's normalized value reaches the editor before its draw surfaces are created.
  for (int i = 0; i < NParams(); ++i) editor->PushParamValueToControls(i, GetParam(i)->ToNormalized(), true);
  editor->CreateDrawSurfaces();
  // Takes ownership of the editor, while binding the editor already held leaves ownership
  // unchanged.
  if (editor != mEditor.get()) mEditor.reset(editor);
}

void IPlugBase::RefreshParamControls() {
  if (!mEditor) return;
  // Pushes plain values with the flag false, unlike the normalized pushes elsewhere, and takes no
  // lock itself.
  for (int i = 0; i < NParams(); ++i) mEditor->PushParamValueToControls(i, GetParam(i)->mPlainValue, false);
}

void IPlugBase::ReportAllParamsToHost() {
  std::lock_guard<IInstanceLock> lock(mLock);
  for (int i = 0; i < NParams(); ++i) InformHostOfParamChange(i, GetParam(i)->ToNormalized());
}

void IPlugBase::AnnounceAllParams(int source) {
  // UnserializeParams calls this with kSourceRestore after a state is read.
  for (int i = 0; i < NParams(); ++i) ParamChanged(i, source);
}

double IPlugBase::BeatLengthInSamples() {
  const double tempo = HostTempo();
  // Example: mRate 48000 and tempo 120 give 48000 * 60 / 120 = 24000. A tempo of zero or less
  // gives 0.
  return tempo > 0.0 ? mRate * 60.0 / tempo : 0.0;
}

bool IPlugBase::EmitMidiMessages(IMidiEvent* events, int count) {
  bool allSent = true;
  // Keeps sending after a failure. Null events, or a count of zero or less, give true.
  for (int i = 0; events && i < count; ++i) allSent = EmitMidiMessage(&events[i]) && allSent;
  return allSent;
}
