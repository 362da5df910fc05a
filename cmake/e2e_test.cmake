# quorvane_e2e_test(NAME SOURCE PREFIX): a test program that drives the real
# program through the end-to-end harness, its tests named PREFIX<suite>.<test>.
function(quorvane_e2e_test name source prefix)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE e2e_harness GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE
        QUORVANE_PROGRAM="$<TARGET_FILE:quorvane>"
        QUORVANE_E2E_OUTPUT="${CMAKE_CURRENT_BINARY_DIR}")
    add_dependencies(${name} quorvane)
    # The tests start their own X server; the program must not inherit the
    # offscreen platform the other Qt tests use.
    gtest_discover_tests(${name} TEST_PREFIX "${prefix}" DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 120)
endfunction()
