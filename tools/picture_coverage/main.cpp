// Lists every sprite name of the scene and prefab data that has neither an image nor an entry
// in the picture tables, so the tables are kept complete as rooms are added.
//   picture_coverage ASSETS_DIR      exit 0 when every name is covered, 1 (and the list) if not
#include <filesystem>
#include <iostream>

#include "engine/render/PictureTable.h"
#include "tools/picture_coverage/SpriteNames.h"

namespace {

bool HasImage(const std::filesystem::path& resources, const std::string& name) {
    std::error_code ec;
    for (const char* ext : {".png", ".jpg", ".jpeg"})
        if (std::filesystem::is_regular_file(resources / (name + ext), ec)) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: picture_coverage ASSETS_DIR\n";
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    const std::filesystem::path resources = assets / "Resources";
    const eng::PictureTable table = eng::PictureTable::LoadFolder(resources / "Pictures");
    const auto names = tools::SpriteNamesIn(assets);
    int uncovered = 0;
    for (const std::string& name : names) {
        if (table.Covers(name) || HasImage(resources, name)) continue;
        std::cout << name << "\n";
        ++uncovered;
    }
    std::cerr << names.size() << " sprite names, " << uncovered << " without a picture\n";
    return uncovered == 0 ? 0 : 1;
}
