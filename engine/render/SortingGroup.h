#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTableFwd.h"

namespace eng {

// Renderers below this object sort among themselves; the group then sorts as one unit among its
// neighbours by its own layer and order (and its object's z and hierarchy place).
class SortingGroup : public Behaviour {
public:
    int sortingOrder = 0;
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void set_sortingLayerName(const std::string& name);
    int sortingLayerID() const { return sortingLayerID_; }
    void set_sortingLayerID(int id);

    static void Reflect(FieldTable<SortingGroup>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string sortingLayerName_ = "Default";
    int sortingLayerID_ = 0;
};

}  // namespace eng
