#pragma once

// Marks an owner of several body-part receptors; nothing tests for it.
class IHaveMultVessel {
public:
    virtual ~IHaveMultVessel() = default;
};
