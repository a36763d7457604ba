# zahlsumme_embed_text(TARGET INPUT SYMBOL): compiles INPUT's text into TARGET as `const char SYMBOL[]`,
# regenerated whenever INPUT changes.
function(zahlsumme_embed_text TARGET INPUT SYMBOL)
  set(Output "${CMAKE_CURRENT_BINARY_DIR}/${SYMBOL}.cpp")
  add_custom_command(
    OUTPUT "${Output}"
    COMMAND ${CMAKE_COMMAND} -DINPUT=${CMAKE_CURRENT_SOURCE_DIR}/${INPUT} -DOUTPUT=${Output} -DSYMBOL=${SYMBOL}
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
    DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${INPUT}" "${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake"
    COMMENT "Embedding ${INPUT}")
  target_sources(${TARGET} PRIVATE "${Output}")
endfunction()
