#pragma once

#include <map>
#include <string>

namespace game {

/// Sends the player's activity to the game-data server. A report is one GET request: it holds up nothing, is never
/// repeated, and is not sent at all from a device without an identifier.
///
/// Each report has a builder, which gathers its data, and a sender of that data, which removes the blanks from it.
/// A flag counts as set only when it is 1.
class KAVONetworking {
public:
    static KAVONetworking* getInstance();

    /// Callers raise a counter before the report that it belongs to. Both start at 0 with every launch.
    int adShowCounter = 0;
    int crossPromoShowCounter = 0;

    /// One step in the life of a rewarded video.
    void sendUserAdStatus(int requestSent, int adloadComplete, int adloadFailed, int adShow, int adCross, int adClick,
                          int adshowComplete, const std::string& source);
    void sendUserAdStatusData(const std::string& udid, int adid, const std::string& data);

    /// One step in the promotion of another of our games.
    void sendUserCrossPromoAdStatus(int adStart, int adClosed, int adshowComplete, int installClicked, int storeOpen,
                                    int gameOpen, const std::string& source);
    void sendUserCrossPromoAdStatusData(const std::string& udid, int adid, const std::string& data);

    /// Reported only during a player's first five launches.
    void sendUserActivity(const std::string& event);
    void sendUserActivityToServer(const std::string& udid, int sessions, const std::string& data);

    void sendUserBattleStatus(int battleId, int attempt, int loose, int win);
    void sendUserBattleStatusData(const std::string& udid, int battleId, const std::string& data);

    /// Despite the name, a paying player is reported too, on the path for paying players.
    void sendUnPaidUserCurrentStatus();
    void sendUnPaidUserCurrentStatusData(const std::string& udid, const std::string& data);

    /// Once the server has accepted the events, the account that the endpoint names starts afresh.
    void sendBuckSpendEventsOfPreviousSession(const std::string& udid, int totalLeagueCompleted,
                                              const std::map<std::string, std::string>& events,
                                              const std::string& endpoint);
};

}  // namespace game
