#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Immortal.h"
#include "platform/RankData.h"

namespace engine {
struct HttpResponse;
}

namespace zorvanta {

/// The game's door to the game server and to the device. Main thread only.
///
/// Each kind of request has one callback slot: a new request replaces the callback, and every reply goes
/// to whichever one the slot holds when it arrives. Callbacks outlive screens, so a screen passes them
/// wrapped in `whileAlive(this, ...)`.
///
/// libzorvanta.so exports this class.
class [[gnu::visibility("default")]] AndroidInterface {
public:
    using TextCallback = std::function<void(const std::string&)>;
    using TopListCallback = std::function<void(const RankData&, RankKind)>;

    static constexpr int kServerPort = 8999;

    static AndroidInterface* getInstance();

    // The game server.

    /// Until a host is set, every request fails like one that the server did not answer.
    void setServerHost(std::string host) {
        serverHost_ = std::move(host);
    }

    /// Registers the name on the endless board.
    void setUsernameRequest(const std::string& username);
    /// Gives an unnamed player a random name first. The callback gets "1" on success, else "0".
    void uploadDataRequest(int board, const std::string& score, const TextCallback& callback);
    /// The callback gets the notice text; on failure it is not called.
    void bulletinDataRequest(const TextCallback& callback);
    /// The callback gets the server's date and time; on failure it is not called.
    void getDateRequest(const TextCallback& callback);
    /// The callback gets the top hundred rows and the player's own, then the end mark if both came.
    void getTopListRequest(int board, const TopListCallback& callback);
    /// The callback gets the player's rank, or "0".
    void getMyRankRequest(int board, const TextCallback& callback);
    /// Fetches the control keys and has the profile read them.
    void getControlKeysRequest();

    /// Empty for a key that the server never sent.
    std::string getControlValue(const std::string& key) const;
    const std::string& getBulletinText() const {
        return bulletinText_;
    }

    void cancelTopListRequest() {
        topListCallback_ = nullptr;
    }
    void cancelBulletinDataRequest() {
        bulletinCallback_ = nullptr;
    }
    void cancelDateRequest() {
        dateCallback_ = nullptr;
    }

    // Calls to the device.

    void showToast(const std::string& message);
    void setNotificationState(bool on);
    void callPhone(const std::string& number);
    void showAnnouncement(const std::string& text);
    /// The device id, asked for until the device has given one.
    std::string getImei();
    void exitGame();
    bool musicEnabled();
    void pauseGame();
    void moreGame();
    void vibrator(int milliseconds);
    /// Opens the name dialog. The callback gets the profile's name after each name that is entered.
    void changeName(const TextCallback& callback);
    void giveMeEvaluation();
    void getCurrTapjoyMoney();
    /// Opens the offer wall. The callback runs once, when gold from it has been credited.
    void showTapjoyOffers(std::function<void()> callback);
    /// Such as "v1.0.0"; empty until the device has reported it.
    std::string getVersionName() const {
        return versionName_;
    }

    // Calls from the device.

    void setVersionInfo(int versionCode, const std::string& versionName);
    void changeNameCallBack(const std::string& username);
    void addMoneyWithTayjoy(int amount);

private:
    friend AndroidInterface& engine::immortal<AndroidInterface>();
    AndroidInterface() = default;

    struct Request;
    using Response = engine::HttpResponse;
    using Handler = void (AndroidInterface::*)(const Response&);

    static constexpr const char* kUnknownImei = "111111111111111";
    /// The rows of the top list that the game asks for, and all that it takes from a reply.
    static constexpr int kTopListSize = 100;

    void send(const Request& request);
    void requestBoard(int board, int pageSize, Handler handler);

    void setUsernameResponse(const Response& response);
    void uploadDataResponse(const Response& response);
    void bulletinDataResponse(const Response& response);
    void getDateResponse(const Response& response);
    void getTopListResponse(const Response& response);
    void getMyRankResponse(const Response& response);
    void getControlKeysResponse(const Response& response);

    std::string serverHost_;
    std::string imei_ = kUnknownImei;
    std::string versionName_;
    std::string bulletinText_;
    TopListCallback topListCallback_;
    TextCallback bulletinCallback_;
    TextCallback dateCallback_;
    TextCallback uploadCallback_;
    TextCallback myRankCallback_;
    TextCallback changeNameCallback_;
    std::function<void()> tapjoyCallback_;
    std::map<std::string, std::string> controlKeys_;
};

}  // namespace zorvanta
