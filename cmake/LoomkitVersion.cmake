# The one version of the project (project(VERSION ...)) and the names every binary carries: the
# generated loomkit/version.h and the VERSIONINFO resource of each DLL are made from them.
set(LOOMKIT_COMPANY "the loomkit developers")
set(LOOMKIT_COPYRIGHT "Copyright (C) 2026 the loomkit developers. All rights reserved.")
# The SDK's install tree and archive are named after the version.
set(LOOMKIT_PACKAGE_NAME loomkit-${PROJECT_VERSION}-win64)

# GetLoomkitVersion packs minor and patch into 8 bits each; a resource takes 16 bits a part.
if(NOT PROJECT_VERSION MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$" OR PROJECT_VERSION_MAJOR GREATER 65535
   OR PROJECT_VERSION_MINOR GREATER 255 OR PROJECT_VERSION_PATCH GREATER 255)
  message(FATAL_ERROR "the version must be MAJOR.MINOR.PATCH, minor and patch up to 255: ${PROJECT_VERSION}")
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in ${PROJECT_BINARY_DIR}/include/loomkit/version.h @ONLY)

# loomkit_version_resource(TARGET DESCRIPTION)
#   Gives a DLL or program the VERSIONINFO resource that Windows' file properties show: file and
#   product version, DESCRIPTION, company, copyright and its original file name.
function(loomkit_version_resource target description)
  get_target_property(name ${target} OUTPUT_NAME)
  if(NOT name)
    set(name ${target})
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "SHARED_LIBRARY")
    set(file_type VFT_DLL)
    set(file_name ${name}${CMAKE_SHARED_LIBRARY_SUFFIX})
  else()
    set(file_type VFT_APP)
    set(file_name ${name}${CMAKE_EXECUTABLE_SUFFIX})
  endif()
  set(script ${PROJECT_BINARY_DIR}/versioninfo/${name}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/versioninfo.rc.in ${script} @ONLY)
  target_sources(${target} PRIVATE ${script})
endfunction()
