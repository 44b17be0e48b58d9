// make_placeholder_clips: writes a placeholder WAV for each clip name into a folder and records
// each clip's length in the folder's manifest.json (entries for other names are kept).
//
//   make_placeholder_clips --out assets/Resources/Sounds [--music-suffix _Bg] [--names FILE] NAME...
//
// Names ending in the music suffix (default "_Bg") get a music loop of a few seconds; the others
// a short effect. --names reads more names from a file, one a line.
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/placeholder_clips/PlaceholderSynth.h"
#include "tools/placeholder_clips/WavFile.h"

namespace fs = std::filesystem;

namespace {

struct Options {
    fs::path out;
    std::string musicSuffix = "_Bg";
    std::vector<std::string> names;
};

int Usage(const std::string& problem) {
    std::cerr << "make_placeholder_clips: " << problem << "\n"
              << "usage: make_placeholder_clips --out DIR [--music-suffix SUFFIX] [--names FILE] NAME...\n";
    return 2;
}

bool ReadNames(const fs::path& file, std::vector<std::string>& names) {
    std::ifstream in(file);
    if (!in) return false;
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (!line.empty()) names.push_back(line);
    }
    return true;
}

// Empty string when the options are good, else what is wrong.
std::string Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--out" && hasValue) {
            o.out = argv[++i];
        } else if (arg == "--music-suffix" && hasValue) {
            o.musicSuffix = argv[++i];
        } else if (arg == "--names" && hasValue) {
            if (!ReadNames(argv[++i], o.names)) return std::string("cannot read names from ") + argv[i];
        } else if (arg.starts_with("--")) {
            return "unknown or incomplete option " + arg;
        } else {
            o.names.push_back(arg);
        }
    }
    if (o.out.empty()) return "no --out folder";
    if (o.names.empty()) return "no clip names";
    for (const auto& name : o.names)
        if (name.find_first_of("/\\") != std::string::npos || name == "." || name == "..")
            return "bad clip name \"" + name + "\"";
    return "";
}

nlohmann::json ReadManifest(const fs::path& file) {
    std::ifstream in(file);
    if (!in) return nlohmann::json::object();
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_object()) return json;
    std::cerr << "make_placeholder_clips: " << file << " is not a JSON object; starting it afresh\n";
    return nlohmann::json::object();
}

bool IsMusic(const std::string& name, const std::string& suffix) {
    return !suffix.empty() && name.size() >= suffix.size() && name.ends_with(suffix);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (std::string problem = Parse(argc, argv, options); !problem.empty()) return Usage(problem);
    std::error_code ec;
    fs::create_directories(options.out, ec);
    const fs::path manifestFile = options.out / "manifest.json";
    nlohmann::json manifest = ReadManifest(manifestFile);
    for (const auto& name : options.names) {
        const tools::PlaceholderClip clip = IsMusic(name, options.musicSuffix) ? tools::PlaceholderSynth::Music(name)
                                                                               : tools::PlaceholderSynth::Effect(name);
        const fs::path file = options.out / (name + ".wav");
        if (!tools::WavFile::WriteMono16(file, clip.samples, clip.frequency)) {
            std::cerr << "make_placeholder_clips: cannot write " << file << "\n";
            return 1;
        }
        manifest[name] = clip.length();
    }
    std::ofstream out(manifestFile);
    out << manifest.dump(2) << "\n";
    if (!out) {
        std::cerr << "make_placeholder_clips: cannot write " << manifestFile << "\n";
        return 1;
    }
    std::cout << "Wrote " << options.names.size() << " clips to " << options.out << "\n";
    return 0;
}
