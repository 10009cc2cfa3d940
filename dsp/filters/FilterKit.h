#pragma once

// Everything an owner of filters needs: the filter classes, their designs and processing.
#include "dsp/filters/BandTransforms.h"
#include "dsp/filters/BiquadFilter.h"
#include "dsp/filters/CpuFeatureFlags.h"
#include "dsp/filters/Elliptic.h"
#include "dsp/filters/PoleFilter.h"
#include "dsp/filters/RootFinder.h"
#include "dsp/filters/ShelfPrototypes.h"
#include "dsp/filters/StagePairProcessing.h"
