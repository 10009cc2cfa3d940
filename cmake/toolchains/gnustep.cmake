# GNUstep on Linux standing in for macOS: the mac platform folders, compiled by GCC with its Objective-C++
# front end (gobjc++) against GNUstep's Foundation and AppKit. The flags come from gnustep-config and are
# kept for the macOS back end's targets (VB_GNUSTEP_OBJCXX_FLAGS, VB_GNUSTEP_GUI_LIBS).
set(VB_PLATFORM mac CACHE STRING "Target platform: linux, win or mac")

set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
find_program(VB_GXX g++ REQUIRED)
set(CMAKE_OBJCXX_COMPILER ${VB_GXX})

find_program(VB_GNUSTEP_CONFIG gnustep-config REQUIRED)
execute_process(COMMAND ${VB_GNUSTEP_CONFIG} --objc-flags
  OUTPUT_VARIABLE objc_flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${VB_GNUSTEP_CONFIG} --gui-libs
  OUTPUT_VARIABLE gui_libs OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

# The build type and the project's warning set decide dependency files, optimisation, debug info and warnings.
separate_arguments(objc_flags UNIX_COMMAND "${objc_flags}")
list(FILTER objc_flags EXCLUDE REGEX "^-(MMD|MP|g|O[0-3s]?|Wall|Wno-import|I\\.)$")
# GNUstep's headers are system headers: the project's warnings are not theirs to meet.
list(TRANSFORM objc_flags REPLACE "^-I" "-isystem")
separate_arguments(gui_libs UNIX_COMMAND "${gui_libs}")
set(VB_GNUSTEP_OBJCXX_FLAGS "${objc_flags}" CACHE STRING "GNUstep's Objective-C++ compile flags")
set(VB_GNUSTEP_GUI_LIBS "${gui_libs}" CACHE STRING "GNUstep's AppKit link flags")
