/*
 * Turns a host application's name into a host number by a case-insensitive substring search over
 * an ordered pattern table. It turns a host number back into a display name through a second
 * table, and it names the plug-in interface kinds. The three lookups share no state, and every
 * table is constant.
 */
#include "framework/IHostIdentity.h"

#include <cstring>

#include "framework/ITextUtils.h"

namespace {

// One search row: a lower-case substring, and the host number that a name containing it selects.
struct HostPattern {
  const char* substring;
  int id;
};

// Searched in this order; earlier rows win ("cubase" before "nuendo", everything before "live").
constexpr HostPattern kHostPatterns[] = {
    {"cubase", kHostCubase},
    {"reaper", kHostReaper},
    {"nuendo", kHostNuendo},
    {"cakewalk", kHostSonar},
    {"samplitude", kHostSamplitude},
    {"fruity", kHostFL},
    {"live", kHostLive},
    {"melodyne", kHostMelodyne},
    {"vstmanlib", kHostVSTScanner},
    {"aulab", kHostAULab},
    {"garageband", kHostGarageBand},
    {"forte", kHostForte},
    {"chainer", kHostChainer},
    {"audition", kHostAudition},
    {"orion", kHostOrion},
    {"sawstudio", kHostSAWStudio},
    {"logic", kHostLogic},
    {"digital", kHostDigitalPerformer},
    {"audiomulch", kHostAudioMulch},
    {"presonus", kHostStudioOne},
    {"vst3plugintesthost", kHostVST3TestHost},
    {"protools", kHostProTools},
    {"ardour", kHostArdour},
    {"standalone", kHostStandalone},
};

struct HostDisplayName {
  int id;
  const char* name;
};

// Melodyne (12) has a number but no display name.
constexpr HostDisplayName kHostDisplayNames[] = {
    {kHostReaper, "Reaper"},
    {kHostProTools, "ProTools"},
    {kHostCubase, "Cubase"},
    {kHostNuendo, "Nuendo"},
    {kHostSonar, "Sonar"},
    {kHostVegas, "Vegas"},
    {kHostFL, "FLStudio"},
    {kHostSamplitude, "Samplitude"},
    {kHostLive, "Live"},
    {kHostVSTScanner, "VSTScanner"},
    {kHostAULab, "AULab"},
    {kHostForte, "Forte"},
    {kHostChainer, "Chainer"},
    {kHostAudition, "Audition"},
    {kHostOrion, "Orion"},
    {kHostSAWStudio, "SAWStudio"},
    {kHostLogic, "Logic"},
    {kHostGarageBand, "GarageBand"},
    {kHostDigitalPerformer, "DigitalPerformer"},
    {kHostStandalone, "Standalone"},
    {kHostAudioMulch, "AudioMulch"},
    {kHostStudioOne, "StudioOne"},
    {kHostVST3TestHost, "VST3PluginTestHost"},
    {kHostArdour, "Ardour"},
};

// Indexed by IApiKind value, so the order must follow the enum: kApiVST2 is 0 and kApiStandalone
// is 5.
constexpr const char* kApiNames[] = {"VST2", "VST3", "AU", "RTAS", "AAX", "Standalone"};

}  // namespace

// Patterns must be lower case, since they are compared with the lowered copy. Any name containing
// "live", even inside a longer word, gives kHostLive unless an earlier row matched.
int HostIdFromName(const char* hostName) {
  char lower[256];
  LowerCaseCopy(lower, sizeof lower, hostName);
  for (const HostPattern& pattern : kHostPatterns)
    if (std::strstr(lower, pattern.substring)) return pattern.id;
  return kHostUnknown;
}

// The whole table is scanned, so a later row with the same number would win. Numbers without a
// row, such as kHostMelodyne, kHostUnknown or kHostUninit, give "Unknown".
char* HostNameFromId(int id, char* out, std::size_t room) {
  const char* name = "Unknown";
  for (const HostDisplayName& entry : kHostDisplayNames)
    if (entry.id == id) name = entry.name;
  CopyTruncated(out, room, name);
  return out;
}

const char* ApiKindName(int api) {
  if (api < 0 || api >= static_cast<int>(sizeof kApiNames / sizeof kApiNames[0])) return "";
  return kApiNames[api];
}
