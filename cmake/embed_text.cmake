# Writes the file IN into OUT as the C++ string rc::kEmbeddedScript. Each line
# `#include "name"` is replaced by the named file from IN's folder, as the
# resource compiler's preprocessor sees it, so the embedded text stands alone.
file(READ ${IN} content)
get_filename_component(folder ${IN} DIRECTORY)
# A leading line end lets the pattern match an include on the first line too.
set(content "\n${content}")
string(REGEX MATCHALL "\n[ \t]*#[ \t]*include[ \t]*\"[^\"\n]+\"" includes "${content}")
foreach(line IN LISTS includes)
    string(REGEX REPLACE ".*\"([^\"]+)\"" "\\1" name "${line}")
    file(READ ${folder}/${name} included)
    string(REPLACE "${line}" "\n${included}" content "${content}")
endforeach()
string(SUBSTRING "${content}" 1 -1 content)
string(HEX "${content}" content)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${content}")
file(WRITE ${OUT} "// Generated from resources/quorvane.rc and the files it includes at build time.\n#include <cstddef>\nnamespace rc {\nextern const char kEmbeddedScript[] = {${bytes} 0};\nextern const std::size_t kEmbeddedScriptSize = sizeof(kEmbeddedScript) - 1;\n}\n")
