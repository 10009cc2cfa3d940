#pragma once

// The macOS version value from the system's product version text: "10.7" gives 0x1070, "10.12.6" 0x10126.
// A missing or unreadable version (null) gives 0, which every comparison treats as an old system.
int ParseProductVersion(const char* productVersion);

// The first version whose main display has a colour space of its own to present in.
constexpr int kFirstDisplayColourSpaceVersion = 0x1070;
