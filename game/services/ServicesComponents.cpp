/*
 * Binds the names used in scene files to the C++ component types of this folder, so that a
 * component stored by name can be matched to its class. RegisterServicesComponents makes one
 * Register call per type on the registry it is given and keeps no state of its own. Each name is a
 * stored identifier, not a label: renaming a class must leave its string alone, or scenes that
 * carry the old name no longer match. A new component needs both its include and its line here.
 */
#include "game/services/ServicesComponents.h"

#include "game/services/AdMobInterstitialAds.h"
#include "game/services/AdMobRewardedAds.h"
#include "game/services/AdMobSplashOpenAds.h"
#include "game/services/AlertCloseListener.h"
#include "game/services/BaseAdapter.h"
#include "game/services/BigMap.h"
#include "game/services/CPDetail.h"
#include "game/services/CPItem.h"
#include "game/services/CPManager.h"
#include "game/services/CPStartPage.h"
#include "game/services/ChildAddFireBase.h"
#include "game/services/CollBtnFireBase.h"
#include "game/services/ExLocale.h"
#include "game/services/ForParents.h"
#include "game/services/HaoPingBtn.h"
#include "game/services/HomeScreenOnly.h"
#include "game/services/HyperlinkText.h"
#include "game/services/InterstitialAdView.h"
#include "game/services/LinkButton.h"
#include "game/services/LoadingCP.h"
#include "game/services/LoadingCpItemView.h"
#include "game/services/LoadingCpManager.h"
#include "game/services/MapItem.h"
#include "game/services/MoreApp.h"
#include "game/services/MoreApp_Btn.h"
#include "game/services/MoreAppCount.h"
#include "game/services/MyAlert.h"
#include "game/services/ParentGateGuard.h"
#include "game/services/ParentVerify.h"
#include "game/services/Play2025.h"
#include "game/services/PrivacyDetail.h"
#include "game/services/PrivacyManager.h"
#include "game/services/PrivacyNoticeBtn.h"
#include "game/services/PromoCacheHost.h"
#include "game/services/PromoIconManager.h"
#include "game/services/RecItem2025.h"
#include "game/services/SettingUI.h"
#include "game/services/StandInAlertView.h"
#include "game/services/StandInConsent.h"
#include "game/services/StandInPlugins.h"
#include "game/services/TazuUCBtn.h"
#include "game/services/TazuUserClient.h"
#include "game/services/ToyFireBase.h"
#include "game/services/RuvoPrivacy.h"
#include "game/services/TazuCp2025.h"
#include "game/services/TeenagersProtection.h"
#include "game/services/ZhOnly.h"

void RegisterServicesComponents(eng::ComponentRegistry& r) {
    r.Register<AdMobInterstitialAds>("AdMobInterstitialAds");
    r.Register<AdMobRewardedAds>("AdMobRewardedAds");
    r.Register<AdMobSplashOpenAds>("AdMobSplashOpenAds");
    // Namespaces become dotted prefixes in the name: BaseAdapt::BaseAdapter is stored as
    // "BaseAdapt.BaseAdapter", and CPNS::UI::LinkButton further down as "CPNS.UI.LinkButton".
    r.Register<BaseAdapt::BaseAdapter>("BaseAdapt.BaseAdapter");
    r.Register<BigMap>("BigMap");
    // The three BM_ types have no include of their own; their declarations come in through the
    // headers above.
    r.Register<BM_Back>("BM_Back");
    r.Register<BM_Bg>("BM_Bg");
    r.Register<BM_HaoPing>("BM_HaoPing");
    r.Register<MapItem>("MapItem");
    r.Register<MoreApp_Btn>("MoreApp_Btn");
    // The name does not follow the C++ scope here: the class is global, yet its scene name carries
    // the CPNS prefix. Deriving the string from the type would break the match.
    r.Register<CPManager>("CPNS.CPManager");
    r.Register<CPNS::CPDetail>("CPNS.CPDetail");
    r.Register<CPNS::CPItem>("CPNS.CPItem");
    r.Register<CPNS::CPStartPage>("CPNS.CPStartPage");
    r.Register<ChildAddFireBase>("ChildAddFireBase");
    r.Register<CollBtnFireBase>("CollBtnFireBase");
    r.Register<CPNS::ExLocale>("CPNS.ExLocale");
    r.Register<CPNS::ForParents>("CPNS.ForParents");
    r.Register<CPNS::ParentGateGuard>("CPNS.ParentGateGuard");
    r.Register<CPNS::ParentVerify>("CPNS.ParentVerify");
    r.Register<HaoPingBtn>("HaoPingBtn");
    r.Register<CPNS::PrivacyDetail>("CPNS.PrivacyDetail");
    r.Register<CPNS::SettingUI>("CPNS.SettingUI");
    r.Register<CPNS::UI::LinkButton>("CPNS.UI.LinkButton");
    r.Register<CPNS::ZhOnly>("CPNS.ZhOnly");
    r.Register<Play2025>("Play2025");
    r.Register<HomeScreenOnly>("HomeScreenOnly");
    r.Register<HyperlinkText>("HyperlinkText");
    r.Register<InterstitialAdView>("InterstitialAdView");
    r.Register<LoadingCP>("LoadingCP");
    r.Register<LoadingCpItemView>("LoadingCpItemView");
    r.Register<LoadingCpManager>("LoadingCpManager");
    r.Register<MoreApp>("MoreApp");
    r.Register<MoreAppCount>("MoreAppCount");
    r.Register<MyAlert>("MyAlert");
    // StandInAlertView::Show attaches this component from code, to an object it creates itself.
    r.Register<StandInAlertView>("StandInAlertView");
    r.Register<StandInConsent>("StandInConsent");
    r.Register<StandInPlugins>("StandInPlugins");
    // Only the nested CallbackPump is a component here; the enclosing AlertCloseListener is not
    // registered. The same holds for TazuUserClient below.
    r.Register<AlertCloseListener::CallbackPump>("AlertCloseListener.CallbackPump");
    // Another name that differs from the C++ scope: a global class stored under the Ruvo.UC
    // prefix.
    r.Register<TazuUCBtn>("Ruvo.UC.TazuUCBtn");
    r.Register<TazuUserClient::CallbackPump>("TazuUserClient.CallbackPump");
    r.Register<ToyFireBase>("ToyFireBase");
    r.Register<PrivacyNoticeBtn>("PrivacyNoticeBtn");
    r.Register<MozuFMK::PromoIconManager>("MozuFMK.PromoIconManager");
    r.Register<PromoCacheHost>("PromoCacheHost");
    r.Register<RecItem2025>("RecItem2025");
    // Its reflected privacyDetail field refers to a CPNS::PrivacyDetail, so both types have to be
    // registered for a scene that links them.
    r.Register<RuvoPolicy::RuvoPrivacy>("RuvoPolicy.RuvoPrivacy");
    // The strip's AppItem entries are plain objects owned by the component, so they need no
    // registration.
    r.Register<TazuCp2025>("TazuCp2025");
    r.Register<TazuFWK::TeenagersProtection>("TazuFWK.TeenagersProtection");
    r.Register<TazuPlugin::PrivacyManager>("TazuPlugin.PrivacyManager");
}
