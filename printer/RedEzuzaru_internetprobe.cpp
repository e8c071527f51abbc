// Whether the computer reaches the internet: one fetch of a configured page.

#include "app/RedEzuzaru.h"

#include "app/core/EventLoopWait.h"
#include "app/core/ProgramExit.h"
#include "app/core/ServiceSettings.h"
#include "app/core/WaitBound.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <memory>

namespace {
// A silent server must not hold the caller (a printer selection) for long.
constexpr int kProbeLimitMs = 5000;
} // namespace

void RedEzuzaru::checkInternetAccess()
{
    const QUrl page(voz::ServiceSettings::internetProbePage());
    if (!page.isValid() || page.isRelative())
        return;   // no page configured: nothing is sent
    if (voz::programClosing())
        return;
    QNetworkAccessManager manager;
    QNetworkRequest request(page);
    request.setTransferTimeout(kProbeLimitMs);
    const std::unique_ptr<QNetworkReply> reply(manager.get(request));
    const voz::WaitBound limit(kProbeLimitMs);
    // Ended by the reply, its limit or the window's close (the reply is
    // then dropped unread).
    const voz::WaitEnd end = voz::waitUntil([&reply] { return reply->isFinished(); }, &limit);
    if (end != voz::WaitEnd::Done) {
        reply->abort();
        if (end == voz::WaitEnd::Expired)
            internetReachable = false;
        return;
    }
    internetReachable = reply->error() == QNetworkReply::NoError && reply->bytesAvailable() > 0;
}
