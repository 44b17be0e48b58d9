// Checks the dump a scripted run leaves: exactly the expected scene object under MyGlobal is active
// and, when a file of places is given, each listed object is at its world point. Its path names its
// parent, so a place says where an item ended up as well as which receptor holds it.
// usage: check_dump DUMP.json SCENE [PLACES.txt]
// A places line is "X Y TOLERANCE PATH" (the path runs to the end of the line, spaces and all), or
// "active PATH" / "inactive PATH" for the object's own active flag; blank lines and lines starting
// with # are skipped.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

const json* FindObject(const json& dump, const std::string& path) {
    for (const auto& scene : dump["scenes"])
        for (const auto& o : scene["objects"])
            if (o.value("path", "") == path) return &o;
    return nullptr;
}

bool CheckActiveScene(const json& dump, const char* dumpName, const std::string& expected) {
    const std::string prefix = "MyGlobal/";
    std::vector<std::string> active;
    for (const auto& scene : dump["scenes"])
        for (const auto& o : scene["objects"]) {
            const std::string path = o.value("path", "");
            if (path.rfind(prefix, 0) == 0 && path.find('/', prefix.size()) == std::string::npos &&
                o.value("active", false))
                active.push_back(path.substr(prefix.size()));
        }
    if (active.size() == 1 && active[0] == expected) {
        std::printf("%s: %s is the active scene object\n", dumpName, expected.c_str());
        return true;
    }
    std::string found;
    for (const auto& a : active) found += (found.empty() ? "" : ", ") + a;
    std::fprintf(stderr, "%s: expected only %s active under MyGlobal, found [%s]\n", dumpName, expected.c_str(),
                 found.c_str());
    return false;
}

// One "active PATH" or "inactive PATH" line against the dump.
bool CheckActive(const json& dump, bool expected, const std::string& path, const std::string& where) {
    const json* o = FindObject(dump, path);
    if (!o) {
        std::fprintf(stderr, "%s: no object at %s\n", where.c_str(), path.c_str());
        return false;
    }
    if (o->value("active", !expected) == expected) return true;
    std::fprintf(stderr, "%s: %s is %s\n", where.c_str(), path.c_str(), expected ? "inactive" : "active");
    return false;
}

// One "X Y TOLERANCE PATH" line against the dump; false with a message when it does not hold.
bool CheckPlace(const json& dump, const std::string& line, const std::string& where) {
    for (const bool state : {true, false}) {
        const std::string word = state ? "active " : "inactive ";
        if (line.rfind(word, 0) == 0) return CheckActive(dump, state, line.substr(word.size()), where);
    }
    std::istringstream in(line);
    float x = 0, y = 0, tolerance = 0;
    std::string path;
    if (!(in >> x >> y >> tolerance) || !std::getline(in >> std::ws, path) || path.empty()) {
        std::fprintf(stderr, "%s: expected \"X Y TOLERANCE PATH\"\n", where.c_str());
        return false;
    }
    const json* o = FindObject(dump, path);
    if (!o) {
        std::fprintf(stderr, "%s: no object at %s\n", where.c_str(), path.c_str());
        return false;
    }
    const auto& p = (*o)["position"];
    const float px = p[0].get<float>(), py = p[1].get<float>();
    if (std::abs(px - x) > tolerance || std::abs(py - y) > tolerance) {
        std::fprintf(stderr, "%s: %s is at (%g, %g), expected (%g, %g) within %g\n", where.c_str(), path.c_str(), px,
                     py, x, y, tolerance);
        return false;
    }
    return true;
}

bool CheckPlaces(const json& dump, const char* placesName) {
    std::ifstream in(placesName);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be read\n", placesName);
        return false;
    }
    bool ok = true;
    int checked = 0;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        ok = CheckPlace(dump, line, std::string(placesName) + ":" + std::to_string(number)) && ok;
        ++checked;
    }
    if (ok) std::printf("%s: all %d places hold\n", placesName, checked);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: check_dump DUMP.json SCENE [PLACES.txt]\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    const json dump = json::parse(in, nullptr, false);
    if (dump.is_discarded() || !dump.contains("scenes")) {
        std::fprintf(stderr, "%s: not a scene dump\n", argv[1]);
        return 1;
    }
    bool ok = CheckActiveScene(dump, argv[1], argv[2]);
    if (argc == 4) ok = CheckPlaces(dump, argv[3]) && ok;
    return ok ? 0 : 1;
}
