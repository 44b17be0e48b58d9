/*
 * Makes Armature known to the component registry and lets Resources turn .json files into
 * ArmatureData, read and parsed whole by the loader here.
 */
#include "engine/anim/AnimComponents.h"

#include <fstream>
#include <sstream>

#include "engine/anim/Armature.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/JsonText.h"
#include "engine/data/Resources.h"

namespace eng {

namespace {

// A source with no file gives null in silence; text that does not parse gives null with the file
// and the parser's reason logged.
std::shared_ptr<ArmatureData> LoadArmatureFile(const AssetSource& source) {
    if (source.file.empty()) return nullptr;
    std::ifstream in(source.file);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const std::optional<nlohmann::json> json = ParseJsonText(text.str(), error);
    if (!json) {
        Debug::LogError("Armature " + source.file.string() + ": not valid JSON: " + error);
        return nullptr;
    }
    return ArmatureData::Parse(*json, source.file.string());
}

}  // namespace

void RegisterAnimComponents(ComponentRegistry& r) {
    r.Register<Armature>("Armature");
    Resources::RegisterLoader<ArmatureData>("ArmatureData", {".json"}, LoadArmatureFile);
}

}  // namespace eng
