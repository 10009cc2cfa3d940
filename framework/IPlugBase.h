#pragma once

#include <cassert>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/IAudioLane.h"
#include "framework/IChannelIo.h"
#include "framework/IDataChunk.h"
#include "framework/IEditorLink.h"
#include "framework/IHostIdentity.h"
#include "framework/IInstanceLock.h"
#include "framework/ILatencyLine.h"
#include "framework/IMidiEvent.h"
#include "framework/IParam.h"
#include "framework/IPresetSlot.h"
#include "framework/ITransportInfo.h"

// Source argument of ParamChanged.
enum IParamChangeSource : int {
  kSourceEdit = 0,     // a user edit in the editor or a host automation value
  kSourceRestore = 1,  // a value restored from state or a preset
};

// The base of every plug-in instance: plug-in class -> format adapter (VST 3, AAX) -> IPlugBase.
// It owns the parameters, presets, channel lanes and the bound editor, and carries parameter
// values between host, editor and plug-in under one recursive instance mutex (mLock).
//
// Threads, in brackets after each operation (or section): [audio] the host's audio thread, inside
// processing with mLock held; [GUI] the host's user-interface thread (editor, its timer, user
// edits); [host] the host's other calls (construction, initialisation, set-up, activation, state);
// [any] any of these; [none] nothing calls it in any build.
//
// Audio lanes, per block on the audio thread with mLock held by the adapter:
//   MarkInputsConnected / MarkOutputsConnected, then BindInputs[Float] / BindOutputs[Float], then
//   CopyThrough[Float] when bypassed, else RunProcessDouble / RunProcessFloat.
// The adapters' processing entries and RunProcessDouble and CopyThrough themselves run under an
// IDenormalFlushScope: subnormal numbers are flushed to zero, and the caller's mode comes back after.
// BLOCK-LENGTH CONTRACT: a block may be at most MaxBlockFrames() long (set by SetMaxBlockFrames
// before processing starts). RunProcess*, CopyThrough* and BindInputsFloat refuse a longer (or
// negative) frame count: they return false and touch nothing, and no host buffer is read or
// written. An adapter whose host may deliver longer blocks must slice them into pieces of at most
// MaxBlockFrames() frames (offsetting its host pointers), or raise the size between blocks.
// An unconnected lane (or one the host gives a null buffer) reads silence: its scratch buffer is
// zeroed whenever the lane is marked unconnected.
class IPlugBase {
 public:
  static constexpr std::size_t kNameRoom = 128;  // plug-in, product and maker names: 127 characters

  // Called by the adapters' constructors with the plug-in's values and their own IApiKind.
  IPlugBase(int nParams, const char* channelIoText, int nPresets, const char* pluginName, const char* productName,
            const char* makerName, int versionWord, int pluginCode, int makerCode, int latency, bool takesMidi,
            bool usesChunks, bool isInstrument, int apiKind);
  virtual ~IPlugBase();
  IPlugBase(const IPlugBase&) = delete;
  IPlugBase& operator=(const IPlugBase&) = delete;

  // ---- Virtual operations, in declared order ----
  virtual void Reinitialize();                          // [host] base: takes and releases mLock
  virtual void ParamChanged(int paramIdx, int source);  // [any] base: takes and releases mLock
  virtual void ProcessBlockDouble(double** inputs, double** outputs, int frames);  // [audio] base: bypass copy
  virtual void ProcessBlockFloat(float** inputs, float** outputs, int frames);     // [audio] base: bypass copy
  virtual void EditorOpened() {}                                                   // [GUI]
  virtual void EditorClosing() {}                                                  // [GUI]
  virtual void SpareHookA() {}                                                     // [none]
  virtual void ActivationChanged(bool active);                   // [host] base: takes and releases mLock
  virtual void ReceiveMidiMessage(IMidiEvent* event);            // [audio] base: MIDI through, to EmitMidiMessage
  virtual void ReceiveSysEx(ISysExBlock*) {}                     // [none]
  virtual bool NameForKey(int key, char* out);                   // [none] base: empty text, false
  virtual bool WriteState(IDataChunk* chunk);                    // [host] base: WriteParamValues
  virtual int ReadState(const IDataChunk* chunk, int startPos);  // [host] base: UnserializeParams
  // Whether the current values equal values[startIndex ...] (one per parameter) to single precision.
  virtual bool StateMatches(const double* values, int startIndex);  // [host]
  virtual void EditorResized() {}                                   // [GUI]
  virtual bool SpareQuery() { return false; }                       // [none]
  virtual void AfterHostDetection() {}                              // [host]
  virtual void ShowHostParamMenu(int, int, int) {}                  // [GUI]
  // A user edit: under mLock, the value is set, reported to the host and announced to the plug-in.
  // A normalized value is limited to 0..1; NaN and unknown parameters are ignored.
  virtual void SetParameterFromGUI(int paramIdx, double normalized);          // [GUI]
  virtual void BeginInformHostOfParamChange(int paramIdx) = 0;                // [GUI]
  virtual void InformHostOfParamChange(int paramIdx, double normalized) = 0;  // [GUI, audio] audio: automatic gains
  virtual void EndInformHostOfParamChange(int paramIdx) = 0;                  // [GUI]
  virtual void ReportProgramChange() = 0;                                     // [host]
  virtual bool RenderingNonRealtime() { return false; }                       // [any]
  virtual int HostSamplePosition() = 0;                                       // [audio]
  virtual double HostTempo() = 0;                                             // [audio]
  virtual void HostTimeSignature(int* numerator, int* denominator) = 0;       // [audio]
  virtual void FillTransportInfo(ITransportInfo* info) = 0;                   // [audio]
  virtual int HostId() { return mHostKind; }                                  // [any]
  virtual int ApiId() { return mApiKind; }                                    // [any]
  virtual void RequestEditorSize(int width, int height) = 0;                  // [GUI]
  virtual void SpareHookB() {}                                                // [none]
  // Pushes every value into the editor, creates its surfaces and takes ownership of it. Null
  // does nothing.
  virtual void BindGraphics(IEditorLink* editor);         // [host] the thread that builds the plug-in
  virtual void SetLatencySamples(int samples);            // [host] negative counts are ignored
  virtual bool EmitMidiMessage(IMidiEvent* event) = 0;    // [audio]
  virtual bool EmitSysEx(ISysExBlock*) { return false; }  // [none]
  virtual bool WriteParamValues(IDataChunk* chunk);       // [host]
  // Reads one value per parameter from startPos. The whole state must be there: a short state,
  // a negative position or a null chunk gives -1 and changes nothing. Each value is limited to
  // its parameter's range (a non-finite one gives the default), then every parameter is
  // announced with kSourceRestore. Returns the position after the last value.
  virtual int UnserializeParams(const IDataChunk* chunk, int startPos);  // [host]
  virtual void RefreshParamControls();  // [any] plain values to the editor; takes no lock
  virtual void NoteStateChanged() {}    // [host]
  virtual void AfterPresetApplied() {}  // [audio, host] from ApplyPreset
  // Resizes and zeroes the lanes' scratch buffers when frames differs from the current size.
  // A negative size, or one that cannot be allocated, gives false and changes nothing.
  virtual bool SetMaxBlockFrames(int frames);  // [host]

  // ---- Identity, channel configurations, versions [any; setters: host] ----
  bool LegalIO(int ins, int outs) const;
  void SetHost(const char* hostName, int hostVersionWord);
  void NameInputBus(int idx, const char* label);   // idx 0 or 1 only
  void NameOutputBus(int idx, const char* label);  // any idx >= 0
  const char* InputBusName(int idx) const;         // "" when unnamed
  const char* OutputBusName(int idx) const;
  bool StoreSampleRate(double rate);  // false (rate unchanged) unless finite and positive
  int PluginVersion(bool asDecimal) const;
  void FormatPluginVersion(char* out, std::size_t room) const;
  int HostVersion(bool asDecimal) const;
  void FormatHostVersion(char* out, std::size_t room) const;
  const char* ApiName();
  const char* ArchName() const { return "x64"; }

  // ---- Parameter traffic ----
  // A value from the host (automation): under mLock, the value is set, shown in the editor and
  // announced to the plug-in. The twin of SetParameterFromGUI; an adapter only finds the index.
  // A normalized value is limited to 0..1; NaN and unknown parameters are ignored.
  void SetParameterFromHost(int paramIdx, double normalized);          // [audio, host]
  void ReportAllParamsToHost();                                        // [none]
  void AnnounceAllParams(int source);                                  // [none]
  void AnnounceAllParamsAsEdits() { AnnounceAllParams(kSourceEdit); }  // [none]
  double BeatLengthInSamples();                                        // [none] 0 when the host tempo is not positive
  bool EmitMidiMessages(IMidiEvent* events, int count);                // [none] all are sent; true when all succeeded

  // [any]
  int NParams() const { return static_cast<int>(mParamList.size()); }
  IParam* GetParam(int idx) const;  // null outside the parameters
  IEditorLink* GetEditor() const { return mEditor.get(); }

  // ---- Audio lanes (see the block-length contract above) [audio; read-outs: any] ----
  void MarkInputsConnected(int first, int count, bool connected);
  void MarkOutputsConnected(int first, int count, bool connected);
  bool InputConnected(int idx) const;
  bool OutputConnected(int idx) const;
  // The host array holds the connected lanes' buffers only, in lane order.
  void BindInputs(int first, int count, double** host);
  void BindOutputs(int first, int count, double** host);
  bool BindInputsFloat(int first, int count, float** host, int frames);
  void BindOutputsFloat(int first, int count, float** host);
  bool RunProcessDouble(int frames);
  bool RunProcessFloat(int frames);
  bool RunProcessFloatAdding(int frames);
  bool CopyThrough(int frames);
  bool CopyThroughFloat(int frames);
  void ClearScratchBuffers();                          // [host]
  void RestrictToStereo();                             // [host]
  void NameInputChannel(int idx, const char* label);   // [host]
  void NameOutputChannel(int idx, const char* label);  // [host]
  int NInChannels() const { return static_cast<int>(mInputLanes.size()); }
  int NOutChannels() const { return static_cast<int>(mOutputLanes.size()); }
  int MaxBlockFrames() const { return mMaxFrames; }
  int LatencySamples() const { return mLatencySamples; }
  double SampleRate() const { return mRate; }

  // ---- Presets [host] ----
  void CapturePresets(const char* name, int count);
  void FillPresetsWithCurrentState();
  IPresetSlot* FirstFreePreset();
  // One value per parameter follows: int for bool, int and enum parameters, double otherwise.
  void AddPresetFromValues(const char* name, ...);
  // nPairs pairs follow: an int index and its value (int for bool, int and enum parameters,
  // double otherwise); 9.999e-8 marks a value as not given.
  void MakePresetFromNamedParams(const char* name, int nPairs, ...);
  void AddPresetFromState(const char* name, const IDataChunk* state);
  void MakePresetFromBlob(const char* name, const char* base64, int size);
  bool ApplyPreset(int idx);  // [audio, host] audio: the VST 3 preset parameter
  bool ApplyPresetNamed(const char* name);
  const char* PresetTitle(int idx) const;  // "" outside the presets
  void ModifyCurrentPreset(const char* name);
  void DropUnusedPresets();
  int NPresets() const { return static_cast<int>(mPresetList.size()); }
  int PresetIndex() const { return mPresetIndex; }
  const IPresetSlot* GetPreset(int idx) const;  // null outside the presets
  bool SerializePresets(IDataChunk* chunk) const;
  // Reads all presets and applies the current one. When the list is short or corrupt, -1 is
  // returned and the presets and parameter values are put back as they were.
  int UnserializePresets(const IDataChunk* chunk, int startPos);

  // ---- Program and bank files (the big-endian "CcnK" layout of VST 2 hosts) ----
  // Called on the editor's (user interface) thread, never on the audio thread; each takes mLock for
  // its whole run. Paths are UTF-8. A file is outside input: a loader checks the whole file before it
  // changes anything, and a refused file (wrong plug-in, parameter count or form, short or corrupt
  // data, more programs than presets, larger than kMaxPresetFileBytes) gives false with parameters
  // and presets as they were. Floats from a file are limited to 0..1 (NaN gives the default).
  static constexpr int kMaxPresetFileBytes = 16 << 20;
  // The 8-byte chunk-state header ("tffp", format 0x00010000, native byte order).
  static bool WriteChunkHeader(IDataChunk* chunk);
  // When the 4 bytes at *pos are "tffp": the word after them, with *pos moved past the header (or -1
  // and 0 when the header is cut short). Otherwise 0 with *pos unchanged.
  static int ReadChunkHeader(const IDataChunk* chunk, int* pos);
  // The current preset as a program file, all presets as a bank file: the chunk form when the plug-in
  // uses chunks, else the parameter form.
  bool BuildProgramFile(IDataChunk* file);
  bool BuildBankFile(IDataChunk* file);
  bool SaveProgramFile(const char* path);
  bool SaveBankFile(const char* path);
  // The loaders for file bytes already in memory, and for files.
  bool LoadProgramBytes(const IDataChunk& file);
  bool LoadBankBytes(const IDataChunk& file);
  bool LoadProgramFile(const char* path);
  bool LoadBankFile(const char* path);

  // ---- Preset source dumps: lines of C++ that rebuild presets (editor thread; take mLock) ----
  // One MakePresetFromNamedParams call for the current values, named "name" for the developer to
  // replace; paramNames holds one name per parameter. False (nothing written) for a missing name or
  // file.
  bool WritePresetSource(const char* path, const char* const* paramNames);
  // MakePresetFromBlob calls with the base64 state of the current preset (named "name") or of every
  // preset (with its name). False (nothing written) when there is no current preset or the file
  // cannot be written.
  bool WriteCurrentPresetBlob(const char* path);
  bool WriteAllPresetBlobs(const char* path);

 protected:
  // For the adapters' constructors: the bypass delay line, when the plug-in has input lanes.
  void InstallLatencyLine();

  // Value pushes from the plug-in into its editor's controls; nothing without a bound editor.
  // [any thread holding mLock: processing, ParamChanged]
  void PushValueToEditorControl(int controlIdx, double normalized);
  void RefreshEditorControls();

  // Debug builds stop here when the calling thread does not hold mLock.
  void AssertLockHeld() const { assert(mLock.HeldByThisThread() && "needs the instance mutex"); }

  std::vector<IIoPair> mIoPairs;
  IInstanceLock mLock;
  char mPluginName[kNameRoom];
  char mProductTitle[kNameRoom];
  char mMakerName[kNameRoom];
  int mPluginCode;
  int mMakerCode;
  int mVersionWord;
  int mApiKind;
  int mHostKind = kHostUninit;
  int mHostVersionWord = 0;
  bool mUsesChunks;
  bool mInstrument;
  bool mTakesMidi;
  bool mBypassOn = false;
  int mPresetIndex = 0;
  double mRate = 44100.0;
  int mMaxFrames = 0;
  int mLatencySamples;
  int mTailSamples = 0;
  std::unique_ptr<ILatencyLine> mLatencyLine;
  std::vector<const char*> mGroupNames;  // points at the parameters' group names
  std::unique_ptr<IEditorLink> mEditor;
  // Parameters and the lane pointer arrays never move once built: others keep pointers to them.
  std::vector<std::unique_ptr<IParam>> mParamList;
  std::vector<IPresetSlot> mPresetList;
  std::vector<double*> mInputPtrs;
  std::vector<double*> mOutputPtrs;
  std::vector<IInputLane> mInputLanes;
  std::vector<IOutputLane> mOutputLanes;
  std::vector<std::string> mInputBusNames;
  std::vector<std::string> mOutputBusNames;

 private:
  bool FramesFit(int frames) const { return frames >= 0 && frames <= mMaxFrames; }
  void WriteBackFloat(int frames, bool adding);
  bool StoreCurrentState(IPresetSlot* preset);
  IPresetSlot* TakeFreePreset(const char* name);
  bool AppendProgramHeader(IDataChunk* file, int byteSize, std::uint32_t form, const char* name) const;
  bool AppendProgramRecord(IDataChunk* file, const char* name, const std::vector<float>& normalized) const;
  // Puts the parameter state back when a failed state read changed it.
  void PutBackStateIfChanged(const IDataChunk& before);
  bool LoadParameterBank(const IDataChunk& file, int programs, int current);
  // After a load: the current preset takes the loaded values (and the name, when there is one), is
  // applied and announced to the host.
  void KeepLoadedProgram(const char* name);
  // Applies preset idx; when it cannot be applied, the live values are still announced, so that the
  // plug-in's derived settings follow them.
  void ApplyPresetOrAnnounce(int idx);
};
