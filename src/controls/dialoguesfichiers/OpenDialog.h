#pragma once
// TOpenDialog and TSaveDialog: the open and save dialogs the program's own dialogs derive from.
// The caller sets the name, the filter ("Texte|*.a;*.b|Texte 2|*.c"), the default extension,
// the initial folder, the title and the options, then runs Execute; the window is Qt's own file
// dialog (never the platform's, so that the controls the subclasses add can be placed in its
// layout), made for that run and freed after it. While it runs, Dialogue() is that window and
// the handlers below are called: show (once the subclasses have laid their controls out), folder
// change, selection change, close.
//
//   TOpenDialog d(fiche);
//   d.SetFilter(QStringLiteral("Bases (*.orv)|*.orv"));
//   if (d.Execute()) ouvrir(d.FileName());
//
// Threads: the user-interface thread only.

#include "controls/composants/DialogueFichiers.h"

#include <QString>
#include <QStringList>

#include <functional>

class QFileDialog;
class QWidget;

namespace orv {

class TOpenDialog
{
public:
    using TNotification = std::function<void(TOpenDialog& ASender)>;

    explicit TOpenDialog(QWidget* AOwner = nullptr);
    TOpenDialog(const TOpenDialog&) = delete;
    TOpenDialog& operator=(const TOpenDialog&) = delete;
    virtual ~TOpenDialog();

    virtual QString FileName() const { return FFileName; }
    virtual void SetFileName(const QString& ANom) { FFileName = ANom; }
    virtual QString Filter() const { return FFilter; }
    virtual void SetFilter(const QString& AFiltre) { FFilter = AFiltre; }
    // The names chosen by the last run (several with ofAllowMultiSelect).
    const QStringList& Files() const { return FFiles; }
    const QString& DefaultExt() const { return FDefaultExt; }
    void SetDefaultExt(const QString& AExtension) { FDefaultExt = AExtension; }
    const QString& InitialDir() const { return FInitialDir; }
    void SetInitialDir(const QString& ADossier) { FInitialDir = ADossier; }
    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& ATitre) { FTitle = ATitre; }
    TOpenOptions Options() const { return FOptions; }
    void SetOptions(TOpenOptions AOptions) { FOptions = AOptions; }
    QWidget* Owner() const { return FOwner; }

    // Runs the dialog; true when the user chose.
    virtual bool Execute();
    // The window while Execute runs, else null.
    QFileDialog* Dialogue() const { return FDialogue; }

    TNotification OnShow;
    TNotification OnClose;
    TNotification OnFolderChange;
    TNotification OnSelectionChange;

protected:
    virtual bool EstEnregistrement() const { return false; }
    // The window is made and set up: the subclasses lay their controls out, then call this.
    virtual void DoShow();
    // The window has ended, before it is freed: the subclasses take their controls back.
    virtual void DoClose();
    virtual void DoFolderChange();
    virtual void DoSelectionChange();
    // Whether the run that ended with that result chose something.
    virtual bool RunChoisi(int AResultat) const;
    // Keeps what the run chose: the names, the first one as FileName.
    virtual void RetenirFichiers(const QStringList& AFichiers);
    // The stored name and filter, whatever the published accessors answer.
    const QString& NomStocke() const { return FFileName; }
    const QString& FiltreStocke() const { return FFilter; }

private:
    QWidget* FOwner;
    QString FFileName;
    QString FFilter;
    QStringList FFiles;
    QString FDefaultExt;
    QString FInitialDir;
    QString FTitle;
    TOpenOptions FOptions = ofHideReadOnly | ofEnableSizing;
    QFileDialog* FDialogue = nullptr;
};

class TSaveDialog : public TOpenDialog
{
public:
    using TOpenDialog::TOpenDialog;

protected:
    bool EstEnregistrement() const override { return true; }
};

} // namespace orv
