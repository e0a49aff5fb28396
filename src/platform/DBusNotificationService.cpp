#include "platform/DBusNotificationService.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <map>
#include <utility>

#include "engine/Clock.h"
#include "engine/Log.h"

namespace platform {
namespace {

/// A timer stands still while the machine sleeps, so the wall clock is looked at again this often.
constexpr double LongestWaitSeconds = 20;

constexpr auto ApplicationName = "Ozira";
constexpr auto IconName = "ozira";
constexpr auto DesktopEntry = "ozira-phone";
/// The action of a click on the pop-up itself.
constexpr auto OpenAction = "default";
constexpr uchar LowUrgency = 0;
constexpr uchar NormalUrgency = 1;
constexpr int ServersOwnTimeout = -1;

const QString Server = "org.freedesktop.Notifications";
const QString ServerPath = "/org/freedesktop/Notifications";

QDBusPendingCall CallServer(const QString& method, const QVariantList& arguments) {
    auto call = QDBusMessage::createMethodCall(Server, ServerPath, Server, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(call);
}

/// Hears the server say that the player clicked a pop-up.
class Clicks : public QObject {
    Q_OBJECT

public:
    explicit Clicks(std::function<void(uint id, const QString& action)> onClick) : onClick(std::move(onClick)) {}

    /// Once, when the first pop-up that can be clicked is shown.
    void Listen() {
        if (!std::exchange(listening, true)) {
            QDBusConnection::sessionBus().connect(Server, ServerPath, Server, "ActionInvoked", this,
                                                  SLOT(ActionInvoked(uint, QString)));
        }
    }

public slots:
    void ActionInvoked(uint id, const QString& action) { onClick(id, action); }

private:
    std::function<void(uint, const QString&)> onClick;
    bool listening = false;
};

class DBusNotificationService final : public NotificationService {
public:
    DBusNotificationService(const engine::Path& icon, std::function<void()> openGame)
        : icon(icon.empty() ? IconName : QString::fromStdString(icon.string())), openGame(std::move(openGame)) {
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
                                quiet ? LowUrgency : NormalUrgency, !notification.intentData.empty()});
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
        /// On the device, a tap on it opens the game.
        bool opensGame;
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

    /// Asks each time what the server can do: the player may have started another one meanwhile.
    void Show(const PopUp& popUp) {
        Ask("GetCapabilities", {}, [this, popUp, before = cancellations](const QVariant& answer) {
            if (cancellations == before) Notify(popUp, answer.toStringList());
        });
    }

    void Notify(const PopUp& popUp, const QStringList& capabilities) {
        const QString body = capabilities.contains("body-markup") ? popUp.text.toHtmlEscaped() : popUp.text;
        const QVariantMap hints{{"urgency", QVariant::fromValue(popUp.urgency)},
                                {"category", "im.received"},
                                {"desktop-entry", DesktopEntry}};
        const uint replacesNone = 0;
        QStringList actions;
        if (popUp.opensGame && capabilities.contains("actions")) {
            clicks.Listen();
            actions = {OpenAction, "打开 Open"};
        }
        Ask("Notify", {ApplicationName, replacesNone, icon, popUp.title, body, actions, hints, ServersOwnTimeout},
            [this, before = cancellations](const QVariant& id) {
                if (cancellations == before) {
                    shown.push_back(id.toUInt());
                } else {
                    Close(id.toUInt());
                }
            });
    }

    static void Close(uint id) { CallServer("CloseNotification", {id}); }

    /// The server tells every client of every click, so only ours count.
    void OnClick(uint id, const QString& action) {
        if (action == OpenAction && std::ranges::find(shown, id) != shown.end() && openGame) {
            engine::LogFailureOf(openGame);
        }
    }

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

    const QString icon;
    const std::function<void()> openGame;
    Clicks clicks{[this](uint id, const QString& action) { OnClick(id, action); }};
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

std::shared_ptr<NotificationService> MakeDBusNotificationService(const engine::Path& icon,
                                                                 std::function<void()> openGame) {
    return std::make_shared<DBusNotificationService>(icon, std::move(openGame));
}

}  // namespace platform

#include "DBusNotificationService.moc"
