# A stamp of the contents of a generated file's real inputs, so that the file
# is made again when one of them changes and not when the program that makes
# it is merely relinked (a library it links changed below it, touching none
# of what it writes).
#
# As a script (cmake -DSTAMP=<file> -DINPUTS=<list file> -P InputStamp.cmake)
# it hashes each input named in the list file, one path a line (a folder
# stands for the files in it), and rewrites STAMP only when the hash differs
# from the one it holds: its time moves only with the inputs' contents.
#
# Included, it gives tarvik_input_stamp(<target> <stamp> FILES ...): a target,
# run at every build, that keeps the stamp; a rule that makes the file
# depends on the stamp and on the maker's target (add_dependencies) but not
# on the maker's executable.

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_policy(VERSION 3.22)
  if(NOT STAMP OR NOT INPUTS)
    message(FATAL_ERROR "InputStamp.cmake needs -DSTAMP=<file> and -DINPUTS=<list file>")
  endif()
  file(STRINGS "${INPUTS}" inputs)
  set(all "")
  foreach(input IN LISTS inputs)
    if(IS_DIRECTORY "${input}")
      file(GLOB_RECURSE files LIST_DIRECTORIES false "${input}/*")
      list(SORT files)
    else()
      set(files "${input}")
    endif()
    foreach(f IN LISTS files)
      if(EXISTS "${f}")
        file(SHA256 "${f}" h)
      else()
        set(h missing)
      endif()
      string(APPEND all "${f} ${h}\n")
    endforeach()
  endforeach()
  string(SHA256 hash "${all}")
  set(old "")
  if(EXISTS "${STAMP}")
    file(READ "${STAMP}" old)
  endif()
  if(NOT old STREQUAL hash)
    file(WRITE "${STAMP}.tmp" "${hash}")
    file(RENAME "${STAMP}.tmp" "${STAMP}")
  endif()
  return()
endif()

set(TARVIK_INPUT_STAMP_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(tarvik_input_stamp target stamp)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "FILES")
  string(JOIN "\n" lines ${ARG_FILES})
  file(WRITE ${stamp}.inputs "${lines}\n")
  add_custom_target(${target}
    COMMAND ${CMAKE_COMMAND} -DSTAMP=${stamp} -DINPUTS=${stamp}.inputs -P ${TARVIK_INPUT_STAMP_SCRIPT}
    BYPRODUCTS ${stamp}
    COMMENT "Checking the inputs of ${target}"
    VERBATIM)
endfunction()
