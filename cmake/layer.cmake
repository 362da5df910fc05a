# quorvane_layer(NAME SOURCES... LINK deps...): a static library of one layer.
# A layer whose folder holds no sources yet is an interface library, so the
# tree configures while it grows.
function(quorvane_layer name)
    cmake_parse_arguments(arg "" "" "SOURCES;LINK" ${ARGN})
    if(arg_SOURCES)
        add_library(${name} STATIC ${arg_SOURCES})
        target_link_libraries(${name} PUBLIC ${arg_LINK})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${arg_LINK})
    endif()
endfunction()
