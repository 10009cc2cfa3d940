/*
 * Runs the plug-in's processing for each block the host hands over, and keeps a copy of the host's
 * transport for the time queries. RenderInstance holds the instance lock for the whole block. It
 * settles the bypass state and the channel counts, takes the block's MIDI and transport, then
 * feeds the audio through RenderSlice in pieces no longer than the scratch buffers. RenderSlice
 * points the slice pointers into the host's channels and binds them before processing or copying
 * through. The Host* queries and FillTransportInfo take the same lock, so they read a snapshot
 * that each block replaces whole.
 */
#include <algorithm>

#include "framework/IDenormalFlushScope.h"
#include "framework/aax/IPlugAAX.h"
#include "platform/aax/AAX_IMIDINode.h"
#include "platform/aax/AAX_ITransport.h"

void IPlugAAX::RenderInstance(IAAXRenderFields* fields) {
  const IDenormalFlushScope flushDenormals;
  if (!fields) return;
  std::lock_guard<IInstanceLock> lock(mLock);
  // Before EffectInit there is no bypass parameter: the block is processed.
  bool bypassed = false;
  if (mMasterBypassParam) bypassed = mMasterBypassParam->GetValue();

  std::uint32_t inStem = 0;
  std::uint32_t outStem = 0;
  if (Controller()) {
    Controller()->GetInputStemFormat(&inStem);
    Controller()->GetOutputStemFormat(&outStem);
  }
  // A null channel list counts as no channels; otherwise the smaller of the host's stem count and
  // the plug-in's count is used, so a 2-channel stem on a 1-input plug-in gives 1.
  const int inChannels = fields->mInputs ? std::min(AAX_StemChannelCount(inStem), NInChannels()) : 0;
  const int outChannels = fields->mOutputs ? std::min(AAX_StemChannelCount(outStem), NOutChannels()) : 0;

  if (mTakesMidi) TakeMidi(fields);
  TakeTransport(fields);

  const int frames = fields->mBufferLength ? *fields->mBufferLength : 0;
  // The host's block may be longer than the scratch buffers: it runs in slices that fit them.
  const int slice = std::max(MaxBlockFrames(), 1);
  // For 1000 frames and slices of 256 this runs four slices, starting at 0, 256, 512 and 768, the
  // last one 232 frames long; zero frames run none.
  for (int first = 0; first < frames; first += slice)
    RenderSlice(fields, inChannels, outChannels, first, std::min(slice, frames - first), bypassed);
}

void IPlugAAX::RenderSlice(IAAXRenderFields* fields, int inChannels, int outChannels, int first, int frames,
                           bool bypassed) {
  for (int c = 0; c < inChannels; ++c) {
    float* channel = fields->mInputs[c];
    mSliceInputs[static_cast<std::size_t>(c)] = channel ? channel + first : nullptr;
  }
  for (int c = 0; c < outChannels; ++c) {
    float* channel = fields->mOutputs[c];
    mSliceOutputs[static_cast<std::size_t>(c)] = channel ? channel + first : nullptr;
  }
  ClearScratchBuffers();
  // Every input is first marked unconnected, then only those the host supplies are marked
  // connected again.
  MarkInputsConnected(0, NInChannels(), false);
  MarkInputsConnected(0, inChannels, true);
  BindInputsFloat(0, NInChannels(), mSliceInputs.data(), frames);
  MarkOutputsConnected(0, outChannels, true);
  // Outputs past the host's count are marked unconnected.
  MarkOutputsConnected(outChannels, NOutChannels() - outChannels, false);
  BindOutputsFloat(0, NOutChannels(), mSliceOutputs.data());
  if (bypassed)
    CopyThroughFloat(frames);
  else
    RunProcessFloat(frames);
}

void IPlugAAX::TakeMidi(IAAXRenderFields* fields) {
  AAX_CMidiStream* stream = fields->mInputMidi ? fields->mInputMidi->GetNodeBuffer() : nullptr;
  if (!stream || !stream->mBuffer) return;
  for (std::uint32_t k = 0; k < stream->mBufferSize; ++k) {
    const AAX_CMidiPacket& packet = stream->mBuffer[k];
    IMidiEvent event;
    event.mFrameOffset = static_cast<int>(packet.mTimestamp);
    event.mStatusByte = packet.mData[0];
    event.mFirstData = packet.mData[1];
    event.mSecondData = packet.mData[2];
    ReceiveMidiMessage(&event);
  }
}

// The host's transport lives for this block only: its values are copied here for the time queries, which may
// come after the block and from other threads.
void IPlugAAX::TakeTransport(IAAXRenderFields* fields) {
  AAX_ITransport* transport = fields->mTransportNode ? fields->mTransportNode->GetTransport() : nullptr;
  if (!transport) return;
  TransportSnapshot snapshot;
  ITransportInfo& info = snapshot.mInfo;
  // The 4/4 defaults remain if the host leaves the meter unwritten.
  std::int32_t numerator = 4;
  std::int32_t denominator = 4;
  std::int64_t ticks = 0;
  std::int64_t loopStart = 0;
  std::int64_t loopEnd = 0;
  transport->GetCurrentTempo(&info.mBpm);
  transport->IsTransportPlaying(&info.mPlaying);
  transport->GetCurrentMeter(&numerator, &denominator);
  info.mBeatsPerBar = numerator;
  info.mBeatUnit = denominator;
  transport->GetCurrentTickPosition(&ticks);
  const double ticksPerQuarter = static_cast<double>(AAX_ITransport::kTicksPerQuarter);
  // Ticks become quarter notes: twice kTicksPerQuarter ticks is quarter 2.0.
  info.mQuarterPosition = static_cast<double>(ticks) / ticksPerQuarter;
  transport->GetCurrentNativeSampleLocation(&snapshot.mSampleLocation);
  info.mSamplePosition = static_cast<double>(snapshot.mSampleLocation);
  transport->GetCurrentLoopPosition(&info.mLooping, &loopStart, &loopEnd);
  info.mLoopStartQuarter = static_cast<double>(loopStart) / ticksPerQuarter;
  info.mLoopEndQuarter = static_cast<double>(loopEnd) / ticksPerQuarter;
  // Assigned whole at the end, under the lock RenderInstance holds, so readers never see a
  // half-filled snapshot.
  mTransport = snapshot;
}

int IPlugAAX::HostSamplePosition() {
  std::lock_guard<IInstanceLock> lock(mLock);
  // Only the low 32 bits are kept: a location of 0x100000005 gives 5, and one with bit 31 set
  // comes out negative.
  return static_cast<int>(static_cast<std::uint32_t>(mTransport.mSampleLocation & 0xFFFFFFFF));
}

double IPlugAAX::HostTempo() {
  std::lock_guard<IInstanceLock> lock(mLock);
  return mTransport.mInfo.mBpm;
}

void IPlugAAX::HostTimeSignature(int* numerator, int* denominator) {
  std::lock_guard<IInstanceLock> lock(mLock);
  if (numerator) *numerator = mTransport.mInfo.mBeatsPerBar;
  if (denominator) *denominator = mTransport.mInfo.mBeatUnit;
}

void IPlugAAX::FillTransportInfo(ITransportInfo* info) {
  if (!info) return;
  std::lock_guard<IInstanceLock> lock(mLock);
  const double barStart = info->mBarStartQuarter;  // not the host's to give here
  *info = mTransport.mInfo;
  info->mBarStartQuarter = barStart;
}
