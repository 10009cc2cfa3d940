#include "framework/ITimeStamp.h"

#include <cstdio>
#include <cstdlib>

int UtcOffsetMinutes(const std::tm& local, const std::tm& utc) {
  int offset = local.tm_min + (local.tm_hour - utc.tm_hour) * 60 - utc.tm_min;
  if (local.tm_yday != utc.tm_yday) {
    const int dayDiff = local.tm_yday - utc.tm_yday;
    // Across New Year the day-of-year numbers jump by a whole year; the zones differ by one day.
    if (dayDiff >= 2)
      offset -= 1440;
    else if (dayDiff < -1)
      offset += 1440;
    else
      offset += dayDiff * 1440;
  }
  return offset;
}

const char* TimeStampText() {
  static char text[64];
  const std::time_t now = std::time(nullptr);
  // Copied at once: the C library hands both back in shared storage.
  const std::tm local = *std::localtime(&now);
  const std::tm utc = *std::gmtime(&now);
  const std::size_t used = std::strftime(text, sizeof text, "%Y%m%d %H:%M ", &local);
  const int offset = UtcOffsetMinutes(local, utc);
  const int magnitude = std::abs(offset);
  std::snprintf(text + used, sizeof text - used, "%c%02d%02d", offset < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
  return text;
}

void FormatBuildStamp(const char* date, const char* time, std::string* out) {
  // "[" + "Nov 10 " cut to 7 characters, then the blank after the month is dropped.
  *out = "[";
  out->append(date ? date : "");
  if (out->size() > 7) out->resize(7);
  if (out->size() >= 6) out->erase(4, 1);
  out->append(" ");
  out->append(time ? time : "");
  if (out->size() > 12) out->resize(12);
  out->append("]");
}

const char* StampedText(const char* date, const char* time, const char* text) {
  static std::string stamped;
  std::string stamp;
  FormatBuildStamp(date, time, &stamp);
  stamped = text ? text : "";
  stamped += " ";
  stamped += stamp;
  return stamped.c_str();
}
