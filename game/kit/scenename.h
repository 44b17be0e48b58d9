#pragma once
#include <string>

// The engine scene a LoadingScene loads; whoever opens the loading scene sets it first.
class scenename {
public:
    static inline std::string SceneName;
};
