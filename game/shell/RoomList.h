#pragma once
#include <functional>
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

// The home screen's room carousel: an endless ring of cards, the centred one drawn largest. A
// swipe turns it, a flick spins it with decay, it always rests with a card in the centre, and a
// tap on the centred card or a neighbour enters that card's room.
class RoomList : public eng::MonoBehaviour,
                 public eng::IPointerDownHandler,
                 public eng::IDragHandler,
                 public eng::IPointerUpHandler {
public:
    static constexpr float y = -10;

    std::vector<eng::Ref<eng::RectTransform>> children;
    float leftX = 0, rightX = 0;
    eng::Ref<eng::RectTransform> rt;
    float halfSize = 0;
    float itemWidth = 0, itemHeight = 0;
    std::vector<eng::Ref<eng::RectTransform>> movingList;
    bool isSliding = false;
    int curFingerId = -1000;
    int curIndex = 1;
    int tuijianIndex = 0;
    float hGap = 0;
    float speed = 0;
    float lastStamp = 0;
    float pressedX = 0, touchedX = 0;
    eng::Ref<eng::GameObject> backRec;
    eng::Ref<eng::Button> OpenStart;
    eng::Ref<eng::Transform> tuijianItem;
    float startScale = 1;
    eng::Tween MoveT;
    float move = 0;
    bool isStart = false;

    void OnEnable() override;
    void Start() override;
    void OnPointerDown(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;

    void ResizeItem(eng::RectTransform* card) const;
    void DoMove(float dx);
    virtual void UpdateCurrent();
    void Instance_LoadSceneDone();
    virtual void UpEndPos(float dx, bool doClickAfterMoving);
    eng::RectTransform* GetWithOffset(int offset) const;
    void PlayBtnAni(eng::RectTransform* card);
    virtual void PlayMove(int startIndex, int endIndex);
    virtual void ResetcurIndex();

    static void Reflect(eng::FieldTable<RoomList>& t);

protected:
    // Places the cards hGap apart from -hGap, each at its size; startScale must be set.
    void LayOutCards();
    // What a press does to the cards' animations before the ring turns.
    virtual void OnPress() { EndAllAni(); }
    // After the snap: the centred card's pulse and, for a tap, its room.
    virtual void SnapEnded(bool tap);
    void TurnBy(float from, float to, float duration, std::function<void()> done);
    eng::RectTransform* Card(int index) const { return children[static_cast<size_t>(index)].get(); }

private:
    bool ToLocal(const eng::PointerEventData& e, eng::Vector2& local) const;
    bool NearCard(const eng::RectTransform* card, const eng::Vector2& p, float share) const;
    void EndAllAni();
    void Enter(eng::RectTransform* card);
    float Now() const;
};
