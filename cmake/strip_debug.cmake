# strip_debug.cmake -- moves a DLL's symbols and debugging sections into DLL.debug beside it and
# strips the DLL, which then names that file (and its CRC-32) in its .gnu_debuglink section.
#   cmake -DOBJCOPY=... -DDLL=<installed DLL> -P strip_debug.cmake
get_filename_component(folder ${DLL} DIRECTORY)
get_filename_component(name ${DLL} NAME)
execute_process(COMMAND ${OBJCOPY} --only-keep-debug ${name} ${name}.debug WORKING_DIRECTORY ${folder}
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${OBJCOPY} --strip-all --add-gnu-debuglink=${name}.debug ${name} WORKING_DIRECTORY ${folder}
                COMMAND_ERROR_IS_FATAL ANY)
