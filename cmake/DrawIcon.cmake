# draw_icon(SIZE PNG): the application's pixel-art icon drawn at SIZE x SIZE (packaging/draw-icon),
# for the Linux icons and the Windows icon alike.
function(draw_icon Size Png)
  find_program(PYTHON3 python3 REQUIRED)
  set(DrawIcon "${PROJECT_SOURCE_DIR}/packaging/draw-icon")
  get_filename_component(Folder "${Png}" DIRECTORY)
  add_custom_command(
    OUTPUT "${Png}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${Folder}"
    COMMAND ${PYTHON3} "${DrawIcon}" "${PROJECT_SOURCE_DIR}/ui/MainIcon.xpm" ${Size} "${Png}"
    DEPENDS "${PROJECT_SOURCE_DIR}/ui/MainIcon.xpm" "${DrawIcon}"
    COMMENT "Icon at ${Size} x ${Size}"
    VERBATIM)
endfunction()
