find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(system REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf sqlite3 libsodium)
# These are loaded when they are first needed: the mixer and the synthesiser with the sound device, on its own thread,
# and the PostgreSQL client at the first connection. Only their headers are needed to build.
pkg_check_modules(loaded_later REQUIRED SDL2_mixer fluidsynth libpq)
find_file(TORMALUNE_FONT_FILE NotoSansCJK-Bold.ttc REQUIRED
  PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES opentype/noto noto-cjk google-noto-cjk)

# Only the platform layer sees these.
add_library(tormalune_system_libraries INTERFACE)
target_link_libraries(tormalune_system_libraries INTERFACE PkgConfig::system spdlog::spdlog ${CMAKE_DL_LIBS})
target_include_directories(tormalune_system_libraries SYSTEM INTERFACE ${loaded_later_INCLUDE_DIRS})

target_link_libraries(tormalune_options INTERFACE Threads::Threads fmt::fmt nlohmann_json::nlohmann_json)
