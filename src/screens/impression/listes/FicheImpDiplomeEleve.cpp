#include "screens/impression/listes/FicheImpDiplomeEleve.h"

#include "controls/cases/SXSkinCheckBox.h"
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
#include "screens/impression/listes/GestionnaireColonnesDiplomeEleve.h"
#include "screens/impression/listes/IFicheAffEleves.h"
#include "screens/impression/listes/ImprimableDiplomeEleve.h"
#include "screens/impression/listes/MondeImpressionDiplomeEleve.h"
#include "screens/impression/listes/OptionsForcees.h"
#include "screens/impression/listes/ParametresFicheEleves.h"

#include <QRect>

namespace orv {

namespace {

constexpr TypeEnumereListe KListeDiplomeEleve = TypeEnumereListe::ListeImpressionEleve;
const QString KCleUneListeParDiplome = QStringLiteral("AvecUneListeParDiplome");
const QString KCleUneListeParPage = QStringLiteral("AvecUneListeParPage");
// The dialog's height with the row of the parts' detail; 22 less without it.
constexpr int32_t KHauteurFicheDiplomeEleve = 680;
constexpr int32_t KHauteurDetail = 22;

} // namespace

TFicheImpDiplomeEleve::TFicheImpDiplomeEleve(IMondeImpressionDiplomeEleve& AMonde, QWidget* AProprietaire)
    : TFicheImpressionOldListe(AMonde,
                             {QStringLiteral("FicheImpDiplomeEleve"),
                              TxtOuDefaut(u"EcrImpDiplomeEleveTitreFenetre",
                                          QStringLiteral("Impression des élèves des promotions")),
                              KListeDiplomeEleve, 2, false,
                              KHauteurFicheDiplomeEleve - (AMonde.AvecComposantes() ? 0 : KHauteurDetail)},
                             AProprietaire),
      FMonde(AMonde)
{
    QRVCLImprimante1->SetUnDocParRessource(true);
    GroupBoxDisposition = ControleFicheEleves<TSXSkinGroupBox>(this, "GroupBoxDisposition", QRect(0, 0, 500, 62));
    CheckBoxUneListeParDiplome =
        ControleFicheEleves<TSXSkinCheckBox>(GroupBoxDisposition, "CheckBoxUneListeParDiplome", QRect(10, 18, 480, 18));
    CheckBoxUneListeParPage = ControleFicheEleves<TSXSkinCheckBox>(GroupBoxDisposition, "CheckBoxUneListeParPage", QRect(10, 38, 480, 18));
    GroupBoxDisposition->SetCaption(EntreBlancsFicheEleves(TxtOuDefaut(u"SupImpressionDisposition", QStringLiteral("Disposition"))));
    CheckBoxUneListeParDiplome->SetCaption(
        FMonde.AvecComposantes()
            ? TxtOuDefaut(u"EcrImpDiplomeEleveUneListeParDiplomeTDOption",
                          QStringLiteral("Une liste d'élèves par promotion, TD et option"))
            : TxtOuDefaut(u"EcrImpDiplomeEleveUneListeParDiplome", QStringLiteral("Une liste d'élèves par promotion")));
    CheckBoxUneListeParPage->SetCaption(TxtOuDefaut(u"SupImpressionUneListeParPage", QStringLiteral("Une liste par page")));
    CheckBoxUneListeParDiplome->OnClick = [this](TSXCustomCBRB&) { CheckBoxUneListeParDiplomeClick(); };
    CheckBoxUneListeParPage->OnClick = [this](TSXCustomCBRB&) { CheckBoxUneListeParPageClick(); };
    QRVCLImprimante1->AffectationOptions(GroupBoxDisposition, TAlign::alTop);
    AfficherOptions();

    const TDecomptePromotionsImp decompte = FMonde.DecomptePromotions();
    Decompter(decompte.Selection, decompte.Extraction, decompte.Tout);
}

TFicheImpDiplomeEleve::~TFicheImpDiplomeEleve() = default;

void TFicheImpDiplomeEleve::CheckBoxUneListeParDiplomeClick()
{
    FUneListeParDiplome = CheckBoxUneListeParDiplome->Checked();
    AfficherOptions();
}

void TFicheImpDiplomeEleve::CheckBoxUneListeParPageClick()
{
    FUneListeParPage = CheckBoxUneListeParPage->Checked();
}

void TFicheImpDiplomeEleve::AfficherOptions()
{
    CocherCaseSansClic(*CheckBoxUneListeParDiplome, FUneListeParDiplome);
    CocherCaseSansClic(*CheckBoxUneListeParPage, FUneListeParPage);
    // One list per page means nothing for a list of all.
    CheckBoxUneListeParPage->setEnabled(FUneListeParDiplome);
}

IPtr<TGestionnaireColonnes> TFicheImpDiplomeEleve::CreerGestionnaire()
{
    return CreerPartage<TGestionnaireColonnesDiplomeEleve>(FMonde.Colonnes(), FMonde.Tris(), QRVCLImprimante1->OzmSelection,
                                                           SXSkinListeParametrable, FMonde.FicheAffEleves());
}

QString TFicheImpDiplomeEleve::TitrePage() const
{
    return TxtOuDefaut(u"EcrImpDiplomeEleveListeEleves", QStringLiteral("Liste des élèves"));
}

void TFicheImpDiplomeEleve::ReglagesLus()
{
    if (TProprietes* reglages = OptionsFiche()) {
        FUneListeParDiplome = reglages->Get(KCleUneListeParDiplome, true);
        FUneListeParPage = reglages->Get(KCleUneListeParPage, true);
    }
    AfficherOptions();
}

void TFicheImpDiplomeEleve::EcrireOptionsFiche(TProprietes& AReglages)
{
    AReglages.Affecter(KCleUneListeParDiplome, TypeValeurProp::DepuisBoolean(FUneListeParDiplome));
    AReglages.Affecter(KCleUneListeParPage, TypeValeurProp::DepuisBoolean(FUneListeParPage));
}

bool TFicheImpDiplomeEleve::LancerImpression(bool AApercu)
{
    // One document per resource needs one list per resource, each on pages of its own; the
    // user's choice is given back whatever the run ends with.
    const TOptionsForcees forcees({&FUneListeParDiplome, &FUneListeParPage}, Imprimable()->UnDocParRessource());
    RapportListe()->Options().NomDuJob =
        TxtOuDefaut(u"EcrImpDiplomeEleveListeEtudiants", QStringLiteral("Liste des élèves"));
    return TFicheImpressionOldListe::LancerImpression(AApercu);
}

void TFicheImpDiplomeEleve::RemplirLignes(TTableImpressionDiplomeEleve& ATable)
{
    TParametresImpressionDiplomeEleve p =
        ParametresFicheEleves(FMonde, FUneListeParDiplome, FUneListeParPage, Imprimable()->OptionsOldListe().NombreLignesParPage,
                              [this](const QString& ANom) { return ColonneImprimee(ANom); });
    RemplirTableImpressionDiplomeEleve(ATable, FMonde.Etudiants(), FMonde.PromotionsDuChoix(QRVCLImprimante1->ChoixDonnees()),
                                       p);
    Imprimable()->NommerDocument = [this](uint32_t ARessource) { return FMonde.NomDocument(ARessource); };
    Imprimable()->Init(ATable, p.LignesParPage, FMonde.NomFamilleCourante(), TColor(CouleurClaireSkinCourant()));
}

} // namespace orv
