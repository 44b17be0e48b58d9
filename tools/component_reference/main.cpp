// Writes the reference of every component type and its fields (docs/components.md).
//
//   component_reference --source DIR --write FILE   write the reference
//   component_reference --source DIR --check FILE   exit 1 when FILE is not what would be written
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "tools/component_reference/ComponentReference.h"

int main(int argc, char** argv) {
    std::string source, mode, file;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--source") source = argv[i + 1];
        else if (option == "--write" || option == "--check") mode = option, file = argv[i + 1];
    }
    if (source.empty() || mode.empty()) {
        std::cerr << "usage: component_reference --source DIR (--write|--check) FILE\n";
        return 2;
    }
    eng::testing::Harness harness;
    RegisterGameComponents();
    const std::string reference = ComponentReference(source).Markdown();
    if (mode == "--write") {
        std::ofstream(file, std::ios::binary) << reference;
        return 0;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream committed;
    committed << in.rdbuf();
    if (committed.str() == reference) return 0;
    std::cerr << file << " is out of date; regenerate it with component_reference --source " << source
              << " --write " << file << "\n";
    return 1;
}
