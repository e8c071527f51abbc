#include "dialogs/SplpshScreen.h"

#include "app/core/AppVersion.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

SplpshScreen::SplpshScreen(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setFixedSize(480, 280);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void SplpshScreen::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(73, 73, 73));
    painter.fillRect(QRect(0, height() - 6, width(), 6), QColor(0, 190, 204));

    const QRect logo(40, 80, 96, 96);
    painter.drawImage(logo, QImage(QStringLiteral(":/REDEzuzaru/Resource/vozazaro_icon.png")));

    painter.setPen(Qt::white);
    QFont title(QStringLiteral("Calibri"));
    title.setPixelSize(40);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(160, 88, width() - 180, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VOZazaro"));

    QFont version(QStringLiteral("Calibri"));
    version.setPixelSize(16);
    painter.setFont(version);
    painter.setPen(QColor(200, 200, 200));
    painter.drawText(QRect(162, 138, width() - 180, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("V%1 (%2)").arg(voz::appVersion(), voz::appBuildId()));
    painter.drawText(QRect(40, height() - 44, width() - 80, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     tr("Starting..."));
}
