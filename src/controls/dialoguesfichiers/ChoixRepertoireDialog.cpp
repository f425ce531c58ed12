#include "controls/dialoguesfichiers/ChoixRepertoireDialog.h"

#include "controls/dialoguesfichiers/Messages.h"
#include "controls/dialoguesfichiers/internal/DispositionDialogue.h"
#include "platform/rtl/Possede.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QToolTip>

#include <memory>

namespace orv {

namespace {

// A name and a filter no file of the user's will ever match.
const char* const KNomBidon = "TEXTEBIDON7894456quinaaucunechancedexister.zzz";
const char* const KFiltreBidon = "Fichiers bidon (*.zzz123456789)|*.zzz123456789";

QString AvecSeparateurFinal(const QString& AChemin)
{
    return AChemin.isEmpty() || AChemin.endsWith(QLatin1Char('/')) ? AChemin : AChemin + QLatin1Char('/');
}

} // namespace

TChoixRepertoireDialog::TChoixRepertoireDialog(QWidget* AOwner) : TOpenDialog(AOwner)
{
    TOpenDialog::SetFileName(QString::fromLatin1(KNomBidon));
    TOpenDialog::SetFilter(QString::fromLatin1(KFiltreBidon));
    SetDefaultExt(QStringLiteral("zzz"));
    SetOptions((Options() & ~(ofFileMustExist | ofEnableSizing)) | ofPathMustExist);
    DoFolderChange();
}

QString TChoixRepertoireDialog::FileName() const
{
    return dialoguesfichiers::MsgNePasToucher();
}

void TChoixRepertoireDialog::SetFileName(const QString&) {}

QString TChoixRepertoireDialog::Filter() const
{
    return dialoguesfichiers::MsgNePasToucher();
}

void TChoixRepertoireDialog::SetFilter(const QString&) {}

void TChoixRepertoireDialog::DoShow()
{
    using namespace dialoguesfichiers;
    QFileDialog& dialogue = *Dialogue();
    FChoisi = false;
    // The action button stands where the file name was, beside Cancel, and is the default one.
    auto* panel = FairePossede<QWidget>(&dialogue).release();
    panel->setObjectName(QStringLiteral("PanelNew"));
    auto* rangee = FairePossede<QHBoxLayout>(panel).release();
    rangee->setContentsMargins(0, 0, 0, 0);
    auto* bouton = FairePossede<QPushButton>(panel).release();
    bouton->setObjectName(QStringLiteral("ButtonAction"));
    rangee->addStretch(1);
    rangee->addWidget(bouton);
    FPanel = panel;
    FButtonAction = bouton;
    QPushButton* ok = nullptr;
    if (auto* boutons = qobject_cast<QDialogButtonBox*>(ControleNomme(dialogue, "buttonBox"))) {
        ok = boutons->button(QDialogButtonBox::Open);
        if (!ok)
            ok = boutons->button(QDialogButtonBox::Save);
    }
    bouton->setText(!FLabelToButtonAction.isEmpty() ? FLabelToButtonAction
                                                    : (ok ? ok->text() : dialoguesfichiers::MsgChoisir()));
    if (ok) {
        ok->setDefault(false);
        ok->setAutoDefault(false);
        ok->hide();
        ok->setEnabled(false);
    }
    bouton->setDefault(true);
    QObject::connect(bouton, &QPushButton::clicked, bouton, [this] { ButtonActionClick(); });
    if (QGridLayout* grille = GrilleDe(dialogue)) {
        const int ligne = LigneDe(*grille, ControleNomme(dialogue, "fileNameEdit"));
        grille->addWidget(panel, ligne >= 0 ? ligne : grille->rowCount(), 1);
    }
    Masquer(dialogue, {"fileTypeCombo", "fileNameEdit", "fileTypeLabel", "fileNameLabel"});
    TOpenDialog::DoShow();
    DoFolderChange();
}

void TChoixRepertoireDialog::DoClose()
{
    QToolTip::hideText();
    if (FConnexionSelection)
        QObject::disconnect(FConnexionSelection);
    FHwndListView = nullptr;
    FButtonAction = nullptr;
    FPanel = nullptr;
    TOpenDialog::DoClose();
}

QListView* TChoixRepertoireDialog::ListView()
{
    if (!FHwndListView && Dialogue()) {
        FHwndListView = Dialogue()->findChild<QListView*>(QStringLiteral("listView"));
        if (FHwndListView && FHwndListView->selectionModel())
            FConnexionSelection = QObject::connect(FHwndListView->selectionModel(),
                                                   &QItemSelectionModel::selectionChanged, FHwndListView,
                                                   [this] { DoSelectionChange(); });
    }
    return FHwndListView;
}

void TChoixRepertoireDialog::DoFolderChange()
{
    if (FConnexionSelection)
        QObject::disconnect(FConnexionSelection);
    FHwndListView = nullptr;
    if (Dialogue())
        FFullPath = AvecSeparateurFinal(Dialogue()->directory().absolutePath());
    else {
        // Before the window exists: a name without an extension is a folder, else its folder part.
        const QFileInfo nom(NomStocke());
        FFullPath = nom.suffix().isEmpty() ? AvecSeparateurFinal(NomStocke())
                                           : AvecSeparateurFinal(NomStocke().contains(QLatin1Char('/'))
                                                                     ? nom.path()
                                                                     : QString());
    }
    DoSelectionChange();
}

void TChoixRepertoireDialog::DoSelectionChange()
{
    QListView* liste = ListView();
    QModelIndexList choisis;
    if (liste && liste->selectionModel())
        choisis = liste->selectionModel()->selectedRows();
    bool actif = false;
    if (choisis.isEmpty()) {
        FNameDirectorySelected.clear();
        actif = !FFullPath.isEmpty() && QFileInfo(FFullPath).isDir();
    } else {
        FNameDirectorySelected = choisis.constFirst().data(Qt::DisplayRole).toString();
        actif = QFileInfo(AvecSeparateurFinal(FFullPath) + FNameDirectorySelected).isDir();
    }
    if (FButtonAction)
        FButtonAction->setEnabled(actif);
    TOpenDialog::DoSelectionChange();
}

void TChoixRepertoireDialog::ButtonActionClick()
{
    DoSelectionChange();
    if (!FNameDirectorySelected.isEmpty())
        FFullPath = AvecSeparateurFinal(FFullPath) + FNameDirectorySelected;
    if (FActualiseCurrentDir)
        QDir::setCurrent(FFullPath);
    FChoisi = true;
    if (QFileDialog* dialogue = Dialogue())
        static_cast<QDialog*>(dialogue)->done(QDialog::Accepted);
}

bool TChoixRepertoireDialog::RunChoisi(int AResultat) const
{
    // Only the action button chooses: Qt's own acceptance of a typed or matching name does not.
    return FChoisi && AResultat == QDialog::Accepted;
}

} // namespace orv
