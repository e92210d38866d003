# The desktop's host services (DesktopHostPlatform): a library the desktop program links.
include_guard(GLOBAL)
add_library(desktop_host_platform STATIC "${CMAKE_CURRENT_LIST_DIR}/DesktopHostPlatform.cpp")
target_compile_options(desktop_host_platform PRIVATE ${QZ_WARNINGS})
target_link_libraries(desktop_host_platform PUBLIC game)
