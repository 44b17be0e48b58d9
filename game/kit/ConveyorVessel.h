#pragma once
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "game/interaction/Vessel.h"

class Goods;

// A receptor that carries what is dropped on it along the path of its first pointCount children:
// the item snaps onto the nearest point of the path, rides at constant speed to the end and is let
// go there by the overflow rule (the water slide). Subclasses change the route through the step
// operations.
class ConveyorVessel : public Vessel {
public:
    // right: toward higher point indices; left: toward lower ones.
    ENG_NESTED_ENUM(Direction, int, left, right)

    static constexpr float kSnapSeconds = 0.3f;

    float speed = 1;
    Direction direction = Direction::right;
    eng::Event<Goods*> onMoveFinished;

    void GetOutVessel(Goods* outGoods) override;
    void OutGoodsMove(Goods* lastTfGoods) override;
    void HowDoInVessel(Goods* inGoods, const eng::Vector3& dropPos) override;
    // Chooses the first point to head for on the segment from leftPoint down to rightPoint.
    virtual void ChuanSong(Goods* inGoods, eng::Transform* leftPoint, eng::Transform* rightPoint);
    // One leg toward point indexPoint.
    virtual void MoveToNext(eng::Transform* tran, Goods* inGoods, int indexPoint);
    // Called as a leg starts.
    virtual void StepMoved(Goods*, int) {}

    static void Reflect(eng::FieldTable<ConveyorVessel>& t);

protected:
    // The number of path points: the first pointCount children that exist.
    int PathLength() const;
    // A leg toward point indexPoint has ended: the next leg, or the end of the ride.
    virtual void LegDone(Goods* inGoods, int indexPoint);

private:
    int IndexOf(const eng::Transform* point) const;
};
