# Runs the cross-built Windows programs of the tests under Wine, so that ctest and test discovery
# work as on Linux. Everything Wine keeps lives in one state folder of the build: the Wine prefix
# and, while ctest runs, the X display of the widget tests (see tests/wine/).
set(ZAHLSUMME_WINE_STATE "${PROJECT_BINARY_DIR}/wine")
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${PROJECT_SOURCE_DIR}/tests/wine/run;${ZAHLSUMME_WINE_STATE}")
endif()
