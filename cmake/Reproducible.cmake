# The same sources give the same packages, byte for byte, wherever, whenever and by whomever they
# are built.

# Paths: the source and the build folder are "." in the debugging information and in __FILE__,
# so the folders reach neither the objects nor, through the debugging information, the GNU build
# id that the linker computes from them. GCC applies the last map that matches, so the build
# folder's comes last: it may lie inside the source folder.
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=." "-ffile-prefix-map=${PROJECT_BINARY_DIR}=.")

# Time: the packages give their files ZAHLSUMME_SOURCE_DATE_EPOCH, in seconds since 1970.
# SOURCE_DATE_EPOCH when it is set, as packagers' tools set it; else the time of the last commit
# of the Git checkout that the sources are; else the date of the changelog's latest entry, as
# Debian's tools take it from a source package. A commit configures again, so that the packages
# of a build folder carry the time of the commit they are built from.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ZAHLSUMME_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  find_package(Git QUIET)
  set(TopLevel "")
  if(Git_FOUND)
    execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --show-toplevel --git-path logs/HEAD
                    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE GitPaths
                    OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE GitResult ERROR_QUIET)
    if(GitResult EQUAL 0)
      string(REPLACE "\n" ";" GitPaths "${GitPaths}")
      list(GET GitPaths 0 TopLevel)
      list(GET GitPaths 1 CommitLog)
    endif()
  endif()
  # A source folder that only lies inside someone's checkout is not one.
  file(REAL_PATH "${PROJECT_SOURCE_DIR}" SourceFolder)
  if(TopLevel STREQUAL SourceFolder)
    execute_process(COMMAND "${GIT_EXECUTABLE}" log -1 --format=%ct WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                    OUTPUT_VARIABLE ZAHLSUMME_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    file(REAL_PATH "${CommitLog}" CommitLog BASE_DIRECTORY "${PROJECT_SOURCE_DIR}")
    if(EXISTS "${CommitLog}")
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CommitLog}")
    endif()
  else()
    file(STRINGS "${PROJECT_SOURCE_DIR}/packaging/changelog" Trailer REGEX "^ -- " LIMIT_COUNT 1)
    string(REGEX REPLACE "^ -- .*>  " "" ChangelogDate "${Trailer}")
    execute_process(COMMAND date -u -d "${ChangelogDate}" +%s OUTPUT_VARIABLE ZAHLSUMME_SOURCE_DATE_EPOCH
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  endif()
endif()
if(NOT ZAHLSUMME_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"${ZAHLSUMME_SOURCE_DATE_EPOCH}\", not a number of seconds.")
endif()
