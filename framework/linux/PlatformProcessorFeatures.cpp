#include "framework/IPlatform.h"

// The record stays empty, so the filter kit takes its general path: on Linux that path runs the product chain
// faster than the vector path does (bench/plugin/product_chain_bench.cpp compares the two), and the output stays
// what the Linux builds have always given.
void FillProcessorFeatureFlags() {}
