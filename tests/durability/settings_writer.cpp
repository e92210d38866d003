// The durability trial's writer: continues the plan of SettingsSchedule.h from whatever the
// settings file in DIR holds, one flush per save, and prints each save's number once it is
// flushed. It runs until it is killed (or its parent is gone).
//
//   settings_writer DIR
#include <unistd.h>

#include <cstdio>
#include <string>

#include "SettingsSchedule.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/SettingsStore.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: settings_writer DIR\n");
        return 2;
    }
    engine::FileUtils::getInstance().setWritablePath(argv[1]);
    engine::SettingsStore& store = engine::SettingsStore::getInstance();
    const pid_t parent = getppid();
    int64_t g = store.getIntegerForKey(durability::kGenerationKey, 0);
    while (getppid() == parent) {
        ++g;
        for (const std::size_t index : durability::keysChangedBy(g)) {
            const durability::Value value = durability::valueAt(index, g);
            const std::string name = durability::kKeys[index].name;
            if (const int* number = std::get_if<int>(&value)) store.setIntegerForKey(name, *number);
            else if (const bool* flag = std::get_if<bool>(&value)) store.setBoolForKey(name, *flag);
            else if (const double* real = std::get_if<double>(&value)) store.setDoubleForKey(name, *real);
            else store.setStringForKey(name, std::get<std::string>(value));
        }
        store.setIntegerForKey(durability::kGenerationKey, static_cast<int>(g));
        if (!store.flush()) {
            std::fprintf(stderr, "settings_writer: save %lld failed\n", static_cast<long long>(g));
            return 1;
        }
        // The acknowledgement goes out only after the save is durable.
        const std::string line = std::to_string(g) + "\n";
        if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return 1;
    }
    return 0;
}
