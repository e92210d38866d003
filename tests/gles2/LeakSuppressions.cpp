// Under the leak checker: the X and GL driver stack (D-Bus, which SDL's video opens, Mesa's GLX,
// EGL and its drivers) keeps allocations of its own until the process ends, and unloads its
// modules before the check, which then cannot name them. The modules are kept loaded, so that
// their allocations can be told apart and left out; ours are still reported.
#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>

#include <initializer_list>

namespace {
[[gnu::constructor]] void keepTheGlDriversLoaded()
{
    for (const char* module : {"libGL.so.1", "libGLX_mesa.so.0", "libEGL.so.1", "libEGL_mesa.so.0", "libGLESv2.so.2",
                               "libgallium_dri.so", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                               "/usr/lib/aarch64-linux-gnu/dri/swrast_dri.so", "/usr/lib/arm-linux-gnueabihf/dri/swrast_dri.so"}) {
        dlopen(module, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    }
}
} // namespace

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\nleak:libGLX_mesa.so\nleak:libEGL_mesa.so\nleak:swrast_dri.so\nleak:libgallium\n"
           "leak:libLLVM\nleak:libX11.so\nleak:libxcb.so\n";
}
#endif
