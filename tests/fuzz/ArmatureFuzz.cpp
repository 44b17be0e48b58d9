// Armature files, parsed as the resource loader reads them.
#include "engine/anim/ArmatureData.h"
#include "engine/core/Debug.h"
#include "engine/core/JsonText.h"
#include "FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::Debug::SetOutputEnabled(false);
    std::string error;
    if (std::optional<nlohmann::json> doc = eng::ParseJsonText(fuzz::Text(data, size), error))
        eng::ArmatureData::Parse(*doc, "fuzzed.json");
    return 0;
}
