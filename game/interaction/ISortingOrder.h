#pragma once

// The draw order of an item, on its sorting group when it has one, else on its sprite.
class ISortingOrder {
public:
    virtual ~ISortingOrder() = default;
    virtual int ThisSortingOrder() const = 0;
    virtual void set_ThisSortingOrder(int order) = 0;
};
