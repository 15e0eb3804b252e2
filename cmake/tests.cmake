find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

file(GLOB sources CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(tormalune_test_support STATIC ${sources})
target_include_directories(tormalune_test_support PUBLIC tests)
target_link_libraries(tormalune_test_support PUBLIC tormalune_playtest GTest::gmock)

foreach(layer IN LISTS layers)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/${layer}/*.cpp)
  if(sources)
    add_executable(${layer}_tests ${sources})
    target_link_libraries(${layer}_tests PRIVATE tormalune_test_support GTest::gtest_main)
    # Optimising the tests' own code would cost more time than it saves.
    target_compile_options(${layer}_tests PRIVATE -O0)
    use_standard_headers(${layer}_tests <gmock/gmock.h> <gtest/gtest.h>)
    gtest_discover_tests(${layer}_tests NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)
  endif()
endforeach()
if(TARGET platform_tests)
  # These tests damage stores and stop servers from outside.
  target_link_libraries(platform_tests PRIVATE tormalune_system_libraries)
endif()

add_test(NAME RealWindow
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/app/window_test.sh $<TARGET_FILE:tormalune> $<TARGET_FILE:playtest>)
if(TARGET online_tests)
  target_compile_definitions(online_tests PRIVATE TORMALUNE_SERVER_SETUP="${PROJECT_SOURCE_DIR}/server/setup.sql")
endif()

function(add_played_test script seed label)
  set(folder ${PROJECT_SOURCE_DIR}/tests/app)
  add_test(NAME Played.${script}.${seed}
    COMMAND bash ${folder}/soak_test.sh $<TARGET_FILE:playtest> ${folder}/soak/${script}.txt ${seed} ${ARGN})
  set_tests_properties(Played.${script}.${seed} PROPERTIES LABELS ${label} TIMEOUT 900)
endfunction()
foreach(seed 1 2 3 4)
  add_played_test(play ${seed} play)
endforeach()
add_played_test(no_skills 1 play)
add_played_test(long_visits 1 play)
# These run under the sanitizers too.
foreach(script fresh mid_game rich last_floors back_keys)
  add_played_test(${script} 1 soak)
endforeach()
add_played_test(damaged 1 soak damaged)

file(GLOB sources CONFIGURE_DEPENDS benchmarks/*.cpp)
if(sources)
  add_executable(benchmarks EXCLUDE_FROM_ALL ${sources})
  target_link_libraries(benchmarks PRIVATE tormalune_test_support benchmark::benchmark_main)
endif()
