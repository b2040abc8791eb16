# A scripted run in the window: the fire power tapped on level 2 changes the picture, and a
# check that fails there still fails the run.
include(${CMAKE_CURRENT_LIST_DIR}/window_helpers.cmake)

function(play name text)
  file(WRITE ${OUT}/powers-${name}.scn "${text}")
  window_play(--scenario ${OUT}/powers-${name}.scn)
  set(code ${code} PARENT_SCOPE)
  set(out "${out}\n${err}" PARENT_SCOPE)
endfunction()

file(REMOVE ${OUT}/powers-calm.png ${OUT}/powers-fire.png)
# The fighter stands clear of the start wall, where the fire has room.
play(fire "seed 3\nlevel 2\ntap-start\nseconds 2\nplace tag:Player -6 0 0\nseconds 0.5\nscreenshot ${OUT}/powers-calm.png\ntap FirePowerButton\nframes 2\nexpect object power-fire\nseconds 1\nscreenshot ${OUT}/powers-fire.png\n")
# xvfb-run may stand its own exit code in for the game's when it trips over cleaning up its
# temporary folder, so the game's closing line is what tells how the run went.
if(NOT out MATCHES "all checks held")
  message(FATAL_ERROR "the scripted run in the window exited ${code}\n${out}")
endif()
foreach(shot calm fire)
  if(NOT EXISTS ${OUT}/powers-${shot}.png)
    message(FATAL_ERROR "no screenshot ${shot}\n${out}")
  endif()
endforeach()
file(SHA256 ${OUT}/powers-calm.png calm)
file(SHA256 ${OUT}/powers-fire.png fire)
if(calm STREQUAL fire)
  message(FATAL_ERROR "the fire power changed nothing on screen")
endif()

play(failing "level 2\nexpect level won\n")
if(code EQUAL 0 OR NOT out MATCHES "check failed: the level is playing, not won")
  message(FATAL_ERROR "a failed check in the window went unreported (exit ${code})\n${out}")
endif()
