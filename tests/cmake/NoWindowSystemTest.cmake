# Starts the program where no window system can start: without a display on the default platform
# and on X11, on a platform that does not exist, on X11 with a display name that holds terminal
# controls, on platforms named in UTF-8 or in bytes that are not UTF-8, and on platforms whose
# names are 15,000 and 100,000 bytes long. Each run must end with status 1, print nothing on
# standard output and exactly one line of at most 1,000 bytes on standard error, with no control
# character in it; the controls Qt echoes appear escaped, and a platform name as it was given.
# Run with -DPROGRAM=<korvex-quickref>.
cmake_minimum_required(VERSION 3.22)
string(ASCII 27 esc)
string(ASCII 7 bel)
# Every C0 control but the line feed, which ends the line, and DEL.
string(ASCII 1 2 3 4 5 6 7 8 9 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 127
       controls)
set(failures "")

# One start of the program. DISPLAY and PLATFORM are the values to give them, "-" to unset them;
# EXPECT is a regular expression the cause must match; further arguments go to the program.
function(start label display platform expect)
  set(display_choice --unset=DISPLAY)
  if(NOT display STREQUAL "-")
    set(display_choice "DISPLAY=${display}")
  endif()
  set(platform_choice --unset=QT_QPA_PLATFORM)
  if(NOT platform STREQUAL "-")
    set(platform_choice "QT_QPA_PLATFORM=${platform}")
  endif()
  # Quoted: a value may hold a ";".
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=WAYLAND_DISPLAY "${display_choice}"
            "${platform_choice}" "${PROGRAM}" ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  string(LENGTH "${err}" length)
  if(NOT status EQUAL 1 OR NOT out STREQUAL "" OR length GREATER 1000
     OR NOT err MATCHES "^Cannot open a window: no window system is available \\([^\n]+\\)\n$"
     OR err MATCHES "[${controls}]"
     OR NOT err MATCHES "${expect}")
    # The report itself must not steer the terminal it is read on.
    string(SUBSTRING "${err}" 0 2000 shown)
    string(REGEX REPLACE "[${controls}]" "?" shown "${shown}")
    string(APPEND failures
           "${label}: status ${status}\nstdout: ${out}\nstderr (${length} bytes): ${shown}\n")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

start(default - - "")
start(xcb - xcb "")
start(nosuchplatform - nosuchplatform "")
start("xcb, display with controls" ":9${esc}]0;x${bel}" xcb ":9\\\\x1B]0;x\\\\x07\\)\n$")
# é, É, à (whose second byte, A0, is a no-break space in Latin-1), the right-to-left override,
# "…" and a byte that is not UTF-8.
string(ASCII 195 169 e_acute)
string(ASCII 195 137 e_acute_capital)
string(ASCII 195 160 a_grave)
string(ASCII 226 128 174 override)
string(ASCII 226 128 166 ellipsis)
string(ASCII 255 ff)
start("platform in UTF-8" - "${e_acute}" "plugin \"${e_acute}\" in")
start("platform in UTF-8 with a byte A0" - "${a_grave}" "plugin \"${a_grave}\" in")
start("platform in UTF-8 as an argument" - - "plugin \"${e_acute_capital}a\" in"
      -platform "${e_acute_capital}a:x")
start("platform not in UTF-8" - "a${ff}" "plugin \"a\\\\xFF\" in")
string(REPEAT "${override}" 5000 overrides)
start("platform of 5,000 overrides" - "${overrides}"
      "plugin \"(\\\\xE2\\\\x80\\\\xAE)+${ellipsis}\\([0-9]+ bytes\\)\\)\n$")
# Long enough to cut, and under Linux's limit of 128 KiB for one argument.
string(REPEAT "x${esc}" 50000 long)
start("platform of 100,000 bytes" - "${long}" "x\\\\x1Bx\\\\x1B.*\\([0-9]+ bytes\\)\\)\n$")

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
