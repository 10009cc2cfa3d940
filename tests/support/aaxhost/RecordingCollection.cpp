/*
 * Records an AAX module's registration. The collection, and every descriptor, component and
 * property map made under it, share one log through a pointer, so the log holds every call in the
 * order made. Alongside the log they keep what the mini host needs: the added effect, its create
 * procedures, each component's fields, process callback and property map, and property values.
 * Objects handed out are owned by whoever made them: the collection owns its descriptors, a
 * descriptor its components, and a component its property maps.
 */
#include "tests/support/aaxhost/RecordingCollection.h"

#include <cstdio>

namespace {

// A null text is logged as null, without quotes, so it can be told from an empty string.
std::string Text(const char* text) { return text ? std::string("\"") + text + "\"" : "null"; }

std::string FourChar(std::uint32_t code) {
  std::string text;
  // Bytes are written most significant first: 0x41424344 gives 'ABCD'.
  for (int shift = 24; shift >= 0; shift -= 8) text += static_cast<char>((code >> shift) & 0xFF);
  return "'" + text + "'";
}

std::string Hex(std::uint32_t value) {
  char text[16];
  // Eight uppercase digits with zero padding: 0x00010002 stays "0x00010002". The buffer holds
  // those 10 characters plus the terminator.
  std::snprintf(text, sizeof text, "0x%08X", value);
  return text;
}

}  // namespace

AAX_Result RecordingPropertyMap::AddProperty(std::int32_t property, AAX_CPropertyValue value) {
  // Adding a property again replaces its value, but both calls are logged.
  mValues[property] = value;
  const auto raw = static_cast<std::uint32_t>(value);
  // Properties 11 to 14 are logged as four characters and 51 and 52 in hex. All others are logged
  // in decimal.
  const bool fourChar = property >= 11 && property <= 14;
  mLog->push_back("AddProperty " + std::to_string(property) + " " +
                  (fourChar                           ? FourChar(raw)
                   : property == 51 || property == 52 ? Hex(raw)
                                                      : std::to_string(value)));
  return AAX_SUCCESS;
}

std::int64_t RecordingPropertyMap::Value(std::int32_t property, std::int64_t fallback) const {
  const auto found = mValues.find(property);
  // A found value is read back through uint32, so it comes back as its low 32 bits without sign.
  return found == mValues.end() ? fallback : static_cast<std::uint32_t>(found->second);
}

AAX_Result RecordingComponent::AddField(AAX_CFieldIndex field, RecordedField recorded, const std::string& line) {
  mLog->push_back(line);
  // A field index registered twice keeps the later record, while the log keeps both lines.
  mFields[field] = recorded;
  return AAX_SUCCESS;
}

AAX_Result RecordingComponent::AddAudioIn(AAX_CFieldIndex field) {
  return AddField(field, {RecordedField::kAudioIn}, "AddAudioIn " + std::to_string(field));
}

AAX_Result RecordingComponent::AddAudioOut(AAX_CFieldIndex field) {
  return AddField(field, {RecordedField::kAudioOut}, "AddAudioOut " + std::to_string(field));
}

AAX_Result RecordingComponent::AddAudioBufferLength(AAX_CFieldIndex field) {
  return AddField(field, {RecordedField::kBufferLength}, "AddAudioBufferLength " + std::to_string(field));
}

AAX_Result RecordingComponent::AddPrivateData(AAX_CFieldIndex field, std::int32_t size, std::uint32_t options) {
  return AddField(
      field, {RecordedField::kPrivateData, size},
      "AddPrivateData " + std::to_string(field) + " " + std::to_string(size) + " " + std::to_string(options));
}

AAX_Result RecordingComponent::AddMIDINode(AAX_CFieldIndex field, std::int32_t nodeType, const char* name,
                                           std::uint32_t channelMask) {
  // The node type is kept so that FieldBlock can choose between the transport node and the MIDI
  // input node. The name and channel mask are only logged.
  return AddField(field, {RecordedField::kMidiNode, 0, nodeType},
                  "AddMIDINode " + std::to_string(field) + " " + std::to_string(nodeType) + " " + Text(name) + " " +
                      Hex(channelMask));
}

AAX_Result RecordingComponent::AddMeters(AAX_CFieldIndex field, const AAX_CTypeID*, std::uint32_t count) {
  // The meter IDs are not read. Only their count is logged.
  return AddField(field, {RecordedField::kMeters}, "AddMeters " + std::to_string(field) + " " + std::to_string(count));
}

AAX_Result RecordingComponent::AddAuxOutputStem(AAX_CFieldIndex field, std::uint32_t stemFormat, const char* name) {
  // Only logged: no field is recorded, so this index gets no entry in the instance's field table.
  mLog->push_back("AddAuxOutputStem " + std::to_string(field) + " " + Hex(stemFormat) + " " + Text(name));
  return AAX_SUCCESS;
}

AAX_IPropertyMap* RecordingComponent::NewPropertyMap() {
  mLog->push_back("NewPropertyMap");
  // Each map logs into the same shared log and lives as long as the component.
  mPropertyMaps.push_back(std::make_unique<RecordingPropertyMap>(mLog));
  return mPropertyMaps.back().get();
}

AAX_Result RecordingComponent::AddProcessProc_Native(AAX_CProcessProc process, AAX_IPropertyMap* properties,
                                                     AAX_CProcessInitProc instanceInit, AAX_CProcessInitProc background,
                                                     void* outputProcedure) {
  // The init, background and output procedures are not kept. Their presence only adds "extras" to
  // the log line.
  mLog->push_back(std::string("AddProcessProc_Native") + (process ? " proc" : " null") +
                  (instanceInit || background || outputProcedure ? " extras" : ""));
  mProcess = process;
  // A later call replaces both the callback and the map. The cast assumes the map came from this
  // component's NewPropertyMap.
  mProperties = static_cast<const RecordingPropertyMap*>(properties);
  return AAX_SUCCESS;
}

AAX_Result RecordingEffectDescriptor::AddName(const char* name) {
  mLog->push_back("AddName " + Text(name));
  // Unlike the other calls, these two return whatever Answer gives for their name, which is built
  // with the collection's mFailing flag.
  return Answer("AddName");
}

AAX_Result RecordingEffectDescriptor::AddCategory(std::uint32_t category) {
  mLog->push_back("AddCategory " + std::to_string(category));
  return Answer("AddCategory");
}

// The two overloads are told apart by the procedure's type. A second registration of either
// replaces the first.
AAX_Result RecordingEffectDescriptor::AddProcPtr(AAX_CCreateEffectParametersProc procedure, std::int32_t procId) {
  mLog->push_back("AddProcPtr parameters " + std::to_string(procId));
  mCreateParameters = procedure;
  return AAX_SUCCESS;
}

AAX_Result RecordingEffectDescriptor::AddProcPtr(AAX_CCreateEffectGUIProc procedure, std::int32_t procId) {
  mLog->push_back("AddProcPtr gui " + std::to_string(procId));
  mCreateGui = procedure;
  return AAX_SUCCESS;
}

AAX_IComponentDescriptor* RecordingEffectDescriptor::NewComponentDescriptor() {
  mLog->push_back("NewComponentDescriptor");
  // A component belongs to the descriptor once made, but ComponentFor searches it only after
  // AddComponent.
  mMadeComponents.push_back(std::make_unique<RecordingComponent>(mLog));
  return mMadeComponents.back().get();
}

AAX_Result RecordingEffectDescriptor::AddComponent(AAX_IComponentDescriptor* component) {
  mLog->push_back("AddComponent");
  mComponents.push_back(static_cast<RecordingComponent*>(component));
  return AAX_SUCCESS;
}

AAX_IEffectDescriptor* RecordingCollection::NewDescriptor() {
  mLog.push_back("NewDescriptor");
  // The request is logged even when no descriptor is given.
  if (!mGivesDescriptor) return nullptr;
  mDescriptors.push_back(std::make_unique<RecordingEffectDescriptor>(&mLog, &mFailing));
  return mDescriptors.back().get();
}

AAX_Result RecordingCollection::AddEffect(const char* effectId, AAX_IEffectDescriptor* descriptor) {
  mLog.push_back("AddEffect " + Text(effectId));
  // The last effect added is the one the host uses. The effect ID is only logged.
  mAddedEffect = static_cast<RecordingEffectDescriptor*>(descriptor);
  return AAX_SUCCESS;
}

// Names and the version are only logged, so the tests can check them.
AAX_Result RecordingCollection::SetManufacturerName(const char* name) {
  mLog.push_back("SetManufacturerName " + Text(name));
  return AAX_SUCCESS;
}

AAX_Result RecordingCollection::AddPackageName(const char* name) {
  mLog.push_back("AddPackageName " + Text(name));
  return AAX_SUCCESS;
}

AAX_Result RecordingCollection::SetPackageVersion(std::uint32_t version) {
  mLog.push_back("SetPackageVersion " + Hex(version));
  return AAX_SUCCESS;
}
