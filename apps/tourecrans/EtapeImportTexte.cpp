/*
 * Writes a small course file, triggers the text import action, answers the file chooser with that
 * file, then checks and closes the import dialog. One probe serves both windows: it deals with a
 * visible chooser first and looks for the import dialog on a later call. The temporary folder is a
 * local of the function, so the file outlives the whole dialog visit and is removed on return.
 */
#include "EtapeImportTexte.h"
#include "VisiteModale.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "exchange/dialogues/import/FicheNewImport.h"
#include "exchange/dialogues/import/FrameImportSelectionChamps.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

namespace orv {

namespace {

constexpr int KAttenteImportMs = 10000;
const QString KEtape = QStringLiteral("Import");

} // namespace

TBilanImportTexte VisiterImportTexte(const QString& ADossierPhoto)
{
    TBilanImportTexte bilan;
    QAction* item = CommandeDuMenu(QStringLiteral("CmdImportASCII"));
    if (!item) {
        bilan.Echecs << QStringLiteral("Import : aucun item de menu « Import ASCII »");
        return bilan;
    }
    // Two lines of courses in a file of the tour's own, chosen in the file chooser as a user does.
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("cours.txt"));
    {
        // The inner block ends the life of the QFile, which flushes and closes it before the
        // dialog reads the file.
        QFile f(fichier);
        if (!dossier.isValid() || !f.open(QIODevice::WriteOnly)) {
            bilan.Echecs << QStringLiteral("Import : fichier d'essai impossible");
            return bilan;
        }
        // Opened without the Text flag, so the bytes go out as written and the line ends stay CR
        // LF on every platform.
        f.write("Maths\t101\r\nPhysique\t102\r\n");
    }
    SurveillerModale(KAttenteImportMs, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* choix = qobject_cast<QFileDialog*>(w); choix && choix->isVisible()) {
                if (auto* nom = choix->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    nom->setText(fichier);
                // QFileDialog declares accept as protected while QDialog has it public; the cast
                // makes the call possible, and virtual dispatch still runs the file dialog's own
                // version.
                static_cast<QDialog*>(choix)->accept();
                // False although something was done: the chooser is only the first window, and
                // true is kept for the import dialog.
                return false;
            }
        auto* f = FenetreMontree<TFicheNewImport>();
        if (!f)
            return false;
        bilan.Montree = true;
        VerifierEnVue(KEtape,
                      {{f->CBChoixDonnees, "le genre de données"}, {&f->FrameChoixChamps(), "la grille d'association"},
                       {f->BtnImporter, "le bouton Importer"},     {f->BtnFermer, "le bouton Fermer"}},
                      bilan.Echecs);
        bilan.Genre = f->CBChoixDonnees->currentText();
        // The file is read with its default separator and skipped first line: a grid of one line.
        if (f->FrameChoixChamps().NombreColonnes() == 0)
            bilan.Echecs << QStringLiteral("Import : la grille d'association ne montre pas le fichier");
        bilan.Photo = Photographier(*f, ADossierPhoto, QStringLiteral("MODALE_TFicheNewImport.png"), KEtape, bilan.Echecs);
        f->BtnFermer->ButtonClick();
        return true;
    }, [&] { item->trigger(); });
    if (!bilan.Montree)
        bilan.Echecs << QStringLiteral("Import : la fiche d'import ne s'est pas ouverte");
    if (FenetreMontree<TFicheNewImport>())
        bilan.Echecs << QStringLiteral("Import : la fiche reste ouverte après Fermer");
    return bilan;
}

} // namespace orv
