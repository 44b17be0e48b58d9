/*
 * Swaps one sprite renderer between a closed and an open picture as the toy enters and leaves a
 * hand, and refits the touch box to match. Start records the closed picture, its size and the box;
 * Open then overwrites the live ones and Close puts the records back. The recording therefore has
 * to come before the first vessel event is handled.
 */
#include "game/rooms/BookToy.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/dolls/CharaHandVessel.h"
#include "game/framework/MyConst.h"

void BookToy::Start() {
    Toys::Start();
    bookSR.Reset(GetComponentInChildren<eng::SpriteRenderer>());
    if (bookSR) {
        closeBookSpr = {bookSR->spriteName(), bookSR->sprite()};
        closeBookSize = bookSR->size;
    } else {
        eng::Debug::LogError("BookToy " + gameObject()->name() + ": no sprite renderer, the book cannot open");
    }
    if (eng::BoxCollider* box = this_Coll()) {
        startCenter = box->center();
        startSize = box->size();
    }
    onInVessel.Add(this, [this](Vessel* v) { InVesselChanged(v, true); });
    onOutVessel.Add(this, [this](Vessel* v) { InVesselChanged(v, false); });
}

void BookToy::InVesselChanged(Vessel* receptor, bool in) {
    // Both vessel events end up here; a receptor of another type, or null, fails the cast and
    // leaves the book as it is.
    if (!dynamic_cast<CharaHandVessel*>(receptor)) return;
    if (in) Open();
    else Close();
}

void BookToy::Open() {
    if (!bookSR) return;
    bookSR->set_sprite(openBookSpr.sprite, openBookSpr.name);
    if (openBookSize != eng::Vector2(0, 0)) bookSR->size = openBookSize;
    eng::BoxCollider* box = this_Coll();
    if (!box) return;
    // The book still has its carried size when the hand takes it; the box is sized for the size it
    // has at rest.
    const eng::Bounds picture = bookSR->bounds();
    // Measured after the sprite and size were set, so it fits the open picture. With a dragScale
    // of 1.2, a picture 2.4 wide would give a box 2 wide.
    const eng::Vector3 size = picture.size / MyConst::dragScale;
    box->set_size({size.x, size.y, 1});
    box->set_center((picture.center - transform()->position()) / MyConst::dragScale);
}

void BookToy::Close() {
    if (!bookSR) return;
    bookSR->set_sprite(closeBookSpr.sprite, closeBookSpr.name);
    bookSR->size = closeBookSize;
    if (eng::BoxCollider* box = this_Coll()) {
        box->set_size(startSize);
        box->set_center(startCenter);
    }
}

void BookToy::Reflect(eng::FieldTable<BookToy>& t) { t.Inherit<Toys>().Field("openBookSpr", &BookToy::openBookSpr).Field("openBookSize", &BookToy::openBookSize); }
