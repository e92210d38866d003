// The kill trial's probe, loaded into the real game with LD_PRELOAD: it wraps rename(), and after
// every rename that puts a new "settings.json" in place (a completed save) it writes
// "rename-probe: settings save N" to stderr, in order with the game's own log lines there. With
// QZ_PROBE_KILL_AFTER_SAVE=N in the environment it kills the process with SIGKILL right after the
// Nth save, before the game runs another instruction of its own.
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using RenameFunction = int (*)(const char*, const char*);

bool isSettingsFile(const char* path)
{
    static constexpr char kName[] = "settings.json";
    const char* slash = std::strrchr(path, '/');
    return std::strcmp(slash ? slash + 1 : path, kName) == 0;
}

long killAfterSave()
{
    const char* text = std::getenv("QZ_PROBE_KILL_AFTER_SAVE");
    return text ? std::strtol(text, nullptr, 10) : 0;
}

long saves = 0;

} // namespace

extern "C" int rename(const char* from, const char* to)
{
    static const RenameFunction real = reinterpret_cast<RenameFunction>(dlsym(RTLD_NEXT, "rename"));
    const int result = real(from, to);
    if (result != 0 || !isSettingsFile(to)) return result;
    ++saves;
    char line[64];
    const int length = std::snprintf(line, sizeof line, "rename-probe: settings save %ld\n", saves);
    // Unbuffered, as the game's log lines on stderr are, so the two keep their order.
    if (length > 0 && ::write(STDERR_FILENO, line, static_cast<std::size_t>(length)) < 0) {}
    if (saves == killAfterSave()) ::kill(::getpid(), SIGKILL);
    return result;
}
