// The Create, Save and Remove buttons beside the two profile lists.

#include "app/RedEzuzaru.h"

#include "app/ModalWithoutLoop.h"
#include "app/core/AppVersion.h"
#include "app/core/ProcessState.h"
#include "dialogs/FeedBack.h"
#include "slicing/ProfilesDialog.h"
#include "slicing/core/ProfileStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

// Whether a profile file can be written where it is to go: its folder takes
// new files and an existing file takes changes.
bool canWriteProfile(const QString &path)
{
    // A folder that does not exist counts as not writable, so it has to be created before this
    // check, as takeNewProfile does with mkpath.
    const QFileInfo file(path);
    if (!QFileInfo(file.path()).isWritable())
        return false;
    return !file.exists() || file.isWritable();
}

} // namespace

// Looks for a file that already carries this profile name before building a path, so saving goes
// back to that file even if its file name differs from the entry. A new name becomes the entry
// plus ".ini" in the model's folder.
QString RedEzuzaru::userProfilePath(const QString &entry) const
{
    const QString folder = ProfileStore::modelFolder(dataFolder, currentModelCode());
    const QString existing = ProfileStore::fileForProfileName(folder, entry);
    return existing.isEmpty() ? folder + QLatin1Char('/') + entry + QStringLiteral(".ini") : existing;
}

// Default profiles are kept apart by model and by mode: in basic mode the path ends in model code,
// "/Basic/", entry and ".ini". A set defaultProfileFolder replaces the folder beside the program.
QString RedEzuzaru::defaultProfilePath(const QString &entry) const
{
    const QString root = defaultProfileFolder.isEmpty()
                             ? QCoreApplication::applicationDirPath() + QStringLiteral("/ProfilesDefault")
                             : defaultProfileFolder;
    return root + QLatin1Char('/') + currentModelCode() + (basicMode ? QStringLiteral("/Basic/") : QStringLiteral("/Advanced/"))
           + entry + QStringLiteral(".ini");
}

// Returns while the question is still open, and the answer arrives later through the callback.
// Callers must therefore capture what they need by value and do nothing after the call that
// depends on the answer.
void RedEzuzaru::showProfilesDialog(int page, int lower, std::function<void(int result)> answered)
{
    profilesDialog->showPage(page, height());
    profilesDialog->move(pos() + QPoint(0, lower));
    // Without a loop of its own (see ModalWithoutLoop.h): the panel's
    // buttons are at hand while a model's open waits.
    voz::showModalWithoutLoop(*profilesDialog, std::move(answered));
}

// The record writers' results are not used here, so the outcome is read from whether the file
// exists afterwards. On failure the user is told and the caller gets false, which keeps
// takeNewProfile from listing the name.
bool RedEzuzaru::writeProfileFile(int nozzle, const QString &path)
{
    if (canWriteProfile(path)) {
        if (nozzle == 1)
            writeSettingRecord(path);
        else
            writeProfile2Record(path);
        if (QFileInfo::exists(path))
            return true;
    }
    profileWriteMessage = tr("The profile could not be saved to %1. Check that the folder can be written.")
                              .arg(QDir::toNativeSeparators(path));
    tellNotice(8, 2, profileWriteMessage);
    return false;
}

void RedEzuzaru::createProfile(int nozzle)
{
    // The one profiles dialog is asking already.
    if (profilesDialog->isVisible())
        return;
    // The list of the other nozzle is refilled too when the new profile is taken in. Its current
    // entry is remembered here so that refreshProfileWidgets can select it again.
    QComboBox *otherList = nozzle == 1 ? cbb_profiles2 : cbb_profiles;

    profileSaveAsPending = true;
    (nozzle == 1 ? rememberedProfile2Name : rememberedProfile1Name) = otherList->currentText();
    QDir().mkpath(ProfileStore::profileRoot(dataFolder));

    // The prefixes must be set before the dialog appears. With the material "PLA" the name starts
    // with "PLA - " and the path with the model's folder followed by the same text.
    const QString material = (nozzle == 1 ? cbb_materialProfile1 : cbb_materialProfile2)->currentText();
    const QString folder = ProfileStore::modelFolder(dataFolder, currentModelCode());
    profilesDialog->focusNameField();
    profilesDialog->displayPrefix = material + QStringLiteral(" - ");
    profilesDialog->folderPrefix = folder + QLatin1Char('/') + profilesDialog->displayPrefix;
    // The folder is fixed at the moment of the click and handed on by value, so a model change
    // while the dialog is open does not move the new profile.
    showProfilesDialog(ProfilesDialog::NamePage, 30, [this, nozzle, folder](int) { takeNewProfile(nozzle, folder); });
}

void RedEzuzaru::takeNewProfile(int nozzle, const QString &folder)
{
    QPushButton *const removeButtons[2] = {btn_materialProfile1Minus, btn_materialProfile2Minus};
    QPushButton *const saveButtons[2] = {btn_materialProfile1Save, btn_materialProfile2Save};
    // The list must hold "0", the profile name and the full path to write, in that order. A
    // shorter list or an empty name or path counts as a cancel.
    const QStringList answer = profilesDialog->resultList();
    const bool confirmed = answer.size() >= 3 && answer.at(0) == QLatin1String("0") && !answer.at(1).isEmpty()
                           && !answer.at(2).isEmpty();
    if (confirmed) {
        QDir().mkpath(folder);
        if (writeProfileFile(nozzle, answer.at(2))) {
            const QString name = answer.at(1);
            // The general refresh comes first because it refills both lists and restores the
            // remembered entries. The nozzle's own refresh then rebuilds its list and selects the
            // new name, which the other order would undo.
            refreshProfileWidgets(false);
            if (nozzle == 1)
                refreshProfileWidgetsPlus(name);
            else
                Profile2RefreshPLUS(name);
            voz::appSettings().setValue(nozzle == 1 ? QStringLiteral("LastProfile") : QStringLiteral("LastProfile2"), name);
            // A default entry can be neither removed nor saved over, so its two buttons go off.
            // This loop switches nothing on.
            for (int n = 0; n < 2; ++n) {
                if ((n == 0 ? cbb_profiles : cbb_profiles2)->currentText().contains(QLatin1String(" (Default)"))) {
                    removeButtons[n]->setEnabled(false);
                    saveButtons[n]->setEnabled(false);
                }
            }
        }
    }
    // Cleared on a cancel and a failed write as well, otherwise the save-as would seem to be still
    // going on.
    profileSaveAsPending = false;
}

void RedEzuzaru::saveProfile(int nozzle)
{
    QDir().mkpath(ProfileStore::profileRoot(dataFolder));
    const QString entry = (nozzle == 1 ? cbb_profiles : cbb_profiles2)->currentText();
    // The entry keeps its name, so the lists need no refill after saving.
    writeProfileFile(nozzle, userProfilePath(entry));
}

void RedEzuzaru::removeProfile(int nozzle)
{
    if (profilesDialog->isVisible())
        return;
    showProfilesDialog(ProfilesDialog::DeletePage, 30, [this, nozzle](int result) {
        if (result == QDialog::Accepted)
            deleteChosenProfile(nozzle);
    });
}

void RedEzuzaru::deleteChosenProfile(int nozzle)
{
    // The name has to be read before the lists are cleared below. An entry without a file of its
    // own yields an empty path and nothing is deleted, though the lists are still rebuilt.
    const QString entry = (nozzle == 1 ? cbb_profiles : cbb_profiles2)->currentText();
    const QString path = ProfileStore::fileForProfileName(ProfileStore::modelFolder(dataFolder, currentModelCode()), entry);
    if (!path.isEmpty())
        QFile::remove(path);
    cbb_profiles->clear();
    refreshProfileWidgets(false);

    const bool zu1 = currentModelCode().contains(QLatin1String("zu1DA3V0"));
    if (zu1) {
        cbb_profiles->setCurrentIndex(0);
        {
            // A combo box signals only a real change of index. Moving silently to 1 and then
            // openly to 0 makes the handlers run even if 0 was current already.
            const QSignalBlocker blocker(cbb_profiles2);
            cbb_profiles2->setCurrentIndex(1);
        }
        cbb_profiles2->setCurrentIndex(0);
    }
    if (zu1 || nozzle == 1) {
        for (QPushButton *button : {btn_materialProfile1Minus, btn_materialProfile1Save, btn_materialProfile2Minus,
                                    btn_materialProfile2Save})
            button->setEnabled(false);
    }
}

void RedEzuzaru::on_btn_materialProfile1Plus_clicked() { createProfile(1); }
void RedEzuzaru::on_btn_materialProfile2Plus_clicked() { createProfile(2); }
void RedEzuzaru::on_btn_materialProfile1Save_clicked() { saveProfile(1); }
void RedEzuzaru::on_btn_materialProfile2Save_clicked() { saveProfile(2); }
void RedEzuzaru::on_btn_materialProfile1Minus_clicked() { removeProfile(1); }
void RedEzuzaru::on_btn_materialProfile2Minus_clicked() { removeProfile(2); }
