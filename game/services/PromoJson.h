#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading the promotion service's answers without exceptions: a key that is missing or of another
// type reads as empty, and a body that is no JSON object reads as nothing.
namespace PromoJson {

std::optional<nlohmann::json> ParseObject(std::string_view body);
std::string String(const nlohmann::json& j, const char* key);
const nlohmann::json& Object(const nlohmann::json& j, const char* key);
const nlohmann::json& Array(const nlohmann::json& j, const char* key);
// The whole numbers of an array; nullopt when an element is not one.
std::optional<std::vector<long long>> Integers(const nlohmann::json& j, const char* key);

}  // namespace PromoJson
