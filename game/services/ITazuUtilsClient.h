#pragma once
#include <memory>
#include <string>
#include <vector>

class AlertCloseListener;

// What the utilities plug-in offers the game on a platform.
class ITazuUtilsClient {
public:
    virtual ~ITazuUtilsClient() = default;
    virtual void ShowLoading() = 0;
    virtual void HideLoading() = 0;
    // The plug-in reports exactly one OnClosed to listener, with the pressed button's index.
    virtual void ShowAlert(std::shared_ptr<AlertCloseListener> listener, const std::string& title,
                           const std::string& message, const std::vector<std::string>& btns) = 0;
    virtual void ShowToast(const std::string& message, bool isLong) = 0;
    virtual void GotoHuaweiMarket(const std::string& url) = 0;
};
