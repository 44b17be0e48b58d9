#pragma once
#include "game/services/ITazuUtilsClient.h"

// The desktop's stand-in for the utilities plug-in. Its alert is a StandInAlertView whose button
// press reaches the listener as the plug-in's would, from another thread, through the SDK's
// worker and the main-thread queue; the loading spinner and toasts are only logged.
class TazuUtilsClient : public ITazuUtilsClient {
public:
    void ShowLoading() override;
    void HideLoading() override;
    void ShowAlert(std::shared_ptr<AlertCloseListener> listener, const std::string& title, const std::string& message,
                   const std::vector<std::string>& btns) override;
    void ShowToast(const std::string& message, bool isLong) override;
    void GotoHuaweiMarket(const std::string& url) override;
};
