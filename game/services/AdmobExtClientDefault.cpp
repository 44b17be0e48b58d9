/*
 * Completes a splash at once by raising the completion event on AdmobExtension's shared instance,
 * before ShowSplash returns.
 */
#include "game/services/AdmobExtClientDefault.h"

#include "game/services/AdmobExtension.h"

namespace TazuAdExt {

void AdmobExtClientDefault::ShowSplash(float) { AdmobExtension::Instance().OnSplashComplete(); }

}  // namespace TazuAdExt
