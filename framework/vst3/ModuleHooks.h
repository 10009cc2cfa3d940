// What the module's entry points do for this product. The module handle they record is the platform's
// (framework/IPlatform.h).
#pragma once

// The host's loading thread, on the first entry and the matching last exit; each answers true on success.
bool InitModule();
bool DeinitModule();
