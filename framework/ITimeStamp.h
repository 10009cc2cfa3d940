#pragma once

#include <ctime>
#include <string>

// The current local time as "YYYYMMDD HH:MM +hhmm" (sign and size of the offset from UTC). The text
// lives in one static buffer that each call overwrites; only instance construction calls it.
const char* TimeStampText();

// Minutes by which `local` is ahead of `utc` for the same instant, from the broken-down times
// alone (so it works where the C library keeps no offset field). Correct across a year change.
int UtcOffsetMinutes(const std::tm& local, const std::tm& utc);

// The bracketed build stamp "[Mmmdd hh:mm]" from compiler date ("Nov 10 2026") and time
// ("14:03:21") texts, written into out.
void FormatBuildStamp(const char* date, const char* time, std::string* out);

// text, a blank and the build stamp, in one static string that each call overwrites.
const char* StampedText(const char* date, const char* time, const char* text);
