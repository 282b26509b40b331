# The repository's toolchain: the SDK's (cmake/sdk/), and Wine to run the tests.
include(${CMAKE_CURRENT_LIST_DIR}/sdk/mingw-w64-x86_64.cmake)
# ctest runs every test (and gtest discovery) through Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh")
