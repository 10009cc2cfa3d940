// editor-images FOLDER: draws the editor's images and writes them as PNG files into FOLDER.

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "tools/editorimages/EditorArtwork.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: editor-images FOLDER\n");
    return 2;
  }
  std::error_code error;
  std::filesystem::create_directories(argv[1], error);
  std::string failed;
  if (!WriteEditorArtwork(argv[1], &failed)) {
    std::fprintf(stderr, "editor-images: cannot write %s\n", failed.c_str());
    return 1;
  }
  return 0;
}
