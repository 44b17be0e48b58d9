#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// Cross-fades a fixed set of app pictures, the children of its first child, one every interval.
class Play2025 : public eng::MonoBehaviour {
public:
    float interval = 3;
    float fadeTime = 0.2f;
    std::vector<eng::Ref<eng::Image>> icons;
    int idx = 0;
    int total = 0;
    float time = 0;

    void Start() override;
    void Update() override;

    static void Reflect(eng::FieldTable<Play2025>& t);

private:
    void ShowNext();
};
