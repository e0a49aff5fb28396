#include "platform/DBusNotificationService.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <map>

#include "engine/Clock.h"
#include "engine/Log.h"

namespace platform {
namespace {

/// A timer stands still while the machine sleeps, so the wall clock is looked at again this often.
constexpr double LongestWaitSeconds = 20;

constexpr auto ApplicationName = "Ozira";
constexpr auto IconName = "ozira";
constexpr uchar LowUrgency = 0;
constexpr uchar NormalUrgency = 1;
constexpr int ServersOwnTimeout = -1;

QDBusPendingCall CallServer(const QString& method, const QVariantList& arguments) {
    const QString server = "org.freedesktop.Notifications";
    auto call = QDBusMessage::createMethodCall(server, "/org/freedesktop/Notifications", server, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(call);
}

class DBusNotificationService final : public NotificationService {
public:
    DBusNotificationService() {
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        timer.callOnTimeout([this] { ShowWhatIsDue(); });
    }

    void RegisterChannel(const NotificationChannel& channel) override { importances[channel.id] = channel.importance; }

    void Schedule(const Notification& notification, const std::string& channelId) override {
        const auto channel = importances.find(channelId);
        const bool quiet = channel != importances.end() && channel->second < Importance::Default;
        scheduled.emplace(notification.fireTime,
                          PopUp{QString::fromStdString(notification.title), QString::fromStdString(notification.text),
                                quiet ? LowUrgency : NormalUrgency});
        WaitForNext();
    }

    void CancelAll() override {
        scheduled.clear();
        timer.stop();
        ++cancellations;
        for (const uint id : std::exchange(shown, {})) Close(id);
    }

private:
    struct PopUp {
        QString title;
        QString text;
        uchar urgency;
    };

    void WaitForNext() {
        if (scheduled.empty()) return;
        const double seconds = (scheduled.begin()->first - engine::Now()).TotalSeconds();
        const std::chrono::duration<double> wait(std::clamp(seconds, 0.0, LongestWaitSeconds));
        timer.start(std::chrono::ceil<std::chrono::milliseconds>(wait));
    }

    void ShowWhatIsDue() {
        while (!scheduled.empty() && scheduled.begin()->first <= engine::Now()) {
            Show(scheduled.extract(scheduled.begin()).mapped());
        }
        WaitForNext();
    }

    /// Asks each time whether the server reads markup: the player may have started another one meanwhile.
    void Show(const PopUp& popUp) {
        Ask("GetCapabilities", {}, [this, popUp, before = cancellations](const QVariant& capabilities) {
            if (cancellations == before) Notify(popUp, capabilities.toStringList().contains("body-markup"));
        });
    }

    void Notify(const PopUp& popUp, bool serverReadsMarkup) {
        const QString body = serverReadsMarkup ? popUp.text.toHtmlEscaped() : popUp.text;
        const QVariantMap hints{{"urgency", QVariant::fromValue(popUp.urgency)}, {"category", "im.received"}};
        const uint replacesNone = 0;
        const QStringList noActions;
        Ask("Notify", {ApplicationName, replacesNone, IconName, popUp.title, body, noActions, hints, ServersOwnTimeout},
            [this, before = cancellations](const QVariant& id) {
                if (cancellations == before) {
                    shown.push_back(id.toUInt());
                } else {
                    Close(id.toUInt());
                }
            });
    }

    static void Close(uint id) { CallServer("CloseNotification", {id}); }

    /// Never blocks: a slow server must not hold up the game.
    void Ask(const QString& method, const QVariantList& arguments, std::function<void(const QVariant&)> onAnswer) {
        if (!QDBusConnection::sessionBus().isConnected()) return WarnOnce("there is no session bus");

        auto* answer = new QDBusPendingCallWatcher(CallServer(method, arguments), &owner);
        QObject::connect(answer, &QDBusPendingCallWatcher::finished, &owner, [this, answer, onAnswer] {
            answer->deleteLater();
            if (answer->isError()) return WarnOnce(answer->error().message().toStdString());
            onAnswer(answer->reply().arguments().value(0));
        });
    }

    void WarnOnce(const std::string& reason) {
        if (!std::exchange(warned, true)) engine::LogWarning("Notifications cannot be shown: {}", reason);
    }

    std::map<std::string, Importance> importances;
    /// Those that are due at the same time keep their order.
    std::multimap<engine::DateTime, PopUp> scheduled;
    std::vector<uint> shown;
    /// Tells an answer from the server whether `CancelAll` came after the question.
    unsigned cancellations = 0;
    bool warned = false;
    QTimer timer;
    /// Owns the unanswered calls.
    QObject owner;
};

}  // namespace

std::shared_ptr<NotificationService> MakeDBusNotificationService() {
    return std::make_shared<DBusNotificationService>();
}

}  // namespace platform
