#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteField.h"
#include "engine/render/SpriteRenderer.h"

// A toy car that a spray gun repaints: each colour set has its own pictures of the body, front and
// hood. The first repaint also lays the car out in its painted form (the painted pictures are
// drawn larger, so the car is shown smaller and its parts sit higher).
class ChangeColor : public eng::MonoBehaviour {
public:
    static constexpr float kPaintedScale = 0.53f;

    eng::Ref<eng::SpriteRenderer> cheshen;
    eng::Ref<eng::SpriteRenderer> chetou;
    eng::Ref<eng::SpriteRenderer> chegai;
    int index = 0;
    std::vector<eng::SpriteField> allcheshen;
    std::vector<eng::SpriteField> allchetou;
    std::vector<eng::SpriteField> allchegai;

    // Repaints the car in colour set `set`; the set shown now changes nothing.
    void Change(int set);

    static void Reflect(eng::FieldTable<ChangeColor>& t);

private:
    bool HasSet(int set) const;
    void LayOutPainted();
    void Smoke();
};
