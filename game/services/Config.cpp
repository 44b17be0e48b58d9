/*
 * Turns the service's JSON answer into the URLs and lists that the pages show. Config::Parse reads
 * the answer into a local ConfigData, takes it over only when it is whole, and lets
 * ConfigData::Parse check positions, complete URLs and build the lists. Only after that does
 * OnReady release the waiting pages.
 */
#include "game/services/Config.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "game/services/CPManager.h"
#include "game/services/PromoJson.h"

namespace CPNS {

namespace {

Config::GameItem ReadItem(const nlohmann::json& j) { return {PromoJson::String(j, "icon"), PromoJson::String(j, "link")}; }

// A missing item keeps an empty icon: prefixing it would ask the service for its bare base address.
void Prefix(const std::string& baseUrl, std::string& icon) {
    // Plain joining with no separator added: "base/" and "a.png" give "base/a.png".
    if (!icon.empty()) icon = baseUrl + icon;
}

// Valid positions run from 0 to count - 1: with three games 2 passes, while 3 and -1 fail. An
// empty list passes.
bool AllPositionsIn(const std::vector<long long>& positions, size_t count) {
    return std::all_of(positions.begin(), positions.end(),
                       [count](long long p) { return p >= 0 && static_cast<unsigned long long>(p) < count; });
}

// The positions must have passed AllPositionsIn, since the indexing is unchecked. Order and
// repeats are kept: positions 2, 0, 2 of games A, B, C give C, A, C.
std::vector<Config::GameItem> Pick(const std::vector<Config::GameItem>& games, const std::vector<long long>& positions) {
    std::vector<Config::GameItem> out;
    for (const long long p : positions) out.push_back(games[static_cast<size_t>(p)]);
    return out;
}

}  // namespace

bool Config::ConfigData::Read(const nlohmann::json& j) {
    status = PromoJson::String(j, "status");
    parentBtn = PromoJson::String(j, "parentBtn");
    baseUrl = PromoJson::String(j, "baseUrl");
    hoticon = PromoJson::String(j, "hoticon");
    rec = ReadItem(PromoJson::Object(j, "rec"));
    newGame = ReadItem(PromoJson::Object(j, "newGame"));
    feature = ReadItem(PromoJson::Object(j, "feature"));
    // Appends to games, so Read expects a fresh ConfigData.
    for (const nlohmann::json& game : PromoJson::Array(j, "games")) games.push_back(ReadItem(game));
    auto recPositions = PromoJson::Integers(j, "reclist");
    auto listPositions = PromoJson::Integers(j, "list");
    if (!recPositions || !listPositions) return false;
    reclist = std::move(*recPositions);
    list = std::move(*listPositions);
    return true;
}

bool Config::ConfigData::Parse() {
    if (!AllPositionsIn(reclist, games.size()) || !AllPositionsIn(list, games.size())) return false;
    for (std::string* icon : {&newGame.icon, &feature.icon, &hoticon, &rec.icon}) Prefix(baseUrl, *icon);
    CPManager* manager = CPManager::Instance();
    // The manager keys its icons by URL, so queuing has to follow the prefixing; a bare path would
    // become a separate icon.
    for (const std::string* icon : {&rec.icon, &hoticon})
        if (!icon->empty()) manager->AppendIcon(*icon);
    // Pick copies the games, so their icons must be full URLs before the lists are built.
    for (GameItem& game : games) Prefix(baseUrl, game.icon);
    startPageList = Pick(games, reclist);
    detailList = Pick(games, list);
    return true;
}

void Config::Parse(std::string_view content, std::string_view where) {
    // An empty answer is passed over without a log line.
    if (content.empty()) return;
    const auto j = PromoJson::ParseObject(content);
    ConfigData answer;
    if (!j || !answer.Read(*j)) {
        eng::Debug::LogError("The promotion configuration from " + std::string(where) +
                             " is not a configuration; no promotion pages this run");
        return;
    }
    // An unreadable answer has returned above and left the earlier configuration untouched.
    config = std::move(answer);
    // The service can switch the promotion off: the answer is kept, but OnReady is not raised and
    // no icon is queued.
    if (config.status == "off") return;
    if (!config.Parse()) {
        eng::Debug::LogError("The promotion configuration from " + std::string(where) +
                             " names a game that its \"games\" do not hold; no promotion pages this run");
        return;
    }
    // Set before the event, so a page that checks IsReady while the listeners run already sees
    // true.
    isReady = true;
    OnReady.Invoke();
}

}  // namespace CPNS
