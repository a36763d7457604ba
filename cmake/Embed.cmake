# zahlsumme_embed_text(TARGET INPUT SYMBOL): compiles INPUT's text into TARGET as `const char SYMBOL[]`,
# regenerated whenever INPUT changes.
function(zahlsumme_embed_text TARGET INPUT SYMBOL)
  set(Output "${CMAKE_CURRENT_BINARY_DIR}/${SYMBOL}.cpp")
  # The generated source names its input relative to the source folder, wherever that lies.
  file(RELATIVE_PATH Name "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/${INPUT}")
  add_custom_command(
    OUTPUT "${Output}"
    COMMAND ${CMAKE_COMMAND} -DINPUT=${CMAKE_CURRENT_SOURCE_DIR}/${INPUT} -DNAME=${Name} -DOUTPUT=${Output}
            -DSYMBOL=${SYMBOL}
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
    DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${INPUT}" "${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake"
    COMMENT "Embedding ${INPUT}")
  target_sources(${TARGET} PRIVATE "${Output}")
endfunction()
