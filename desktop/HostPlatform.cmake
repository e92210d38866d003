# The desktop's host services (DesktopHostPlatform), the local game services behind them
# (services/: the record of achievements and best scores, the unlock notices, their lists) and
# the dialogs and the layer over every scene they stand on (overlay/, which the help overlay may
# share): a library the desktop program links.
include_guard(GLOBAL)
file(GLOB QZ_DESKTOP_SERVICES_SOURCES CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/services/*.cpp" "${CMAKE_CURRENT_LIST_DIR}/overlay/*.cpp")
add_library(desktop_host_platform STATIC "${CMAKE_CURRENT_LIST_DIR}/DesktopHostPlatform.cpp" ${QZ_DESKTOP_SERVICES_SOURCES})
target_compile_options(desktop_host_platform PRIVATE ${QZ_WARNINGS})
target_link_libraries(desktop_host_platform PUBLIC game)
