#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteField.h"
#include "engine/render/SpriteRenderer.h"
#include "game/kit/Demo1.h"
#include "game/kit/LineBoard.h"

namespace eng {
class GameObject;
}

// The rune board: a line board that shows the hint of the rune it expects and, when the drawing
// matches that rune's templates, conjures the rune's object out of the hint and moves on round
// the ring. The first rune (the holy water) leaves the ring once it is done.
class DR_Paint_LineRenderer : public LineBoard {
public:
    // Moves shorter than this (world units, in x and y) add no point.
    static constexpr float kMinStep = 0.01f;
    // A drawing must score above this to conjure.
    static constexpr float kMatchScore = 0.8f;

    eng::Ref<eng::Collider2D> thisColl;
    eng::Ref<Demo1> recognize;
    // Per rune, rune 0 first: its template key, hint picture and the template (resource path) of
    // what it conjures.
    std::vector<std::string> stuffNames;
    std::vector<eng::SpriteField> hintSprs;
    std::vector<std::string> stuffs;
    eng::Ref<eng::SpriteRenderer> hintSR;
    // Hidden by the first clear.
    std::vector<eng::Ref<eng::GameObject>> defObj;
    int nowIndex = 0;
    bool isUnlockWater = false;
    bool isFin = true;

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    void ShowHint();
    void CleanAllLine() override;
    void CreateStuff(int index);
    // What a drawing's score does: conjure the current rune and move on when it is high enough.
    void OnScore(float score);
    // The runes the three lists all describe.
    int RuneCount() const;

    static void Reflect(eng::FieldTable<DR_Paint_LineRenderer>& t);

private:
    // The ring restarts at rune 1 once the holy water is done, when there is a rune 1.
    int FirstRune() const { return isUnlockWater && RuneCount() > 1 ? 1 : 0; }
    void Grown(eng::GameObject* stuff, int index);
};
