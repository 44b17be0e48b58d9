#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/framework/CallBack.h"
#include "game/services/AlertData.h"

class ITazuUtilsClient;

// The game's way to the utilities plug-in: loading spinner, alerts with buttons, toasts, the
// rate-us and new-version alerts, and store pages.
class TazuUtils {
public:
    static const AlertData rateUsZh, rateUsEn, newVersionZh, newVersionEn;

    static void ShowLoading();
    static void HideLoading();
    // callback gets the pressed button's index, in the order of btns, on the main thread.
    static void ShowAlert(const std::string& title, const std::string& message, const std::vector<std::string>& btns,
                          CallBack<int> callback);
    static void ShowToast(const std::string& message, bool isLong);
    // Buttons no, yes; yes runs onClose, then opens the store's review page.
    static void ShowRateAlert(CallBack<> onClose);
    static void ShowUpdateHint();
    static void Jump2Rate();
    static void Jump2Update();
    static void GotoHuaweiMarket(const std::string& url);
    static void SavePhoto(const std::string& imgUrl);
    static void OpenInStore(const std::string& link);

    // The system language's name holds "chinese", in any letter case.
    static bool IsChinese();

private:
    static ITazuUtilsClient& Client();
    static void ShowNoYes(const AlertData& texts, CallBack<> onYes);
};
