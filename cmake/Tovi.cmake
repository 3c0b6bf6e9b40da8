# tovi_library(<name> SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
#
# Every subsystem is a static library whose component and state types register themselves from static
# initialisers. A plain static library would let the linker drop those objects, so consumers never link
# tovi_<name>_impl directly: they link the interface target tovi::<name>, which pulls the whole archive in.
function(tovi_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(tovi_${name}_impl STATIC ${A_SOURCES})
  target_include_directories(tovi_${name}_impl PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(tovi_${name}_impl PUBLIC ${A_DEPS} PRIVATE ${A_PRIVATE_DEPS})
  add_library(tovi_${name} INTERFACE)
  target_link_libraries(tovi_${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,tovi_${name}_impl>")
  add_library(tovi::${name} ALIAS tovi_${name})
endfunction()

# tovi_folder_library(<name> <folder> [DEPS ...] [PRIVATE_DEPS ...]): a subsystem library from every
# .cpp/.c under <folder>. Globbing keeps parallel work on a subsystem free of CMake edits.
function(tovi_folder_library name folder)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.c ${folder}/*.h)
  tovi_library(${name} SOURCES ${srcs} ${ARGN})
endfunction()
