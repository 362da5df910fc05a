# Writes the file IN into OUT as the C++ string rc::kEmbeddedScript.
file(READ ${IN} content HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${content}")
file(WRITE ${OUT} "// Generated from resources/quorvane.rc at build time.\n#include <cstddef>\nnamespace rc {\nextern const char kEmbeddedScript[] = {${bytes} 0};\nextern const std::size_t kEmbeddedScriptSize = sizeof(kEmbeddedScript) - 1;\n}\n")
