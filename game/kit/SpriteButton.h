#pragma once
#include <vector>

#include "engine/data/DataEvent.h"
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

// A picture that is a button: a press inside its sprite raises MyOnClick (bound in scene data),
// but only for the sprite button drawn highest among all those in the scene, so that stacked
// buttons answer once.
class SpriteButton : public eng::MonoBehaviour {
public:
    eng::Ref<eng::SpriteRenderer> Sr;
    eng::DataEvent MyOnClick;
    std::vector<eng::Ref<eng::SpriteRenderer>> AllSpriteBtn;
    int MaxLayer = -10000;

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Reflect(eng::FieldTable<SpriteButton>& t);
};
