/*
 * Adds a two-way choice to the common sheet dialog, held in the single flag FHistoriqueChangement.
 * Clicks and saved settings both feed that flag; the HistoriqueChangement override and the saving
 * read it, never the buttons.
 */
#include "screens/impression/listes/FicheImpEleveFicheIdent.h"

#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/ControlesFiche.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SansEvenement.h"
#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/listes/ImprimableFicheRenseignement.h"

namespace orv {

namespace {

constexpr int32_t KHauteurFicheEleve = 439;
constexpr int32_t KTailleFontMinFicheEleve = 6;
// Shared by the reading and the writing of the settings: with another key, choices already saved
// would be ignored and true used.
const QString KCleHistoriqueFiche = QStringLiteral("HistoriqueChangement");

} // namespace

TFicheImpEleveFicheIdent::TFicheImpEleveFicheIdent(IMondeImpressionFichesRenseignement& AMonde,
                                                   QWidget* AProprietaire)
    : TFicheImpFicheIdent(AMonde, TypeRessourceFicheImp::rfiEtudiant,
                          {QStringLiteral("FicheImpEleveFicheIdent"), KHauteurFicheEleve, KTailleFontMinFicheEleve},
                          TxtOuDefaut(u"EcrImpEleveFicheIdentImpressionDesFichesEleves",
                                      QStringLiteral("Impression des fiches des étudiants")),
                          AProprietaire)
{
    // The 64 high group holds two buttons 18 high: the second starts at 40 and ends at 58.
    GroupBoxOption =
        Groupe(this, "GroupBoxOption", EntreBlancs(TxtOuDefaut(u"EcrImpEleveFicheIdentOption", QStringLiteral("Option"))),
               QRect(0, 0, Largeur - 30, 64));
    RBHistorique = Radio(GroupBoxOption, "RBHistorique",
                                TxtOuDefaut(u"EcrImpEleveFicheIdentHistorique", QStringLiteral("Historique des changements")),
                                QRect(10, 18, 300, 18));
    RBListeAffectation = Radio(
        GroupBoxOption, "RBListeAffectation",
        TxtOuDefaut(u"EcrImpEleveFicheIdentListeAffectation", QStringLiteral("Liste des affectations")),
        QRect(10, 40, 300, 18));
    RBHistorique->OnClick = [this](TSXCustomCBRB&) { RBHistoriqueClick(); };
    RBListeAffectation->OnClick = [this](TSXCustomCBRB&) { RBHistoriqueClick(); };
    // Matches the flag's initial value, true, until ReglagesLus sets both buttons.
    CocherRadioSansClic(*RBHistorique, true);
    TerminerPanneau();
    QRVCLImprimante1->AffectationPremierePage(GroupBoxOption, TAlign::alTop);
}

void TFicheImpEleveFicheIdent::RBHistoriqueClick()
{
    // Serves both buttons by reading only this one: a click on RBListeAffectation gives false
    // because RBHistorique is then unchecked.
    FHistoriqueChangement = RBHistorique->Checked();
}

void TFicheImpEleveFicheIdent::ReglagesLus()
{
    // Without settings the flag keeps its current value; with settings that lack the key it
    // becomes true.
    if (const TProprietes* reglages = OptionsFiche())
        FHistoriqueChangement = reglages->Get(KCleHistoriqueFiche, true);
    // Both buttons are set from the flag, one as its opposite, so exactly one is asked to be
    // checked: a saved false clears RBHistorique and checks RBListeAffectation.
    CocherRadioSansClic(*RBHistorique, FHistoriqueChangement);
    CocherRadioSansClic(*RBListeAffectation, !FHistoriqueChangement);
}

void TFicheImpEleveFicheIdent::EcrireOptionsFiche(TProprietes& AReglages)
{
    AReglages.Affecter(KCleHistoriqueFiche, TypeValeurProp::DepuisBoolean(FHistoriqueChangement));
}

} // namespace orv
