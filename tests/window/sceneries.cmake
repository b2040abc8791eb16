# Each level scenery drawn in the training yard's developer view: the picture is full (many
# colours, not a blank or a single flat backdrop) and no two sceneries draw the same picture.
include(${CMAKE_CURRENT_LIST_DIR}/window_helpers.cmake)
set(sceneries BoxingGym StreetAtNight RooftopAtDusk HarbourWarehouse FinalArena)
set(hashes "")
foreach(name IN LISTS sceneries)
  window_shot(${name} ${OUT}/${name}.png SAVED ${OUT}/saved COLOURS 1500
              --scene training:${name} --seed 3 --frames 20)
  if("${${name}_out}${${name}_err}" MATCHES "no scenery")
    message(FATAL_ERROR
            "${name}: the gym stood in for a missing scenery\n${${name}_out}\n${${name}_err}")
  endif()
  window_unseen(hashes ${${name}_hash} "${name} draws the same picture as another scenery")
endforeach()
