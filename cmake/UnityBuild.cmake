# Unity builds: `-DCMAKE_UNITY_BUILD=ON` compiles each library and program in batches of eight of
# its source files, so the headers they share are read and their templates made once a batch. A clean
# build then costs 40-45 % less CPU time (the game alone, RelWithDebInfo: 349 to 206 CPU-seconds; the
# sanitizer tree with its tests: 1687 to 923; the fuzz targets: 321 to 180), but an edit recompiles
# its whole batch, and a batch hides a file's missing include behind its neighbours'. So it is for
# builds made once: CI's sanitizer and fuzz trees and its aarch64 game, a first build of the game
# (scripts/play). Working folders and CI's first build compile file by file.
#
# A file that defines, outside any class, a name another file of its target also defines
# (kOutline, kPi, a helper of the same name in an unnamed namespace), or that replaces the global
# allocator, is compiled alone: it is listed here. The list was first made with each target's files
# in a single batch; the files added since were found in batches of eight (the default), so other
# batch sizes may meet more clashes (desktop/services/UnlockNotices.cpp at sixteen). A file added
# later that clashes shows as "redefinition of ..." in a Unity/unity_N_cxx.cxx: add it here (or give
# its name a file of its own).
set(QZ_UNITY_ALONE
  Classes/dialogs/PauseDialog.cpp
  Classes/level/LSPlayerPlayingAction.cpp
  Classes/level/LSRunInstructionAction.cpp
  Classes/level/LSRunLevelIntroAction.cpp
  Classes/menu/MenuScene.cpp
  Classes/objects/MouseSprite.cpp
  Classes/objects/SkullSprite.cpp
  Classes/objects/TNTSprite.cpp
  Classes/objects/TreasureBagSprite.cpp
  Classes/shop/ShopScene.cpp
  desktop/KeyboardFocus.cpp
  desktop/services/LeaderboardOverlay.cpp
  engine/audio/SdlMixerAudioPlayer.cpp
  engine/core/Scheduler.cpp
  engine/render/PngWriter.cpp
  engine/render/SdlRenderer.cpp
  engine/scene/EditBox.cpp
  engine/scene/Sprite.cpp
  engine/scenefile/SceneSchema.cpp
  engine/skeleton/SkeletonAnimationDraw.cpp
  tests/art/menu_art_test.cpp
  tests/art/miner_skeleton_test.cpp
  tests/art/packer_test.cpp
  tests/art/seller_skeleton_test.cpp
  tests/art/shipped_art_test.cpp
  tests/desktop/frame_skipper_test.cpp
  tests/desktop/whole_game_run_test.cpp
  tests/engine/core_portable_math_test.cpp
  tests/engine/widgets_sprite_test.cpp
  tests/flow/one_press_test.cpp
  tests/flow/phone_events_test.cpp
  tests/flow/random_play_test.cpp
  tests/game/level_scene_file_test.cpp
  tests/game/pause_dialog_test.cpp
  tests/level/level_scenery_visibility_test.cpp
  tests/level/level_titles_contact_sheet_test.cpp
  tests/particles/particles_allocation_test.cpp
  tests/skeleton/AllocationCounter.cpp
  tests/skeleton/tracks_test.cpp
  tests/text/steady_frames_test.cpp
  tests/tools/soundsynth_mastering_test.cpp
  tests/tools/soundsynth_render_test.cpp
  tools/sound_synth/MenuMusic.cpp
  tools/sound_synth/Oscillators.cpp
  tools/sound_synth/WavFile.cpp)

# qz_unity_build_rules(): applies the list above in every folder of the build (source properties
# belong to the folder whose targets use them), and keeps file by file the targets that must be:
# the art generator (most of its files have their own kPi and palette names) and the benchmarks
# (their figures are measured against limits as they are built everywhere else). Called once, at the
# end of the top-level CMakeLists.txt, when every folder has been added.
function(qz_unity_build_rules)
  if(NOT CMAKE_UNITY_BUILD)
    return()
  endif()
  set(folders "${CMAKE_SOURCE_DIR}")
  set(pending "${CMAKE_SOURCE_DIR}")
  while(pending)
    list(POP_FRONT pending folder)
    get_property(below DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${below})
    list(APPEND pending ${below})
  endwhile()
  set(alone ${QZ_UNITY_ALONE})
  list(TRANSFORM alone PREPEND "${CMAKE_SOURCE_DIR}/")
  set_source_files_properties(${alone} DIRECTORY ${folders} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

  if(TARGET art_generator)
    set_target_properties(art_generator PROPERTIES UNITY_BUILD OFF)
  endif()
  if(QZ_BUILD_BENCH)
    get_property(benchmarks DIRECTORY "${CMAKE_SOURCE_DIR}/bench" PROPERTY BUILDSYSTEM_TARGETS)
    set_target_properties(${benchmarks} PROPERTIES UNITY_BUILD OFF)
  endif()
endfunction()
