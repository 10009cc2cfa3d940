#pragma once
// Renders the plug-in's editor, as the real plug-in builds it, for given parameter values and meter
// levels, on the headless back end: what a person would see, as a bitmap or a PNG file.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/raster/RasterBitmap.h"

struct EditorSnapshotRequest {
  // The folder that holds resources/img with the editor images.
  std::string mImageRoot;
  // Parameter name (as the host shows it) and value: a number in the parameter's own unit, with or
  // without the unit ("3 dB"), or one of its value texts ("Vocals"); read by the command-line host's
  // rules. Applied in order, as a host would.
  std::vector<std::pair<std::string, std::string>> mSettings;
  // Levels in dBFS the plug-in's processing would push into the two meters.
  double mInputLevelDb = -120.0;
  double mOutputLevelDb = -120.0;
};

// The editor's picture, or null with the reason in *error: the command-line host's own message for a
// setting it refuses (an unknown parameter, a value that is none of its values or lies outside its
// range), or images that cannot be loaded.
std::unique_ptr<RasterMemBitmap> RenderEditorSnapshot(const EditorSnapshotRequest& request, std::string* error);

// Reads "OUT.png [--set NAME=VALUE]... [--input-level DB] [--output-level DB] [--images DIR]".
bool ParseEditorSnapshotArguments(const std::vector<std::string>& args, EditorSnapshotRequest* request,
                                  std::string* outPath, std::string* error);
