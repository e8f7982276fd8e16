# The libraries, all from the system's packages (scripts/packages.sh installs them).

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)

foreach(package sdl2 glesv2 bullet freetype2 stb openal sndfile yaml-cpp libcurl libcrypto fluidsynth)
    pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET ${package})
endforeach()

# These come without a pkg-config file.
foreach(library Recast Detour DetourCrowd tinygltf)
    find_library(${library}_LIBRARY ${library} REQUIRED)
endforeach()

find_file(TIDELINE_FONT Quicksand-Bold.ttf REQUIRED DOC "The typeface of every text"
    PATHS /usr/share/fonts /usr/local/share/fonts $ENV{HOME}/.local/share/fonts
    PATH_SUFFIXES truetype/quicksand quicksand TTF)
