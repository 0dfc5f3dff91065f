# Run by ctest: builds TARGET in BUILD_DIR, whose one source SOURCE uses
# templates with types they do not support. The build must fail, and the
# compiler's output must match every regular expression that SOURCE gives on
# a line of its own as "// expect: <regex>".
file(STRINGS "${SOURCE}" _expects REGEX "^// expect: ")
if(NOT _expects)
  message(FATAL_ERROR "${SOURCE} has no // expect: lines")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target "${TARGET}"
  RESULT_VARIABLE _status OUTPUT_VARIABLE _output ERROR_VARIABLE _output)
if(_status EQUAL 0)
  message(FATAL_ERROR "${SOURCE} compiled, but every use in it should be refused")
endif()
set(_missing "")
foreach(_line IN LISTS _expects)
  string(REGEX REPLACE "^// expect: " "" _regex "${_line}")
  if(NOT _output MATCHES "${_regex}")
    string(APPEND _missing "\n  ${_regex}")
  endif()
endforeach()
if(_missing)
  message(FATAL_ERROR "the compiler's output lacks:${_missing}\noutput:\n${_output}")
endif()
