# The module side of the tree: one static library per subsystem folder, and the four
# loadable modules linked from them.
#
# The folders are listed from the floor up: each includes only folders before it (wiring/,
# the module's load and unload, includes them all; tests/check_includes.py checks this).
#
# In each subsystem folder:
#   *.cpp (any depth)   shared code of both editions          -> trlv_<sub>
#   fullonly/           code only the full edition reaches     -> trlv_<sub>_full
#   module/             files that differ by edition or release, compiled into each module
#   tests/              unit tests (any folder may have one)
set(TRLV_SUBSYSTEMS core objects utilities walls stairs coverings walls3d views rooms options wiring)

# GCC marks static data of inline functions and templates as unique symbols, and a library
# holding one is never unloaded: a module's state would survive its unload into the next load.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-fno-gnu-unique)
endif()

set(TRLV_SHARED_LIBS)
set(TRLV_FULL_LIBS)
set(TRLV_MODULE_SOURCES)
foreach(sub ${TRLV_SUBSYSTEMS})
  set(dir ${CMAKE_SOURCE_DIR}/${sub})
  trlv_sources(all ${dir})
  set(shared ${all})
  list(FILTER shared EXCLUDE REGEX "/(fullonly|module)/")
  set(full ${all})
  list(FILTER full INCLUDE REGEX "/fullonly/")
  set(per_module ${all})
  list(FILTER per_module INCLUDE REGEX "/module/")
  list(APPEND TRLV_MODULE_SOURCES ${per_module})
  if(shared)
    add_library(trlv_${sub} STATIC ${shared})
    target_link_libraries(trlv_${sub} PUBLIC trlvhost)
    target_include_directories(trlv_${sub} PUBLIC ${CMAKE_SOURCE_DIR})
    list(APPEND TRLV_SHARED_LIBS trlv_${sub})
  endif()
  if(full)
    add_library(trlv_${sub}_full STATIC ${full})
    target_link_libraries(trlv_${sub}_full PUBLIC trlvhost)
    target_include_directories(trlv_${sub}_full PUBLIC ${CMAKE_SOURCE_DIR})
    list(APPEND TRLV_FULL_LIBS trlv_${sub}_full)
  endif()
endforeach()

# A subsystem calls the ones below it, and wiring/ installs the services some of them call
# upwards through tables; the libraries link as one group.
set(light_group)
set(full_group)
if(TRLV_SHARED_LIBS)
  set(light_group "$<LINK_GROUP:RESCAN,${TRLV_SHARED_LIBS}>")
endif()
if(TRLV_SHARED_LIBS OR TRLV_FULL_LIBS)
  set(full_group "$<LINK_GROUP:RESCAN,${TRLV_SHARED_LIBS};${TRLV_FULL_LIBS}>")
endif()

# trlv_module(NAME RELEASE LIGHT): a loadable module for host release 18 or 19.
function(trlv_module name release light)
  add_library(${name} MODULE ${TRLV_MODULE_SOURCES})
  set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${TRLV_MODULE_DIR})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE TRLV_HOST_RELEASE=${release} TRLV_LIGHT_EDITION=${light})
  if(light)
    target_link_libraries(${name} PRIVATE trlvhost ${light_group})
  else()
    target_link_libraries(${name} PRIVATE trlvhost ${full_group})
  endif()
endfunction()

trlv_module(trlv2013 19 0)
trlv_module(trlv2010 18 0)
trlv_module(trlvlt2013 19 1)
trlv_module(trlvlt2010 18 1)
add_custom_target(trlvmodules ALL DEPENDS trlv2013 trlv2010 trlvlt2013 trlvlt2010)

# Unit tests of module code link every subsystem of the full edition; tests that need
# the edition or release of a module drive the built modules through the shell.
foreach(sub ${TRLV_SUBSYSTEMS})
  file(GLOB_RECURSE sub_tests LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${sub}/*)
  list(FILTER sub_tests INCLUDE REGEX "/tests$")
  foreach(tdir ${sub_tests})
    get_filename_component(owner ${tdir} DIRECTORY)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${owner})
    string(REPLACE "/" "_" tname ${rel})
    trlv_tests(${tname}_tests ${owner} trlvhost ${full_group})
  endforeach()
endforeach()

# The repairs driven through the module's reactors use the object engine's host fitting doubles.
if(TARGET wiring_tests)
  target_sources(wiring_tests PRIVATE ${CMAKE_SOURCE_DIR}/objects/tests/host_fitting_fixture.cpp)
endif()

# The rebuilding of objects by the options is tested on objects written as the object
# engine's tests write them.
if(TARGET options_tests)
  target_sources(options_tests PRIVATE ${CMAKE_SOURCE_DIR}/objects/tests/objects_fixture.cpp
                                       ${CMAKE_SOURCE_DIR}/objects/tests/draw_fixture.cpp
                                       ${CMAKE_SOURCE_DIR}/objects/tests/insert_fixture.cpp)
endif()

# The geometry tests run a second time with the host's global tolerance set to the drawing
# tolerance (the first run leaves it at the host's default, as the module does). The face
# cover and the shadow union are checked against an outside geometry library, linked into
# their tests only.
find_library(GEOS_C_LIBRARY geos_c REQUIRED)
if(TARGET core_geometry_tests)
  gtest_discover_tests(core_geometry_tests TEST_SUFFIX ".atDrawingTolerance"
                       DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 300 ENVIRONMENT "TRLV_HOST_TOLERANCE=drawing")
  target_link_libraries(core_geometry_tests PRIVATE ${GEOS_C_LIBRARY})
endif()
if(TARGET views_tests)
  target_link_libraries(views_tests PRIVATE ${GEOS_C_LIBRARY})
endif()

# The hip roof tests check the roofs against an outside straight skeleton (CGAL, header
# only, with the number libraries it computes exactly with), linked into these tests only.
if(TARGET coverings_tests)
  find_path(CGAL_INCLUDE_DIR CGAL/create_straight_skeleton_2.h REQUIRED)
  find_library(GMP_LIBRARY gmp REQUIRED)
  find_library(MPFR_LIBRARY mpfr REQUIRED)
  target_include_directories(coverings_tests SYSTEM PRIVATE ${CGAL_INCLUDE_DIR})
  target_link_libraries(coverings_tests PRIVATE ${MPFR_LIBRARY} ${GMP_LIBRARY})
endif()
