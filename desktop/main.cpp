// quarvelin-zantor: the desktop game. See --help.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "desktop/GameHost.h"
#include "desktop/HostOptions.h"
#include "desktop/VideoStart.h"

// Parses the options, answers help and errors without creating a host, and otherwise returns the
// host's own result as the exit code. Help exits with 0, a missing display with 1 and bad options
// with 2.
int main(int argc, char** argv)
{
    const std::string program = argc > 0 ? argv[0] : "quarvelin-zantor";
    const desktop::ParsedOptions parsed = desktop::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    switch (parsed.outcome) {
    case desktop::ParsedOptions::Outcome::Help:
        std::fputs(desktop::usageText(program).c_str(), stdout);
        return 0;
    case desktop::ParsedOptions::Outcome::Error:
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), parsed.error.c_str(), desktop::usageText(program).c_str());
        return 2;
    case desktop::ParsedOptions::Outcome::Run:
        break;
    }
    // Before anything else is said: a player without a display gets this one line.
    if (!parsed.options.headless) {
        // Only environment variables are read, so SDL is not needed yet. startVideo() makes the
        // same test but reports to the log; here the line goes to stderr.
        if (const auto line = desktop::missingDisplay(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("SDL_VIDEODRIVER"))) {
            std::fprintf(stderr, "%s: %s\n", program.c_str(), line->c_str());
            return 1;
        }
    }
    desktop::GameHost host(parsed.options, program);
    return host.run();
}
