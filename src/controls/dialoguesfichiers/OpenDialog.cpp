/*
 * Turns the stored settings into a QFileDialog, runs it modally and keeps the names chosen.
 * Execute drives the rest: it sets the window up, publishes it through FDialogue, calls DoShow,
 * waits in exec, then asks RunChoisi whether to hand the names to RetenirFichiers. DoClose follows
 * in every case, and FDialogue is null again before Execute returns.
 */
#include "controls/dialoguesfichiers/OpenDialog.h"

#include "controls/dialoguesfichiers/internal/DispositionDialogue.h"
#include "platform/rtl/Possede.h"

#include <QFileDialog>

#include <memory>

namespace orv {

TOpenDialog::TOpenDialog(QWidget* AOwner) : FOwner(AOwner) {}

TOpenDialog::~TOpenDialog() = default;

bool TOpenDialog::Execute()
{
    auto dialogue = FairePossede<QFileDialog>(FOwner);
    // Qt's own dialog: the controls the program adds are laid out in its grid.
    dialogue->setOption(QFileDialog::DontUseNativeDialog, true);
    dialogue->setAcceptMode(EstEnregistrement() ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (EstEnregistrement()) {
        dialogue->setFileMode(QFileDialog::AnyFile);
        // Qt's option is the negative one, so it is set when ofOverwritePrompt is absent.
        dialogue->setOption(QFileDialog::DontConfirmOverwrite, (FOptions & ofOverwritePrompt) == 0);
    } else if (FOptions & ofAllowMultiSelect)
        dialogue->setFileMode(QFileDialog::ExistingFiles);
    else
        dialogue->setFileMode((FOptions & ofFileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!FTitle.isEmpty())
        dialogue->setWindowTitle(FTitle);
    const QStringList filtres = dialoguesfichiers::FiltresDialogue(FFilter);
    if (!filtres.isEmpty())
        dialogue->setNameFilters(filtres);
    // Both ".orv" and "orv" give the suffix "orv".
    dialogue->setDefaultSuffix(FDefaultExt.startsWith(QLatin1Char('.')) ? FDefaultExt.mid(1) : FDefaultExt);
    if (!FInitialDir.isEmpty())
        dialogue->setDirectory(FInitialDir);
    if (!FFileName.isEmpty())
        dialogue->selectFile(FFileName);
    dialogue->setSizeGripEnabled((FOptions & ofEnableSizing) != 0);
    // Connected after the folder and the name are set, so that this preparation does not reach the
    // handlers. The window is the context object, so the connections end with it.
    QObject::connect(dialogue.get(), &QFileDialog::directoryEntered, dialogue.get(), [this] { DoFolderChange(); });
    QObject::connect(dialogue.get(), &QFileDialog::currentChanged, dialogue.get(), [this] { DoSelectionChange(); });
    FDialogue = dialogue.get();
    // The subclasses' controls go back to them before the window is freed, whatever happens.
    struct Fermeture
    {
        // DoClose runs first because overrides and OnClose may still need Dialogue().
        TOpenDialog& Dialogue;
        ~Fermeture()
        {
            Dialogue.DoClose();
            Dialogue.FDialogue = nullptr;
        }
    };
    bool choisi = false;
    {
        Fermeture fermeture{*this};
        DoShow();
        const int resultat = dialogue->exec();
        choisi = RunChoisi(resultat);
        if (choisi)
            RetenirFichiers(dialogue->selectedFiles());
    }
    return choisi;
}

bool TOpenDialog::RunChoisi(int AResultat) const
{
    // Reads FDialogue, so it can answer true only while the window is still published.
    return AResultat == QDialog::Accepted && FDialogue && !FDialogue->selectedFiles().isEmpty();
}

void TOpenDialog::RetenirFichiers(const QStringList& AFichiers)
{
    // An empty list clears FFiles but leaves the previous FFileName.
    FFiles = AFichiers;
    if (!FFiles.isEmpty())
        FFileName = FFiles.constFirst();
}

void TOpenDialog::DoShow()
{
    if (OnShow)
        OnShow(*this);
}

void TOpenDialog::DoClose()
{
    if (OnClose)
        OnClose(*this);
}

void TOpenDialog::DoFolderChange()
{
    if (OnFolderChange)
        OnFolderChange(*this);
}

void TOpenDialog::DoSelectionChange()
{
    if (OnSelectionChange)
        OnSelectionChange(*this);
}

} // namespace orv
