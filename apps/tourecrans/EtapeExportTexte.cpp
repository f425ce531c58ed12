/*
 * Drives the text export dialog from its menu action and returns what was seen in a
 * TBilanExportTexte. One lambda finds the dialog and checks it, another triggers the action, and
 * both reach the same local result by reference. A failed check is appended to Echecs and the
 * visit goes on, so one run can report several failures.
 */
#include "EtapeExportTexte.h"
#include "VisiteModale.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "exchange/dialogues/export/FicheNewExport.h"
#include "exchange/dialogues/export/FrameExportSelectionChamps.h"

#include <QAction>

namespace orv {

namespace {

constexpr int KAttenteExportMs = 10000;
const QString KEtape = QStringLiteral("Export");

} // namespace

TBilanExportTexte VisiterExportTexte(const QString& ADossierPhoto)
{
    TBilanExportTexte bilan;
    QAction* item = CommandeDuMenu(QStringLiteral("CmdExportASCII"));
    if (!item) {
        bilan.Echecs << QStringLiteral("Export : aucun item de menu « Export ASCII »");
        return bilan;
    }
    // The probe answers false while the dialog is not shown and true once it has clicked Fermer.
    // The action is passed as a lambda because a modal dialog holds its caller until it closes, so
    // the checks have to run from inside that wait.
    SurveillerModale(KAttenteExportMs, [&] {
        auto* f = FenetreMontree<TFicheNewExport>();
        if (!f)
            return false;
        bilan.Montree = true;
        VerifierEnVue(KEtape,
                      {{f->CBTypeDonnees, "le genre de données"}, {f->RBExportTexteAvecSeparateur, "le texte avec séparateur"},
                       {f->RBExportDBase, "dBase"},                {&f->FrameChoixChamps(), "la grille des champs"},
                       {f->BtnExporter, "le bouton Exporter"},     {f->ButtonFermer, "le bouton Fermer"}},
                      bilan.Echecs);
        bilan.Genre = f->CBTypeDonnees->currentText();
        if (f->TexteApercu().isEmpty())
            bilan.Echecs << QStringLiteral("Export : l'aperçu est vide");
        if (f->FrameChoixChamps().NombreColonnes() == 0)
            bilan.Echecs << QStringLiteral("Export : la grille des champs n'a aucune colonne");
        bilan.Photo = Photographier(*f, ADossierPhoto, QStringLiteral("MODALE_TFicheNewExport.png"), KEtape, bilan.Echecs);
        // The click comes last: the kind, preview, columns and picture are all taken from the live
        // dialog, and f is not used afterwards.
        f->ButtonFermer->ButtonClick();
        return true;
    }, [&] { item->trigger(); });
    if (!bilan.Montree)
        bilan.Echecs << QStringLiteral("Export : la fiche d'export ne s'est pas ouverte");
    if (FenetreMontree<TFicheNewExport>())
        bilan.Echecs << QStringLiteral("Export : la fiche reste ouverte après Fermer");
    return bilan;
}

} // namespace orv
