# The windowless player is a library too, because the tests play through it.
file(GLOB_RECURSE sources CONFIGURE_DEPENDS tools/playtest/*.cpp)
list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
add_library(tormalune_playtest STATIC ${sources})
target_include_directories(tormalune_playtest PUBLIC tools)
target_link_libraries(tormalune_playtest PUBLIC tormalune_app)
use_standard_headers(tormalune_playtest)
add_dependencies(tormalune_playtest assets)

add_executable(playtest tools/playtest/main.cpp)
target_link_libraries(playtest PRIVATE tormalune_playtest)

# Every other folder of tools/ with a main.cpp is a program of that name.
file(GLOB mains CONFIGURE_DEPENDS tools/*/main.cpp)
foreach(main IN LISTS mains)
  cmake_path(GET main PARENT_PATH folder)
  cmake_path(GET folder FILENAME tool)
  if(NOT TARGET ${tool})
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_executable(${tool} ${sources})
    target_link_libraries(${tool} PRIVATE tormalune_playtest)
  endif()
endforeach()
