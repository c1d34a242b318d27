# Fails when a C++ source of the project differs from what clang-format makes of it.
# Run with -DCLANG_FORMAT=<program> -DROOT=<source dir>.
if(NOT CLANG_FORMAT)
  message(FATAL_ERROR "clang-format was not found; install it (scripts/deps.sh does)")
endif()
file(GLOB_RECURSE sources
     ${ROOT}/src/*.cpp ${ROOT}/src/*.h ${ROOT}/tests/*.cpp ${ROOT}/tests/*.h
     ${ROOT}/tools/*.cpp ${ROOT}/tools/*.h ${ROOT}/bench/*.cpp ${ROOT}/bench/*.h)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror ${sources}
                RESULT_VARIABLE status ERROR_VARIABLE findings)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Sources not formatted as .clang-format says (clang-format -i fixes them):\n${findings}")
endif()
