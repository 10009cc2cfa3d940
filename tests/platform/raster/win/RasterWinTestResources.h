// Resource identifiers of the Windows raster test program (shared with its .rc file).
#pragma once

#define kTestPngResource 100
#define kTooShortResource 101
#define kMissingResource 102
