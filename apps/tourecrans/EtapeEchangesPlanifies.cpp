/*
 * Opens the automatic export dialog and then the automatic import dialog from their menu commands,
 * checks and photographs each while it is modal, and closes it with its own button. Both rounds
 * work alike: one lambda triggers the command, the other looks for the dialog, fills the shared
 * result and presses the closing button. The second round runs even when the first dialog did not
 * show, so one call can report on both.
 */
#include "EtapeEchangesPlanifies.h"
#include "VisiteModale.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "exchange/dialogues/automatique/PanneauEchangeAutomatique.h"
#include "exchange/dialogues/export/FicheNewExport.h"
#include "exchange/dialogues/import/FicheNewImport.h"

#include <QAction>

namespace orv {

namespace {

// In milliseconds, and for each dialog separately: the two rounds may wait 10 s each.
constexpr int KAttenteEchangesPlanifiesMs = 10000;
const QString KEtapeExportPlanifie = QStringLiteral("Export automatique");
const QString KEtapeImportPlanifie = QStringLiteral("Import automatique");

} // namespace

TBilanEchangesPlanifies VisiterEchangesPlanifies(const QString& ADossierPhoto)
{
    TBilanEchangesPlanifies bilan;
    QAction* exportAuto = CommandeDuMenu(QStringLiteral("CmdExportASCIIAuto"));
    QAction* importAuto = CommandeDuMenu(QStringLiteral("CmdImportASCIIAuto"));
    // Both commands are looked up before either is used, so a missing one ends the step with no
    // dialog opened.
    if (!exportAuto || !importAuto) {
        bilan.Echecs << QStringLiteral("Échanges automatiques : aucun item de menu « Export automatique des cours » ou "
                                       "« Import automatique des enseignants »");
        return bilan;
    }
    // The lambda that triggers the command comes last in the call but is what brings the dialog
    // up; the first one runs while the dialog's modal loop holds the trigger. Both capture by
    // reference, so neither may outlive this function.
    SurveillerModale(KAttenteEchangesPlanifiesMs, [&] {
        auto* f = FenetreMontree<TFicheNewExport>();
        // False means the dialog is not there yet and the wait goes on; true, returned after the
        // closing button, ends it.
        if (!f)
            return false;
        bilan.ExportMontre = true;
        // A missing panel is noted without leaving the lambda: the dialog must still reach its
        // closing button, or its modal loop would go on.
        if (!f->PanelAuto) {
            bilan.Echecs << KEtapeExportPlanifie + QStringLiteral(" : la fiche s'ouvre sans son panneau automatique");
        } else {
            TPanneauEchangeAutomatique& p = *f->PanelAuto;
            VerifierEnVue(KEtapeExportPlanifie,
                          {{f->CBTypeDonnees, "le genre de données"}, {p.CheckBoxActiver, "l'activation"},
                           {p.RadioFermeture, "« A chaque fermeture »"}, {p.RadioSave, "« A chaque enregistrement »"},
                           {p.EditChemin, "le répertoire"}, {p.ParcourirChemin, "le choix du répertoire"},
                           {p.EditNomFichierExport, "le nom du fichier"}, {p.ButtonTester, "« Exporter maintenant »"},
                           {f->BtnExporter, "le bouton Valider"}, {f->ButtonFermer, "le bouton Fermer"}},
                          bilan.Echecs);
        }
        // Read before the button is pressed, while the dialog is sure to exist; the text is left
        // for the caller to judge, as no test is made on it here.
        bilan.GenreExport = f->CBTypeDonnees->currentText();
        bilan.Photos << Photographier(*f, ADossierPhoto, QStringLiteral("MODALE_TFicheNewExport_Automatique.png"),
                                      KEtapeExportPlanifie, bilan.Echecs);
        f->ButtonFermer->ButtonClick();
        return true;
    }, [&] { exportAuto->trigger(); });
    if (!bilan.ExportMontre)
        bilan.Echecs << KEtapeExportPlanifie + QStringLiteral(" : la fiche d'export ne s'est pas ouverte");
    SurveillerModale(KAttenteEchangesPlanifiesMs, [&] {
        auto* f = FenetreMontree<TFicheNewImport>();
        if (!f)
            return false;
        bilan.ImportMontre = true;
        // As for the export, the panel is tested before it is dereferenced, and its absence does
        // not prevent the closing below.
        if (!f->PanelAuto) {
            bilan.Echecs << KEtapeImportPlanifie + QStringLiteral(" : la fiche s'ouvre sans son panneau automatique");
        } else {
            TPanneauEchangeAutomatique& p = *f->PanelAuto;
            VerifierEnVue(KEtapeImportPlanifie,
                          {{f->CBChoixDonnees, "le genre de données"}, {p.CheckBoxActiver, "l'activation"},
                           {p.RadioFermeture, "« A chaque fermeture »"}, {p.RadioSave, "« A chaque enregistrement »"},
                           {p.EditChemin, "le fichier à importer"}, {p.ParcourirChemin, "le choix du fichier"},
                           {p.ButtonTester, "« Importer maintenant »"}, {f->BtnImporter, "le bouton Valider"},
                           {f->BtnFermer, "le bouton Annuler"}},
                          bilan.Echecs);
        }
        bilan.GenreImport = f->CBChoixDonnees->currentText();
        bilan.Photos << Photographier(*f, ADossierPhoto, QStringLiteral("MODALE_TFicheNewImport_Automatique.png"),
                                      KEtapeImportPlanifie, bilan.Echecs);
        f->BtnFermer->ButtonClick();
        return true;
    }, [&] { importAuto->trigger(); });
    if (!bilan.ImportMontre)
        bilan.Echecs << KEtapeImportPlanifie + QStringLiteral(" : la fiche d'import ne s'est pas ouverte");
    // Checked after both rounds, so one message covers either dialog left open.
    if (FenetreMontree<TFicheNewExport>() || FenetreMontree<TFicheNewImport>())
        bilan.Echecs << QStringLiteral("Échanges automatiques : une fiche reste ouverte après sa fermeture");
    // Photographier's result is added even when no picture was taken; dropping the empty entries
    // leaves Photos with real pictures only, from none to two.
    bilan.Photos.removeAll(QString());
    return bilan;
}

} // namespace orv
