// Fills the processor-feature record when the library is loaded, for every plug-in module (VST 3 and AAX alike),
// so that each deliverable's filter kit takes the same processing path on the same processor.
#include "framework/IPlatform.h"

namespace {

// Among the library's static initialisers, so before any host call: a Windows host may skip the entry call that
// runs InitModule (an AAX module has none), and the filter kit reads the record from the first block on.
struct ProcessorFeaturesAtLoad {
  ProcessorFeaturesAtLoad() { FillProcessorFeatureFlags(); }
} sProcessorFeaturesAtLoad;

}  // namespace
