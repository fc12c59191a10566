# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a C++ source holding the bytes of a file, for the program to carry
# it in itself: cmake -DINPUT=file -DOUTPUT=source.cpp -DNAME=symbol -P EmbedFile.cmake
file(READ ${INPUT} bytes HEX)
string(LENGTH "${bytes}" hexLength)
math(EXPR size "${hexLength} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," body "${bytes}")
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){16})" "\\1\n    " body "${body}")
file(WRITE ${OUTPUT}
"// Made by the build from ${INPUT}: do not edit.\n#include <cstddef>\n\n"
"extern const unsigned char ${NAME}[] = {\n    ${body}\n};\n"
"extern const std::size_t ${NAME}Size = ${size};\n")
