#pragma once
#include <string>

// A room title in Chinese and in English.
struct RoomLanguage {
    std::string ch;
    std::string en;
};
