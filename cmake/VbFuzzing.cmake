# vb_add_fuzz_target(NAME name SOURCES ... [LIBS ...])
# One libFuzzer program, built with ASan + UBSan so that the fuzzer stops at the first memory or UB fault.
# Every fuzz program joins the aggregate target `fuzz_targets`, which the test script builds and runs.
set(VB_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

if(VB_BUILD_FUZZ AND NOT TARGET fuzz_targets)
  add_custom_target(fuzz_targets)
endif()

function(vb_add_fuzz_target)
  cmake_parse_arguments(F "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${F_NAME} ${F_SOURCES})
  target_compile_options(${F_NAME} PRIVATE -fsanitize=fuzzer ${VB_FUZZ_SANITIZERS})
  target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer ${VB_FUZZ_SANITIZERS})
  target_link_libraries(${F_NAME} PRIVATE ${F_LIBS})
  target_include_directories(${F_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
  add_dependencies(fuzz_targets ${F_NAME})
endfunction()
