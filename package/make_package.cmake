# Makes the SDK archive: installs the build tree into TREE (emptied first) and zips TREE into
# ARCHIVE with pack_tree.exe, the library's own ZIP writer, run through WINE.
#   cmake -DBUILD_DIR=... -DTREE=... -DARCHIVE=... -DPACK_TOOL=... -DWINE=... -P make_package.cmake
# The archive's items start with TREE's folder name; both paths are given to the tool relative
# to the folder holding TREE, so that no path has to be translated for Windows.
foreach(input BUILD_DIR TREE ARCHIVE PACK_TOOL WINE)
  if(NOT DEFINED ${input})
    message(FATAL_ERROR "make_package.cmake needs -D${input}=...")
  endif()
endforeach()

get_filename_component(parent ${TREE} DIRECTORY)
get_filename_component(folder ${TREE} NAME)
file(RELATIVE_PATH archive ${parent} ${ARCHIVE})
file(REMOVE_RECURSE ${TREE})
file(REMOVE ${ARCHIVE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${TREE} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${WINE} ${PACK_TOOL} ${folder} ${archive} WORKING_DIRECTORY ${parent} COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "SDK: ${TREE}/ and ${ARCHIVE}")
