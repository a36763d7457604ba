# What Debian asks of every package besides the program: the manual page, the changelog and
# the copyright file, compressed and placed as Debian expects.

# The release is recorded for two readers, the AppStream metadata and the Debian changelog; both
# must name the version being built, so that a new version cannot ship with an old record.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${AppId}.metainfo.xml changelog)
file(READ ${AppId}.metainfo.xml Metainfo)
if(NOT Metainfo MATCHES "<release version=\"([^\"]+)\" date=\"([0-9-]+)\"")
  message(FATAL_ERROR "${AppId}.metainfo.xml names no release")
endif()
set(MetainfoVersion ${CMAKE_MATCH_1})
set(ZAHLSUMME_RELEASE_DATE ${CMAKE_MATCH_2})
file(STRINGS changelog ChangelogTop LIMIT_COUNT 1)
if(NOT ChangelogTop MATCHES "^zahlsumme \\(([^)]+)\\)")
  message(FATAL_ERROR "packaging/changelog does not start with an entry for zahlsumme")
endif()
set(ChangelogVersion ${CMAKE_MATCH_1})
if(NOT MetainfoVersion STREQUAL PROJECT_VERSION OR NOT ChangelogVersion STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "Version ${PROJECT_VERSION} needs its release in ${AppId}.metainfo.xml "
                      "(has ${MetainfoVersion}) and in packaging/changelog "
                      "(has ${ChangelogVersion})")
endif()

# Debian keeps documentation compressed at the highest level and without gzip's time stamp, so
# the package's bytes depend on its sources only.
find_program(GZIP gzip REQUIRED)
function(add_gzipped Plain)
  add_custom_command(
    OUTPUT "${Plain}.gz"
    COMMAND ${GZIP} -9nkf "${Plain}"
    DEPENDS "${Plain}"
    COMMENT "Compressing ${Plain}")
endfunction()

# The manual page is German, as the program is. It lives in the German hierarchy and is linked
# into the fallback one, where man finds it in every locale.
set(ManualPage "${CMAKE_CURRENT_BINARY_DIR}/man/zahlsumme.1")
configure_file(zahlsumme.1.in "${ManualPage}" @ONLY)
add_gzipped("${ManualPage}")
file(MAKE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/man/fallback")
set(FallbackLink "${CMAKE_CURRENT_BINARY_DIR}/man/fallback/zahlsumme.1.gz")
file(CREATE_LINK ../de/man1/zahlsumme.1.gz "${FallbackLink}" SYMBOLIC)
install(FILES "${ManualPage}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/de/man1")
install(FILES "${FallbackLink}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

# A package built here is native: its changelog is changelog.gz, beside the copyright file, in
# the folder named after the package.
set(Changelog "${CMAKE_CURRENT_BINARY_DIR}/doc/changelog")
configure_file(changelog "${Changelog}" COPYONLY)
add_gzipped("${Changelog}")
install(FILES "${Changelog}.gz" copyright DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/zahlsumme")
add_custom_target(documentation ALL DEPENDS "${ManualPage}.gz" "${Changelog}.gz")
