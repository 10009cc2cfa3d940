// editor-snapshot OUT.png [--set NAME=VALUE]... [--input-level DB] [--output-level DB] [--images DIR]
// Writes a picture of the plug-in's editor for the given parameter values and meter levels.

#include <cstdio>
#include <string>
#include <vector>

#include "platform/raster/RasterPng.h"
#include "tools/editorsnapshot/EditorSnapshot.h"

int main(int argc, char** argv) {
  EditorSnapshotRequest request;
  request.mImageRoot = VB_DEFAULT_IMAGE_ROOT;
  std::string outPath, error;
  if (!ParseEditorSnapshotArguments(std::vector<std::string>(argv + 1, argv + argc), &request, &outPath, &error)) {
    std::fprintf(stderr,
                 "editor-snapshot: %s\nusage: editor-snapshot OUT.png [--set NAME=VALUE]... [--input-level DB] "
                 "[--output-level DB] [--images DIR]\n",
                 error.c_str());
    return 2;
  }
  const auto picture = RenderEditorSnapshot(request, &error);
  if (!picture) {
    // Worded and coded as the command-line host reports a refused setting.
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  if (!RasterWritePngFile(picture.get(), outPath.c_str())) {
    std::fprintf(stderr, "editor-snapshot: cannot write %s\n", outPath.c_str());
    return 1;
  }
  return 0;
}
