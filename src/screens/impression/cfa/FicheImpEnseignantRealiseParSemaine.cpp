#include "screens/impression/cfa/FicheImpEnseignantRealiseParSemaine.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/mobilier/ControlesFiche.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SansEvenement.h"
#include "core/proprietes/Proprietes.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "printing/listesimprimables/ImprimableOldListe.h"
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
    : TFicheImpressionCFA(AMonde,
                          {QStringLiteral("FicheImpEnseignantRealiseParSemaine"),
                           TxtOuDefaut(u"EcrImpEnseignantRealiseParSemaineTitreFenetre",
                                       QStringLiteral("Impression du suivi hebdomadaire des enseignants")),
                           478, 3},
                          AProprietaire)
{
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
}

TFicheImpEnseignantRealiseParSemaine::~TFicheImpEnseignantRealiseParSemaine() = default;

void TFicheImpEnseignantRealiseParSemaine::CheckBoxLignesSelectionClick()
{
    FAvecLignesSelectionnees = CheckBoxLignesSelection->Checked();
    FSelectionSeule = FAvecLignesSelectionnees;
}

void TFicheImpEnseignantRealiseParSemaine::CreerImprimable(TRapportOldListeOV& ARapport)
{
    FImprimable = &ARapport.CreerImprimable<TImprimableSuiviHebdomadaire>();
    // The teacher's title heads each page: no page title.
    ARapport.GetOptionsImprimable().AvecTitre = false;
}

void TFicheImpEnseignantRealiseParSemaine::ReglagesLus()
{
    if (TProprietes* reglages = OptionsFiche())
        FAvecLignesSelectionnees = reglages->Get(KCleLignesSelectionnees, false);
    // The option means something only while lines of the display are selected.
    const bool lignes = MondeCFA().SuiviHebdomadaireActif() && !MondeCFA().LignesSuiviSelectionnees().empty();
    CocherCaseSansClic(*CheckBoxLignesSelection, FAvecLignesSelectionnees);
    CheckBoxLignesSelection->setEnabled(lignes);
    FSelectionSeule = lignes && FAvecLignesSelectionnees;
}

void TFicheImpEnseignantRealiseParSemaine::EcrireOptionsFiche(TProprietes& AReglages)
{
    AReglages.Affecter(KCleLignesSelectionnees, TypeValeurProp::DepuisBoolean(FAvecLignesSelectionnees));
}

int32_t TFicheImpEnseignantRealiseParSemaine::RemplirLignes(TypeChoixDonneesImp AChoix)
{
    FTable = FairePossede<TTableImpressionSuiviHebdo>();
    FPages.clear();
    // Nothing to print while the weekly follow-up is not the active display.
    TSuiviHebdomadaireCFA* suivi = MondeCFA().SuiviHebdomadaireActif();
    if (!suivi)
        return 0;
    const int32_t L = RapportListe()->GetOptionsOldImprimable().NombreLignesParPage;
    TDemandeSuiviHebdoCFA demande;
    demande.Professeurs = MondeCFA().Professeurs(AChoix);
    demande.RangsSelectionnes = MondeCFA().LignesSuiviSelectionnees();
    demande.SelectionSeule = FSelectionSeule;
    demande.LignesParPage = L;
    demande.TextePremiereSemaine = MondeCFA().PremiereDateAnnee();
    demande.NomCourtMois = [](uint32_t AMois) { return QLocale().monthName(int(AMois), QLocale::ShortFormat); };
    RemplirTableSuiviHebdomadaire(*FTable, FPages, *suivi, demande);
    IMondeImpressionCFA& monde = MondeCFA();
    FImprimable->Init(*FTable, FPages, suivi->Monde().OptionsSuivi(), L,
                      [&monde](uint32_t AProf) { return monde.NomDocumentProfesseur(AProf); });
    return FTable->Nombre();
}

void TFicheImpEnseignantRealiseParSemaine::LibererLignes()
{
    FTable.reset();
    FPages.clear();
}

QString TFicheImpEnseignantRealiseParSemaine::TitrePage() const
{
    return {};
}

} // namespace orv
