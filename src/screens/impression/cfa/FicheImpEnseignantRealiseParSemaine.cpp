/*
 * Runs the print dialog of the teachers' weekly follow-up. The constructor builds the panel and
 * its one option, ReglagesLus restores that option, PreparerLignes turns the data choice and the
 * selected lines into FTable and FPages, and ApresImpression drops both. FAvecLignesSelectionnees
 * is the user's tick, which is saved; FSelectionSeule is what the print obeys, and the two differ
 * when no line of the display is selected.
 */
#include "screens/impression/cfa/FicheImpEnseignantRealiseParSemaine.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/mobilier/ControlesFiche.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SansEvenement.h"
#include "core/proprietes/Proprietes.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/listesimprimables/ImprimableOldListe.h"
#include "printing/options/OptionsRapport.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/cfa/SuiviHebdomadaireCFA.h"
#include "screens/impression/cfa/ImprimableSuiviHebdomadaire.h"
#include "screens/impression/cfa/MondeImpressionCFA.h"

#include <QLocale>

namespace orv {

namespace {

const QString KCleLignesSelectionnees = QStringLiteral("AvecLignesSelectionnees");

} // namespace

TFicheImpEnseignantRealiseParSemaine::TFicheImpEnseignantRealiseParSemaine(IMondeImpressionCFA& AMonde,
                                                                           QWidget* AProprietaire)
    : TFicheImpressionSansColonnesDe(AMonde, {QStringLiteral("FicheImpEnseignantRealiseParSemaine"), 478, 6, 3}, AProprietaire), FMonde(AMonde)
{
    SetCaption(TxtOuDefaut(u"EcrImpEnseignantRealiseParSemaineTitreFenetre", QStringLiteral("Impression du suivi hebdomadaire des enseignants")));
    // There is no early return when no teacher is counted: the option box must still be created,
    // since ReglagesLus uses it without a null test.
    if (!CompterProfesseursCFA(FMonde, DecompteModifiable()))
        SignalerAucuneDonnee();
    QRVCLImprimante1->SetUnPDFParRessource(true);
    QRVCLImprimante1->SetTailleFontMin(6);
    QRVCLImprimante1->SetTailleFontMax(30);
    GroupBoxOption = Groupe(this, "GroupBoxOption",
                            EntreBlancs(TxtOuDefaut(u"SupConstOptions1", QStringLiteral("Options"))), QRect(0, 0, 500, 44));
    CheckBoxLignesSelection = Case(GroupBoxOption, "CheckBoxLignesSelection",
                                   TxtOuDefaut(u"EcrImpEnseignantVisualisationTempsNonUtiliseCBLignesSelect",
                                               QStringLiteral("Uniquement les lignes sélectionnées")),
                                   QRect(10, 18, 480, 18));
    CheckBoxLignesSelection->OnClick = [this](TSXCustomCBRB&) { CheckBoxLignesSelectionClick(); };
    QRVCLImprimante1->AffectationOptions(GroupBoxOption, TAlign::alTop);
    TerminerPanneau();
}

TFicheImpEnseignantRealiseParSemaine::~TFicheImpEnseignantRealiseParSemaine() = default;

// Once ReglagesLus has run, the box is enabled only if lines are selected, so a click can give
// both flags the same value without testing the selection again.
void TFicheImpEnseignantRealiseParSemaine::CheckBoxLignesSelectionClick()
{
    FAvecLignesSelectionnees = CheckBoxLignesSelection->Checked();
    FSelectionSeule = FAvecLignesSelectionnees;
}

TImprimableSuiviHebdomadaire& TFicheImpEnseignantRealiseParSemaine::FaireImprimable(TRapportListeOV& ARapport)
{
    TImprimableSuiviHebdomadaire& imprimable = ARapport.CreerImprimable<TImprimableSuiviHebdomadaire>();
    // The teacher's title heads each page: no page title.
    ARapport.GetOptionsImprimable().AvecTitre = false;
    return imprimable;
}

void TFicheImpEnseignantRealiseParSemaine::ReglagesLus()
{
    // Without a settings object the flag keeps its present value; with one that lacks the key, it
    // becomes false.
    if (TProprietes* reglages = OptionsFiche())
        FAvecLignesSelectionnees = reglages->Get(KCleLignesSelectionnees, false);
    // The option means something only while lines of the display are selected.
    const bool lignes = FMonde.SuiviHebdomadaireActif() && !FMonde.LignesSuiviSelectionnees().empty();
    // No page title: its box stays greyed and unticked whatever the settings said.
    QRVCLImprimante1->SetChkTitrePageChecked(false);
    QRVCLImprimante1->SetChkTitrePageEnabled(false);
    CocherCaseSansClic(*CheckBoxLignesSelection, FAvecLignesSelectionnees);
    CheckBoxLignesSelection->setEnabled(lignes);
    // A saved tick with no selected line gives false here, so the print is not limited to an empty
    // selection, while the tick itself stays true.
    FSelectionSeule = lignes && FAvecLignesSelectionnees;
}

// Saves the tick and not FSelectionSeule, so opening the dialog with nothing selected does not
// lose the user's preference.
void TFicheImpEnseignantRealiseParSemaine::EcrireOptionsFiche(TProprietes& AReglages)
{
    AReglages.Affecter(KCleLignesSelectionnees, TypeValeurProp::DepuisBoolean(FAvecLignesSelectionnees));
}

bool TFicheImpEnseignantRealiseParSemaine::PreparerLignes()
{
    const TypeChoixDonneesImp choix = QRVCLImprimante1->ChoixDonnees();
    RapportListe()->Options().NomDuJob =
        TxtOuDefaut(u"EcrImpEnseignantRealiseParSemaineNomJob", QStringLiteral("Suivi hebdomadaire des enseignants"));
    // A new table and cleared pages for each preparation, so nothing of an earlier one is printed
    // again.
    FTable = FairePossede<TTableImpressionSuiviHebdo>();
    FPages.clear();
    // Nothing to print while the weekly follow-up is not the active display.
    TSuiviHebdomadaireCFA* suivi = FMonde.SuiviHebdomadaireActif();
    // Returns true with the empty table in place: NombreLignes then gives 0, and the printable is
    // not initialised.
    if (!suivi)
        return true;
    // The same line count goes to the filling and to the printable's Init, so that both divide the
    // pages alike.
    const int32_t L = RapportOldListe()->GetOptionsOldImprimable().NombreLignesParPage;
    TDemandeSuiviHebdoCFA demande;
    demande.Professeurs = FMonde.Professeurs(choix);
    // The selected ranks are passed in every case; SelectionSeule says whether they restrict the
    // print.
    demande.RangsSelectionnes = FMonde.LignesSuiviSelectionnees();
    demande.SelectionSeule = FSelectionSeule;
    demande.LignesParPage = L;
    demande.TextePremiereSemaine = FMonde.PremiereDateAnnee();
    // The month goes to Qt as 1 to 12, and the name follows the application's default locale.
    demande.NomCourtMois = [](uint32_t AMois) { return QLocale().monthName(int(AMois), QLocale::ShortFormat); };
    RemplirTableSuiviHebdomadaire(*FTable, FPages, *suivi, demande);
    // The callback captures this dialog, so it may be called only while the dialog exists.
    Imprimable()->Init(*FTable, FPages, suivi->Monde().OptionsSuivi(), L,
                       [this](uint32_t AProf) { return FMonde.NomDocumentProfesseur(AProf); });
    return true;
}

// FTable is null before the first preparation and after ApresImpression; both count as 0 lines.
int32_t TFicheImpEnseignantRealiseParSemaine::NombreLignes() const
{
    return FTable ? FTable->Nombre() : 0;
}

// After this, PreparerLignes must run again before another print, as it alone recreates the table.
void TFicheImpEnseignantRealiseParSemaine::ApresImpression()
{
    FTable.reset();
    FPages.clear();
}

// Empty, in keeping with AvecTitre set to false in FaireImprimable and the title box greyed in
// ReglagesLus.
QString TFicheImpEnseignantRealiseParSemaine::TitrePage() const
{
    return {};
}

} // namespace orv
