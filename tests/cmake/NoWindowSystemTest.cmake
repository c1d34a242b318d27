# Starts the program where no window system can start: without a display on the default platform
# and on X11, and on a platform that does not exist. Each run must end with status 1, print
# nothing on standard output and exactly one line on standard error.
# Run with -DPROGRAM=<korvex-quickref>.
cmake_minimum_required(VERSION 3.22)
set(failures "")
foreach(platform default xcb nosuchplatform)
  set(choice --unset=QT_QPA_PLATFORM)
  if(NOT platform STREQUAL "default")
    set(choice "QT_QPA_PLATFORM=${platform}")
  endif()
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${choice}
            "${PROGRAM}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT status EQUAL 1 OR NOT out STREQUAL ""
     OR NOT err MATCHES "^Cannot open a window: no window system is available \\([^\n]+\\)\n$")
    string(APPEND failures "${platform}: status ${status}\nstdout: ${out}\nstderr: ${err}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
