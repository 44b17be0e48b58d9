#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/services/LoadingCpItemView.h"

// The loading screen's promotion panel: three of the maker's other apps from the loading-screen
// list, and three dots that light up in turn, half a second each, and vanish together.
class LoadingCP : public eng::MonoBehaviour {
public:
    static constexpr float kDotSeconds = 0.5f;

    std::vector<eng::Ref<LoadingCpItemView>> items;
    std::vector<eng::Ref<eng::Image>> dots;
    int dotInx = 0;
    float time = 0;

    // Fills the buttons from the list: as many as both have, at most three.
    void InitItems();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Reflect(eng::FieldTable<LoadingCP>& t);

private:
    void SetDotAlpha(int index, float alpha);
    int DotCount() const;

    uint64_t readyListener_ = 0;
};
