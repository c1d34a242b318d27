# Fails when a C++ source of the project differs from what clang-format makes of it.
# Run with -DROOT=<source dir>; -DCLANG_FORMAT=<program> names the program, else it is looked up.
# The sources are laid out by clang-format 14 (scripts/deps.sh installs it): another major
# version formats some code differently, so it is refused by name rather than trusted.
set(major 14)
if(NOT CLANG_FORMAT)
  find_program(CLANG_FORMAT NAMES clang-format-${major} clang-format
               HINTS /usr/lib/llvm-${major}/bin)
endif()
if(NOT CLANG_FORMAT)
  message(FATAL_ERROR "clang-format ${major} was not found; install it (scripts/deps.sh does: "
                      "Debian package clang-format-${major})")
endif()
execute_process(COMMAND ${CLANG_FORMAT} --version OUTPUT_VARIABLE version ERROR_VARIABLE version)
if(NOT version MATCHES "version ([0-9]+)\\.")
  message(FATAL_ERROR "${CLANG_FORMAT} does not tell its version; the check needs clang-format ${major}")
endif()
if(NOT CMAKE_MATCH_1 EQUAL major)
  message(FATAL_ERROR "The check needs clang-format ${major}; ${CLANG_FORMAT} is version "
                      "${CMAKE_MATCH_1}, which lays some code out differently. Install "
                      "clang-format-${major} (scripts/deps.sh does).")
endif()
file(GLOB_RECURSE sources
     ${ROOT}/src/*.cpp ${ROOT}/src/*.h ${ROOT}/tests/*.cpp ${ROOT}/tests/*.h
     ${ROOT}/tools/*.cpp ${ROOT}/tools/*.h ${ROOT}/bench/*.cpp ${ROOT}/bench/*.h)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror ${sources}
                RESULT_VARIABLE status ERROR_VARIABLE findings)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Sources not formatted as .clang-format says (clang-format-${major} -i fixes them):\n${findings}")
endif()
