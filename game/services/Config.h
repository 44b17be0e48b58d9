#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace CPNS {

// The cross-promotion configuration the promotion service answers to "/cpv2/config", and whether
// it is ready for the pages.
class Config {
public:
    struct GameItem {
        std::string icon;  // the full URL once parsed
        std::string link;
    };

    struct ConfigData {
        std::string status;
        std::string parentBtn;
        std::string baseUrl;
        std::string hoticon;
        GameItem rec;
        std::vector<long long> reclist;
        GameItem newGame;
        GameItem feature;
        std::vector<long long> list;
        std::vector<GameItem> games;
        std::vector<GameItem> detailList;
        std::vector<GameItem> startPageList;

        // Reads the answer's fields; false when a list is no list of whole numbers.
        bool Read(const nlohmann::json& j);
        // Makes the icon paths full URLs, queues the start page's icons and builds both lists.
        // False, with nothing queued, when a list names a position that "games" does not have.
        bool Parse();
    };

    bool isReady = false;
    eng::Event<> OnReady;
    ConfigData config;

    bool IsReady() const { return isReady; }
    // Takes an answer; `where` names it in the log when it cannot be used.
    void Parse(std::string_view content, std::string_view where);
};

}  // namespace CPNS
