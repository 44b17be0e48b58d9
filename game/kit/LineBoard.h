#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"

// What the line boards share: every stroke is a line of the finger's world points, a child of
// the board drawn over all earlier ones; a finger that leaves the board ends the line and one
// that comes back starts a new one.
class LineBoard : public eng::MonoBehaviour {
public:
    bool canDraw = true;
    // Width of new lines in world units.
    float brushSize = 0.1f;
    eng::Color choosedColor = eng::Color::White();
    // Shader of every line.
    std::string material = "Sprites/Default";
    // Sorting order of the last line made; each new line takes the next.
    int sortingOrder = 0;
    std::vector<eng::Vector3> paintPos;
    eng::Ref<eng::LineRenderer> ren;
    eng::Vector3 lastPos{0, 0, 0};

    void Awake() override;
    // Destroys every line the board drew (and nothing else the scene keeps under it).
    virtual void CleanAllLine();
    const std::vector<eng::Ref<eng::GameObject>>& lines() const { return lines_; }

    static void Reflect(eng::FieldTable<LineBoard>& t);

protected:
    // The pointer's screen position through the main camera, at the board's depth.
    eng::Vector3 PointerWorldPoint() const;
    // A new line at p: the stroke's first point.
    void StartLine(const eng::Vector3& p);
    void AddLinePoint(const eng::Vector3& p);
    // The finger left the board or lifted: the line drawn so far stays as it is.
    void EndLine();

private:
    std::vector<eng::Ref<eng::GameObject>> lines_;
};
