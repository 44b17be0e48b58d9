#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteField.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/Toys.h"

// A picture book: picked up it opens, and most times a figure pops up out of it; put down
// anywhere but in a doll's hand it closes again and the figure goes.
class Dragopenbook : public Toys {
public:
    // One draw in kDraws shows figure r when r is below the number of figures.
    static constexpr int kDraws = 20;
    static constexpr int kFigures = 12;
    static inline const eng::Vector3 kFigurePos{0, 1, 0};

    std::vector<eng::Ref<eng::GameObject>> jingling;
    eng::SpriteField now;
    eng::SpriteField opened;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;

    void Start() override;
    void MouseDown() override;
    void MouseUp() override;

    static void Reflect(eng::FieldTable<Dragopenbook>& t);

private:
    void Open();
    void Close();
    void Show(const eng::SpriteField& picture);
};
