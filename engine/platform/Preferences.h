#pragma once
#include <string>
#include <string_view>

namespace eng {

// The game's key-value preferences, kept in the running world's data folder. Changes are kept in
// memory until Save, which writes them at the end of the frame (all of a frame's saves as one
// write), and at quit. Without a platform module every call logs an error and reads give their
// defaults.
class Preferences {
public:
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
};

}  // namespace eng
