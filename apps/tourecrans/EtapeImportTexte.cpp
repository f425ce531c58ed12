#include "EtapeImportTexte.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "exchange/dialogues/import/FicheNewImport.h"
#include "exchange/dialogues/import/FrameImportSelectionChamps.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

namespace orv {

namespace {

constexpr int KPeriodeAttenteImportMs = 20;
constexpr int KAttenteImportMs = 10000;

TFicheNewImport* FicheImportMontree()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TFicheNewImport*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

} // namespace

TBilanImportTexte VisiterImportTexte(const QString& ADossierPhoto)
{
    TBilanImportTexte bilan;
    QAction* item = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (QAction* a = w->findChild<QAction*>(QStringLiteral("CmdImportASCII")); a && !item)
            item = a;
    if (!item) {
        bilan.Echecs << QStringLiteral("Import : aucun item de menu « Import ASCII »");
        return bilan;
    }
    // Two lines of courses in a file of the tour's own, chosen in the file chooser as a user does.
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("cours.txt"));
    {
        QFile f(fichier);
        if (!dossier.isValid() || !f.open(QIODevice::WriteOnly)) {
            bilan.Echecs << QStringLiteral("Import : fichier d'essai impossible");
            return bilan;
        }
        f.write("Maths\t101\r\nPhysique\t102\r\n");
    }
    // The dialog is modal: it is read and closed from a timer while the command's loop runs.
    QTimer attente;
    attente.setInterval(KPeriodeAttenteImportMs);
    int tours = 0;
    QObject::connect(&attente, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* choix = qobject_cast<QFileDialog*>(w); choix && choix->isVisible()) {
                if (auto* nom = choix->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    nom->setText(fichier);
                static_cast<QDialog*>(choix)->accept();
                return;
            }
        TFicheNewImport* f = FicheImportMontree();
        if (!f) {
            if (++tours * KPeriodeAttenteImportMs > KAttenteImportMs)
                attente.stop();
            return;
        }
        attente.stop();
        bilan.Montree = true;
        for (int i = 0; i < 4; ++i)
            QApplication::processEvents();
        bilan.Genre = f->CBChoixDonnees->currentText();
        const std::pair<QWidget*, const char*> visibles[] = {
            {f->CBChoixDonnees, "le genre de données"}, {&f->FrameChoixChamps(), "la grille d'association"},
            {f->BtnImporter, "le bouton Importer"},     {f->BtnFermer, "le bouton Fermer"},
        };
        for (const auto& [controle, nom] : visibles)
            if (controle->visibleRegion().isEmpty())
                bilan.Echecs << QStringLiteral("Import : %1 ne se voit pas").arg(QString::fromUtf8(nom));
        // The file is read with its default separator and skipped first line: a grid of one line.
        if (f->FrameChoixChamps().NombreColonnes() == 0)
            bilan.Echecs << QStringLiteral("Import : la grille d'association ne montre pas le fichier");
        if (!ADossierPhoto.isEmpty()) {
            bilan.Photo = QDir(ADossierPhoto).filePath(QStringLiteral("MODALE_TFicheNewImport.png"));
            if (!f->grab().save(bilan.Photo))
                bilan.Echecs << QStringLiteral("Import : photo impossible dans %1").arg(bilan.Photo);
        }
        f->BtnFermer->ButtonClick();
    });
    attente.start();
    item->trigger();
    attente.stop();
    QApplication::processEvents();
    if (!bilan.Montree)
        bilan.Echecs << QStringLiteral("Import : la fiche d'import ne s'est pas ouverte");
    if (FicheImportMontree())
        bilan.Echecs << QStringLiteral("Import : la fiche reste ouverte après Fermer");
    return bilan;
}

} // namespace orv
