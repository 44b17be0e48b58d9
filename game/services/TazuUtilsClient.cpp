/*
 * Logs the spinner and toasts, opens the market link, and shows alerts in a StandInAlertView. A
 * pressed button's index travels from the view to the worker, which reports it to the listener.
 */
#include "game/services/TazuUtilsClient.h"

#include "engine/core/Debug.h"
#include "game/framework/OutboundLink.h"
#include "game/framework/SdkWorker.h"
#include "game/services/AlertCloseListener.h"
#include "game/services/StandInAlertView.h"
#include "game/services/StandInPlugins.h"

void TazuUtilsClient::ShowLoading() { eng::Debug::Log("Utils: the loading spinner shows"); }

void TazuUtilsClient::HideLoading() { eng::Debug::Log("Utils: the loading spinner hides"); }

void TazuUtilsClient::ShowAlert(std::shared_ptr<AlertCloseListener> listener, const std::string& title,
                                const std::string& message, const std::vector<std::string>& btns) {
    StandInAlertView::Show(title, message, btns, [listener](int index) {
        // Both lambdas hold the listener by shared pointer, keeping it alive until the report has
        // run. Without a worker the press is dropped.
        if (SdkWorker* thread = StandInPlugins::Thread()) thread->Report([listener, index] { listener->OnClosed(index); });
    });
}

void TazuUtilsClient::ShowToast(const std::string& message, bool isLong) {
    eng::Debug::Log(std::string("Utils: toast (") + (isLong ? "long" : "short") + "): " + message);
}

void TazuUtilsClient::GotoHuaweiMarket(const std::string& url) { OutboundLink::Open(url); }
