# Helpers shared by every library of the tree.
#
# orv_library(<target> [DEPS <targets>...] [GUI])
#   Builds one static library from the *.cpp of the calling folder (tests excluded), links it
#   to DEPS, and when the folder holds *_test.cpp files builds <target>_tests from them with
#   GoogleTest and registers it with CTest. GUI gives the tests a QApplication (offscreen)
#   instead of a QCoreApplication.
#
#   When the folder holds Module.cpp, it must define orv::InitialiserModule_<name>() (the target
#   name without "orv_", e.g. InitialiserModule_core_objet), called by
#   the test main before any test: module initialisers are explicit, never static-init order.

# No -Wnon-virtual-dtor: interfaces are never deleted through (their object's owner or last
# reference frees it), and the warning would fire for every interface of the system.
set(ORV_WARNINGS -Wall -Wextra -Wpedantic -Wshadow=local
                 -Woverloaded-virtual -Wno-unused-parameter)
if(ORV_WERROR)
  list(APPEND ORV_WARNINGS -Werror)
endif()

if(ORV_ASAN)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Retained (destroyed but still referenced) interfaced objects keep their plain fields readable:
# never let the optimiser drop stores made just before destruction.
add_compile_options(-fno-lifetime-dse)

set(ORV_TEST_ENV
    "QT_QPA_PLATFORM=offscreen"
    "LC_ALL=C.UTF-8"
    "TZ=Europe/Paris")

function(orv_library target)
  cmake_parse_arguments(ARG "GUI" "" "DEPS" ${ARGN})
  file(GLOB _all CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  file(GLOB _headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  set(_srcs "")
  set(_tests "")
  foreach(f IN LISTS _all)
    if(f MATCHES "_test\\.cpp$")
      list(APPEND _tests "${f}")
    else()
      list(APPEND _srcs "${f}")
    endif()
  endforeach()
  if(_srcs)
    add_library(${target} STATIC ${_srcs} ${_headers})
    set(_vis PUBLIC)
  else()
    add_library(${target} INTERFACE)
    set(_vis INTERFACE)
  endif()
  target_include_directories(${target} ${_vis} "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${target} ${_vis} ${ARG_DEPS} Qt6::Core)
  if(_srcs)
    target_compile_options(${target} PRIVATE ${ORV_WARNINGS})
    target_precompile_headers(${target} PRIVATE
      <QString> <QByteArray> <QList> <QHash> <QMap> <QDateTime> <cstdint> <memory> <vector>)
  endif()

  set(_init "")
  if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/Module.cpp")
    string(REGEX REPLACE "^orv_" "" _short "${target}")
    set(_init "InitialiserModule_${_short}")
  endif()

  if(ORV_TESTS AND _tests)
    set(ORV_INIT_FN "${_init}")
    if(ARG_GUI)
      set(ORV_GUI 1)
    else()
      set(ORV_GUI 0)
    endif()
    configure_file("${PROJECT_SOURCE_DIR}/cmake/test_main.cpp.in"
                   "${CMAKE_CURRENT_BINARY_DIR}/${target}_test_main.cpp" @ONLY)
    add_executable(${target}_tests ${_tests} "${CMAKE_CURRENT_BINARY_DIR}/${target}_test_main.cpp")
    target_link_libraries(${target}_tests PRIVATE ${target} GTest::gtest GTest::gmock Qt6::Core)
    if(ARG_GUI)
      target_link_libraries(${target}_tests PRIVATE Qt6::Widgets)
    endif()
    target_compile_options(${target}_tests PRIVATE ${ORV_WARNINGS})
    target_precompile_headers(${target}_tests PRIVATE <gtest/gtest.h> <QString>)
    add_test(NAME ${target} COMMAND ${target}_tests)
    set_tests_properties(${target} PROPERTIES
      ENVIRONMENT "${ORV_TEST_ENV};ORV_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}"
      TIMEOUT 600)
  endif()
endfunction()
