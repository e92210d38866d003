# The libraries of a phone's build (the NDK's toolchain; CMakePresets.json, docs/android.md), under
# the names the rest of the build uses on the desktop, where pkg-config finds Debian's packages:
# PkgConfig::SDL2, PkgConfig::SDL2_IMAGE, PkgConfig::SDL2_TTF, PkgConfig::SDL2_MIXER,
# PkgConfig::PUGIXML, PkgConfig::HARFBUZZ, PkgConfig::ICU_UC, nlohmann_json::nlohmann_json, libb64
# (B64_INCLUDE_DIR, B64_LIBRARY) and JNI::JNI.
#
# SDL2 and its three libraries are the APK's own: an Android project made from SDL2's (its
# app/jni/CMakeLists.txt) adds their source trees before this one, which defines SDL2::SDL2,
# SDL2_image::SDL2_image, SDL2_mixer::SDL2_mixer and SDL2_ttf::SDL2_ttf (SDL2_ttf built with its own
# HarfBuzz, SDL2TTF_VENDORED and SDL2TTF_HARFBUZZ, which also gives the target harfbuzz). Whatever
# is not defined yet is added from QZ_ANDROID_DEPS_DIR, a folder holding the source trees SDL,
# SDL_image, SDL_mixer, SDL_ttf, pugixml, json (nlohmann) and libb64.
#
# ICU (docs/engine.md, "Line breaking"): QZ_ANDROID_ICU is "ndk" for the system's ICU of API level
# 31 and later (libicu.so of the NDK), or the folder of a cross-built ICU 72 for this ABI holding
# include/, lib/libicuuc.a and the object of the line-breaking data (lib/icudt72-line-breaking.o).
#
# Written to be used where an NDK is installed; these machines have none. tests/android configures
# this file with stand-in targets, which checks its logic but compiles nothing for a phone.

set(QZ_ANDROID_DEPS_DIR "${CMAKE_SOURCE_DIR}/../android-deps" CACHE PATH
    "Folder of the source trees SDL, SDL_image, SDL_mixer, SDL_ttf, pugixml, json and libb64")
set(QZ_ANDROID_ICU "ndk" CACHE STRING "ICU on the phone: ndk (API level 31 and later) or the folder of a cross-built ICU")

# qz_android_source(TARGET FOLDER [CACHE_SETTINGS...]): adds QZ_ANDROID_DEPS_DIR/FOLDER unless TARGET
# exists already.
function(qz_android_source target folder)
  if(TARGET ${target})
    return()
  endif()
  if(NOT EXISTS "${QZ_ANDROID_DEPS_DIR}/${folder}/CMakeLists.txt")
    message(FATAL_ERROR "${target} is neither defined nor in ${QZ_ANDROID_DEPS_DIR}/${folder} (QZ_ANDROID_DEPS_DIR, docs/android.md)")
  endif()
  foreach(setting IN LISTS ARGN)
    string(REPLACE "=" ";" pair "${setting}")
    list(GET pair 0 name)
    list(GET pair 1 value)
    set(${name} ${value} CACHE INTERNAL "")
  endforeach()
  add_subdirectory("${QZ_ANDROID_DEPS_DIR}/${folder}" "${CMAKE_BINARY_DIR}/android-deps/${folder}" EXCLUDE_FROM_ALL)
endfunction()

qz_android_source(SDL2::SDL2 SDL)
qz_android_source(SDL2_image::SDL2_image SDL_image SDL2IMAGE_VENDORED=ON SDL2IMAGE_SAMPLES=OFF)
qz_android_source(SDL2_mixer::SDL2_mixer SDL_mixer SDL2MIXER_VENDORED=ON SDL2MIXER_SAMPLES=OFF)
qz_android_source(SDL2_ttf::SDL2_ttf SDL_ttf SDL2TTF_VENDORED=ON SDL2TTF_HARFBUZZ=ON SDL2TTF_SAMPLES=OFF)
qz_android_source(pugixml::pugixml pugixml)
qz_android_source(nlohmann_json::nlohmann_json json JSON_BuildTests=OFF)

# The desktop's names for them. The SDL libraries are shared objects of their own in the APK,
# loaded by SDL's activity before ours.
function(qz_android_alias name target)
  if(NOT TARGET ${target})
    message(FATAL_ERROR "${target} is missing: ${name} cannot be made (docs/android.md)")
  endif()
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${target}")
endfunction()
qz_android_alias(PkgConfig::SDL2 SDL2::SDL2)
qz_android_alias(PkgConfig::SDL2_IMAGE SDL2_image::SDL2_image)
qz_android_alias(PkgConfig::SDL2_MIXER SDL2_mixer::SDL2_mixer)
qz_android_alias(PkgConfig::SDL2_TTF SDL2_ttf::SDL2_ttf)
qz_android_alias(PkgConfig::PUGIXML pugixml::pugixml)
# The text module reads HarfBuzz's Unicode tables: SDL2_ttf's own HarfBuzz.
qz_android_alias(PkgConfig::HARFBUZZ harfbuzz)

# ICU's line break iterator.
add_library(PkgConfig::ICU_UC INTERFACE IMPORTED GLOBAL)
if(QZ_ANDROID_ICU STREQUAL "ndk")
  if(ANDROID_PLATFORM_LEVEL AND ANDROID_PLATFORM_LEVEL LESS 31)
    message(FATAL_ERROR "the NDK's ICU needs API level 31 (ANDROID_PLATFORM is ${ANDROID_PLATFORM}); "
                        "below it set QZ_ANDROID_ICU to a cross-built ICU (docs/engine.md, \"Line breaking\")")
  endif()
  set_target_properties(PkgConfig::ICU_UC PROPERTIES INTERFACE_LINK_LIBRARIES icu)
else()
  set_target_properties(PkgConfig::ICU_UC PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${QZ_ANDROID_ICU}/include"
    INTERFACE_LINK_LIBRARIES "${QZ_ANDROID_ICU}/lib/libicuuc.a;${QZ_ANDROID_ICU}/lib/icudt72-line-breaking.o"
    INTERFACE_LINK_OPTIONS "-Wl,--gc-sections")
endif()

# libb64's block decoder, from its sources (Debian's libb64-dev is the desktop's).
if(NOT TARGET b64)
  if(NOT EXISTS "${QZ_ANDROID_DEPS_DIR}/libb64/src/cdecode.c")
    message(FATAL_ERROR "libb64's sources are not in ${QZ_ANDROID_DEPS_DIR}/libb64 (docs/android.md)")
  endif()
  add_library(b64 STATIC "${QZ_ANDROID_DEPS_DIR}/libb64/src/cdecode.c" "${QZ_ANDROID_DEPS_DIR}/libb64/src/cencode.c")
  target_include_directories(b64 PUBLIC "${QZ_ANDROID_DEPS_DIR}/libb64/include")
  set_target_properties(b64 PROPERTIES POSITION_INDEPENDENT_CODE ON)
endif()
get_target_property(QZ_B64_INCLUDES b64 INTERFACE_INCLUDE_DIRECTORIES)
set(B64_INCLUDE_DIR "${QZ_B64_INCLUDES}" CACHE PATH "libb64's headers" FORCE)
set(B64_LIBRARY b64 CACHE STRING "libb64" FORCE)

# JNI: jni.h is the NDK's own; the VM is the phone's. SDL's Java side and ours log through liblog.
add_library(JNI::JNI INTERFACE IMPORTED GLOBAL)
set_target_properties(JNI::JNI PROPERTIES INTERFACE_LINK_LIBRARIES "android;log")
