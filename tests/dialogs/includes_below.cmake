# Fails when a file of the dialogs includes anything from the layers above
# them (the program's shell or the command line): the dialogs get what they
# need from their owner window or their arguments.
file(GLOB files ${SOURCE_DIR}/dialogs/*.h ${SOURCE_DIR}/dialogs/*.cpp)
set(found "")
foreach(file ${files})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](app|cli)/")
    if(lines)
        list(APPEND found "${file}: ${lines}")
    endif()
endforeach()
if(found)
    message(FATAL_ERROR "dialogs reach above themselves:\n${found}")
endif()
