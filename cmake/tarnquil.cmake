# Flags and helpers shared by the runtime, the programs and the tests.

# No C library, no C++ runtime: freestanding C++ without exceptions, RTTI,
# guards or unwind tables, each routine in its own section for the linker.
add_library(tq_freestanding INTERFACE)
target_compile_options(tq_freestanding INTERFACE
  -Os -ffreestanding -fno-pie -fno-exceptions -fno-rtti -fno-stack-protector
  -fno-threadsafe-statics -fno-use-cxa-atexit -fno-sized-deallocation
  -fno-asynchronous-unwind-tables -fno-unwind-tables -fno-ident
  -fcf-protection=none -fno-tree-loop-distribute-patterns
  -ffunction-sections -fdata-sections -Wall -Wextra)

set(TQ_LINKER_SCRIPT ${CMAKE_SOURCE_DIR}/cmake/program.ld)
set(TQ_LINK_FLAGS
  -nostdlib -static -no-pie
  -Wl,-T,${TQ_LINKER_SCRIPT} -Wl,--gc-sections -Wl,--build-id=none
  -Wl,-z,noseparate-code -Wl,-z,norelro -Wl,-s)

# Each program gets a signature "Tarnquil<serial>" and its name; the serial
# is unique within the build.
set_property(GLOBAL PROPERTY TQ_SERIAL 1001)

function(tq_link_program target name outdir)
  get_property(serial GLOBAL PROPERTY TQ_SERIAL)
  math(EXPR next "${serial} + 1")
  set_property(GLOBAL PROPERTY TQ_SERIAL ${next})
  set(sig ${CMAKE_BINARY_DIR}/gen/${target}_signature.cpp)
  file(CONFIGURE OUTPUT ${sig} CONTENT
"// Generated: the program's signature and name, first in its App record.
__attribute__((section(\".tqsig\"), used, aligned(1)))
char tq_signature[] = \"Tarnquil${serial}\\0${name}\";
")
  target_sources(${target} PRIVATE ${sig})
  target_link_libraries(${target} PRIVATE tarnquil tq_freestanding)
  target_link_options(${target} PRIVATE ${TQ_LINK_FLAGS})
  target_link_libraries(${target} PRIVATE gcc)
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${name}
    RUNTIME_OUTPUT_DIRECTORY ${outdir}
    LINK_DEPENDS ${TQ_LINKER_SCRIPT})
endfunction()

# tq_program(name) builds programs/<name>/*.cpp into bin/<name>.
function(tq_program name)
  set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${name})
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_executable(${name} ${srcs})
  tq_link_program(${name} ${name} ${TQ_BIN})
  tq_program_files(${name} ${dir} "${srcs}")
endfunction()

# The files beside a program's sources are its resources: RESOURCE lines
# take them in with the assembler's .incbin, and a change rebuilds the
# program. Files in its bin/ folder are put beside the built program.
function(tq_program_files name dir srcs)
  target_compile_options(${name} PRIVATE -Wa,-I${dir})
  file(GLOB data LIST_DIRECTORIES false CONFIGURE_DEPENDS ${dir}/*)
  list(FILTER data EXCLUDE REGEX "\\.(cpp|h)$")
  if(data)
    set_source_files_properties(${srcs} PROPERTIES OBJECT_DEPENDS "${data}")
  endif()
  file(GLOB beside LIST_DIRECTORIES false CONFIGURE_DEPENDS ${dir}/bin/*)
  foreach(f IN LISTS beside)
    get_filename_component(fn ${f} NAME)
    configure_file(${f} ${TQ_BIN}/${fn} COPYONLY)
  endforeach()
endfunction()

# A freestanding program that only the tests run, kept out of bin/.
function(tq_test_program name)
  add_executable(${name} ${ARGN})
  tq_link_program(${name} ${name} ${TQ_TESTBIN})
endfunction()

# A GoogleTest executable over the hosted build of the runtime.
function(tq_unit_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE tarnquil_host GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_options(${name} PRIVATE -fno-pie)
  target_link_options(${name} PRIVATE -no-pie)
  if(TQ_SANITIZE)
    target_compile_options(${name} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all)
    target_link_options(${name} PRIVATE -fsanitize=address,undefined)
    target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/asan_options.cpp)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30 PROPERTIES TIMEOUT 60)
endfunction()

# A Python end-to-end test: tq_e2e_test(name script.py).
function(tq_e2e_test name script)
  get_filename_component(script ${script} ABSOLUTE)
  add_test(NAME ${name} COMMAND ${PYTHON3} ${script})
  set_tests_properties(${name} PROPERTIES
    TIMEOUT 300
    ENVIRONMENT "PYTHONPATH=${CMAKE_SOURCE_DIR}/tests/harness;TQ_BIN=${TQ_BIN};TQ_TESTBIN=${TQ_TESTBIN}")
endfunction()

# The stub libdl.so.2 that dynamic programs link against.
add_library(tq_dlstub SHARED ${CMAKE_CURRENT_LIST_DIR}/dlstub.c)
target_compile_options(tq_dlstub PRIVATE -fno-asynchronous-unwind-tables -fno-ident)
target_link_options(tq_dlstub PRIVATE -nostdlib
  -Wl,--version-script=${CMAKE_CURRENT_LIST_DIR}/dlstub.map -Wl,--build-id=none)
set_target_properties(tq_dlstub PROPERTIES
  PREFIX lib OUTPUT_NAME dl SUFFIX .so.2
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/dlstub
  LINK_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/dlstub.map)

# tq_program_link(target [DYNAMIC] [OBJECTS module...]) after tq_link_program:
# DYNAMIC links against the loader's libdl.so.2 (interpreter
# /lib/ld-linux.so.2) instead of statically, for programs that declare
# routines of shared libraries; OBJECTS links separately compiled modules,
# given as targets whose TQ_OBJECT property names the object file.
function(tq_program_link target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "DYNAMIC" "" "OBJECTS")
  if(arg_DYNAMIC)
    get_target_property(opts ${target} LINK_OPTIONS)
    list(REMOVE_ITEM opts -static)
    # dlclose is imported though nothing calls it: -u keeps the reference.
    list(APPEND opts -Wl,-dynamic-linker,/lib/ld-linux.so.2 -Wl,--hash-style=gnu -Wl,-u,dlclose)
    # No run path: the stub is for the link only.
    set_target_properties(${target} PROPERTIES LINK_OPTIONS "${opts}" SKIP_BUILD_RPATH TRUE)
    target_link_libraries(${target} PRIVATE tq_dlstub)
  endif()
  foreach(module IN LISTS arg_OBJECTS)
    get_target_property(object ${module} TQ_OBJECT)
    set_source_files_properties(${object} TARGET_DIRECTORY ${target}
      PROPERTIES EXTERNAL_OBJECT TRUE GENERATED TRUE)
    target_sources(${target} PRIVATE ${object})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
    # A module's object carries no stack note; the stack stays unexecutable.
    target_link_options(${target} PRIVATE -Wl,-z,noexecstack)
    add_dependencies(${target} ${module})
  endforeach()
endfunction()
