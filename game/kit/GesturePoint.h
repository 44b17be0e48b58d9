#pragma once

// One point of a drawn gesture: its position and the stroke it belongs to (strokes are told
// apart, so the resampling never bridges the gap between two of them).
struct GesturePoint {
    float X = 0;
    float Y = 0;
    int StrokeID = 0;
};
