#include "game/rooms/DragLingjian.h"

#include <glm/geometric.hpp>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/AudioManager.h"
#include "game/rooms/LingjianM.h"

namespace {

// part -> container -> hand -> the hand's parent -> the game's root
constexpr int kLevelsToGame = 4;
constexpr int kLevelsToSitting = 3;

eng::Transform* Up(eng::Transform* t, int levels) {
    for (int i = 0; i < levels && t; ++i) t = t->parent();
    return t;
}

void SetColliderEnabled(eng::GameObject* go, bool on) {
    if (auto* box = go->GetComponent<eng::BoxCollider>()) box->set_enabled(on);
}

}  // namespace

void DragLingjian::Start() { oldpos = transform()->localPosition(); }

LingjianM* DragLingjian::Game() {
    if (!lingjianM)
        if (eng::Transform* root = Up(transform(), kLevelsToGame)) lingjianM.Reset(root->gameObject()->GetComponent<LingjianM>());
    return lingjianM.get();
}

void DragLingjian::OnMouseDown() {
    fly_.Kill();
    FollowPointer();
}

void DragLingjian::OnMouseDrag() {
    FollowPointer();
    if (LingjianM* game = Game()) game->tmptime = 0;
}

// The part's pivot jumps under the finger, at the part's own depth.
void DragLingjian::FollowPointer() {
    const eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    const eng::Transform* eye = cam->transform();
    const float depth = glm::dot(transform()->position() - eye->position(), eye->forward());
    const eng::Vector3 pointer = eng::Input::mousePosition();
    transform()->set_position(cam->ScreenToWorldPoint({pointer.x, pointer.y, depth}));
}

void DragLingjian::OnMouseUp() {
    // The hand holding the container may have swung since the last drag step: the finger decides.
    FollowPointer();
    LingjianM* game = Game();
    eng::Transform* place = game && game->need && game->index < game->need->childCount()
                                ? game->need->GetChild(game->index)
                                : nullptr;
    // Only the place of the part on offer counts, and only strictly nearer than kSitDistance.
    if (!place || glm::distance(transform()->position(), place->position()) >= kSitDistance) {
        fly_ = eng::DOLocalMove(transform(), oldpos, kFly);
        return;
    }
    AudioManager::Instance()->PlaySound(SoundType::correct);
    turn_ = eng::DORotate(transform(), dragro, kFly);
    fly_ = eng::DOMove(transform(), place->position() + eng::Vector3(0, 0, 1), kFly).OnComplete([game = eng::Ref<LingjianM>(game)] {
        if (game) game->CheckWin();
    });
    SetColliderEnabled(gameObject(), false);
    ++game->index;
    // At once, so that the container's first child is the next part.
    Sit();
}

void DragLingjian::End(const eng::Vector3& target) {
    gameObject()->SetActive(true);
    transform()->set_eulerAngles(dragro);
    transform()->set_position(target + eng::Vector3(0, 0, 1));
    SetColliderEnabled(gameObject(), false);
    Sit();
}

void DragLingjian::Sit() {
    if (eng::Transform* sitting = Up(transform(), kLevelsToSitting)) transform()->SetParent(sitting);
    if (auto* sprite = GetComponent<eng::SpriteRenderer>()) sprite->sortingOrder = kSittingOrder;
}

void DragLingjian::Reflect(eng::FieldTable<DragLingjian>& t) {
    t.Field("dragro", &DragLingjian::dragro);
}
