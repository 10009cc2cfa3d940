// Resource identifiers of the services test program (shared by the .rc and the test).
#pragma once

#define kRedImageResource 100
#define kFiveByteResource 105
#define kNotAnImageResource 106
