// Where a Linux VST 3 bundle keeps what the module reads at run time.
#pragma once

#include <string>

// The bundle's Contents/Resources for a module file at Contents/<arch>-linux/<name>.so; empty when the module
// does not sit in a bundle (a test program, say), so nothing is looked up in a folder that is not ours.
std::string BundleResourcesFolder(const std::string& modulePath);

// The file the code of this library was loaded from; empty when the loader cannot tell.
std::string ThisModulePath();
