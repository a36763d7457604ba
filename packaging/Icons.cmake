# The application's icon in the hicolor theme, in every size a menu or panel may ask for: pixel art,
# drawn at 32 x 32, scaled without smoothing so that it stays sharp, and with the rows of windows
# evenly spaced at every size, as the Windows icon.
include(${PROJECT_SOURCE_DIR}/cmake/DrawIcon.cmake)
set(IconSizes 16 22 24 32 48 64 128 256)
foreach(Size IN LISTS IconSizes)
  set(Icon "${CMAKE_CURRENT_BINARY_DIR}/icons/${Size}/${AppId}.png")
  draw_icon(${Size} "${Icon}")
  list(APPEND Icons "${Icon}")
  install(FILES "${Icon}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${Size}x${Size}/apps")
endforeach()
add_custom_target(icons ALL DEPENDS ${Icons})
