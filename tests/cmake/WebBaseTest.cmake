# The web-base check: a table of good and bad values through the check itself, then a few of them
# through the configure step of tests/cmake/webbase as given on the command line (the refusal, and
# what the cache keeps after it), and a build of its probe with a base using every kind of
# character allowed, which also shows the links Qt makes below each good base.
# Run with -DSOURCE_DIR=<project root> -DWORK_DIR=<scratch directory> -DGENERATOR=<generator>
# -DCXX_COMPILER=<compiler>.
cmake_minimum_required(VERSION 3.22)
include("${SOURCE_DIR}/cmake/WebBase.cmake")
set(failures "")

# A valid base of `length` characters: a path of one long segment.
function(long_base length out)
  math(EXPR fill "${length} - 10")
  string(REPEAT "a" ${fill} path)
  set(${out} "https://x/${path}" PARENT_SCOPE)
endfunction()
long_base(${KORVEX_WEB_BASE_MAX_LENGTH} at_limit)
math(EXPR over "${KORVEX_WEB_BASE_MAX_LENGTH} + 1")
long_base(${over} over_limit)
# Long enough to overflow the stack of CMake's pattern matcher if it were matched.
long_base(40000 huge)
# A DNS name's limits: labels of 63 characters, 253 characters in all.
string(REPEAT "a" 63 label63)
string(REPEAT "b" 61 label61)
set(host253 "${label63}.${label63}.${label63}.${label61}")

# "<semicolon>" stands for ";", which would split the table.
set(good
  "${at_limit}"
  "https://${label63}.example"
  "https://x.${label63}:8080/a"
  "https://${host253}"
  "https://korvex.example"
  "http://localhost"
  "https://docs.example.org"
  "http://127.0.0.1:8080/docs"
  "https://x:1"
  "https://x:65535"
  "https://Docs-2.Example.ORG/A/b-c/d.e_f~g"
  "https://x/%2Fa%7e/%C3%A9"
  "https://a--b.x"
  "https://1.example"
  "https://a1"
  "https://x.1a"
  "https://0xg"
  "https://0.0.0.0"
  "https://255.255.255.255"
  "https://192.168.10.1:8080/a"
  "https://x/.well-known/a."
  "https://x/.../a..b"
  "https://x/%2e%2e%2e")
set(bad
  ""
  "docs.example.org"
  "//x"
  "https:x"
  "ftp://x"
  "file:///tmp"
  "https://"
  "https://x/"
  "https://x/a/"
  "https://x//a"
  "https://x/a<semicolon>b"
  "https://x/$(id)"
  "https://x/a$b"
  "https://x/a b"
  "https://x/a\"b"
  "https://x/a'b"
  "https://x/a\\b"
  "https://x/a\nb"
  "https://x/%"
  "https://x/%4"
  "https://x/%zz"
  "https://x:99999999"
  "https://x:65536"
  "https://x:0"
  "https://x:080"
  "https://x:"
  "https://x:http"
  "https://-"
  "https://-x"
  "https://x-"
  "https://x-.y"
  "https://x..y"
  "https://.x"
  "https://x."
  "https://x_y"
  "https://user@x"
  "https://x?q=1"
  "https://x/a#f"
  "https://[::1]"
  "https://2130706433"
  "https://0x7f.1"
  "https://0X7F.0.0.1"
  "https://0177.0.0.1"
  "https://127.0.0.01"
  "https://00.0.0.0"
  "https://999.999.999.999"
  "https://256.0.0.1"
  "https://1.2.3.256"
  "https://1.2.3"
  "https://1.2.3.4.5"
  "https://x.123"
  "https://x.0x1f"
  "https://0x"
  "https://x/."
  "https://x/.."
  "https://h/a/../.."
  "https://x/./a"
  "https://x/a/../b"
  "https://x/%2e"
  "https://x/%2E%2E"
  "https://x/a/.%2e"
  "https://x/%2e./a"
  "https://${label63}a.example"
  "https://x.a${label63}"
  "https://x.a${label63}:8080/a"
  "https://${host253}b"
  "https://a${host253}/a"
  "${over_limit}"
  "${huge}")

foreach(kind good bad)
  set(expected FALSE)
  if(kind STREQUAL "good")
    set(expected TRUE)
  endif()
  foreach(base IN LISTS ${kind})
    string(REPLACE "<semicolon>" ";" base "${base}")
    korvex_web_base_valid("${base}" ok)
    if(NOT ok STREQUAL expected)
      string(APPEND failures "${kind} value judged otherwise: \"${base}\"\n")
    endif()
  endforeach()
endforeach()

# Configures the check project in `dir` with `base` ("<default>": no setting), in a fresh
# directory unless KEEP is given; further arguments go to CMake. Sets `status` and `output`.
function(configure base dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "KEEP" "" "")
  set(args -S "${SOURCE_DIR}/tests/cmake/webbase" -B "${dir}" -G "${GENERATOR}"
           "-DKORVEX_SOURCE_DIR=${SOURCE_DIR}" ${arg_UNPARSED_ARGUMENTS})
  if(NOT base STREQUAL "<default>")
    string(REPLACE ";" "\\;" base "${base}")
    list(APPEND args "-DKORVEX_WEB_BASE=${base}")
  endif()
  if(NOT arg_KEEP)
    file(REMOVE_RECURSE "${dir}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" ${args}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(status "${result}" PARENT_SCOPE)
  set(output "${out}${err}" PARENT_SCOPE)
endfunction()

foreach(base "<default>" "${at_limit}")
  configure("${base}" "${WORK_DIR}/case")
  if(NOT status EQUAL 0)
    string(APPEND failures "configure refused \"${base}\":\n${output}\n")
  endif()
endforeach()
# A refusal quotes the value on one short line: at most its first 100 bytes, control characters,
# quotes and bytes outside ASCII escaped in upper-case hex, then the length in bytes of a cut
# value; and it comes at once, however long the value. Each value is followed by the quote
# expected ("<semicolon>" stands for ";").
string(ASCII 27 esc)
string(REPEAT "\n" 100000 newlines)
string(REPEAT "\\x0A" 100 newlines_quoted)
string(SUBSTRING "${huge}" 0 100 huge_prefix)
# 88 characters in 158 bytes: "https://x/", 70 "é" and 8 "a".
string(ASCII 195 169 e_acute)
string(REPEAT "${e_acute}" 70 e70)
string(REPEAT "\\xC3\\xA9" 45 e45_quoted)
set(refusals
  "https://x/$(id)" "\"https://x/$(id)\""
  "https://x/a<semicolon>b" "\"https://x/a<semicolon>b\""
  "https://x:99999999" "\"https://x:99999999\""
  "https://${label63}a.example" "\"https://${label63}a.example\""
  "https://docs.example.org/x\nhttps://evil.example"
  "\"https://docs.example.org/x\\x0Ahttps://evil.example\""
  "https://x/${esc}c\"" "\"https://x/\\x1Bc\\x22\""
  "https://x/${e70}aaaaaaaa" "\"https://x/${e45_quoted}\"... of 158 bytes"
  "${huge}" "\"${huge_prefix}\"... of 40000 bytes"
  "${newlines}" "\"${newlines_quoted}\"... of 100000 bytes")
while(refusals)
  list(POP_FRONT refusals base quote)
  string(REPLACE "<semicolon>" ";" base "${base}")
  string(REPLACE "<semicolon>" ";" quote "${quote}")
  string(TIMESTAMP start "%s")
  configure("${base}" "${WORK_DIR}/case")
  string(TIMESTAMP end "%s")
  math(EXPR seconds "${end} - ${start}")
  # CMake wraps the message at spaces; the quotes expected hold none.
  string(REGEX REPLACE "[ \n]+" " " flat "${output}")
  string(FIND "${flat}" "KORVEX_WEB_BASE must be an absolute http or https address" at)
  string(FIND "${flat}" "(got ${quote})" quoted)
  string(FIND "${output}" "${esc}" escape)
  string(LENGTH "${output}" length)
  if(status EQUAL 0 OR at EQUAL -1 OR quoted EQUAL -1 OR NOT escape EQUAL -1
     OR length GREATER 1500 OR seconds GREATER 10)
    korvex_web_base_quote("${base}" shown)
    string(APPEND failures "refusal of ${shown} (${status}, ${length} bytes, ${seconds} s) "
                           "does not quote ${quote}:\n${output}\n")
  endif()
endwhile()

# A refused value leaves nothing in the cache, so the next configure without the setting takes
# the default. Of a value with a newline CMake would otherwise keep the first line, a good base.
foreach(base "https://docs.example.org/x\nhttps://evil.example" "https://x/a b")
  configure("${base}" "${WORK_DIR}/case")
  set(refused "${status}")
  configure("<default>" "${WORK_DIR}/case" KEEP)
  file(STRINGS "${WORK_DIR}/case/CMakeCache.txt" cached REGEX "^KORVEX_WEB_BASE:")
  if(refused EQUAL 0 OR NOT status EQUAL 0
     OR NOT cached STREQUAL "KORVEX_WEB_BASE:STRING=https://korvex.example")
    string(APPEND failures "after \"${base}\" (${refused}) a plain configure (${status}) cached "
                           "\"${cached}\":\n${output}\n")
  endif()
endforeach()

# Every kind of character the check lets through reaches the program intact, and each good base
# reaches the desktop as written: every link Qt makes below it starts with it and a "/". Qt writes
# host names, which are case-insensitive, in lower case, so hosts are compared in lower case; the
# rest must be as written. Qt also writes some escapes in another form of the same address (an
# unreserved character as itself, hex digits in upper case): each of these bases is followed by
# the form its links start with. The probe's build is kept between runs, for speed.
set(widest "https://a-1.B9:65535/Az09-._~/%2f%C3%A9")
set(rewritten
  "https://x/%2Fa%7e/%C3%A9" "https://x/%2Fa~/%C3%A9"
  "https://x/%2e%2e%2e" "https://x/..."
  "${widest}" "https://a-1.B9:65535/Az09-._~/%2F%C3%A9")
configure("${widest}" "${WORK_DIR}/probe" KEEP -DKORVEX_PROBE=ON
          "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}")
if(status EQUAL 0)
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${WORK_DIR}/probe"
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
endif()
if(status EQUAL 0)
  execute_process(COMMAND "${WORK_DIR}/probe/probe" ${good} "${widest}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE output)
endif()
string(REPLACE "\n" ";" lines "${output}")
list(POP_FRONT lines compiled)
if(NOT status EQUAL 0 OR NOT compiled STREQUAL widest)
  string(APPEND failures "probe with \"${widest}\": ${status}\n${output}\n")
else()
  foreach(base IN LISTS good ITEMS "${widest}")
    list(POP_FRONT lines links)
    set(expected "${base}")
    list(FIND rewritten "${base}" at)
    if(at GREATER -1)
      math(EXPR at "${at} + 1")
      list(GET rewritten ${at} expected)
    endif()
    if("${expected}" MATCHES "^([a-z]+://[^/]*)(.*)$")
      string(TOLOWER "${CMAKE_MATCH_1}" host)
      set(expected "${host}${CMAKE_MATCH_2}")
    endif()
    if("${links}" STREQUAL "")
      string(APPEND failures "no links below \"${base}\":\n${output}\n")
    endif()
    string(REPLACE " " ";" links "${links}")
    foreach(link IN LISTS links)
      string(FIND "${link}" "${expected}/" where)
      if(NOT where EQUAL 0)
        string(APPEND failures "link below \"${base}\" leads elsewhere: \"${link}\"\n")
      endif()
    endforeach()
  endforeach()
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
