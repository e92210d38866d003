# The desktop's host services (DesktopHostPlatform), the local game services behind them
# (services/: the record of achievements and best scores, the unlock notices, the lists and the
# dialog they stand on) and the host's own texts (HostTexts, which the help speaks too): a library
# the desktop program links.
include_guard(GLOBAL)
file(GLOB QZ_DESKTOP_SERVICES_SOURCES CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/services/*.cpp")
add_library(desktop_host_platform STATIC "${CMAKE_CURRENT_LIST_DIR}/DesktopHostPlatform.cpp" "${CMAKE_CURRENT_LIST_DIR}/HostTexts.cpp"
            ${QZ_DESKTOP_SERVICES_SOURCES})
target_compile_options(desktop_host_platform PRIVATE ${QZ_WARNINGS})
target_link_libraries(desktop_host_platform PUBLIC game)
