# loomkit_toolbar_bitmap(TARGET RC_SCRIPT [GLYPHS file] [BITMAP name]): draws a toolbar bitmap at
# build time with toolbar_bitmap.py from a text file of glyphs (GLYPHS, by default the sample
# toolbar_glyphs.txt beside this file) into the current binary folder as BITMAP (by default
# "toolbar.bmp"), where the target's resource script RC_SCRIPT finds it by that name.
# The build tree and the SDK's CMake package (lib/cmake/loomkit/) both carry this file.
set(LOOMKIT_TOOLBAR_BITMAP_DIR ${CMAKE_CURRENT_LIST_DIR})

function(loomkit_toolbar_bitmap target script)
  cmake_parse_arguments(B "" "GLYPHS;BITMAP" "" ${ARGN})
  if(NOT B_GLYPHS)
    set(B_GLYPHS ${LOOMKIT_TOOLBAR_BITMAP_DIR}/toolbar_glyphs.txt)
  endif()
  if(NOT B_BITMAP)
    set(B_BITMAP toolbar.bmp)
  endif()
  get_filename_component(glyphs ${B_GLYPHS} ABSOLUTE)
  find_program(LOOMKIT_PYTHON3 python3 REQUIRED)
  set(tool ${LOOMKIT_TOOLBAR_BITMAP_DIR}/toolbar_bitmap.py)
  set(bitmap ${CMAKE_CURRENT_BINARY_DIR}/${B_BITMAP})
  add_custom_command(OUTPUT ${bitmap} COMMAND ${LOOMKIT_PYTHON3} ${tool} ${glyphs} ${bitmap}
                     DEPENDS ${tool} ${glyphs} VERBATIM)
  target_sources(${target} PRIVATE ${bitmap})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
  set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS ${bitmap})
endfunction()
