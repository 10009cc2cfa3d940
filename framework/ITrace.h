#pragma once

// The trace sink that framework operations call at their entry. Tracing is compiled out: the
// call has no effect and nothing is ever written to a log, so no behaviour may depend on it.
inline void DebugLog(const char* /*function*/, int /*line*/, const char* /*format*/, ...) {}
