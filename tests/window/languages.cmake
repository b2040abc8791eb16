# The training yard in each of the nine languages, drawn in a real window: every picture is
# its own (the labels changed language), and no letter fell back to an empty box.
include(${CMAKE_CURRENT_LIST_DIR}/window_helpers.cmake)

set(hashes "")
foreach(language RANGE 1 9)
  # A fresh install each time, so the controls card comes up with its words.
  set(name "language ${language}")
  window_shot(language_${language} ${OUT}/language_${language}.png SAVED ${OUT}/languages_saved
              --scene training --seed 3 --frames 12 --language ${language})
  window_all_letters("${name}" "${language_${language}_out}${language_${language}_err}")
  window_unseen(hashes ${language_${language}_hash}
                "${name} draws the same picture as an earlier language")
  message(STATUS "${name}: drawn")
endforeach()
