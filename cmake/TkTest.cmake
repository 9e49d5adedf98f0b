# tk_add_test(name SOURCES a.cc b.cc LIBS lib1 lib2): one GoogleTest binary, its cases run by ctest
# headless (windows on Qt's offscreen platform, outside any Wayland session). Test binaries sit
# beside the programs in bin/.
function(tk_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen ENVIRONMENT_MODIFICATION WAYLAND_DISPLAY=unset: TIMEOUT 300)
endfunction()
