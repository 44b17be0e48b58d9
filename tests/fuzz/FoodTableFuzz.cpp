// The food table "TextAsset/FoodComposeData", read by the food composer of a running game.
#include "engine/core/GameObject.h"
#include "FuzzGame.h"
#include "game/interaction/FoodCompose.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Game();
    static FoodCompose* composer = eng::GameObject::Create("FoodCompose")->AddComponent<FoodCompose>();
    composer->ReadTable(fuzz::Text(data, size), "fuzzed.json");
    return 0;
}
