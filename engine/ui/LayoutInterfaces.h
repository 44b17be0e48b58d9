#pragma once

namespace eng {

// A component that reports how large its object wants to be. Negative values mean "no opinion";
// among several elements on one object the highest layoutPriority with an opinion wins.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called children first, before the sizes are read along that axis.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

// A component that sets rect sizes and places: its children's (a layout group) or its own
// object's (a self controller, which runs before the groups on the same object). Called parents
// first, horizontally for the whole tree and then vertically.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class ILayoutSelfController : public ILayoutController {};

// An object whose element reports this is left out of its parent's layout group.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace eng
