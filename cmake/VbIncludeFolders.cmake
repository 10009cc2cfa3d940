# vb_export_include_folders(TARGET folder...)
# What the target and its users may include of it: the headers of the listed repository folders, still under
# their repository paths (#include "framework/IPlugBase.h"), and nothing else of the repository. Each header
# is linked into an include root of the target's own below the build folder; subfolders come along only when
# listed, so a library's root never shows a higher layer that happens to live below its folder.
function(vb_export_include_folders target)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  foreach(folder ${ARGN})
    file(MAKE_DIRECTORY ${root}/${folder})
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/${folder} ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    foreach(header ${headers})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder}/${header} ${root}/${folder}/${header} SYMBOLIC)
    endforeach()
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
