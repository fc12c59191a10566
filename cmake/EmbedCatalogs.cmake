# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the C++ table of the translators' catalogs, every po/*.po file by
# its language, for the programs to carry them:
#   cmake -DPO_DIR=po -DOUTPUT=source.cpp -P EmbedCatalogs.cmake
file(GLOB catalogs ${PO_DIR}/*.po)
list(SORT catalogs)
set(arrays "")
set(body "")
set(count 0)
foreach(catalog ${catalogs})
  get_filename_component(language ${catalog} NAME_WE)
  file(READ ${catalog} text HEX)
  # An array of characters, not a string literal: a catalog is longer than
  # the longest literal compilers are bound to take.
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," text "${text}")
  string(REGEX REPLACE "(('\\\\x[0-9a-f][0-9a-f]',){16})" "\\1\n    " text "${text}")
  string(APPEND arrays "const char kCatalog${count}[] = {\n    ${text}'\\0'};\n\n")
  string(APPEND body "    {\"${language}\", kCatalog${count}},\n")
  math(EXPR count "${count} + 1")
endforeach()
if(count EQUAL 0)
  set(body "    {\"\", \"\"},\n")
endif()
file(WRITE ${OUTPUT}.new
"// Made by the build from po/*.po: do not edit.\n"
"#include \"Text/EmbeddedCatalogs.h\"\n\n"
"namespace {\n\n${arrays}} // namespace\n\n"
"extern const EmbeddedCatalog kEmbeddedCatalogs[] = {\n${body}};\n"
"extern const std::size_t kEmbeddedCatalogCount = ${count};\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OUTPUT}.new ${OUTPUT})
file(REMOVE ${OUTPUT}.new)
