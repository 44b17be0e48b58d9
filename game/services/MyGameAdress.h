#pragma once
#include <map>
#include <string>
#include <string_view>

// The store links of the maker's other apps, by short name, read once from the table
// "TextAsset/StoreLinks" (a JSON object of {"ios", "android", "huawei"} by name).
namespace MyGameAdress {

struct MySystem {
    std::string ios;      // store page on the other platform
    std::string android;  // "market://details?id=<package>"
    std::string huawei;   // package id in the Huawei store
};

inline constexpr const char* kTable = "TextAsset/StoreLinks";

const std::map<std::string, MySystem, std::less<>>& MyAdress();
// The rows of a table text; a malformed table or row gets a log line naming `where` and is left out.
std::map<std::string, MySystem, std::less<>> Parse(std::string_view text, std::string_view where);
// Opens the app's store page: the Huawei store when this app's own package id ends with
// `huaweiSuffix`, else its Android store link. A name not in the table opens nothing.
void OpenStorePage(std::string_view name, std::string_view ownPackage, std::string_view huaweiSuffix);

}  // namespace MyGameAdress
