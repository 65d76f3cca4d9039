# The host core is one shared library built from one object library per layer.
# A layer names the layers it may use, so the dependency direction is checked by the build:
# a layer's tests link only that layer and what it depends on.

set(TESSORA_HOST_LAYERS "" CACHE INTERNAL "")

# tessora_host_layer(NAME SOURCES ... [DEPENDS layer ...] [LIBS lib ...])
function(tessora_host_layer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;LIBS" ${ARGN})
  set(target host_${name})
  add_library(${target} OBJECT ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  # Object files link only into targets that name the object library directly,
  # so each layer records the closure of its dependencies for its tests.
  set(closure ${target})
  foreach(dep IN LISTS ARG_DEPENDS)
    target_link_libraries(${target} PUBLIC host_${dep})
    list(APPEND closure ${TESSORA_CLOSURE_host_${dep}})
  endforeach()
  list(REMOVE_DUPLICATES closure)
  set(TESSORA_CLOSURE_${target} ${closure} CACHE INTERNAL "")
  if(ARG_LIBS)
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  endif()
  set(TESSORA_HOST_LAYERS ${TESSORA_HOST_LAYERS} ${target} CACHE INTERNAL "")
endfunction()

# tessora_layer_test(NAME LAYER layer SOURCES ... [LIBS lib ...]):
# a GoogleTest program over one layer and the layers below it.
function(tessora_layer_test name)
  cmake_parse_arguments(ARG "" "LAYER" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${TESSORA_CLOSURE_host_${ARG_LAYER}} GTest::gtest_main ${ARG_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  # One variable per property: a list value would be split by the discovery script.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "TESSORA_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
               ENVIRONMENT_MODIFICATION "TESSORA_BINARY_DIR=set:${PROJECT_BINARY_DIR}")
endfunction()
