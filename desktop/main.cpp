// quarvelin-zantor: the desktop game. See --help.
#include <cstdio>
#include <string>
#include <vector>

#include "desktop/GameHost.h"
#include "desktop/HostOptions.h"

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
    desktop::GameHost host(parsed.options, program);
    return host.run();
}
