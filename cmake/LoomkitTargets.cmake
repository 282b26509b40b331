# Helpers for the programs that load loomkit64.dll: each gets a folder of its own with copies of
# both DLLs, since the library looks for its data folder and "Config.ini" beside the executable.

function(loomkit_host_folder target folder)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${folder})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:framework> $<TARGET_FILE:loomkit> ${folder}
    VERBATIM)
endfunction()

# loomkit_install_tool(TARGET): a console tool that ships in the SDK's bin/, beside both DLLs.
function(loomkit_install_tool target)
  install(TARGETS ${target} RUNTIME DESTINATION bin)
  set_property(GLOBAL APPEND PROPERTY LOOMKIT_INSTALLED_TOOLS ${target})
endfunction()

# loomkit_add_test(NAME SOURCES... [LIBS libs...] [GUI] [SERIAL] [TIMEOUT seconds])
#   GUI:     the test windows share one display and server, so its cases take the "gui" lock.
#   SERIAL:  its cases write files beside the executable, so they take a lock of their own.
#   TIMEOUT: for each case, instead of 120 s.
function(loomkit_add_test name)
  cmake_parse_arguments(T "GUI;SERIAL" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE loomkit framework gtest_main ${T_LIBS})
  loomkit_host_folder(${name} ${CMAKE_BINARY_DIR}/tests/${name})
  set(locks "")
  if(T_GUI)
    list(APPEND locks gui)
  endif()
  if(T_SERIAL)
    list(APPEND locks ${name})
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  set(props LABELS ${name} TIMEOUT ${T_TIMEOUT})
  if(locks)
    list(APPEND props RESOURCE_LOCK "${locks}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                       WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests/${name} PROPERTIES ${props})
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/LoomkitToolbarBitmap.cmake)
