/*
 * Adds three optional columns, TD, options and e-mail, to the base dialog for the students of
 * resources. Three flags carry the choice: LireOptions() loads them, AfficherOptions() shows them
 * in the boxes, CheckBoxColonneClick() copies the boxes back, EcrireOptions() saves them and
 * RemplirLignes() passes them to the printable. The two layout options belong to the base, which
 * receives their captions and keys from the constructor.
 */
#include "screens/impression/listes/FicheImpGroupeEleve.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/mobilier/ControlesFiche.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SansEvenement.h"
#include "controls/socle/Skin.h"
#include "core/proprietes/Proprietes.h"
#include "printing/listes/TrisImpression.h"
#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/options/OptionsRapport.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/listes/IFicheAffEleves.h"
#include "screens/impression/listes/ImprimableGroupeEleve.h"
#include "screens/impression/listes/MondeImpressionDiplomeEleve.h"
#include "screens/impression/listes/OptionsForcees.h"
#include "screens/impression/listes/ParametresFicheEleves.h"

#include <QRect>

namespace orv {

namespace {

using ColE = TypeColonneEleve;
// These strings are the keys of the saved settings: after renaming one, the choices already saved
// under it would no longer be found and the default would apply.
const QString KCleUneListeParGroupe = QStringLiteral("AvecUneListeParGroupe");
const QString KCleUneListeParPageGroupe = QStringLiteral("AvecUneListeParPage");
const QString KCleColTD = QStringLiteral("AvecColTD");
const QString KCleColOption = QStringLiteral("AvecColOption");
const QString KCleColEmail = QStringLiteral("AvecColEmail");
// The dialog's height with the row of the parts' detail; 20 less without it.
constexpr int32_t KHauteurFicheGroupeEleve = 598;
constexpr int32_t KHauteurDetailGroupe = 20;

} // namespace

TFicheImpGroupeEleve::TFicheImpGroupeEleve(IMondeImpressionDiplomeEleve& AMonde, QWidget* AProprietaire)
    : TFicheImpElevesDeRessources(
          AMonde,
          {QStringLiteral("FicheImpGroupeEleve"), 1, KHauteurFicheGroupeEleve, KHauteurDetailGroupe, "CheckBoxUneListeParGroupe",
           TxtOuDefaut(u"EcrImpGroupeEleveUneListeParGroupeDIplomeTDOption",
                       QStringLiteral("Une liste d'élèves par regroupement, promotion, TD et option")),
           TxtOuDefaut(u"EcrImpGroupeEleveUneListeParGroupe", QStringLiteral("Une liste d'élèves par regroupement")),
           KCleUneListeParGroupe, KCleUneListeParPageGroupe},
          AProprietaire)
{
    // The three boxes are 140 wide and start 160 apart, at 10, 170 and 330, so the last one ends
    // at 470, inside the group box's 500.
    GroupBoxColonneOptionnelle = Controle<TSXSkinGroupBox>(this, "GroupBoxColonneOptionnelle", QRect(0, 62, 500, 42));
    CheckBoxColTD = Controle<TSXSkinCheckBox>(GroupBoxColonneOptionnelle, "CheckBoxColTD", QRect(10, 18, 140, 18));
    CheckBoxColOption = Controle<TSXSkinCheckBox>(GroupBoxColonneOptionnelle, "CheckBoxColOption", QRect(170, 18, 140, 18));
    CheckBoxColEmail = Controle<TSXSkinCheckBox>(GroupBoxColonneOptionnelle, "CheckBoxColEmail", QRect(330, 18, 140, 18));
    GroupBoxColonneOptionnelle->SetCaption(
        EntreBlancs(TxtOuDefaut(u"SupImpressionColonnesOptionnelles", QStringLiteral("Colonnes à imprimer"))));
    CheckBoxColTD->SetCaption(TxtOuDefaut(u"SupConstTd2", QStringLiteral("TD")));
    CheckBoxColOption->SetCaption(TxtOuDefaut(u"SupConstOptions1", QStringLiteral("Options")));
    CheckBoxColEmail->SetCaption(TxtOuDefaut(u"SupConstEmail", QStringLiteral("E-mail")));
    for (TSXSkinCheckBox* c : {CheckBoxColTD, CheckBoxColOption, CheckBoxColEmail})
        c->OnClick = [this](TSXCustomCBRB&) { CheckBoxColonneClick(); };
    // The columns' choice under the layout's, at the top of the first page.
    QRVCLImprimante1->AffectationOptions(GroupBoxColonneOptionnelle, TAlign::alTop);
    PlacerDisposition();
    // Called once the three boxes exist, since this class's AfficherOptions() dereferences them.
    // The base's constructor could not do it: a virtual call made there does not reach this
    // override.
    AfficherOptions();
    DecompterRessources();
}

TFicheImpGroupeEleve::~TFicheImpGroupeEleve() = default;

// Reads all three boxes whichever was clicked, so one handler serves them all.
void TFicheImpGroupeEleve::CheckBoxColonneClick()
{
    FAvecTD = CheckBoxColTD->Checked();
    FAvecOption = CheckBoxColOption->Checked();
    FAvecEmail = CheckBoxColEmail->Checked();
}

void TFicheImpGroupeEleve::AfficherOptions()
{
    TFicheImpElevesDeRessources::AfficherOptions();
    // Ticked without a click, because the handler reads all three boxes. If setting the TD box ran
    // it while FAvecEmail is true and its box still unticked, FAvecEmail would be overwritten with
    // false before its own line below.
    CocherCaseSansClic(*CheckBoxColTD, FAvecTD);
    CocherCaseSansClic(*CheckBoxColOption, FAvecOption);
    CocherCaseSansClic(*CheckBoxColEmail, FAvecEmail);
}

IPtr<TGestionnaireColonnes> TFicheImpGroupeEleve::CreerGestionnaire()
{
    return {};
}

void TFicheImpGroupeEleve::LireOptions(const TProprietes& AReglages)
{
    // The defaults for absent keys repeat the initial values of the fields in the class; keep the
    // two in step.
    FAvecTD = AReglages.Get(KCleColTD, true);
    FAvecOption = AReglages.Get(KCleColOption, true);
    FAvecEmail = AReglages.Get(KCleColEmail, false);
}

void TFicheImpGroupeEleve::EcrireOptions(TProprietes& AReglages)
{
    AReglages.Affecter(KCleColTD, TypeValeurProp::DepuisBoolean(FAvecTD));
    AReglages.Affecter(KCleColOption, TypeValeurProp::DepuisBoolean(FAvecOption));
    AReglages.Affecter(KCleColEmail, TypeValeurProp::DepuisBoolean(FAvecEmail));
}

void TFicheImpGroupeEleve::RemplirLignes(TTableImpressionDiplomeEleve& ATable)
{
    // A local value, so the columns added below do not change the dialog's own parameters.
    TParametresImpressionDiplomeEleve p = ParametresLignes();
    // The printed columns' values are computed whatever the list print shows.
    for (ColE c : {ColE::ColEleveNom, ColE::ColElevePrenom, ColE::ColEleveNaissance, ColE::ColEleveGroupes,
                   ColE::ColEleveClasse, ColE::ColEleveTD, ColE::ColEleveOption, ColE::ColEleveEmail})
        p.Visibles.Inclure(c);
    // The table must be filled before Init() receives it. TD, option and e-mail values are
    // requested even when unticked; the flags given to Init() carry the user's choice.
    RemplirEleves(ATable, p);
    // The three column flags are all bool and go by position: TD, option, e-mail. Swapping two
    // would still compile and would tick the wrong column.
    Imprimable()->Init(ATable, p.LignesParPage, {FUneListeParRessource, FAvecTD, FAvecOption, FAvecEmail},
                       TColor(CouleurClaireSkinCourant()));
}

} // namespace orv
