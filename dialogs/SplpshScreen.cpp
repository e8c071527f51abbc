#include "dialogs/SplpshScreen.h"

#include "dialogs/SplpshScreenForm.h"

#include <QCoreApplication>
#include <QMovie>
#include <QPixmap>

void Ui::SplpshScreen::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("SplpshScreen"));
    dialog->resize(383, 303);
    dialog->setWindowTitle(QString());

    label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(QRect(0, 0, 383, 303));
    label->setStyleSheet(QStringLiteral("background-color: Transparent;"));
    label->setPixmap(QPixmap(QStringLiteral(":/REDEzuzaru/Resource/splash-screen-bg2x.png")));
    label->setScaledContents(true);

    label_2 = new QLabel(dialog);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setGeometry(QRect(60, 260, 266, 16));
}

SplpshScreen::SplpshScreen(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::SplpshScreen)
{
    ui->setupUi(this);
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);

    // The format is read from the data, not from the name.
    movie = new QMovie(QStringLiteral(":/REDEzuzaru/Resource/splash_screen_animation.gif"), QByteArray(), this);
    ui->label_2->setMovie(movie);
    movie->start();
    movie->setSpeed(100);

    // The strip plays once per start; starting it again at its end keeps it
    // moving for as long as the splash lives.
    connect(movie, &QMovie::finished, this, [this] { movie->start(); });

    // The splash is drawn in software. A window that could host OpenGL
    // views would set up the OpenGL driver on its creation, here on the GUI
    // thread, while the driver is still being loaded beside it; the main
    // window does that later, when the driver is ready.
    const bool rasterOnly = QCoreApplication::testAttribute(Qt::AA_ForceRasterWidgets);
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, true);
    create();
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, rasterOnly);
}

SplpshScreen::~SplpshScreen()
{
    delete ui;
}
