#pragma once

namespace eng {
class Transform;
}

// Anything placed in a scene that the placement code handles by its transform (items, dolls).
class ITf {
public:
    virtual ~ITf() = default;
    virtual eng::Transform* This_Tran() = 0;
};
