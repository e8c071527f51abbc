# Every test counts for two of ctest's slots (`-j`), except those that mostly
# wait for printer replies, timed silences or a user's paced steps
# (VOZ_TEST_WAITS, set in tests/CMakeLists.txt), which count for one:
# `ctest -j<twice the cores, plus one>` then runs no more busy tests than
# there are cores and fills the time they leave with the waiting ones.
function(voz_set_test_slots)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    if(test IN_LIST VOZ_TEST_WAITS)
      set_tests_properties(${test} PROPERTIES PROCESSORS 1)
    else()
      set_tests_properties(${test} PROPERTIES PROCESSORS 2)
    endif()
  endforeach()
endfunction()
# Sets the slots of every test of the calling folder once the folder is read.
function(voz_test_slots_at_end)
  get_property(deferred DIRECTORY PROPERTY VOZ_TEST_SLOTS_DEFERRED)
  if(NOT deferred)
    set_property(DIRECTORY PROPERTY VOZ_TEST_SLOTS_DEFERRED ON)
    cmake_language(DEFER CALL voz_set_test_slots)
  endif()
endfunction()

# voz_add_test(NAME <name> SOURCES <files...> LIBS <libs...> [GUI [SCREEN <WxHxD>]]
#              [ROW_FUNCTION <function> ROWS <rows...>] [FUNCTIONS <functions...>])
# Builds one QtTest executable and registers it with ctest. With ROWS, each
# row of ROW_FUNCTION runs in a process of its own (a test named
# <name>_<row>): for rows that each end what a process can do once, such as
# the window's close. With FUNCTIONS, each test function does (a test named
# <name>_<function>): for functions that each need a window that never did
# what the others do. Every test runs
# with its own temporary XDG_DATA_HOME and XDG_CONFIG_HOME, so the data folder
# and the settings it sees are fresh. Tests without GUI run on the offscreen
# platform; each GUI test gets an X server of its own (tests/with_own_display.sh),
# whose screen SCREEN gives (1920x1080x24 without it).
#
# Every test links Qt Test, Widgets and Network, so that all of them share one
# precompiled header of the Qt headers nearly every test includes: it is
# built once instead of being parsed again for each test. (GCC takes a
# precompiled header only where the Qt module macros match how it was made.)
set(VOZ_TEST_QT_LIBS Qt5::Test Qt5::Widgets Qt5::Network)
set(VOZ_TEST_COMMON_HEADERS <QtTest> <QApplication> <QWidget> <QLabel> <QPushButton>
    <QComboBox> <QSpinBox> <QDoubleSpinBox> <QLineEdit> <QListWidget> <QStackedWidget>
    <QImage> <QScreen> <QWindow> <QMessageBox> <QTcpServer> <QTcpSocket> <QHostAddress>)

# Options every test unit is compiled with. The code under test keeps the
# build's optimisation; a test's own code, which drives it, is compiled with
# -Og: -O2 spends nearly two thirds of a test unit's compile time optimising
# code that runs once (and -O0, which writes out every temporary, is slower
# still to compile).
function(voz_test_compile_options target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE "$<$<CONFIG:RelWithDebInfo>:-Og>")
  endif()
endfunction()

if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
  file(WRITE ${CMAKE_BINARY_DIR}/voz_test_pch.cpp "// holds the tests' shared precompiled header\n")
  add_library(voz_test_pch STATIC ${CMAKE_BINARY_DIR}/voz_test_pch.cpp)
  set_target_properties(voz_test_pch PROPERTIES AUTOMOC OFF)
  target_link_libraries(voz_test_pch PRIVATE ${VOZ_TEST_QT_LIBS})
  voz_test_compile_options(voz_test_pch)
  target_precompile_headers(voz_test_pch PRIVATE ${VOZ_TEST_COMMON_HEADERS})
endif()

# Tests of the main window (the units that include its class, directly or
# through a fixture) share a second precompiled header that holds the class
# and its form too: they are a third of the test units, and parsing the two
# headers is most of what each spends before its own code.
set(VOZ_MAIN_WINDOW_INCLUDE "^#include \"[^\"]*(RedEzuzaru|MainWindowFixture|NoticeOverlay)\\.h\"")
function(voz_main_window_test_pch out)
  if(NOT TARGET voz_main_window_test_pch)
    file(WRITE ${CMAKE_BINARY_DIR}/voz_main_window_test_pch.cpp
         "// holds the main-window tests' shared precompiled header\n")
    add_library(voz_main_window_test_pch STATIC ${CMAKE_BINARY_DIR}/voz_main_window_test_pch.cpp)
    set_target_properties(voz_main_window_test_pch PROPERTIES AUTOMOC OFF)
    target_link_libraries(voz_main_window_test_pch PRIVATE ${VOZ_TEST_QT_LIBS} voz_gui)
    target_compile_definitions(voz_main_window_test_pch PRIVATE VOZ_APP_DIR="${VOZ_APP_DIR}"
                               VOZ_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    voz_test_compile_options(voz_main_window_test_pch)
    target_precompile_headers(voz_main_window_test_pch PRIVATE ${VOZ_TEST_COMMON_HEADERS}
                              ${CMAKE_SOURCE_DIR}/app/RedEzuzaru.h)
  endif()
  set(${out} voz_main_window_test_pch PARENT_SCOPE)
endfunction()

function(voz_add_test)
  cmake_parse_arguments(T "GUI" "NAME;SCREEN;ROW_FUNCTION" "SOURCES;LIBS;ROWS;FUNCTIONS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${VOZ_TEST_QT_LIBS} ${T_LIBS})
  if(TARGET voz_test_pch)
    set(pch voz_test_pch)
    foreach(source IN LISTS T_SOURCES)
      if(source MATCHES "\\.cpp$")
        get_filename_component(source ${source} ABSOLUTE)
        file(STRINGS ${source} main_window_lines REGEX "${VOZ_MAIN_WINDOW_INCLUDE}")
        if(main_window_lines)
          voz_main_window_test_pch(pch)
        endif()
      endif()
    endforeach()
    target_precompile_headers(${T_NAME} REUSE_FROM ${pch})
    # Most tests keep their meta-object code in their own unit, so this file
    # is all but empty: loading the shared header would cost it seconds.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_autogen/mocs_compilation.cpp
                                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_definitions(${T_NAME} PRIVATE VOZ_APP_DIR="${VOZ_APP_DIR}"
                             VOZ_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  voz_test_compile_options(${T_NAME})
  if(T_GUI AND T_SCREEN)
    set(platform "x11:${T_SCREEN}")
  elseif(T_GUI)
    set(platform "x11")
  else()
    set(platform "offscreen")
  endif()
  if(T_ROWS)
    foreach(row IN LISTS T_ROWS)
      add_test(NAME ${T_NAME}_${row}
               COMMAND ${CMAKE_SOURCE_DIR}/tests/run_isolated.sh "${platform}" $<TARGET_FILE:${T_NAME}>
                       "${T_ROW_FUNCTION}:${row}")
      voz_test_slots_at_end()
    endforeach()
    return()
  endif()
  # Test functions that each need a process of their own.
  if(T_FUNCTIONS)
    foreach(function IN LISTS T_FUNCTIONS)
      add_test(NAME ${T_NAME}_${function}
               COMMAND ${CMAKE_SOURCE_DIR}/tests/run_isolated.sh "${platform}" $<TARGET_FILE:${T_NAME}> ${function})
      voz_test_slots_at_end()
    endforeach()
    return()
  endif()
  add_test(NAME ${T_NAME}
           COMMAND ${CMAKE_SOURCE_DIR}/tests/run_isolated.sh "${platform}" $<TARGET_FILE:${T_NAME}>)
  voz_test_slots_at_end()
  if(DEFINED VOZ_TEST_COST_${T_NAME})
    set_tests_properties(${T_NAME} PROPERTIES COST ${VOZ_TEST_COST_${T_NAME}})
  endif()
endfunction()

# voz_build_beside_crypto(<target> <folder>)
# Builds a test or benchmark into a folder of its own with the print-file
# crypto stand-in copied beside it: the code under test loads the library
# from the program's folder, and tests elsewhere run without it.
function(voz_build_beside_crypto test folder)
  set_target_properties(${test} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${folder})
  add_custom_command(TARGET ${test} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:VUR3W_64> ${folder}/)
  add_dependencies(${test} VUR3W_64)
endfunction()
