# Turns a text file into a C++ source that defines `extern const char SYMBOL[]` with its bytes.
# Run as: cmake -DINPUT=file -DNAME=name-in-comment -DOUTPUT=file.cpp -DSYMBOL=name -P EmbedText.cmake
file(READ "${INPUT}" Bytes HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," Bytes "${Bytes}")
file(WRITE "${OUTPUT}" "// Generated from ${NAME}; edit that file instead.\nextern const char ${SYMBOL}[] = {${Bytes}'\\0'};\n")
