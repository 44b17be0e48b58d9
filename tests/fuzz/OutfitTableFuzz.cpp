// The outfit layout table "ClothesData".
#include "engine/core/Debug.h"
#include "FuzzGame.h"
#include "game/dolls/ClothesSavePos.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::Debug::SetOutputEnabled(false);
    // The result is dropped: what is tested is that parsing copes with whatever bytes come.
    ClothesSavePos::Parse(fuzz::Text(data, size), "fuzzed.json");
    return 0;
}
