// Checks the dump a scripted run leaves: exactly the expected scene object under MyGlobal is active.
// usage: check_dump DUMP.json SCENE
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: check_dump DUMP.json SCENE\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
    if (dump.is_discarded() || !dump.contains("scenes")) {
        std::fprintf(stderr, "%s: not a scene dump\n", argv[1]);
        return 1;
    }
    const std::string prefix = "MyGlobal/";
    std::vector<std::string> active;
    for (const auto& scene : dump["scenes"])
        for (const auto& o : scene["objects"]) {
            const std::string path = o.value("path", "");
            if (path.rfind(prefix, 0) == 0 && path.find('/', prefix.size()) == std::string::npos &&
                o.value("active", false))
                active.push_back(path.substr(prefix.size()));
        }
    if (active.size() != 1 || active[0] != argv[2]) {
        std::string found;
        for (const auto& a : active) found += (found.empty() ? "" : ", ") + a;
        std::fprintf(stderr, "%s: expected only %s active under MyGlobal, found [%s]\n", argv[1], argv[2],
                     found.c_str());
        return 1;
    }
    std::printf("%s: %s is the active scene object\n", argv[1], argv[2]);
    return 0;
}
