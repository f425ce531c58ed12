/*
 * Opens the manual export dialog from its menu command, checks that its fields and buttons are in
 * sight, photographs it and cancels it. The checks run inside the dialog's modal loop, and what
 * they find is judged once the loop has ended.
 */
#include "EtapeExportLumerel.h"
#include "VisiteModale.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "exchange/lumerel/manuel/FicheExportManuelLumerel.h"

#include <QAction>
#include <QLabel>

namespace orv {

namespace {

constexpr int KAttenteExportMs = 10000;
const QString KEtape = QStringLiteral("Vers LUMEREL");

} // namespace

TBilanExportLumerel VisiterExportLumerel(const QString& ADossierPhoto)
{
    TBilanExportLumerel bilan;
    // Without the command there is nothing to trigger, so the step ends before any wait.
    QAction* item = CommandeDuMenu(QStringLiteral("CmdExporterVersLumerel"));
    if (!item) {
        bilan.Echecs << QStringLiteral("Vers LUMEREL : aucun item de menu « Exporter vers Lumerel »");
        return bilan;
    }
    // The last lambda triggers the command; this one answers false until the dialog is there, then
    // closes it and answers true.
    SurveillerModale(KAttenteExportMs, [&] {
        auto* f = FenetreMontree<TFicheExportManuelLumerel>();
        if (!f)
            return false;
        bilan.Montree = true;
        VerifierEnVue(KEtape,
                      {{f->GBDomaine, "la période"},          {f->EditRepertoire, "le répertoire"},
                       {f->Parcourir, "le bouton du répertoire"}, {f->LabelMessage, "les cours par statut"},
                       {f->BtnValider, "le bouton Exporter"},   {f->BtnAnnule, "le bouton Annuler"}},
                      bilan.Echecs);
        bilan.Photo = Photographier(*f, ADossierPhoto, QStringLiteral("MODALE_TFicheExportManuelLumerel.png"), KEtape,
                                    bilan.Echecs);
        // Leaving by BtnAnnule means BtnValider is looked at but not pressed.
        f->BtnAnnule->ButtonClick();
        return true;
    }, [&] { item->trigger(); });
    // Montree is set only in the lambda, so false here means the wait ended without the dialog.
    if (!bilan.Montree)
        bilan.Echecs << QStringLiteral("Vers LUMEREL : la fiche d'export vers LUMEREL ne s'est pas ouverte");
    if (FenetreMontree<TFicheExportManuelLumerel>())
        bilan.Echecs << QStringLiteral("Vers LUMEREL : la fiche reste ouverte après Annuler");
    return bilan;
}

} // namespace orv
