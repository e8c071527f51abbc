/*
 * Loads the catalogue over the network, one reply at a time. loadCatalogue walks a fixed table
 * that pairs a request address with its parser, and fetch turns Qt's asynchronous request into a
 * blocking call by running a local event loop. The first failure ends the walk, and what earlier
 * steps parsed stays in the catalogue object.
 */
#include "controller/catalogue/host/CatalogueHost.h"

#include "controller/catalogue/VURJsonObject.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <functional>

#include <memory>

CatalogueHost::CatalogueHost(int timeoutMs) : m_timeoutMs(timeoutMs) {}

bool CatalogueHost::fetch(const QUrl &url, QByteArray *body, QString *error)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    // Declared after the manager, so the reply is destroyed first; the manager owns its replies
    // and would otherwise delete this one too.
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(m_timeoutMs);
    // The quit signals only act on a running loop, so a reply that is already finished must not
    // enter it.
    if (!reply->isFinished())
        loop.exec();
    if (!reply->isFinished()) {
        reply->abort();
        // The message gives whole seconds, so the default 20000 ms reads as 20 s.
        if (error)
            *error = QStringLiteral("No answer from %1 in %2 s").arg(url.toString(QUrl::RemoveQuery)).arg(m_timeoutMs / 1000);
        return false;
    }
    if (reply->error() != QNetworkReply::NoError) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(url.toString(QUrl::RemoveQuery), reply->errorString());
        return false;
    }
    *body = reply->readAll();
    return true;
}

bool CatalogueHost::loadCatalogue(VURJsonObject &catalogue, const QString &printerArrayName, QString *error)
{
    if (catalogue.printerUrl.isEmpty()) {
        if (error)
            *error = QStringLiteral("The catalogue service is not set up: set Services/CatalogueHost "
                                    "(or Services/CatalogueTestHost) in the VOZazaro settings.");
        return false;
    }
    struct Step
    {
        const QUrl &url;
        std::function<bool(const QString &)> parse;
        bool mustSucceed;
    };
    const Step steps[] = {
        {catalogue.printerUrl, [&](const QString &r) { return catalogue.Analyze_printer(r, printerArrayName); }, true},
        {catalogue.nozzleUrl, [&](const QString &r) { return catalogue.Analyze_nozzle(r); }, true},
        {catalogue.inkjetUrl, [&](const QString &r) { return catalogue.Analyze_inkjet(r); }, true},
        {catalogue.filamentUrl, [&](const QString &r) { return catalogue.Analyze_filament(r); }, true},
        {catalogue.profileVersionUrl, [&](const QString &r) { return catalogue.Analyze_profileUpdate(r); }, false},
    };
    for (const Step &step : steps) {
        QByteArray body;
        if (!fetch(step.url, &body, error))
            return false;
        // The parser runs before mustSucceed is looked at, so the profile-version reply is still
        // applied though its result is ignored. A failed request for it does end the load.
        if (!step.parse(QString::fromUtf8(body)) && step.mustSucceed) {
            if (error)
                *error = QStringLiteral("%1: the reply is not a catalogue list").arg(step.url.toString(QUrl::RemoveQuery));
            return false;
        }
    }
    return true;
}
