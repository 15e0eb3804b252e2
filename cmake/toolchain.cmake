set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_DEBUG "-g1 -D_GLIBCXX_ASSERTIONS")

option(TORMALUNE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

find_program(CCACHE ccache)
if(CCACHE)
  # These let it cache files that use precompiled headers, hash each such header once, and serve every checkout.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    CCACHE_INODECACHE=1 CCACHE_NOHASHDIR=1 CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

add_library(tormalune_options INTERFACE)
target_include_directories(tormalune_options INTERFACE src)
target_compile_options(tormalune_options INTERFACE
  -Wall -Wextra -Werror
  # Requests name only the fields that they set.
  -Wno-missing-field-initializers
  # GCC 12 reports overlaps that cannot happen in optimised std::string concatenation.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>
  # A seed must play the same on every processor.
  -ffp-contract=off)

if(TORMALUNE_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  target_compile_options(tormalune_options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
  target_link_options(tormalune_options INTERFACE ${sanitizers})
endif()

# Nearly every file includes these, so they are parsed once for each target.
function(use_standard_headers target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <set> <span> <string>
    <string_view> <unordered_map> <vector> ${ARGN})
endfunction()
