#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteField.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/Toys.h"

class Vessel;

// A book toy that opens while a doll holds it: its touch area then fits the open picture, and
// taken from the hand it closes again. Laid anywhere else it stays as it is.
class BookToy : public Toys {
public:
    eng::SpriteField openBookSpr;
    // The size the open picture is drawn at when it has no image of its own to give it (zero: the
    // closed book's size).
    eng::Vector2 openBookSize{0, 0};

    void Start() override;

    static void Reflect(eng::FieldTable<BookToy>& t);

private:
    void InVesselChanged(Vessel* receptor, bool in);
    void Open();
    void Close();

    eng::SpriteField closeBookSpr;
    eng::Vector2 closeBookSize{0, 0};
    eng::Ref<eng::SpriteRenderer> bookSR;
    // The touch box as it was on the first frame, in its own space.
    eng::Vector3 startCenter{0, 0, 0};
    eng::Vector3 startSize{0, 0, 0};
};
