# The application's icon in the hicolor theme, in every size a menu or panel may ask for.
find_program(PYTHON3 python3 REQUIRED)

# The icon is pixel art, drawn at 32 x 32, scaled without smoothing so that it stays sharp, and
# with the rows of windows evenly spaced at every size (packaging/draw-icon, which draws the
# Windows icon's sizes too).
set(DrawIcon "${CMAKE_CURRENT_SOURCE_DIR}/draw-icon")
set(IconSizes 16 22 24 32 48 64 128 256)
foreach(Size IN LISTS IconSizes)
  set(Icon "${CMAKE_CURRENT_BINARY_DIR}/icons/${Size}/${AppId}.png")
  add_custom_command(
    OUTPUT "${Icon}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/icons/${Size}"
    COMMAND ${PYTHON3} "${DrawIcon}" "${PROJECT_SOURCE_DIR}/ui/MainIcon.xpm" ${Size} "${Icon}"
    DEPENDS "${PROJECT_SOURCE_DIR}/ui/MainIcon.xpm" "${DrawIcon}"
    COMMENT "Icon at ${Size} x ${Size}")
  list(APPEND Icons "${Icon}")
  install(FILES "${Icon}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${Size}x${Size}/apps")
endforeach()
add_custom_target(icons ALL DEPENDS ${Icons})
