# The library's subsystems as object libraries whose links are the dependency graph. A subsystem
# compiles with only its own folder, its own public headers and those of the subsystems it names
# on its include path, so that an include of anything else fails the build. The paths are
# folders of links under build/layers/ that show each subsystem what it may see, in the form the
# sources include it ("menus/engine.h", "loomkit/menus.h").

set(LOOMKIT_LAYERS_DIR ${PROJECT_BINARY_DIR}/layers)

# _loomkit_link_headers(FOLDER HEADERS...): links in FOLDER/loomkit/ to the named public headers,
# from include/loomkit/ or, when the build makes them, from the build's include/loomkit/.
function(_loomkit_link_headers folder)
  file(MAKE_DIRECTORY ${folder}/loomkit)
  foreach(header IN LISTS ARGN)
    set(original ${PROJECT_SOURCE_DIR}/include/loomkit/${header})
    if(NOT EXISTS ${original})
      set(original ${PROJECT_BINARY_DIR}/include/loomkit/${header})
    endif()
    if(NOT EXISTS ${original})
      message(FATAL_ERROR "no public header loomkit/${header}")
    endif()
    file(CREATE_LINK ${original} ${folder}/loomkit/${header} SYMBOLIC)
  endforeach()
endfunction()

# loomkit_subsystem(NAME SOURCES... [HEADERS public headers...] [DEPENDS subsystems...]
#                   [SEES subsystems...] [LIBS libraries...])
#   Makes the object library loomkit_NAME of the sources in the folder NAME/, which the DLL links.
#   HEADERS: the subsystem's public headers in include/loomkit/ (export.h is everyone's).
#   DEPENDS: subsystems whose folders and public headers it includes; each must be declared first.
#   SEES:    subsystems whose public headers alone it includes (a class it holds by value).
#   LIBS:    what its objects need at the DLL's link (system libraries, zlib).
# Also makes loomkit_NAME_api, the subsystem's public headers alone, for the SEES of others.
function(loomkit_subsystem name)
  cmake_parse_arguments(S "" "" "SOURCES;HEADERS;DEPENDS;SEES;LIBS" ${ARGN})
  set(own ${LOOMKIT_LAYERS_DIR}/${name})
  set(api ${LOOMKIT_LAYERS_DIR}/${name}_api)
  file(REMOVE_RECURSE ${own} ${api})
  file(MAKE_DIRECTORY ${own})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${own}/${name} SYMBOLIC)
  _loomkit_link_headers(${own} export.h ${S_HEADERS})
  _loomkit_link_headers(${api} export.h ${S_HEADERS})

  add_library(loomkit_${name}_api INTERFACE)
  target_include_directories(loomkit_${name}_api INTERFACE ${api})

  add_library(loomkit_${name} OBJECT ${S_SOURCES} ${S_UNPARSED_ARGUMENTS})
  target_include_directories(loomkit_${name} PUBLIC ${own})
  target_compile_definitions(loomkit_${name} PRIVATE LOOMKIT_BUILD)
  target_link_libraries(loomkit_${name} PRIVATE framework ${S_LIBS})
  foreach(dependency IN LISTS S_DEPENDS)
    target_link_libraries(loomkit_${name} PRIVATE loomkit_${dependency})
  endforeach()
  foreach(seen IN LISTS S_SEES)
    target_link_libraries(loomkit_${name} PRIVATE loomkit_${seen}_api)
  endforeach()
  target_link_libraries(loomkit PRIVATE loomkit_${name})

  # For the include check: what each subsystem may include, resolved once all are declared.
  set_target_properties(loomkit_${name} PROPERTIES LOOMKIT_HEADERS "${S_HEADERS}" LOOMKIT_DEPENDS "${S_DEPENDS}"
                                                   LOOMKIT_SEES "${S_SEES}")
  set_property(GLOBAL APPEND PROPERTY LOOMKIT_SUBSYSTEMS ${name})
endfunction()

# loomkit_seams(TARGET HEADERS...): gives a program on the DLL (the tools) the library's internal
# headers it is allowed, and none other: each a named seam, given as "folder/header.h".
function(loomkit_seams target)
  set(folder ${LOOMKIT_LAYERS_DIR}/seams_${target})
  file(REMOVE_RECURSE ${folder})
  foreach(header IN LISTS ARGN)
    get_filename_component(subfolder ${header} DIRECTORY)
    file(MAKE_DIRECTORY ${folder}/${subfolder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${header} ${folder}/${header} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${folder})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  list(JOIN ARGN "," seams)
  set_property(GLOBAL APPEND PROPERTY LOOMKIT_INCLUDE_RULES "${folder} loomkit/,framework/,${seams}")
endfunction()

# loomkit_include_rule(FOLDER ALLOWED...): a folder of sources the include check holds to the
# given include prefixes ("menus/", "loomkit/menus.h") besides the files beside each source.
function(loomkit_include_rule folder)
  list(JOIN ARGN "," allowed)
  set_property(GLOBAL APPEND PROPERTY LOOMKIT_INCLUDE_RULES "${folder} ${allowed}")
endfunction()

# Writes build/layers/include_rules.txt for the include check (scripts/check_includes.py): one
# line per folder, "FOLDER PREFIX,PREFIX,...". Called once every folder has been read.
function(loomkit_write_include_rules)
  get_property(subsystems GLOBAL PROPERTY LOOMKIT_SUBSYSTEMS)
  foreach(name IN LISTS subsystems)
    set(allowed framework/ loomkit/export.h ${name}/)
    get_target_property(headers loomkit_${name} LOOMKIT_HEADERS)
    get_target_property(depends loomkit_${name} LOOMKIT_DEPENDS)
    get_target_property(sees loomkit_${name} LOOMKIT_SEES)
    foreach(dependency IN LISTS depends)
      list(APPEND allowed ${dependency}/)
      get_target_property(more loomkit_${dependency} LOOMKIT_HEADERS)
      list(APPEND headers ${more})
    endforeach()
    foreach(seen IN LISTS sees)
      get_target_property(more loomkit_${seen} LOOMKIT_HEADERS)
      list(APPEND headers ${more})
    endforeach()
    list(TRANSFORM headers PREPEND loomkit/)
    loomkit_include_rule(${name} ${allowed} ${headers})
  endforeach()
  get_property(rules GLOBAL PROPERTY LOOMKIT_INCLUDE_RULES)
  list(JOIN rules "\n" text)
  file(WRITE ${LOOMKIT_LAYERS_DIR}/include_rules.txt "${text}\n")
endfunction()
