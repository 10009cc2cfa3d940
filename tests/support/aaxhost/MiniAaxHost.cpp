/*
 * Drives the mini AAX host. The constructor runs the module's describe entry against a recording
 * collection. NewInstance picks the component whose input stem matches a channel count and creates
 * the plug-in's parameters. The instance builds a table indexed by field number: private blocks
 * are filled once by ResetFields, and audio, buffer-length and MIDI entries are re-pointed on each
 * FieldBlock call. Render gathers the instances' field tables and passes them in one call to the
 * first instance's process callback. Instances must be initialised, or have ResetFields called,
 * before their first render.
 */
#include "tests/support/aaxhost/MiniAaxHost.h"

#include <cstring>

// The entry runs in the member initialiser, so mCollection must be declared before mResult, as it
// is, or the entry would write into an unconstructed collection.
MiniAaxHost::MiniAaxHost(DescribeEntry entry) : mResult(entry(&mCollection)) {}

const RecordingComponent* MiniAaxHost::ComponentFor(int channels) const {
  if (!Registered()) return nullptr;
  for (const RecordingComponent* component : Effect().mComponents)
    if (component->mProperties && (component->mProperties->Value(AAX_eProperty_InputStemFormat) & 0xFFFF) == channels)
      return component;
  return nullptr;
}

std::unique_ptr<AaxHostInstance> MiniAaxHost::NewInstance(int channels, bool initialise) {
  const RecordingComponent* component = ComponentFor(channels);
  // Null when no component matches, or when the module registered no parameters procedure or that
  // procedure gives nothing.
  if (!component || !Effect().mCreateParameters) return nullptr;
  AAX_IEffectParameters* parameters = Effect().mCreateParameters();
  if (!parameters) return nullptr;
  auto instance = std::make_unique<AaxHostInstance>(parameters, component, channels);
  if (initialise) instance->Initialise();
  return instance;
}

void MiniAaxHost::Render(const std::vector<AaxHostInstance*>& instances, int frames) {
  if (instances.empty()) return;
  std::vector<void*> blocks;
  for (AaxHostInstance* instance : instances) blocks.push_back(instance->FieldBlock(frames));
  // Every block goes to the first instance's process callback, so all the instances must share
  // that component's callback.
  instances.front()->Process()(blocks.data(), blocks.data() + blocks.size());
}

std::unique_ptr<AAX_IEffectGUI> MiniAaxHost::NewEditor(const AaxHostInstance& instance) const {
  if (!Registered() || !Effect().mCreateGui) return nullptr;
  std::unique_ptr<AAX_IEffectGUI> editor(Effect().mCreateGui());
  // The editor is initialised with the instance's parameters, so the instance must outlive the
  // editor.
  if (editor) editor->Initialize(instance.Parameters());
  return editor;
}

AaxHostInstance::AaxHostInstance(AAX_IEffectParameters* parameters, const RecordingComponent* component, int channels)
    : mInputs(static_cast<std::size_t>(channels)),
      mOutputs(static_cast<std::size_t>(channels)),
      mParameters(parameters),
      mComponent(component) {
  // The component's input stem is used for both the input and the output stem.
  const auto stem = static_cast<std::uint32_t>(component->mProperties->Value(AAX_eProperty_InputStemFormat));
  mController.mInputStem = mController.mOutputStem = stem;
  mTransportNode.mTransport = &mTransport;
  mAutomation.mEchoTo = parameters;

  AAX_CFieldIndex last = 0;
  for (const auto& field : component->mFields) last = std::max(last, field.first);
  // The table is sized to the highest registered index plus one. Fields 0, 1 and 5 give 6 entries,
  // and entries 2 to 4 stay null.
  mFields.assign(static_cast<std::size_t>(last) + 1, nullptr);
  // Private blocks of exactly the registered size (rounded up to whole 8-byte words only for alignment; the
  // plug-in is told the registered size), filled by the plug-in before the first block.
  for (const auto& field : component->mFields) {
    if (field.second.mKind != RecordedField::kPrivateData) continue;
    auto& block = mPrivateBlocks[field.first];
    // A registered size of 20 bytes gives (20+7)/8 = 3 words, which is 24 bytes.
    block.assign((static_cast<std::size_t>(field.second.mSize) + 7) / 8, 0);
    mFields[static_cast<std::size_t>(field.first)] = block.data();
  }
}

AaxHostInstance::~AaxHostInstance() { delete mParameters; }

AAX_Result AaxHostInstance::Initialise() {
  const AAX_Result result = mParameters->Initialize(&mController, &mAutomation);
  // ResetFields runs even when Initialize fails, and Initialize's result is still returned.
  ResetFields();
  return result;
}

void AaxHostInstance::ResetFields() {
  for (auto& block : mPrivateBlocks)
    mParameters->ResetFieldData(block.first, block.second.data(),
                                static_cast<std::uint32_t>(mComponent->mFields.at(block.first).mSize));
}

void* AaxHostInstance::FieldBlock(int frames) {
  mFrames = frames;
  mInputPointers.clear();
  mOutputPointers.clear();
  for (auto& channel : mInputs) {
    // Resizing keeps the samples a test already wrote into the inputs. Outputs are zeroed on every
    // call.
    channel.resize(static_cast<std::size_t>(frames));
    // Pointers are rebuilt each call because resizing may move a channel's data.
    mInputPointers.push_back(channel.data());
  }
  for (auto& channel : mOutputs) {
    channel.assign(static_cast<std::size_t>(frames), 0.0f);
    mOutputPointers.push_back(channel.data());
  }
  for (const auto& field : mComponent->mFields) {
    void*& entry = mFields[static_cast<std::size_t>(field.first)];
    switch (field.second.mKind) {
      case RecordedField::kAudioIn:
        entry = mInputPointers.data();
        break;
      case RecordedField::kAudioOut:
        entry = mOutputPointers.data();
        break;
      case RecordedField::kBufferLength:
        entry = &mFrames;
        break;
      case RecordedField::kMidiNode:
        // A transport-type node gets mTransportNode, whose transport is mTransport. Any other node
        // type gets mInputMidi.
        entry = field.second.mNodeType == AAX_eMIDINodeType_Transport ? &mTransportNode : &mInputMidi;
        break;
      // Private-data entries keep the blocks set in the constructor. Meter entries stay null.
      default:
        break;
    }
  }
  return mFields.data();
}

// Only chunk index 0 is saved. Its size is asked first and the chunk record is allocated with that
// room. Results are not checked, so failed calls leave the id and size at 0.
HostChunk AaxHostInstance::SaveChunk() {
  AAX_CTypeID id = 0;
  std::uint32_t size = 0;
  mParameters->GetChunkIDFromIndex(0, &id);
  mParameters->GetChunkSize(id, &size);
  HostChunk chunk(static_cast<std::int32_t>(size));
  // The id is written into the record before GetChunk fills it.
  chunk.Record()->fChunkID = id;
  mParameters->GetChunk(id, chunk.Record());
  return chunk;
}

AAX_Result AaxHostInstance::LoadChunk(const HostChunk& chunk) {
  // The chunk is loaded under the id stored in its own record.
  return mParameters->SetChunk(chunk.Record()->fChunkID, chunk.Record());
}
