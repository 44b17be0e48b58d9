/*
 * Gathers the game's alerts, toasts, spinner and store links. Alerts pass through ShowAlert, which
 * wraps the callback in a listener for the client; the two ready-made alerts pick their texts by
 * system language and go through ShowNoYes, which acts on the yes button alone. Store pages open
 * through OutboundLink, directly or by way of the client.
 */
#include "game/services/TazuUtils.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Enum.h"
#include "engine/platform/Device.h"
#include "game/framework/MyConst.h"
#include "game/framework/OutboundLink.h"
#include "game/services/AlertCloseListener.h"
#include "game/services/TazuUtilsClient.h"

const AlertData TazuUtils::rateUsZh{"请给个好评吧", "有了大家的支持我们会更加努力的做出更多的精品游戏，动动小手给个好评吧，谢谢",
                                    "给好评", "稍后提醒"};
const AlertData TazuUtils::rateUsEn{"Rate this game",
                                    "Rate this game please! We appreciate your comments as they means a lot to us!",
                                    "Rate it Now", "Remind Me Later"};
const AlertData TazuUtils::newVersionZh{"新版本发布啦", "新功能，快去体验吧!", "去更新", "稍后"};
const AlertData TazuUtils::newVersionEn{"New Version Available", "A new version is available.Please update now.",
                                        "Update", "Later"};

ITazuUtilsClient& TazuUtils::Client() {
    // Built on the first call and then shared by every later one, so no start-up step is needed.
    static TazuUtilsClient client;
    return client;
}

bool TazuUtils::IsChinese() {
    std::string name(eng::EnumName(eng::Device::systemLanguage()));
    // Lower-casing makes the search ignore case: "ChineseSimplified" becomes "chinesesimplified"
    // and matches. The unsigned char parameter matters because std::tolower is undefined for
    // negative values other than EOF.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find("chinese") != std::string::npos;
}

void TazuUtils::ShowLoading() { Client().ShowLoading(); }

void TazuUtils::HideLoading() { Client().HideLoading(); }

void TazuUtils::ShowAlert(const std::string& title, const std::string& message, const std::vector<std::string>& btns,
                          CallBack<int> callback) {
    Client().ShowAlert(std::make_shared<AlertCloseListener>(std::move(callback)), title, message, btns);
}

void TazuUtils::ShowToast(const std::string& message, bool isLong) { Client().ShowToast(message, isLong); }

void TazuUtils::ShowNoYes(const AlertData& texts, CallBack<> onYes) {
    // The button order fixes the indices: no is 0 and yes is 1, so swapping the list would make
    // refusing run onYes. It is called unchecked and must not be empty; both callers pass a
    // lambda.
    ShowAlert(texts.title, texts.message, {texts.btnNo, texts.btnYes}, [onYes = std::move(onYes)](int index) {
        if (index == 1) onYes();
    });
}

void TazuUtils::ShowRateAlert(CallBack<> onClose) {
    ShowNoYes(IsChinese() ? rateUsZh : rateUsEn, [onClose = std::move(onClose)] {
        // Despite its name, onClose runs only after yes, and before the store opens. It may be
        // empty.
        if (onClose) onClose();
        Jump2Rate();
    });
}

void TazuUtils::ShowUpdateHint() { ShowNoYes(IsChinese() ? newVersionZh : newVersionEn, [] { Jump2Update(); }); }

void TazuUtils::Jump2Rate() { OutboundLink::Open(std::string("market://details?id=") + MyConst::kPackageId + "&showAllReviews=true"); }

void TazuUtils::Jump2Update() { OutboundLink::Open(std::string("market://details?id=") + MyConst::kPackageId); }

void TazuUtils::GotoHuaweiMarket(const std::string& url) { Client().GotoHuaweiMarket(url); }

void TazuUtils::SavePhoto(const std::string&) {}

void TazuUtils::OpenInStore(const std::string& link) { OutboundLink::Open(link); }
