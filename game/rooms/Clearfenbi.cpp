/*
 * Clears the painting board through its Paint when the button is tapped, and removes the overlay
 * object on the way.
 */
#include "game/rooms/Clearfenbi.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void Clearfenbi::Reflect(eng::FieldTable<Clearfenbi>& t) {
    t.Field("paint", &Clearfenbi::paint).Field("hua", &Clearfenbi::hua);
}

void Clearfenbi::Start() {
    if (!paint && transform()->parent())
        if (eng::Transform* board = transform()->parent()->Find("RawImage_IgnoreUI"))
            paint.Reset(board->gameObject()->GetComponent<Paint>());
    if (auto* button = GetComponent<eng::Button>()) button->onClick.Add(this, [this] { OnClick(); });
}

void Clearfenbi::OnClick() {
    if (hua) eng::Destroy(hua.get());
    // Emptied so that later taps skip the destroy and only clear the board.
    hua.Reset(nullptr);
    if (paint) paint->Onclear();
}
