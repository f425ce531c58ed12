# Helpers shared by every library of the tree.
#
# orv_library(<target> [DEPS <targets>...] [TEST_DEPS <targets>...] [GUI])
#   Builds one library from the *.cpp of the calling folder and of its internal/ sub-folder
#   (tests excluded; shared with ORV_SHARED_LIBS, the test builds' default, static otherwise),
#   links it to DEPS, and when the folder holds *_test.cpp files builds <target>_tests from them with
#   GoogleTest and registers it with CTest; TEST_DEPS are linked to the tests alone (what the
#   tests include beyond what the library reaches). GUI gives the tests a QApplication (offscreen,
#   one 1280x1024 screen described by cmake/ecran_essai.json) instead of a QCoreApplication.
#
#   When the folder holds Module.cpp, it must define orv::InitialiserModule_<name>() (the target
#   name without "orv_", e.g. InitialiserModule_core_objet), called by the shared test main
#   (cmake/test_main.cpp, through the executable's one generated line) before any test: module
#   initialisers are explicit, never static-init order.

# No -Wnon-virtual-dtor: interfaces are never deleted through (their object's owner or last
# reference frees it), and the warning would fire for every interface of the system.
# A local shadowing another local is GCC's -Wshadow=local; clang has no such level (its -Wshadow
# also reports members and globals), and the GCC builds, CI's among them, keep the rule.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(ORV_WARNINGS -Wall -Wextra -Wpedantic -Wshadow=local
                   -Woverloaded-virtual -Wno-unused-parameter)
else()
  set(ORV_WARNINGS -Wall -Wextra -Wpedantic -Woverloaded-virtual -Wno-unused-parameter)
endif()
if(ORV_WERROR)
  list(APPEND ORV_WARNINGS -Werror)
endif()
# In a unity build each source is included by its batch file, so GCC takes a test fixture
# declared in an anonymous namespace for one declared in a header.
if(ORV_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND ORV_WARNINGS -Wno-subobject-linkage)
endif()

if(ORV_SANITIZE)
  add_compile_options(-fsanitize=${ORV_SANITIZE} -fno-omit-frame-pointer)
  # Position-dependent executables: a sanitized executable holds millions of pointers in its
  # data, and as a position-independent one it carries a relocation for each (more bytes on disk
  # than its code). The objects stay position-independent, so the compiler cache is unchanged.
  # -no-pie goes to executables alone: a shared library is position-independent by nature, and
  # clang warns of the unused argument on its link line.
  add_link_options(-fsanitize=${ORV_SANITIZE} $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
  # Under clang, AddressSanitizer's checks are calls into its runtime instead of inline code:
  # the same checks, less code to optimise and generate in every sanitized object (with clang,
  # the cold build costs 30 % less than GCC's with inline checks: docs/measured.md). GCC folders keep their inline checks, so that the compiler cache they filled
  # still serves them.
  if(ORV_SANITIZE MATCHES "address" AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("SHELL:-mllvm -asan-instrumentation-with-call-threshold=0")
    # The tests run with detect_stack_use_after_return=0 (ORV_TEST_ENV below), so the fake
    # stack frames that clang otherwise compiles into every function with a local array or an
    # object whose address escapes serve nothing in Check: without them a sanitized object is
    # smaller and cheaper to compile (docs/measured.md). Debug keeps them, for
    # a developer who turns the detection on by hand.
    if(CMAKE_BUILD_TYPE STREQUAL "Check")
      add_compile_options(-fsanitize-address-use-after-return=never)
    endif()
  endif()
  if(ORV_SANITIZE MATCHES "undefined")
    # An undefined behaviour stops the test that caused it instead of printing and going on.
    add_compile_options(-fno-sanitize-recover=undefined)
    # The test sources themselves are compiled without UndefinedBehaviorSanitizer: its checks
    # in the long test bodies (every assertion's temporaries) made a test object three times
    # dearer to compile than AddressSanitizer alone, two thirds of the cold build. The libraries
    # under test, test-support libraries included, keep both sanitizers, and the executables
    # link both runtimes.
    set(ORV_SANITIZE_TESTS -fno-sanitize=undefined)
  endif()
endif()

# What the test sources (the test files, the test main, the corpus replays) are compiled with
# beyond their configuration's flags. Release compiles them at -O1: the libraries and the program
# they test stay at -O2, as shipped, and GCC's -O2 warnings still stop their build, while the
# test bodies, which ship nowhere, cost 15 % less to compile (docs/measured.md).
# The Release tests still run without sanitizers against the -O2 libraries, which is what they
# are there for.
set(ORV_OPTIONS_TESTS ${ORV_SANITIZE_TESTS})
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  list(APPEND ORV_OPTIONS_TESTS -O1)
endif()

# Retained (destroyed but still referenced) interfaced objects keep their plain fields readable:
# never let the optimiser drop stores made just before destruction. GCC marks an object's storage
# dead at the end of its destructor; clang has no such flag, and marks only stack objects so.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-fno-lifetime-dse)
endif()

# lld links the test executables several times faster than the default linker; GCC and clang
# both find it by -fuse-ld=lld. It comes before mold: the mold of the distribution (1.10) aborts on
# an assertion while linking the largest static executables of the Release build, which the GNU
# linker and lld link without a word.
find_program(ORV_LLD ld.lld)
find_program(ORV_MOLD mold)
if(ORV_LLD AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_link_options(-fuse-ld=lld)
elseif(ORV_MOLD AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_link_options(-fuse-ld=mold)
endif()

# The base of school size the build writes (apps/baseecole) for the program tests and the screen
# tour; the tests find it in their environment (business/testing/BaseEcoleEssai.h).
set(ORV_BASE_ECOLE "${PROJECT_BINARY_DIR}/testdata/base_ecole.orv")

set(ORV_TEST_ENV
    "QT_QPA_PLATFORM=offscreen"
    "LC_ALL=C.UTF-8"
    "TZ=Europe/Paris"
    "ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_leaks=1:detect_stack_use_after_return=0"
    "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0"
    "TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/tsan.supp:halt_on_error=1:second_deadlock_stack=1"
    "ORV_BASE_ECOLE=${ORV_BASE_ECOLE}")

# The entry point of every test executable, compiled twice in all: with a QCoreApplication and,
# for the GUI tests, with a QApplication (cmake/test_main.cpp). Each executable adds only its
# generated module-initialiser hook. A static library: the linker takes main() from it.
if(ORV_TESTS)
  foreach(_variante IN ITEMS "" "_gui")
    add_library(orv_test_main${_variante} STATIC "${PROJECT_SOURCE_DIR}/cmake/test_main.cpp")
    target_link_libraries(orv_test_main${_variante} PUBLIC GTest::gtest Qt6::Core)
    target_compile_options(orv_test_main${_variante} PRIVATE ${ORV_WARNINGS} ${ORV_OPTIONS_TESTS})
  endforeach()
  target_compile_definitions(orv_test_main PRIVATE ORV_TEST_GUI=0)
  target_compile_definitions(orv_test_main_gui PRIVATE ORV_TEST_GUI=1)
  target_link_libraries(orv_test_main_gui PUBLIC Qt6::Widgets)
  # The widget tests draw with the pinned fonts (src/controls/testing/PolicesFigeesEssai.h,
  # header-only).
  target_include_directories(orv_test_main_gui PRIVATE "${PROJECT_SOURCE_DIR}/src")
endif()

# Qt Test without the two folders Qt's package defines for it (QT_TESTCASE_BUILDDIR and
# QT_TESTCASE_SOURCEDIR, absolute paths on every compile line of the tests that link it and of
# every target above a test-support library that does): with them a second clone of a commit in
# another folder missed the compiler cache for those objects. The project's tests find their files
# through ORV_TEST_DATA, never through QFINDTESTDATA. orv_library gives this target wherever its
# DEPS or TEST_DEPS name Qt6::Test. Defined without the tests as well: the test-support libraries
# that use Qt Test (app/testing) are built for the screen tour and the benchmarks too.
if(NOT TARGET orv_qt_test)
  add_library(orv_qt_test INTERFACE)
  target_include_directories(orv_qt_test SYSTEM INTERFACE
                             $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>)
  target_compile_definitions(orv_qt_test INTERFACE QT_TESTLIB_LIB)
  target_link_libraries(orv_qt_test INTERFACE Qt6::Core $<LINK_ONLY:Qt6::Test>)
endif()

# orv_unity(<out-var> <folder> <batch> <sources>...)
#   Groups the sources into batches of <batch> files, each compiled as one file that
#   includes them. The batch files name their sources relative to src/ (already an include
#   directory), or a generated source relative to the build folder, never by absolute path, so that two clones of one commit in different folders
#   produce identical compiler input and share the compiler cache.
function(orv_unity out folder lot)
  set(_srcs ${ARGN})
  list(LENGTH _srcs _n)
  if(NOT ORV_UNITY OR _n LESS 2)
    set(${out} ${_srcs} PARENT_SCOPE)
    return()
  endif()
  list(SORT _srcs)
  set(_result "")
  set(_batch "")
  set(_count 0)
  set(_index 0)
  foreach(f IN LISTS _srcs)
    # A generated source (a library's registration-completeness test) is named relative to the
    # build folder, which its target has among its include directories.
    string(FIND "${f}" "${PROJECT_BINARY_DIR}/" _genere)
    if(_genere EQUAL 0)
      file(RELATIVE_PATH _rel "${PROJECT_BINARY_DIR}" "${f}")
    else()
      file(RELATIVE_PATH _rel "${PROJECT_SOURCE_DIR}/src" "${f}")
    endif()
    string(APPEND _batch "#include \"${_rel}\"\n")
    math(EXPR _count "${_count} + 1")
    if(_count EQUAL lot)
      set(_file "${CMAKE_CURRENT_BINARY_DIR}/${folder}/${_index}.cpp")
      file(CONFIGURE OUTPUT "${_file}" CONTENT "${_batch}" @ONLY)
      list(APPEND _result "${_file}")
      math(EXPR _index "${_index} + 1")
      set(_batch "")
      set(_count 0)
    endif()
  endforeach()
  if(_count GREATER 0)
    set(_file "${CMAKE_CURRENT_BINARY_DIR}/${folder}/${_index}.cpp")
    file(CONFIGURE OUTPUT "${_file}" CONTENT "${_batch}" @ONLY)
    list(APPEND _result "${_file}")
  endif()
  # A batch is rebuilt when one of its sources changes: the compiler's dependency file lists
  # every included source.
  set(${out} ${_result} PARENT_SCOPE)
endfunction()

# orv_metaclasses(<out-includes> <out-classes> <headers>...)
#   The classes the headers declare with ORV_META_CLASSE, in line or out of line (or a macro
#   that declares one: a parameter, an array or a serialisable exception class), and the headers
#   that declare them. Test helpers (headers named *Test*, *Essai*) are left out. Lines of macro
#   bodies (ending with a backslash) are not declarations.
function(orv_metaclasses out_includes out_classes)
  set(_includes "")
  set(_classes "")
  foreach(h IN LISTS ARGN)
    get_filename_component(_nom "${h}" NAME)
    if(_nom MATCHES "Test|Essai|CasCollation")
      continue()
    endif()
    file(STRINGS "${h}" _lignes REGEX
         "(ORV_META_CLASSE|ORV_META_CLASSE_NOMMEE|ORV_META_CLASSE_DECLAREE|ORV_DECLARER_PARAMETRE|ORV_DECLARER_ARRAY|ORV_EXCEPTION_SERIALISABLE)\\(")
    set(_trouve FALSE)
    file(READ "${h}" _contenu)
    foreach(l IN LISTS _lignes)
      if(l MATCHES "\\\\$" OR l MATCHES "^[ \t]*#[ \t]*define" OR l MATCHES "^[ \t]*//")
        continue()
      endif()
      if(l MATCHES "(ORV_META_CLASSE|ORV_META_CLASSE_NOMMEE|ORV_META_CLASSE_DECLAREE|ORV_DECLARER_PARAMETRE|ORV_DECLARER_ARRAY|ORV_EXCEPTION_SERIALISABLE)\\(([A-Za-z_][A-Za-z0-9_]*)")
        set(_classe "${CMAKE_MATCH_2}")
        # A class template has one meta-class per instance: its instances are checked where
        # they are declared.
        string(REGEX MATCH "template[ \t]*<[^;{]*>[ \t\r\n]*(class|struct)[ \t]+${_classe}[ \t\r\n:{]" _modele "${_contenu}")
        if(NOT _modele)
          list(APPEND _classes "${_classe}")
          set(_trouve TRUE)
        endif()
      endif()
    endforeach()
    if(_trouve)
      file(RELATIVE_PATH _rel "${PROJECT_SOURCE_DIR}/src" "${h}")
      list(APPEND _includes "${_rel}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES _classes)
  set(${out_includes} ${_includes} PARENT_SCOPE)
  set(${out_classes} ${_classes} PARENT_SCOPE)
endfunction()

function(orv_library target)
  # SEPARATE names sources compiled each on its own, outside the unity batches: a source whose
  # compilation alone takes most of a batch's time would otherwise hold the whole batch back.
  # BATCH and TEST_BATCH give the library's sources, or its tests, smaller batches than
  # ORV_UNITY_BATCH, where a batch of the usual size takes over a minute to compile.
  # TEST_SHARDS splits the library's tests over that many CTest tests, each running one share of
  # them (GoogleTest's sharding): a test executable whose run alone takes most of the suite's time
  # would otherwise hold the whole run back, and near its timeout on a loaded machine. The names
  # of the CTest tests are left in ${target}_TESTS for properties set after.
  cmake_parse_arguments(ARG "GUI" "BATCH;TEST_BATCH;TEST_SHARDS" "DEPS;TEST_DEPS;SEPARATE" ${ARGN})
  set(_lot ${ORV_UNITY_BATCH})
  if(ARG_BATCH AND ARG_BATCH LESS _lot)
    set(_lot ${ARG_BATCH})
  endif()
  set(_lot_tests ${ORV_UNITY_BATCH})
  if(ARG_TEST_BATCH AND ARG_TEST_BATCH LESS _lot_tests)
    set(_lot_tests ${ARG_TEST_BATCH})
  endif()
  list(TRANSFORM ARG_DEPS REPLACE "^Qt6::Test$" orv_qt_test)
  list(TRANSFORM ARG_TEST_DEPS REPLACE "^Qt6::Test$" orv_qt_test)
  # A library's internals live in its internal/ sub-folder: built with it, included only by it
  # (scripts/check-deps).
  file(GLOB _all CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/internal/*.cpp")
  file(GLOB _headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h" "${CMAKE_CURRENT_SOURCE_DIR}/internal/*.h")
  set(_srcs "")
  set(_tests "")
  foreach(f IN LISTS _all)
    if(f MATCHES "_test\\.cpp$")
      list(APPEND _tests "${f}")
    else()
      list(APPEND _srcs "${f}")
    endif()
  endforeach()
  set(_apart "")
  foreach(n IN LISTS ARG_SEPARATE)
    set(_f "${CMAKE_CURRENT_SOURCE_DIR}/${n}")
    if(NOT _f IN_LIST _srcs)
      message(FATAL_ERROR "${target}: SEPARATE names ${n}, which is not one of its sources")
    endif()
    list(REMOVE_ITEM _srcs "${_f}")
    list(APPEND _apart "${_f}")
  endforeach()
  if(_srcs OR _apart)
    orv_unity(_unity_srcs unity ${_lot} ${_srcs})
    list(APPEND _unity_srcs ${_apart})
    if(ORV_SHARED_LIBS)
      add_library(${target} SHARED ${_unity_srcs} ${_headers})
    else()
      add_library(${target} STATIC ${_unity_srcs} ${_headers})
    endif()
    set(_vis PUBLIC)
  else()
    add_library(${target} INTERFACE)
    set(_vis INTERFACE)
  endif()
  list(APPEND _srcs ${_apart})
  target_include_directories(${target} ${_vis} "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${target} ${_vis} ${ARG_DEPS} Qt6::Core)
  if(_srcs)
    target_compile_options(${target} PRIVATE ${ORV_WARNINGS})
  endif()

  set(_init "")
  if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/Module.cpp")
    string(REGEX REPLACE "^orv_" "" _short "${target}")
    set(_init "InitialiserModule_${_short}")
  endif()

  if(ORV_TESTS AND _tests)
    # The one line that differs between test executables: the hook the shared test main calls
    # once Qt has started (cmake/test_main.cpp). It includes nothing.
    if(_init)
      set(_hook "namespace orv { void ${_init}(); namespace test { void InitialiserModulesExecutable() { ${_init}(); } } }\n")
    else()
      set(_hook "namespace orv::test { void InitialiserModulesExecutable() {} }\n")
    endif()
    file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/${target}_test_init.cpp" CONTENT "${_hook}" @ONLY)
    # Registration completeness: every class of the library's headers that can be made by name
    # is known by name once the module initialiser ran.
    orv_metaclasses(_mc_includes _mc_classes ${_headers})
    if(_mc_classes AND _init)
      set(ORV_MC_INCLUDES "")
      foreach(i IN LISTS _mc_includes)
        string(APPEND ORV_MC_INCLUDES "#include \"${i}\"\n")
      endforeach()
      set(ORV_MC_CLASSES "")
      foreach(c IN LISTS _mc_classes)
        string(APPEND ORV_MC_CLASSES "    &::orv::${c}::MetaClasse(),\n")
      endforeach()
      set(ORV_MC_BIBLIOTHEQUE "${target}")
      configure_file("${PROJECT_SOURCE_DIR}/cmake/completude_test.cpp.in"
                     "${CMAKE_CURRENT_BINARY_DIR}/${target}_completude_test.cpp" @ONLY)
      set(_completude "${CMAKE_CURRENT_BINARY_DIR}/${target}_completude_test.cpp")
    else()
      set(_completude "")
    endif()
    # The completeness test joins the library's test batches: compiled alone it parsed again
    # every header the tests had just parsed.
    orv_unity(_unity_tests unity_tests ${_lot_tests} ${_tests} ${_completude})
    add_executable(${target}_tests ${_unity_tests} "${CMAKE_CURRENT_BINARY_DIR}/${target}_test_init.cpp")
    if(_completude)
      target_include_directories(${target}_tests PRIVATE "${PROJECT_BINARY_DIR}")
    endif()
    target_link_libraries(${target}_tests PRIVATE ${target} ${ARG_TEST_DEPS} GTest::gtest GTest::gmock Qt6::Core)
    if(ARG_GUI)
      target_link_libraries(${target}_tests PRIVATE orv_test_main_gui Qt6::Widgets)
    else()
      target_link_libraries(${target}_tests PRIVATE orv_test_main)
    endif()
    target_compile_options(${target}_tests PRIVATE ${ORV_WARNINGS} ${ORV_OPTIONS_TESTS})
    # Every run shuffles the tests: a test that depends on another's leftovers fails in CI.
    set(_noms_tests ${target})
    if(ARG_TEST_SHARDS AND ARG_TEST_SHARDS GREATER 1)
      set(_noms_tests "")
      foreach(_part RANGE 1 ${ARG_TEST_SHARDS})
        list(APPEND _noms_tests ${target}_${_part})
      endforeach()
    endif()
    foreach(_nom IN LISTS _noms_tests)
      add_test(NAME ${_nom} COMMAND ${target}_tests --gtest_shuffle)
    endforeach()
    set(${target}_TESTS ${_noms_tests} PARENT_SCOPE)
    set(_env ${ORV_TEST_ENV})
    if(ARG_GUI)
      # Widgets are tested on one 1280x1024 screen at 96 dpi (the default offscreen screen is
      # smaller than the program's minimum resolution).
      list(FILTER _env EXCLUDE REGEX "^QT_QPA_PLATFORM=")
      list(APPEND _env "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/cmake/ecran_essai.json")
    endif()
    set(_part 0)
    foreach(_nom IN LISTS _noms_tests)
      set(_env_part "${_env};ORV_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}")
      if(ARG_TEST_SHARDS AND ARG_TEST_SHARDS GREATER 1)
        string(APPEND _env_part ";GTEST_TOTAL_SHARDS=${ARG_TEST_SHARDS};GTEST_SHARD_INDEX=${_part}")
      endif()
      set_tests_properties(${_nom} PROPERTIES ENVIRONMENT "${_env_part}" TIMEOUT 900)
      math(EXPR _part "${_part} + 1")
    endforeach()
  endif()
endfunction()
