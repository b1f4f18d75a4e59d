#pragma once

#include <any>
#include <string>

#include "foundation/JavaEvent.h"
#include "foundation/NetMsg.h"

/// Everything that the game asks of the Java part. Game thread only.
class CJniMgr {
public:
    /// Starts buying an item: at once for a built-in one, otherwise through the Java part, which reports back later.
    /// Returns the id.
    static int purchase(int id);
    static void cancelPay(int index);
    static void sendEvent(enJavaEvent event);
    /// Texts inside `body` go through SmallTools::jsonEscape first. `flag` means something to the Java part only.
    /// `order` is what the request asks for, and travels to the handler of its answer; `diamonds` what that answer
    /// will take, which stays on order until it comes. False when the request is not sent, as one of its kind is
    /// waiting for its answer.
    static bool sendNetMsg(enNetMsg id, const std::string& body, int flag = 0, std::any order = {}, int diamonds = 0);
    /// An analytics event; `kind` is an enStatKind.
    static void modeEvent(int kind, const std::string& name, int value, double amount);
    static std::string getConfigParams(const std::string& key);
    static std::string getBaseParams();
    static std::string getOnlineConfig(const std::string& key);
    /// Seconds.
    static int getAndroidTime();
    static bool isMusicEnabled();
    static void OpenShake(bool on);
    /// The mobile operator: 1 to 3.
    static int getProvidersId();
};
