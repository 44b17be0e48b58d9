#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "game/framework/CallBack.h"
#include "game/kit/Gesture.h"
#include "game/kit/GesturePoint.h"

// The rune board's template store and matcher. Templates come from the packed folder
// "GestureSet" and from extra "*.xml" files in the data folder; a key (the file name up to its
// first "-") may hold several drawn samples of one rune, and a drawing is scored against its best.
class Demo1 : public eng::MonoBehaviour {
public:
    std::map<std::string, std::vector<Gesture>> trainingSet;
    // Every point drawn since the last clear, over all strokes.
    std::vector<GesturePoint> points;
    int strokeId = -1;

    void Awake() override;
    void Start() override;

    void AddPoint(float screenPos_x, float screenPos_y);
    // Scores the points against the templates under `name`; nothing is called when there is no
    // point, no such template or the points draw no line.
    void RecognizeClick(const std::string& name, const CallBack<float>& onRecognized);
    void ClearClick();
    void AddStrokeId() { ++strokeId; }

    // The key of a template file: its name without folder and ".xml", up to the first "-".
    static std::string KeyOf(std::string_view fileName);
    // Adds the template under its key; a malformed one is logged and left out.
    void AddTemplate(std::string_view fileName, std::string_view text);

    static void Reflect(eng::FieldTable<Demo1>&) {}

private:
    void LoadPacked();
    void LoadDataFolder();
};
