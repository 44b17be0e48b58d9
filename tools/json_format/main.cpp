// Writes the game's JSON data in its authored form: an object a line where it fits, numeric arrays
// inline, numbers rounded to 4 decimals, keys in their written order.
//
//   json_format FILE...          rewrite each file in place
//   json_format --check FILE...  list the files that are not in that form (exit 1 if any)
//   A folder stands for every *.json file below it.
#include "tools/json_format/JsonLayout.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> CollectFiles(const std::vector<std::string>& args) {
    std::vector<fs::path> files;
    for (const auto& arg : args) {
        if (!fs::is_directory(arg)) {
            files.emplace_back(arg);
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(arg))
            if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool ReadFile(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool check = !args.empty() && args.front() == "--check";
    if (check) args.erase(args.begin());
    if (args.empty()) {
        std::cerr << "usage: json_format [--check] FILE_OR_FOLDER...\n";
        return 2;
    }
    int unformatted = 0;
    for (const auto& path : CollectFiles(args)) {
        std::string text;
        if (!ReadFile(path, text)) {
            std::cerr << path.string() << ": cannot be read\n";
            return 2;
        }
        std::string formatted;
        std::string error;
        if (!tools::FormatJson(text, formatted, error)) {
            std::cerr << path.string() << ": " << error << "\n";
            return 2;
        }
        if (formatted == text) continue;
        ++unformatted;
        if (check) {
            std::cout << path.string() << ": not in the authored form (run json_format on it)\n";
        } else {
            std::ofstream(path, std::ios::binary) << formatted;
        }
    }
    return check && unformatted > 0 ? 1 : 0;
}
