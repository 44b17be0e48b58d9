/*
 * Gives body-part receptors their shared geometry tests, doll lookup and smile; it keeps no state.
 */
#include "game/dolls/DollPart.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "game/dolls/Character.h"
#include "game/framework/MyUtil.h"
#include "game/interaction/CharaVessel.h"

Character* DollPart::DollOf(const eng::Component* part) { return part->gameObject()->GetComponentInParent<Character>(true); }

bool DollPart::PointInItem(Goods* item, const eng::Vector3& point) { return CharaVessel::PointInItem(item, point); }

float DollPart::DistanceToItem(Goods* item, const eng::Vector3& point) {
    const eng::BoxCollider* box = item->this_Coll();
    // An item without a touch box is measured from its own position.
    const eng::Vector3 c = box ? box->bounds().center : item->transform()->position();
    // Depth is left out: a centre at (3, 4) and a point at (0, 0) give 5 whatever their z.
    return glm::length(eng::Vector2(c.x - point.x, c.y - point.y));
}

void DollPart::SmileBriefly(Character* doll) {
    if (!doll) return;
    const CharacterFace face = doll->GetNowFace();
    if (face == CharacterFace::shuijiao || face == CharacterFace::huazhuang) return;
    // The callback runs later, so it holds a Ref and tests it in case the doll is gone by then.
    eng::Ref<Character> ref(doll);
    doll->ChangeFaceAMinites(CharacterFace::xiao, 1, [ref] {
        if (ref) ref->ChangeFace(CharacterFace::moren);
    });
}

eng::Vector2 DollPart::Beside(const eng::Transform* item, float offset, float y) {
    const float x = item->position().x;
    // The shift goes towards x = 0: with offset 0.5, an x of 2 gives 1.5 and -2 gives -1.5, while
    // exactly 0 gives 0.5.
    return {x > 0 ? x - offset : x + offset, y};
}
