# The web base must reach a compiler definition and a Ninja or Make command line intact: an
# absolute http or https address with a host of letters, digits, hyphens and dots (no label
# starting or ending with a hyphen), an optional port 1-65535, an optional path of letters,
# digits, "-._~", "/" and %XX escapes, no empty path segment and no trailing "/"; at most
# 2000 characters in all.

# CMake's pattern matcher recurses once per repeated part: on a value of some 30,000 characters it
# overflows the stack and the configure step dies. Longer values are refused unread.
set(KORVEX_WEB_BASE_MAX_LENGTH 2000)

# Sets `out` to TRUE when `value` is such an address, FALSE otherwise.
function(korvex_web_base_valid value out)
  string(LENGTH "${value}" length)
  if(length GREATER KORVEX_WEB_BASE_MAX_LENGTH)
    set(${out} FALSE PARENT_SCOPE)
    return()
  endif()
  set(label "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?")
  set(segment "([A-Za-z0-9._~-]|%[0-9A-Fa-f][0-9A-Fa-f])+")
  set(ok FALSE)
  if("${value}" MATCHES "^https?://${label}(\\.${label})*(:([0-9]+))?(/${segment})*$")
    set(port "${CMAKE_MATCH_5}")
    set(ok TRUE)
    # A port is written without leading zeros.
    if(NOT port STREQUAL "" AND (port MATCHES "^0" OR port GREATER 65535))
      set(ok FALSE)
    endif()
  endif()
  set(${out} ${ok} PARENT_SCOPE)
endfunction()

# Stops the configure step with one message unless the variable named `name` holds a valid web
# base. A refused value is first dropped from the cache: CMake would otherwise keep it (of a value
# with a newline, its first line) and a later configure without the setting would build with it.
function(korvex_check_web_base name)
  set(value "${${name}}")
  korvex_web_base_valid("${value}" ok)
  if(NOT ok)
    unset(${name} CACHE)
    message(FATAL_ERROR
      "KORVEX_WEB_BASE must be an absolute http or https address: a host of letters, digits, "
      "hyphens and dots, an optional port 1-65535 and an optional path of letters, digits, "
      "\"-._~\", \"/\" and %XX escapes, without a trailing \"/\", at most "
      "${KORVEX_WEB_BASE_MAX_LENGTH} characters (got \"${value}\")")
  endif()
endfunction()
