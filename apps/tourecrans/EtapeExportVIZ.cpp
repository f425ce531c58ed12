/*
 * Opens the e*SA export dialog through its menu action, checks it and closes it again. The
 * dialog's own ExportPossible answer decides which controls must be in sight, so a dialog that
 * cannot export is still visited and is not a failure for that reason alone. The checks run while
 * the dialog is up; the tests on opening and closing run after the wait.
 */
#include "EtapeExportVIZ.h"
#include "VisiteModale.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "exchange/viz/FicheExport_eStarSA.h"

#include <QAction>
#include <QLabel>

namespace orv {

namespace {

constexpr int KAttenteExportMs = 10000;
const QString KEtape = QStringLiteral("Export e*SA");

} // namespace

TBilanExportVIZ VisiterExportVIZ(const QString& ADossierPhoto)
{
    TBilanExportVIZ bilan;
    QAction* item = CommandeDuMenu(QStringLiteral("CmdExporteStarSA"));
    if (!item) {
        bilan.Echecs << QStringLiteral("Export e*SA : aucun item de menu « Export e*SA »");
        return bilan;
    }
    SurveillerModale(KAttenteExportMs, [&] {
        auto* f = FenetreMontree<TFicheExport_eStarSA>();
        if (!f)
            return false;
        bilan.Montree = true;
        // Copied into the result so that the caller can tell the two forms apart. It also stays
        // false when the dialog never showed, so Montree has to be read first.
        bilan.ExportPossible = f->ExportPossible();
        if (bilan.ExportPossible)
            VerifierEnVue(KEtape,
                          {{f->EditCheminExport, "le répertoire"},       {f->ParcourirChemin, "le bouton du répertoire"},
                           {f->RBConserver, "Conserver la durée"},      {f->RBConvertir, "Convertir la durée"},
                           {f->CBDureeSequence, "la durée de séquence"}, {f->GBSelectionPromotion, "le choix des promotions"},
                           {f->BtnExporter, "le bouton Exporter"},      {f->ButtonFermer, "le bouton Fermer"}},
                          bilan.Echecs);
        else
            VerifierEnVue(KEtape, {{f->LabelErreur, "la raison"}, {f->ButtonFermer, "le bouton Fermer"}}, bilan.Echecs);
        // Both forms share this file name and the closing click below.
        bilan.Photo = Photographier(*f, ADossierPhoto, QStringLiteral("MODALE_TFicheExport_eStarSA.png"),
                                    KEtape, bilan.Echecs);
        f->ButtonFermer->ButtonClick();
        return true;
    }, [&] { item->trigger(); });
    if (!bilan.Montree)
        bilan.Echecs << QStringLiteral("Export e*SA : la fiche d'export vIZ ne s'est pas ouverte");
    // Looked for after the wait: a dialog still shown here did not close on the click.
    if (FenetreMontree<TFicheExport_eStarSA>())
        bilan.Echecs << QStringLiteral("Export e*SA : la fiche reste ouverte après Fermer");
    return bilan;
}

} // namespace orv
