#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

// A tip picture of a loading screen: each time it shows it draws one of its English pictures, on
// its sprite renderer or, on a loading screen laid out in the UI, its image.
class LoadingZi : public eng::MonoBehaviour {
public:
    // Sprite resource paths; the Chinese set is kept as data but never shown.
    std::vector<std::string> hint_zh;
    std::vector<std::string> hint_en;
    eng::Ref<eng::SpriteRenderer> SR;
    eng::Ref<eng::Image> image;

    void OnEnable() override;

    static void Reflect(eng::FieldTable<LoadingZi>& t);
};
