# The application's icon in the hicolor theme, in every size a menu or panel may ask for.
find_program(CONVERT convert REQUIRED)

# The icon is pixel art, drawn at 32 x 32: every size is scaled without smoothing, so it stays
# sharp. At 24 the nearest-neighbour picture turns rows of windows into bands, so the 22-pixel
# picture sits there with a pixel of transparent margin all round.
set(IconSizes 16 22 24 32 48 64 128 256)
set(IconPicture_24 22)
foreach(Size IN LISTS IconSizes)
  set(Picture ${Size})
  if(DEFINED IconPicture_${Size})
    set(Picture ${IconPicture_${Size}})
  endif()
  set(Icon "${CMAKE_CURRENT_BINARY_DIR}/icons/${Size}/${AppId}.png")
  add_custom_command(
    OUTPUT "${Icon}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/icons/${Size}"
    COMMAND ${CONVERT} "${PROJECT_SOURCE_DIR}/ui/MainIcon.xpm"
            -filter point -resize ${Picture}x${Picture}
            -background none -gravity center -extent ${Size}x${Size} "PNG32:${Icon}"
    DEPENDS "${PROJECT_SOURCE_DIR}/ui/MainIcon.xpm"
    COMMENT "Icon at ${Size} x ${Size}")
  list(APPEND Icons "${Icon}")
  install(FILES "${Icon}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${Size}x${Size}/apps")
endforeach()
add_custom_target(icons ALL DEPENDS ${Icons})
