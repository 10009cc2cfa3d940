/*
 * Implements the mini AAX host's objects. Each getter copies a field the tests set into the
 * plug-in's out-pointer and reports success. The automation and the view container turn each call
 * into a log line the tests compare. The automation's value requests go back to mEchoTo at once,
 * or wait in a queue for FlushAnswers while mAnswersLater is set. The chunk keeps its header and
 * data in 8-byte words, and the MIDI node hands out a stream laid over its packet vector.
 */
#include "tests/support/aaxhost/HostObjects.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

AAX_Result HostController::GetSampleRate(float* rate) const {
  *rate = mRate;
  return AAX_SUCCESS;
}

AAX_Result HostController::GetInputStemFormat(std::uint32_t* stemFormat) const {
  *stemFormat = mInputStem;
  return AAX_SUCCESS;
}

AAX_Result HostController::GetOutputStemFormat(std::uint32_t* stemFormat) const {
  *stemFormat = mOutputStem;
  return AAX_SUCCESS;
}

// The plug-in's reported latency is only stored, for a test to read back from mLatency.
AAX_Result HostController::SetSignalLatency(std::int32_t samples) {
  mLatency = samples;
  return AAX_SUCCESS;
}

AAX_Result HostAutomation::TouchParameter(const char* id) {
  mLog.push_back(std::string("touch ") + id);
  return AAX_SUCCESS;
}

// %.6g keeps the log short and stable: 0.5 is logged as "set 3 0.5". A line longer than the
// 96-byte buffer is cut by snprintf.
AAX_Result HostAutomation::PostSetValueRequest(const char* id, double normalized) {
  char line[96];
  std::snprintf(line, sizeof line, "set %s %.6g", id, normalized);
  mLog.push_back(line);
  if (mAnswersLater) {
    mPendingAnswers.push_back({id, normalized});
    return AAX_SUCCESS;
  }
  // With no mEchoTo the request is only logged. With one, the answer arrives inside this call,
  // before the plug-in's own call returns.
  return mEchoTo ? mEchoTo->UpdateParameterNormalizedValue(id, normalized, 0) : AAX_SUCCESS;
}

void HostAutomation::FlushAnswers() {
  std::vector<Answer> answers;
  answers.swap(mPendingAnswers);  // an answer may post new requests, which wait for the next flush
  // An answer is dropped if mEchoTo was cleared before the flush.
  for (const Answer& answer : answers)
    if (mEchoTo) mEchoTo->UpdateParameterNormalizedValue(answer.mId.c_str(), answer.mNormalized, 0);
}

AAX_Result HostAutomation::ReleaseParameter(const char* id) {
  mLog.push_back(std::string("release ") + id);
  return AAX_SUCCESS;
}

AAX_Result HostTransport::GetCurrentTempo(double* bpm) const {
  *bpm = mTempo;
  return AAX_SUCCESS;
}

AAX_Result HostTransport::GetCurrentMeter(std::int32_t* numerator, std::int32_t* denominator) const {
  *numerator = mNumerator;
  *denominator = mDenominator;
  return AAX_SUCCESS;
}

AAX_Result HostTransport::IsTransportPlaying(bool* playing) const {
  *playing = mPlaying;
  return AAX_SUCCESS;
}

AAX_Result HostTransport::GetCurrentTickPosition(std::int64_t* ticks) const {
  *ticks = mTicks;
  return AAX_SUCCESS;
}

AAX_Result HostTransport::GetCurrentLoopPosition(bool* looping, std::int64_t* loopStartTick,
                                                 std::int64_t* loopEndTick) const {
  *looping = mLooping;
  *loopStartTick = mLoopStart;
  *loopEndTick = mLoopEnd;
  return AAX_SUCCESS;
}

AAX_Result HostTransport::GetCurrentNativeSampleLocation(std::int64_t* sampleLocation) const {
  *sampleLocation = mSampleLocation;
  return AAX_SUCCESS;
}

// The stream is re-pointed at mPackets on every call, so it sees packets added since the last
// call. It stays valid only until mPackets next reallocates. The size is a packet count.
AAX_CMidiStream* HostMidiNode::GetNodeBuffer() {
  mStream.mBufferSize = static_cast<std::uint32_t>(mPackets.size());
  mStream.mBuffer = mPackets.data();
  return &mStream;
}

HostChunk::HostChunk(std::int32_t room)
    : mRoom(room), mStorage((AAX_kChunkHeaderSize + static_cast<std::size_t>(std::max(room, 0)) + 7) / 8 + 1, 0) {
  Record()->fSize = room;
}

std::vector<double> HostChunk::Doubles() const {
  // Only whole doubles are read: a room of 20 bytes gives 2 doubles, and the last 4 bytes are
  // ignored. A room of 0 or less gives an empty vector.
  std::vector<double> values(static_cast<std::size_t>(std::max(mRoom, 0)) / sizeof(double));
  std::memcpy(values.data(), Record()->fData, values.size() * sizeof(double));
  return values;
}

AAX_Result HostViewContainer::GetModifiers(std::uint32_t* modifiers) {
  *modifiers = mModifiers;
  return AAX_SUCCESS;
}

AAX_Result HostViewContainer::SetViewSize(const AAX_Point& size) {
  char line[64];
  // %g drops trailing zeros, so a size of 400.0 by 280.0 is logged as "size 400x280".
  std::snprintf(line, sizeof line, "size %gx%g", size.horz, size.vert);
  mLog.push_back(line);
  return AAX_SUCCESS;
}

AAX_Result HostViewContainer::HandleParameterMouseDown(const char* id, std::uint32_t modifiers) {
  char line[64];
  // Modifiers are logged in uppercase hex, as in "press 3 0x11". The returned value comes from
  // mMouseDownAnswer and tells the plug-in whether the host took the press.
  std::snprintf(line, sizeof line, "press %s 0x%X", id, modifiers);
  mLog.push_back(line);
  return mMouseDownAnswer;
}
