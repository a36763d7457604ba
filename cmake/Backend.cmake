# The one hook of a window backend (ZAHLSUMME_BACKEND, chosen in the top-level CMakeLists.txt).
# A backend B is a folder B/ with its own CMakeLists.txt in each place that has a platform's side,
# and each of these places adds it with zahlsumme_add_backend_folder(), nothing else:
#   framework/B        its sources added to the target framework, and its toolkit linked to it
#   tests/support/B    the library widget_test_support: the test driver of tests/support/Driver.h,
#                      the widget tests' main(), the modal-box watch and the leftover check
#   tests/framework/B  the widget tests of what the framework's controls are made of there
#   tests/ui/B         the widget tests of what the main window is made of there
#   fuzz/B             the form fuzz target's toolkit side (fuzz/Toolkit.h); the fuzz build is
#                      Linux's, so only qt has one
# A place whose folder the chosen backend lacks stops the configure with a message, so that a
# backend cannot leave out a part without anyone noticing.
function(zahlsumme_add_backend_folder)
  if(NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${ZAHLSUMME_BACKEND}/CMakeLists.txt")
    file(RELATIVE_PATH Place "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    message(FATAL_ERROR "The ${ZAHLSUMME_BACKEND} backend has no side in ${Place}/: "
                        "${Place}/${ZAHLSUMME_BACKEND}/CMakeLists.txt is missing (see cmake/Backend.cmake).")
  endif()
  add_subdirectory(${ZAHLSUMME_BACKEND})
endfunction()
