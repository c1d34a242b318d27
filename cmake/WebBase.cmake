# The web base must reach a compiler definition and a Ninja or Make command line intact, and lead
# the browser where it says: an absolute http or https address with a host of letters, digits,
# hyphens and dots (no label starting or ending with a hyphen, none over 63 characters, at most 253
# in all; a host ending in a number only as a dotted-quad IPv4 address), an optional port 1-65535,
# an optional path of letters, digits, "-._~", "/" and %XX escapes, no empty, "." or ".." path
# segment and no trailing "/"; at most 2000 characters in all.

# CMake's pattern matcher recurses once per repeated part: on a value of some 30,000 characters it
# overflows the stack and the configure step dies. Longer values are refused unread.
set(KORVEX_WEB_BASE_MAX_LENGTH 2000)

# Sets `out` to TRUE when `value` is such an address, FALSE otherwise.
function(korvex_web_base_valid value out)
  set(${out} FALSE PARENT_SCOPE)
  string(LENGTH "${value}" length)
  if(length GREATER KORVEX_WEB_BASE_MAX_LENGTH)
    return()
  endif()
  set(label "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?")
  set(segment "([A-Za-z0-9._~-]|%[0-9A-Fa-f][0-9A-Fa-f])+")
  if(NOT "${value}" MATCHES "^https?://(${label}(\\.${label})*)(:([0-9]+))?((/${segment})*)$")
    return()
  endif()
  set(host "${CMAKE_MATCH_1}")
  set(port "${CMAKE_MATCH_6}")
  set(path "${CMAKE_MATCH_7}")
  # The limits of a DNS name: Qt makes no valid link with a longer label, and no name server
  # resolves a longer host.
  string(LENGTH "${host}" host_length)
  string(REPEAT "[^.]" 64 long_label)
  if(host_length GREATER 253 OR "${host}" MATCHES "${long_label}")
    return()
  endif()
  # A port is written without leading zeros.
  if(NOT port STREQUAL "" AND (port MATCHES "^0" OR port GREATER 65535))
    return()
  endif()
  # URL parsers read a host whose last label is a number (decimal, or hexadecimal after 0x) as an
  # IPv4 address and accept other forms of it: 2130706433, 0x7f.1 and 0177.0.0.1 all lead to
  # 127.0.0.1. Such a host must be four decimal numbers 0-255 without leading zeros.
  string(REGEX MATCH "[^.]*$" last "${host}")
  set(byte "(0|[1-9][0-9]?|1[0-9][0-9]|2[0-4][0-9]|25[0-5])")
  if("${last}" MATCHES "^([0-9]+|0[xX][0-9A-Fa-f]*)$"
     AND NOT "${host}" MATCHES "^${byte}\\.${byte}\\.${byte}\\.${byte}$")
    return()
  endif()
  # "." and ".." segments, also written with %2e, are resolved on the way to the browser:
  # "https://h/a/../.." would lead above the path given.
  if("${path}" MATCHES "/(\\.|%2[eE])(\\.|%2[eE])?(/|$)")
    return()
  endif()
  set(${out} TRUE PARENT_SCOPE)
endfunction()

# The refusal quotes this many bytes of the value at most.
set(KORVEX_WEB_BASE_QUOTED_LENGTH 100)

# Sets `out` to `value` as a refusal quotes it: its first bytes only, with each byte outside
# printable ASCII, "\\" and "\"" written as \xNN (hex in upper case, as the program writes it), so
# that the message stays one short line that cannot send control sequences to the terminal; a cut
# value is followed by its full length in bytes.
function(korvex_web_base_quote value out)
  string(LENGTH "${value}" length)
  string(SUBSTRING "${value}" 0 ${KORVEX_WEB_BASE_QUOTED_LENGTH} prefix)
  string(HEX "${prefix}" hex)
  string(TOUPPER "${hex}" hex)
  string(LENGTH "${hex}" hex_length)
  set(quoted "")
  set(at 0)
  while(at LESS hex_length)
    string(SUBSTRING "${hex}" ${at} 2 byte)
    math(EXPR code "0x${byte}")
    if(code LESS 32 OR code GREATER 126 OR code EQUAL 34 OR code EQUAL 92)
      string(APPEND quoted "\\x${byte}")
    else()
      string(ASCII ${code} char)
      string(APPEND quoted "${char}")
    endif()
    math(EXPR at "${at} + 2")
  endwhile()
  set(quoted "\"${quoted}\"")
  if(length GREATER KORVEX_WEB_BASE_QUOTED_LENGTH)
    string(APPEND quoted "... of ${length} bytes")
  endif()
  set(${out} "${quoted}" PARENT_SCOPE)
endfunction()

# Stops the configure step with one message unless the variable named `name` holds a valid web
# base. A refused value is first dropped from the cache: CMake would otherwise keep it (of a value
# with a newline, its first line) and a later configure without the setting would build with it.
function(korvex_check_web_base name)
  set(value "${${name}}")
  korvex_web_base_valid("${value}" ok)
  if(NOT ok)
    unset(${name} CACHE)
    korvex_web_base_quote("${value}" quoted)
    message(FATAL_ERROR
      "KORVEX_WEB_BASE must be an absolute http or https address: a host of letters, digits, "
      "hyphens and dots (labels of at most 63 characters, at most 253 in all; if it ends in a "
      "number, an IPv4 address of four decimal numbers 0-255), an optional port 1-65535 and an "
      "optional path of letters, digits, \"-._~\", \"/\" and %XX escapes, without \".\" or "
      "\"..\" segments or a trailing \"/\", at most ${KORVEX_WEB_BASE_MAX_LENGTH} characters "
      "(got ${quoted})")
  endif()
endfunction()
