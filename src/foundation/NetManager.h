#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "foundation/Inbox.h"
#include "foundation/NetMsg.h"
#include "foundation/RequestsInFlight.h"

/// A message of the server that has passed the result check. A key that is absent or of another type reads as 0, as
/// the empty text or as the empty list.
struct NetAnswer {
    int integer(std::string_view key) const { return body.integer(key); }
    std::string text(std::string_view key) const { return body.text(key); }
    std::vector<engine::Json> list(std::string_view key) const { return body[key].elements(); }
    bool isOffline() const { return isOfflineResult(res); }
    /// What the request that this answers asked for, when it is of that type.
    template <class T>
    std::optional<T> orderAs() const {
        const T* asked = std::any_cast<T>(&order);
        return asked ? std::optional<T>(*asked) : std::nullopt;
    }

    int id = 0;
    int res = kResOk;
    engine::Json body;
    std::any order;  // of the oldest request out for this answer
};

/// Set by the first message taken from the inbox, whatever becomes of it. The loading screen waits for it.
extern bool g_bHasGetANetMsg;

/// Takes the server's messages from any thread and applies them on the game thread, once a frame. Lives to the end of
/// the process.
class CNetManager {
public:
    static CNetManager& getSingleton();

    void receiveNetMsg(int id, std::string text) { m_inbox.post(id, std::move(text)); }
    /// Notes a request that goes to the Java part, with what it asks for and the diamonds that its answer will take.
    /// False when it must wait for the answer to one of its kind that is out.
    bool requestSent(int id, std::any order, int diamonds) { return m_inFlight.sent(id, std::move(order), diamonds); }
    /// The orders of the requests still out for an answer, oldest first.
    std::vector<std::any> ordersOut(int answerId) const { return m_inFlight.outstanding(answerId); }
    /// The diamonds that the answers still out will take.
    int diamondsOnOrder() const { return m_inFlight.diamondsOnOrder(); }
    /// Applies what has arrived, lowest id first.
    void dealWithNetMsg();

    bool m_bLogin = false;
    bool m_bNotice = false;
    std::string m_strLoginId = "0";

private:
    void apply(const Inbox::Message& message);
    /// Leaves the remaining messages for the next frame.
    void endDrain() { m_bEndDrain = true; }
    /// Frees the lobby and the panels that were waiting for an answer.
    static void releaseWaiters(int droppedId);
    static void releasePanels();

    // The login (AnswersLogin.cpp)
    /// Decodes the flags of what an account gets only once: first purchases, the free egg, the first pack.
    static void setOnceTagFunc(const std::string& text);
    /// Decodes what the account has had today: the month card, free money, submarine trips.
    static void setStrDailyData(std::string_view text);
    void onLogin(const NetAnswer& answer);

    // Profile, coupons and ranks (AnswersProfile.cpp)
    static void takeCoupons(const NetAnswer& answer);
    /// Hands the stored rows to the rank board, which the first list builds.
    void showRankRows(bool extraOwnRow, enNetMsg event);
    void onPlayerInfo(const NetAnswer& answer);
    void onCoupon(const NetAnswer& answer);
    void onExchange(const NetAnswer& answer);
    void onRankList(const NetAnswer& answer);
    void onOnlineSwitches(const NetAnswer& answer);
    void onConnection(const NetAnswer& answer);
    void onNotice(const NetAnswer& answer);
    void onOnceFlag(const NetAnswer& answer);
    void onAcknowledged(const NetAnswer& answer);
    void onServerDate(const NetAnswer& answer);

    // The activity table and the activities' rewards (AnswersActivities.cpp)
    void onActivities(const NetAnswer& answer);
    void onTopUpClaim(const NetAnswer& answer);
    void onMatchScore(const NetAnswer& answer);
    void onCoronaData(const NetAnswer& answer);
    void onCoronaSpin(const NetAnswer& answer);
    void onContinuousRecord(const NetAnswer& answer);
    void onContinuousClaim(const NetAnswer& answer);
    void onContestResult(const NetAnswer& answer);

    // The tower (AnswersTower.cpp)
    void onTowerData(const NetAnswer& answer);
    void onTowerClaim(const NetAnswer& answer);
    void onTowerRank(const NetAnswer& answer);
    void onTowerAward(const NetAnswer& answer);

    // The golden egg (AnswersGoldEgg.cpp)
    void onGoldEgg(const NetAnswer& answer);
    static void abandonGoldEgg();

    // The submarines and their fragments (AnswersSubmarine.cpp)
    void onSubFuse(const NetAnswer& answer);
    void onSubUnlock(const NetAnswer& answer);
    void onSubLevelUp(const NetAnswer& answer);
    void onSubChosen(const NetAnswer& answer);
    void onFragment(const NetAnswer& answer);

    Inbox m_inbox;
    RequestsInFlight m_inFlight;
    std::vector<Inbox::Message> m_held;  // until the screens that they act through are built
    bool m_bEndDrain = false;
};
