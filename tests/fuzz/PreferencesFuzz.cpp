// The preferences file as a start finds it on disk, then the first save.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Debug.h"
#include "engine/platform/PreferenceStore.h"
#include "FuzzGame.h"

namespace {

std::filesystem::path Folder() {
    // Memory-backed where there is one: every save syncs its files.
    static const std::filesystem::path folder = [] {
        const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
        auto f = base / ("playhouse-fuzz-prefs-" + std::to_string(::getpid()));
        std::filesystem::create_directories(f);
        eng::Debug::SetOutputEnabled(false);
        return f;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = Folder() / "prefs.json";
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directories(Folder());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    eng::PreferenceStore store(file);
    store.Load();
    for (const char* key : {"data", "privacyshowed", "volume", "x"}) {
        store.GetString(key);
        store.GetInt(key);
        store.GetFloat(key);
    }
    store.SetInt("privacyshowed", 1);
    store.Save();
    return 0;
}
