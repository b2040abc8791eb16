# What the window scripts share: runs of the game under the virtual X server, and the checks
# made on the pictures they take. The including script is given KESTRAVA, XVFB_RUN and OUT.
cmake_minimum_required(VERSION 3.25)
# The GL driver keeps memory until the process ends; sanitized builds check errors, not leaks.
set(ENV{ASAN_OPTIONS} "detect_leaks=0:abort_on_error=1")

# window_play([SCREEN <w>x<h>] <game arguments>...): one run of the game on a virtual screen
# of 1280x720 unless told; sets out, err and code in the caller.
function(window_play)
  cmake_parse_arguments(PARSE_ARGV 0 PLAY "" "SCREEN" "")
  if(NOT DEFINED PLAY_SCREEN)
    set(PLAY_SCREEN 1280x720)
  endif()
  execute_process(
    COMMAND ${XVFB_RUN} -a -s "-screen 0 ${PLAY_SCREEN}x24" ${KESTRAVA} ${PLAY_UNPARSED_ARGUMENTS}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
  set(code "${code}" PARENT_SCOPE)
endfunction()

# window_shot(<name> <picture> SAVED <folder> [KEEP_SAVED] [COLOURS <least>] <game arguments>...):
# a run of the game that must end well and take the picture (a PNG file). The saved-settings
# folder starts empty unless KEEP_SAVED; with COLOURS the picture must hold at least that many
# colours. Sets <name>_out, <name>_err and <name>_hash (of the picture) in the caller, and
# colours (when counted).
function(window_shot name picture)
  cmake_parse_arguments(PARSE_ARGV 2 SHOT "KEEP_SAVED" "SAVED;COLOURS" "")
  if(NOT SHOT_KEEP_SAVED)
    file(REMOVE_RECURSE ${SHOT_SAVED})
  endif()
  window_play(${SHOT_UNPARSED_ARGUMENTS} --screenshot ${picture} --data-dir ${SHOT_SAVED})
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${name}: kestrava exited ${code}\n${out}\n${err}")
  endif()
  if(DEFINED SHOT_COLOURS)
    string(REGEX MATCH "([0-9]+) colours" found "${out}")
    if(NOT found OR CMAKE_MATCH_1 LESS SHOT_COLOURS)
      message(FATAL_ERROR "${name}: no picture or a nearly blank one\n${out}\n${err}")
    endif()
    set(colours ${CMAKE_MATCH_1} PARENT_SCOPE)
    message(STATUS "${name}: ${CMAKE_MATCH_1} colours")
  endif()
  file(SHA256 ${picture} hash)
  set(${name}_out "${out}" PARENT_SCOPE)
  set(${name}_err "${err}" PARENT_SCOPE)
  set(${name}_hash ${hash} PARENT_SCOPE)
endfunction()

# window_all_letters(<name> <log>): fails when the log says a letter had no font to draw it.
function(window_all_letters name log)
  if("${log}" MATCHES "Fonts: no installed font has [^\n]*")
    message(FATAL_ERROR "${name}: ${CMAKE_MATCH_0}")
  endif()
endfunction()

# window_unseen(<list> <hash> <message>): fails with the message when the hash is already in
# the caller's list, and adds it there otherwise.
function(window_unseen list hash message)
  if(hash IN_LIST ${list})
    message(FATAL_ERROR "${message}")
  endif()
  set(${list} ${${list}} ${hash} PARENT_SCOPE)
endfunction()
