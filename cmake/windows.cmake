# The Windows build: the same layers as on Linux, with the real Windows API
# under them instead of the Qt layer, and the resource script compiled by the
# platform's resource compiler instead of being embedded and parsed.
enable_language(RC)

# What platform/win32.h stands for here: <windows.h> and the system libraries.
# NOMINMAX keeps <windows.h> from defining min and max as macros, which the
# Linux declarations do not do either. -static lets the .exe run on its own,
# without the compiler's runtime DLLs beside it.
add_library(quorvane_platform INTERFACE)
target_compile_definitions(quorvane_platform INTERFACE NOMINMAX)
target_link_libraries(quorvane_platform INTERFACE user32 gdi32 comdlg32 comctl32)
target_link_options(quorvane_platform INTERFACE -static)

# Writing and reading files the Windows way (platform/files.h).
add_library(quorvane_files STATIC
    ${CMAKE_SOURCE_DIR}/platform/windows/replace_file.cpp
    ${CMAKE_SOURCE_DIR}/platform/windows/files.cpp
    ${CMAKE_SOURCE_DIR}/platform/windows/system_reason.cpp)

# What quorvane-run needs of the platform: the console, and PNG pictures,
# which the Windows build does not make and says so.
add_library(quorvane_platform_console STATIC
    ${CMAKE_SOURCE_DIR}/platform/windows/console.cpp
    ${CMAKE_SOURCE_DIR}/platform/windows/image_png.cpp)
target_link_libraries(quorvane_platform_console PUBLIC quorvane_platform)

# WinMain lives in the app library; the C runtime's start-up code, linked
# last, is what calls it, so the linker is told to pull it in up front.
add_executable(quorvane WIN32 ${CMAKE_SOURCE_DIR}/resources/quorvane.rc)
target_link_libraries(quorvane PRIVATE quorvane_app)
target_link_options(quorvane PRIVATE -Wl,--undefined=WinMain)
set_target_properties(quorvane PROPERTIES
    LINKER_LANGUAGE CXX
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Run under Wine by tests/wine/smoke.sh: numbers are computed and formatted
# as on Linux. A console program, so that it can say what differs.
add_executable(number_check ${CMAKE_SOURCE_DIR}/tests/wine/number_check.cpp)
target_link_libraries(number_check PRIVATE quorvane_chart)
set_target_properties(number_check PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
