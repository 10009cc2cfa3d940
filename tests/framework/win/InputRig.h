// A Windows editor in a host window for the input tests: a plug-in whose host calls, and probe controls whose
// handlers, all go into one log in order of arrival.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "framework/IPlugBase.h"
#include "framework/graphics/IControl.h"
#include "framework/win/IGraphicsWin.h"
#include "tests/framework/win/FakeHostWindow.h"

using Log = std::vector<std::string>;

// Parameter indexes in definition order; kRigParams is their count, which goes to IPlugBase.
enum RigParam { kGain = 0, kCount = 1, kSwitch = 2, kMode = 3, kRigParams = 4 };

// Pointer state as letters in a fixed order (left, right, shift, ctrl, alt): a left press with
// shift gives "LS", and no button or key gives "-".
inline std::string Describe(const IPointerState& state) {
  std::string keys;
  if (state.mLeftButton) keys += 'L';
  if (state.mRightButton) keys += 'R';
  if (state.mShiftKey) keys += 'S';
  if (state.mCtrlKey) keys += 'C';
  if (state.mAltKey) keys += 'A';
  return keys.empty() ? "-" : keys;
}

// A double 0..100, an int -10..10, a bool without value texts and an enumeration Low, Mid, High.
class LoggingPlug : public IPlugBase {
 public:
  explicit LoggingPlug(Log* log)
      : IPlugBase(kRigParams, "1-1", 1, "Rig", "Rig", "Tests", 0x00010000, 0x52696721, 0x54657374, 0, false, false,
                  false, kApiStandalone),
        mLog(log) {
    // The gain runs 0..100 in steps of 0.01 from 50, so 25 normalises to 0.25. The count runs
    // -10..10, and Mode holds three values starting at Mid.
    GetParam(kGain)->DefineDouble("Gain", 50.0, 0.0, 100.0, 0.01);
    GetParam(kCount)->DefineInt("Count", 0, -10, 10);
    GetParam(kSwitch)->DefineBool("Switch", false);
    GetParam(kMode)->DefineEnum("Mode", 1, 3);
    GetParam(kMode)->AddValueText(0, "Low");
    GetParam(kMode)->AddValueText(1, "Mid");
    GetParam(kMode)->AddValueText(2, "High");
  }

  void BeginInformHostOfParamChange(int paramIdx) override { Note("begin %d", paramIdx); }
  // Logged with %g, so 0.25 reads "perform 0 0.25" and a whole 1 reads "perform 0 1", the forms
  // the tests compare against.
  void InformHostOfParamChange(int paramIdx, double normalized) override {
    char text[64];
    std::snprintf(text, sizeof text, "perform %d %g", paramIdx, normalized);
    mLog->push_back(text);
  }
  void EndInformHostOfParamChange(int paramIdx) override { Note("end %d", paramIdx); }
  void ReportProgramChange() override {}
  int HostSamplePosition() override { return 0; }
  double HostTempo() override { return 120.0; }
  void HostTimeSignature(int* numerator, int* denominator) override { *numerator = *denominator = 4; }
  void FillTransportInfo(ITransportInfo*) override {}
  void RequestEditorSize(int, int) override {}
  bool EmitMidiMessage(IMidiEvent*) override { return false; }

 private:
  // Writes one formatted integer to the log; 32 bytes hold "begin" or "end" and any int.
  void Note(const char* format, int paramIdx) {
    char text[32];
    std::snprintf(text, sizeof text, format, paramIdx);
    mLog->push_back(text);
  }
  Log* mLog;
};

// Logs each handler with its position and pointer state; drags and the wheel move it as a knob does.
class ProbeControl : public IControl {
 public:
  ProbeControl(IPlugBase* plug, IRECT area, int paramIdx, Log* log) : IControl(plug, area, paramIdx), mLog(log) {}

  void OnPress(int x, int y, const IPointerState* state) override { Note("press", x, y, state); }
  void OnRelease(int x, int y, const IPointerState* state) override { Note("release", x, y, state); }
  void OnDrag(int x, int y, int, int dY, const IPointerState* state) override {
    Note("drag", x, y, state);
    // Dragging up (negative dY) raises the value by 0.01 a pixel, held to 0..1: from 0.5, dY -10
    // gives 0.6.
    mNormValue = std::max(0.0, std::min(1.0, mNormValue - dY * 0.01));
    NoteChange(true);
  }
  void OnDoubleClick(int x, int y, const IPointerState* state) override { Note("double-click", x, y, state); }
  void OnWheel(int x, int y, const IPointerState* state, int delta) override {
    Note("wheel " + std::to_string(delta), x, y, state);
  }
  // Logs every key, then returns mTakesKeys, so a test can make the control decline keys.
  bool OnKey(int, int, int key) override {
    mLog->push_back("key " + std::to_string(key));
    return mTakesKeys;
  }
  void AcceptEnteredText(const char* text) override { mLog->push_back(std::string("text ") + text); }
  bool Paint(IGraphics*) override { return true; }

  bool mTakesKeys = true;

 private:
  void Note(const std::string& what, int x, int y, const IPointerState* state) {
    mLog->push_back(what + " " + std::to_string(x) + " " + std::to_string(y) + " " + Describe(*state));
  }
  Log* mLog;
};

class RigEditor : public IGraphicsWin {
 public:
  // The module is set to the test program's own handle.
  explicit RigEditor(IPlugBase* plug) : IGraphicsWin(plug, 300, 200, 25) { SetModule(GetModuleHandleA(nullptr)); }
  void SwitchOnToolTips() { mToolTipsOn = mTracksHover = true; }
};

// Controls: 0 a background without a parameter, 1 a knob on the double at (20, 20)-(80, 80), 2 a knob on the
// int at (100, 20)-(160, 80), 3 the bool's control at (180, 20)-(240, 50), 4 the enumeration's at (180, 60)-(240, 90).
struct InputRig {
  // Controls are added in index order, 0 the background to 4 the mode control, which the tests'
  // GetControl(0) relies on. The view then opens in the host, messages are pumped, and the log is
  // cleared so each test starts from what it does itself.
  InputRig() {
    editor = new RigEditor(&plug);
    editor->AddControl(new ProbeControl(&plug, IRECT(0, 0, 300, 200), -1, &log));
    editor->AddControl(knob = new ProbeControl(&plug, IRECT(20, 20, 80, 80), kGain, &log));
    editor->AddControl(countKnob = new ProbeControl(&plug, IRECT(100, 20, 160, 80), kCount, &log));
    editor->AddControl(switchControl = new ProbeControl(&plug, IRECT(180, 20, 240, 50), kSwitch, &log));
    editor->AddControl(modeControl = new ProbeControl(&plug, IRECT(180, 60, 240, 90), kMode, &log));
    plug.BindGraphics(editor);
    view = static_cast<HWND>(editor->OpenEditorView(host.Handle()));
    PumpMessages(60);
    log.clear();
  }
  // Closes only the view; the editor is left to the plug-in, which owns it.
  ~InputRig() { editor->CloseEditorView(); }

  // A point of the view in screen coordinates.
  POINT OnScreen(int x, int y) const {
    POINT point{x, y};
    ClientToScreen(view, &point);
    return point;
  }

  // Declared before plug, so it is built before plug takes its address and destroyed after it.
  Log log;
  LoggingPlug plug{&log};
  FakeHostWindow host;
  RigEditor* editor;  // owned by the plug-in
  ProbeControl* knob;
  ProbeControl* countKnob;
  ProbeControl* switchControl;
  ProbeControl* modeControl;
  HWND view = nullptr;
};

inline bool Contains(const Log& log, const std::string& entry) {
  return std::find(log.begin(), log.end(), entry) != log.end();
}

// Packs x into the low and y into the high 16 bits, as mouse messages carry them; going through
// WORD keeps a negative x from spilling into y, so -1 becomes 0xFFFF in the low word only.
inline LPARAM PointParam(int x, int y) {
  return static_cast<LPARAM>(static_cast<DWORD>(static_cast<WORD>(x)) |
                             (static_cast<DWORD>(static_cast<WORD>(y)) << 16));
}
