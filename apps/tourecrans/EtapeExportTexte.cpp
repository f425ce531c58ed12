#include "EtapeExportTexte.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "exchange/dialogues/export/FicheNewExport.h"
#include "exchange/dialogues/export/FrameExportSelectionChamps.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTimer>

namespace orv {

namespace {

constexpr int KPeriodeAttenteExportMs = 20;
constexpr int KAttenteExportMs = 10000;

TFicheNewExport* FicheExportMontree()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TFicheNewExport*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

} // namespace

TBilanExportTexte VisiterExportTexte(const QString& ADossierPhoto)
{
    TBilanExportTexte bilan;
    QAction* item = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (QAction* a = w->findChild<QAction*>(QStringLiteral("CmdExportASCII")); a && !item)
            item = a;
    if (!item) {
        bilan.Echecs << QStringLiteral("Export : aucun item de menu « Export ASCII »");
        return bilan;
    }
    // The dialog is modal: it is read and closed from a timer while the command's loop runs.
    QTimer attente;
    attente.setInterval(KPeriodeAttenteExportMs);
    int tours = 0;
    QObject::connect(&attente, &QTimer::timeout, [&] {
        TFicheNewExport* f = FicheExportMontree();
        if (!f) {
            if (++tours * KPeriodeAttenteExportMs > KAttenteExportMs)
                attente.stop();
            return;
        }
        attente.stop();
        bilan.Montree = true;
        for (int i = 0; i < 4; ++i)
            QApplication::processEvents();
        bilan.Genre = f->CBTypeDonnees->currentText();
        const std::pair<QWidget*, const char*> visibles[] = {
            {f->CBTypeDonnees, "le genre de données"}, {f->RBExportTexteAvecSeparateur, "le texte avec séparateur"},
            {f->RBExportDBase, "dBase"},                {&f->FrameChoixChamps(), "la grille des champs"},
            {f->BtnExporter, "le bouton Exporter"},     {f->ButtonFermer, "le bouton Fermer"},
        };
        for (const auto& [controle, nom] : visibles)
            if (controle->visibleRegion().isEmpty())
                bilan.Echecs << QStringLiteral("Export : %1 ne se voit pas").arg(QString::fromUtf8(nom));
        if (f->TexteApercu().isEmpty())
            bilan.Echecs << QStringLiteral("Export : l'aperçu est vide");
        if (f->FrameChoixChamps().NombreColonnes() == 0)
            bilan.Echecs << QStringLiteral("Export : la grille des champs n'a aucune colonne");
        if (!ADossierPhoto.isEmpty()) {
            bilan.Photo = QDir(ADossierPhoto).filePath(QStringLiteral("MODALE_TFicheNewExport.png"));
            if (!f->grab().save(bilan.Photo))
                bilan.Echecs << QStringLiteral("Export : photo impossible dans %1").arg(bilan.Photo);
        }
        f->ButtonFermer->ButtonClick();
    });
    attente.start();
    item->trigger();
    attente.stop();
    QApplication::processEvents();
    if (!bilan.Montree)
        bilan.Echecs << QStringLiteral("Export : la fiche d'export ne s'est pas ouverte");
    if (FicheExportMontree())
        bilan.Echecs << QStringLiteral("Export : la fiche reste ouverte après Fermer");
    return bilan;
}

} // namespace orv
