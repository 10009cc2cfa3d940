#pragma once

#include <cstddef>

// Host identifier derived from the host application's name: -1 not yet known, 0 unknown host,
// otherwise a host number (for example kHostLogic 21).
enum IHostKind : int {
  kHostUninit = -1,
  kHostUnknown = 0,
  kHostReaper = 1,
  kHostProTools = 2,
  kHostCubase = 3,
  kHostNuendo = 4,
  kHostSonar = 5,
  kHostVegas = 6,
  kHostFL = 7,
  kHostSamplitude = 8,
  kHostLive = 9,
  kHostMelodyne = 12,
  kHostVSTScanner = 13,
  kHostAULab = 14,
  kHostForte = 15,
  kHostChainer = 16,
  kHostAudition = 17,
  kHostOrion = 18,
  kHostSAWStudio = 20,
  kHostLogic = 21,
  kHostGarageBand = 22,
  kHostDigitalPerformer = 23,
  kHostStandalone = 24,
  kHostAudioMulch = 25,
  kHostStudioOne = 26,
  kHostVST3TestHost = 27,
  kHostArdour = 28,
};

// The plug-in interface that created an instance.
enum IApiKind : int {
  kApiVST2 = 0,
  kApiVST3 = 1,
  kApiAU = 2,
  kApiRTAS = 3,
  kApiAAX = 4,
  kApiStandalone = 5,
};

// Case-insensitive search of the name for known host substrings; the first row of the table that
// matches decides. A null name gives kHostUnknown.
int HostIdFromName(const char* hostName);

// The display name of a host number into out (room bytes); "Unknown" for numbers without one.
char* HostNameFromId(int id, char* out, std::size_t room);

// "VST2", "VST3", "AU", "RTAS", "AAX" or "Standalone"; "" for other values.
const char* ApiKindName(int api);
