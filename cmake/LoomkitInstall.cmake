# The SDK that cmake --install makes (scripts/run.sh package zips it): the two DLLs in bin/,
# stripped, with their debug files and the console tools, their import libraries in lib/, the
# public headers of the library and of the framework in include/, the CMake package in
# lib/cmake/loomkit/ (with the toolchain file and the toolbar bitmap tool), and the README, the
# licence and the example hosts (console and GUI) in share/doc/loomkit/.
include(CMakePackageConfigHelpers)

if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX ${PROJECT_BINARY_DIR}/install CACHE PATH "Where cmake --install puts the SDK" FORCE)
endif()

install(TARGETS loomkit framework EXPORT loomkitTargets
        RUNTIME DESTINATION bin ARCHIVE DESTINATION lib INCLUDES DESTINATION include)
# Headers go by folder, so that a header added to either public folder ships without an edit.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/loomkit ${PROJECT_SOURCE_DIR}/framework/include/framework
                  ${PROJECT_BINARY_DIR}/include/loomkit
        DESTINATION include FILES_MATCHING PATTERN "*.h")

set(package_dir lib/cmake/loomkit)
install(EXPORT loomkitTargets NAMESPACE loomkit:: DESTINATION ${package_dir})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/loomkitConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/loomkitConfig.cmake INSTALL_DESTINATION ${package_dir})
# Not architecture-independent: the version check also refuses a 32-bit host build.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/loomkitConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/loomkitConfig.cmake ${PROJECT_BINARY_DIR}/loomkitConfigVersion.cmake
              ${CMAKE_CURRENT_LIST_DIR}/LoomkitToolbarBitmap.cmake ${CMAKE_CURRENT_LIST_DIR}/toolbar_bitmap.py
              ${CMAKE_CURRENT_LIST_DIR}/toolbar_glyphs.txt ${CMAKE_CURRENT_LIST_DIR}/sdk/mingw-w64-x86_64.cmake
        DESTINATION ${package_dir})

# The DLLs ship stripped; their symbols and debugging sections go to bin/<dll>.debug beside
# them, which each DLL names in its .gnu_debuglink section (gdb finds it there).
foreach(dll loomkit framework)
  install(CODE "execute_process(COMMAND \${CMAKE_COMMAND} -DOBJCOPY=${CMAKE_OBJCOPY}
                                -DDLL=\${CMAKE_INSTALL_PREFIX}/bin/$<TARGET_FILE_NAME:${dll}>
                                -P ${CMAKE_CURRENT_LIST_DIR}/strip_debug.cmake COMMAND_ERROR_IS_FATAL ANY)")
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION share/doc/loomkit)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/host ${PROJECT_SOURCE_DIR}/examples/gui_host
        DESTINATION share/doc/loomkit/examples)

# The file names loomkit_install_tool put in bin/, for the test of the install tree; written
# once every folder has been read, wherever tools/ joins the top-level list.
function(loomkit_write_tool_list)
  get_property(tools GLOBAL PROPERTY LOOMKIT_INSTALLED_TOOLS)
  set(names "")
  foreach(tool IN LISTS tools)
    string(APPEND names "$<TARGET_FILE_NAME:${tool}>\n")
  endforeach()
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/installed_tools.txt CONTENT "${names}")
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL loomkit_write_tool_list)
