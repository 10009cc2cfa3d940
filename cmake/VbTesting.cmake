# vb_add_test(NAME name SOURCES ... LIBS ... [LABELS ...])
# One GoogleTest executable, registered test by test with CTest.
#   LABELS: "tsan" marks suites that the ThreadSanitizer preset builds (target tsan_suites) and runs;
#   "slow" marks suites the sanitizer presets may skip.
#   Does nothing when the test suites are switched off (the fuzz preset).
#   Under the address sanitizer every suite runs with the project's LeakSanitizer suppressions.
function(vb_add_test)
  if(NOT VB_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  # Tests may include anything of the repository (tests/support, tools).
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  if("tsan" IN_LIST T_LABELS)
    add_dependencies(tsan_suites ${T_NAME})
  endif()
  set(properties "")
  if(T_LABELS)
    list(APPEND properties LABELS "${T_LABELS}")
  endif()
  # Suites labelled "desktop" put windows on the one display and move its pointer: one at a time, or they would
  # cover each other's windows and take each other's input.
  if("desktop" IN_LIST T_LABELS)
    list(APPEND properties RESOURCE_LOCK desktop)
  endif()
  if(VB_SANITIZE STREQUAL "address")
    list(APPEND properties ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan-suppressions.txt")
  endif()
  if(CMAKE_CROSSCOMPILING)
    # Each start of a Windows program under Wine costs seconds, so a cross build runs a suite as one test.
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    if(properties)
      set_tests_properties(${T_NAME} PROPERTIES ${properties})
    endif()
  else()
    gtest_discover_tests(${T_NAME}
      DISCOVERY_TIMEOUT 60
      PROPERTIES ${properties})
  endif()
endfunction()

if(VB_BUILD_TESTS AND CMAKE_CROSSCOMPILING)
  # No GoogleTest package exists for the cross compilers: build Debian's source with them (it defines the
  # GTest:: names itself).
  set(VB_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest source tree for cross builds")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  add_subdirectory(${VB_GOOGLETEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  add_custom_target(tsan_suites)
elseif(VB_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  # The ThreadSanitizer run builds only the stress suites.
  add_custom_target(tsan_suites)
endif()

# A test program's resource script that names an image our Python script draws at build time: the script is
# given the image's path in the build folder, where the resource compiler also looks.
function(vb_add_generated_png target resource_script generator image_name)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(image ${CMAKE_CURRENT_BINARY_DIR}/${image_name})
  add_custom_command(OUTPUT ${image} COMMAND Python3::Interpreter ${generator} ${image} DEPENDS ${generator}
    COMMENT "Drawing ${image_name}")
  set_source_files_properties(${resource_script} PROPERTIES OBJECT_DEPENDS ${image})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
