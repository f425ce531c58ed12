#pragma once
// TChoixRepertoireDialog: the folder chooser built on the open dialog. A file name and a filter
// that match nothing keep files out of the list, so that it shows folders; the file name and type
// fields are hidden and an action button takes the place of OK. With nothing selected the button
// chooses the folder shown (the path ends with a separator); with a sub-folder selected it
// chooses that sub-folder; it is disabled on anything that is no folder. With
// ActualiseCurrentDir (the default) the chosen folder becomes the process's current directory.
//
//   TChoixRepertoireDialog d;
//   d.SetInitialDir(depart);
//   d.SetLabelToButtonAction(QStringLiteral("Valider"));
//   if (d.Execute()) utiliser(d.FullPath());
//
// Threads: the user-interface thread only.

#include "controls/dialoguesfichiers/OpenDialog.h"

#include <QMetaObject>

class QListView;
class QPushButton;
class QWidget;

namespace orv {

class TChoixRepertoireDialog : public TOpenDialog
{
public:
    explicit TChoixRepertoireDialog(QWidget* AOwner = nullptr);

    // The name and the filter belong to the chooser: they ignore assignments and read
    // "NE PAS TOUCHER".
    QString FileName() const override;
    void SetFileName(const QString& ANom) override;
    QString Filter() const override;
    void SetFilter(const QString& AFiltre) override;

    const QString& FullPath() const { return FFullPath; }
    // Empty: the OK button's caption.
    const QString& LabelToButtonAction() const { return FLabelToButtonAction; }
    void SetLabelToButtonAction(const QString& ATexte) { FLabelToButtonAction = ATexte; }
    bool ActualiseCurrentDir() const { return FActualiseCurrentDir; }
    void SetActualiseCurrentDir(bool AValeur) { FActualiseCurrentDir = AValeur; }

    // The display name of the sub-folder selected in the list, empty when none.
    const QString& NameDirectorySelected() const { return FNameDirectorySelected; }
    // The action button while the dialog runs, else null.
    QPushButton* ButtonAction() const { return FButtonAction; }

    virtual void ButtonActionClick();

protected:
    void DoShow() override;
    void DoClose() override;
    void DoFolderChange() override;
    void DoSelectionChange() override;
    bool RunChoisi(int AResultat) const override;
    // The chooser's answer is FullPath; its name stays the one that matches nothing.
    void RetenirFichiers(const QStringList&) override {}

private:
    QListView* ListView();

    QString FFullPath;
    QString FNameDirectorySelected;
    QString FLabelToButtonAction;
    bool FActualiseCurrentDir = true;
    QListView* FHwndListView = nullptr;
    QMetaObject::Connection FConnexionSelection;
    QWidget* FPanel = nullptr;
    QPushButton* FButtonAction = nullptr;
    bool FChoisi = false;
};

} // namespace orv
