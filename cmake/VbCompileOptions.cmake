# Compiler settings shared by every target of the project.
#
# The signal path is specified down to the order of floating-point operations, so results must be
# reproducible bit for bit: no contraction into fused multiply-adds and never -ffast-math.
add_compile_options(-ffp-contract=off -fno-fast-math -Wall -Wextra)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12's SLP vectoriser drops a double -> float -> double rounding when two such values travel round a
  # loop as a pair, which breaks the single-precision roundings the settings and filters depend on.
  add_compile_options(-fno-tree-slp-vectorize)
endif()
if(VB_WERROR)
  add_compile_options(-Werror)
endif()
if(CMAKE_SIZEOF_VOID_P EQUAL 4 AND CMAKE_SYSTEM_PROCESSOR MATCHES "86")
  # x87 arithmetic would round differently from the 64-bit builds.
  add_compile_options(-msse2 -mfpmath=sse)
endif()

if(VB_SANITIZE STREQUAL "address")
  set(_vb_san -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${_vb_san})
  add_link_options(${_vb_san})
elseif(VB_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(NOT VB_SANITIZE STREQUAL "")
  message(FATAL_ERROR "VB_SANITIZE must be empty, 'address' or 'thread'")
endif()
