# An unpaced run of the training yard with enemies ends on its frame rate and its draw calls
# per frame ("fps F draws D"), the last line, for the speed benchmarks to read. A crowd of
# forty costs hardly more draw calls than three enemies do: copies of a mesh are drawn
# together. A software renderer lights per vertex, and on two threads draws the scene at half
# the window's size.
include(${CMAKE_CURRENT_LIST_DIR}/window_helpers.cmake)

function(fps_run enemies threads)
  set(ENV{LP_NUM_THREADS} ${threads})
  file(REMOVE_RECURSE ${OUT}/fps-saved)
  window_play(--scene training --autoplay --enemies ${enemies} --seed 3 --frames 90
              --unpaced --print-fps --data-dir ${OUT}/fps-saved)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "kestrava exited ${code}\n${out}\n${err}")
  endif()
  if(NOT out MATCHES "\nfps [0-9]+\\.[0-9] draws ([0-9]+)\n$")
    message(FATAL_ERROR "the run did not end on \"fps F draws D\":\n${out}")
  endif()
  set(draws ${CMAKE_MATCH_1})
  set(draws_${enemies} ${draws} PARENT_SCOPE)
  if(NOT err MATCHES "Video: .*(smoothing|software renderer)")
    message(FATAL_ERROR "the log does not say how edges are smoothed:\n${err}")
  endif()
  if(threads EQUAL 2 AND err MATCHES "llvmpipe|softpipe"
     AND NOT err MATCHES "Video: the scene is drawn at 50% of the window's size")
    message(FATAL_ERROR "two rasteriser threads should draw the scene at half size:\n${err}")
  endif()
  if(err MATCHES "llvmpipe|softpipe" AND NOT err MATCHES "Video: surfaces are lit per vertex")
    message(FATAL_ERROR "a software renderer should light surfaces per vertex:\n${err}")
  endif()
  message(STATUS "${enemies} enemies: ${draws} draw calls a frame")
endfunction()

fps_run(3 2)
fps_run(40 4)
if(draws_3 LESS 10)
  message(FATAL_ERROR "${draws_3} draw calls a frame cannot be a yard with a fight")
endif()
math(EXPR allowed "${draws_3} + 25")
if(draws_40 GREATER allowed)
  message(FATAL_ERROR "forty enemies take ${draws_40} draw calls a frame, three ${draws_3}")
endif()
