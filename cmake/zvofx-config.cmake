include("${CMAKE_CURRENT_LIST_DIR}/zvofx-targets.cmake")
