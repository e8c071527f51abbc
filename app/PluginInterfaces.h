/*
 * Declares six abstract classes that one QObject can inherit side by side, and gives each an
 * identifier so that qobject_cast can find it. Many operations have empty bodies, so an
 * implementer overrides just those it needs; the pure virtual ones must be supplied. None of the
 * classes derives from QObject, so signals and slots belong to the implementing class, which may
 * override an operation with either.
 */
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtPlugin>

// Pointers to these types need no definition here, but code that deletes such an object must
// include its definition, or the destructor would not run.
class QAction;
struct TexturedShapeData;
struct VURDataModel;

// The plug-in interfaces of the suite the facade was written for. The program
// itself calls only the start-up operations; the rest keep the shape the host
// expects.

class BasePluginInterface
{
public:
    virtual void initializePlugin() {}
    virtual void pluginsInitialized() {}
    virtual QString name() const = 0;
    virtual QString description() const = 0;
    // Not const, unlike name and description, so an override must leave const out too.
    virtual QString version() { return QStringLiteral("-1"); }
    virtual void shutdownPlugin() {}
    virtual void noguiSupported() {}
    virtual ~BasePluginInterface() = default;
};

class MenuInterface
{
public:
    virtual ~MenuInterface() = default;
    virtual void initializeMenu(const QString &) {}
    virtual void addMenubarAction(QAction *_action, QString _name) {}
    virtual void removeMenu(const QString &) {}
};

enum Logtype { LOGERR, LOGWARN, LOGOUT, LOGINFO };

class LogGeneratorInterface
{
public:
    virtual void log(QString _message) = 0;
    virtual void log(Logtype _type, QString _message) = 0;
    virtual void logValue(int, const QString &) {}
    virtual ~LogGeneratorInterface() = default;
};

class CrossConnectionInterface
{
public:
    virtual void CrossConnect(QString, const char *, QString, const char *) {}
    virtual ~CrossConnectionInterface() = default;
};

class PrinterInterface
{
public:
    virtual void Print(int indexofport) {}
    virtual void Slice(QString filename_, QStringList parameterList_) {}
    virtual void PrintSave() {}
    virtual void prepareShapeData(QVector<VURDataModel *> *) = 0;
    virtual void DataIsAvailable() {}
    virtual void get3WPath(QString ThreeWFilePath) {}
    virtual ~PrinterInterface() = default;
};

class ModelTransferInterface
{
public:
    // Passing the list by value copies the pointers, not the records, so caller and receiver share
    // the same objects.
    virtual void prepareTexturedShapeData(QVector<TexturedShapeData *>) {}
    virtual void texturedModelDataAvailable() {}
    virtual void GetTexturedModelData(QVector<TexturedShapeData *>) {}
    virtual ~ModelTransferInterface() = default;
};

Q_DECLARE_INTERFACE(BasePluginInterface, "VOZuveza.BasePluginInterface/1.0")
Q_DECLARE_INTERFACE(MenuInterface, "VOZuveza.MenuInterface/1.0")
Q_DECLARE_INTERFACE(LogGeneratorInterface, "VOZuveza.LogGeneratorInterface/1.0")
Q_DECLARE_INTERFACE(CrossConnectionInterface, "VOZuveza.CrossConnectionInterface/1.0")
Q_DECLARE_INTERFACE(PrinterInterface, "VOZuveza.PrinterInterface/1.0")
Q_DECLARE_INTERFACE(ModelTransferInterface, "VOZuveza.ModelTransferInterface/1.0")
