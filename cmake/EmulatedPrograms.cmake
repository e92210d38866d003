# How tests and tools start another program of the build. Natively that is the program's file. In a
# cross build (cmake/toolchains/debian-*.cmake) the program is the target's and the machine cannot run
# it by itself (no binfmt handler is assumed): the path handed on is a small launcher script that runs
# it under CMAKE_CROSSCOMPILING_EMULATOR with the arguments given. CTest and test discovery use the
# emulator on their own; this is for the programs that tests start themselves.

# qz_program_path(OUT_VARIABLE TARGET): sets OUT_VARIABLE to the path to start TARGET by.
function(qz_program_path out target)
  if(CMAKE_CROSSCOMPILING AND CMAKE_CROSSCOMPILING_EMULATOR)
    set(launcher "${CMAKE_BINARY_DIR}/emulated/${target}")
    list(JOIN CMAKE_CROSSCOMPILING_EMULATOR "' '" emulator)
    file(GENERATE OUTPUT "${launcher}"
         CONTENT "#!/bin/sh\n# ${target}, built for ${CMAKE_SYSTEM_PROCESSOR}, under the emulator.\nexec '${emulator}' '$<TARGET_FILE:${target}>' \"$@\"\n"
         FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    set(${out} "${launcher}" PARENT_SCOPE)
  else()
    set(${out} "$<TARGET_FILE:${target}>" PARENT_SCOPE)
  endif()
endfunction()
