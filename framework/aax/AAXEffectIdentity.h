// The one place where the AAX module learns which plug-in it carries. The product (or a test) that the module is
// linked with defines both functions; the registration and creation code stays independent of the plug-in class.
#pragma once

class IPlugAAX;

// What the effect description says about the plug-in.
struct IAAXEffectIdentity {
  const char* mChannelIoText;  // "1-1 2-2": one processing component per channel configuration
  const char* mNameText;       // names, one per line, each line ended by "\n"
  const char* mMakerText;      // manufacturer names, the same way
  const char* mEffectId;       // "com.Maker.aax.Product"
  const char* mMidiNodeName;   // the input MIDI node's name, for a plug-in that takes MIDI
  int mMakerCode;
  int mPluginCode;
  unsigned mVersionWord;
  bool mTakesMidi;
};

const IAAXEffectIdentity& AAXEffectIdentity();

// Builds one new plug-in object. May throw; the creation procedure turns that into null for the host.
IPlugAAX* NewAAXPluginObject();
