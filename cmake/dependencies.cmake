find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(system REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer fluidsynth sqlite3 libsodium)
# The PostgreSQL client is loaded when the game first connects, and only its headers are needed to build.
pkg_check_modules(postgres REQUIRED libpq)
find_file(TORMALUNE_FONT_FILE NotoSansCJK-Bold.ttc REQUIRED
  PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES opentype/noto noto-cjk google-noto-cjk)

# Only the platform layer sees these.
add_library(tormalune_system_libraries INTERFACE)
target_link_libraries(tormalune_system_libraries INTERFACE PkgConfig::system spdlog::spdlog ${CMAKE_DL_LIBS})
target_include_directories(tormalune_system_libraries SYSTEM INTERFACE ${postgres_INCLUDE_DIRS})

target_link_libraries(tormalune_options INTERFACE Threads::Threads fmt::fmt nlohmann_json::nlohmann_json)
