#pragma once
#include <memory>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/render/Texture2D.h"
#include "game/framework/AudioSourceItem.h"

namespace eng {
class Transform;
}

// What the two texture boards share: a stroke of round dabs written into a texture from the
// press to the release, filled in between drag steps so that a fast finger leaves no gaps, the
// scribble sound while a finger is down and a camera that holds still under the painting finger.
class TextureBoard : public eng::MonoBehaviour {
public:
    bool canDraw = true;
    // Spacing in screen pixels of the dabs filled in between two drag steps.
    float _brushLerpSize = 0.5f;
    eng::Color choosedColor = eng::Color::White();
    AudioSourceItemHandle sourceItem;
    // The pointer's screen position at the press or the last drag step.
    eng::Vector2 lastPos{0, 0};
    std::shared_ptr<eng::Texture2D> MyTex;

    void OnMouseDown() override;
    void OnMouseDrag() override { DragStep(); }
    void OnMouseUp() override;
    void OnDisable() override;
    // One drag step at the pointer: also run by a paint-brush item while it is carried.
    void DragStep();

    static void Reflect(eng::FieldTable<TextureBoard>& t);

protected:
    // One dab at a screen point; the caller uploads the texture once the step is drawn.
    virtual void Dab(const eng::Vector2& screen) = 0;
    virtual bool PlaysScribble() const = 0;
    // A screen point in the local space of `space`.
    static eng::Vector3 LocalPoint(const eng::Vector2& screen, const eng::Transform* space);
    // Sets a texel to the chosen colour when it lies inside the texture.
    void SetTexel(int x, int y);

private:
    static eng::Vector2 Pointer();
};
