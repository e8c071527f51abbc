// Whether the computer reaches the internet: one fetch of a configured page.

#include "app/RedEzuzaru.h"

#include "app/core/ServiceSettings.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {
// A silent server must not hold the caller (a printer selection) for long.
constexpr int kProbeLimitMs = 5000;
} // namespace

void RedEzuzaru::checkInternetAccess()
{
    const QUrl page(voz::ServiceSettings::internetProbePage());
    if (!page.isValid() || page.isRelative())
        return;   // no page configured: nothing is sent
    QNetworkAccessManager manager;
    QNetworkRequest request(page);
    request.setTransferTimeout(kProbeLimitMs);
    QNetworkReply *reply = manager.get(request);
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(&limit, &QTimer::timeout, reply, &QNetworkReply::abort);
    limit.start(kProbeLimitMs);
    if (!reply->isFinished())
        loop.exec();
    internetReachable = reply->error() == QNetworkReply::NoError && reply->bytesAvailable() > 0;
    delete reply;
}
