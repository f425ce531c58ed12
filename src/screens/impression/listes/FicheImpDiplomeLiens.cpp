#include "screens/impression/listes/FicheImpDiplomeLiens.h"

#include "controls/mobilier/ControlesFiche.h"
#include "controls/saisie/SansEvenement.h"
#include "core/proprietes/Proprietes.h"
#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/listes/ImprimableDiplomeLiens.h"
#include "screens/impression/listes/MesureTexteRapport.h"
#include "screens/impression/listes/MondeImpressionDiplomeLiens.h"
#include "screens/impression/listes/OptionsForcees.h"

#include <QRect>

#include <cmath>

namespace orv {

namespace {

const QString KCleUneRessourceParPageLiens = QStringLiteral("AvecUneRessourceParPage");
const QString KCleAvecListeAutresLiens = QStringLiteral("AvecListeAutresLiens");
constexpr int32_t KHauteurFicheDiplomeLiens = 520;

} // namespace

TFicheImpDiplomeLiens::TFicheImpDiplomeLiens(IMondeImpressionDiplomeLiens& AMonde, QWidget* AProprietaire)
    : TFicheImpressionOldListe(AMonde,
                               {QStringLiteral("FicheImpDiplomeLiens"),
                                TxtOuDefaut(u"EcrImpDiplomeLiensTitreFenetre",
                                            QStringLiteral("Impression des liens entre les parties des promotions")),
                                TypeEnumereListe::ListeImpressionClasse, 1, false, KHauteurFicheDiplomeLiens},
                               AProprietaire),
      FMonde(AMonde)
{
    FParametres.GestionParEleves = FMonde.GestionParEleves();
    QRVCLImprimante1->SetUnDocParRessource(true);
    GroupBoxOption = Groupe(this, "GroupBoxOption", EntreBlancs(TxtOuDefaut(u"SupConstOption1", QStringLiteral("Option"))),
                            QRect(0, 0, 500, 42));
    CheckBoxUneRessourceParPage =
        Case(GroupBoxOption, "CheckBoxUneRessourceParPage",
             TxtOuDefaut(u"EcrImpDiplomeLiensCBUnePartieParPage", QStringLiteral("Une partie ou une promotion par page")),
             QRect(10, 18, 480, 18));
    GroupBoxContenu = Groupe(this, "GroupBoxContenu", EntreBlancs(TxtOuDefaut(u"SupConstContenu1", QStringLiteral("Contenu"))),
                             QRect(0, 42, 500, 42));
    CheckBoxListeLienEtudiant = Case(
        GroupBoxContenu, "CheckBoxListeLienEtudiant",
        TxtOuDefaut(u"EcrAffLiensListeDePartieOuDiplome", QStringLiteral("Parties ou promotions d'autres promotions")),
        QRect(10, 18, 480, 18));
    CheckBoxUneRessourceParPage->OnClick = [this](TSXCustomCBRB&) { CheckBoxUneRessourceParPageClick(); };
    CheckBoxListeLienEtudiant->OnClick = [this](TSXCustomCBRB&) { CheckBoxListeLienEtudiantClick(); };
    // The content's choice under the layout's, at the top of the first page.
    QRVCLImprimante1->AffectationOptions(GroupBoxContenu, TAlign::alTop);
    QRVCLImprimante1->AffectationOptions(GroupBoxOption, TAlign::alTop);
    AfficherOptions();

    const TDecompteLiensImp decompte = FMonde.DecompteLiens();
    Decompter(decompte.Selection, decompte.Extraction, decompte.Tout);
    FToutVide = decompte.Tout.Total() == 0;
    SetStrAucuneDonnee(FToutVide && decompte.Extraction.Total() == 0
                           ? TxtOuDefaut(u"SupImpressionAucuneDonneeAImprimer", QStringLiteral("Il n'y a aucune donnée à imprimer."))
                           : QString());
}

TFicheImpDiplomeLiens::~TFicheImpDiplomeLiens() = default;

void TFicheImpDiplomeLiens::CheckBoxUneRessourceParPageClick()
{
    FParametres.UneRessourceParPage = CheckBoxUneRessourceParPage->Checked();
}

void TFicheImpDiplomeLiens::CheckBoxListeLienEtudiantClick()
{
    FParametres.AvecAutresClasses = CheckBoxListeLienEtudiant->Checked();
}

void TFicheImpDiplomeLiens::AfficherOptions()
{
    CocherCaseSansClic(*CheckBoxUneRessourceParPage, FParametres.UneRessourceParPage);
    CocherCaseSansClic(*CheckBoxListeLienEtudiant, FParametres.AvecAutresClasses);
}

IPtr<TGestionnaireColonnes> TFicheImpDiplomeLiens::CreerGestionnaire()
{
    return {};
}

QString TFicheImpDiplomeLiens::TitrePage() const
{
    return TxtOuDefaut(u"EcrImpDiplomeLiensTitre", QStringLiteral("Liens entre les parties des promotions"));
}

void TFicheImpDiplomeLiens::ReglagesLus()
{
    if (TProprietes* reglages = OptionsFiche()) {
        FParametres.UneRessourceParPage = reglages->Get(KCleUneRessourceParPageLiens, false);
        FParametres.AvecAutresClasses = reglages->Get(KCleAvecListeAutresLiens, false);
    }
    AfficherOptions();
    // Nothing in all but something extracted: the extraction is offered.
    if (FToutVide && QRVCLImprimante1->ChoixDonnees() == TypeChoixDonneesImp::impTout)
        QRVCLImprimante1->SetChoixDonnees(TypeChoixDonneesImp::impExtraction);
}

void TFicheImpDiplomeLiens::EcrireOptionsFiche(TProprietes& AReglages)
{
    AReglages.Affecter(KCleUneRessourceParPageLiens, TypeValeurProp::DepuisBoolean(FParametres.UneRessourceParPage));
    AReglages.Affecter(KCleAvecListeAutresLiens, TypeValeurProp::DepuisBoolean(FParametres.AvecAutresClasses));
}

bool TFicheImpDiplomeLiens::LancerImpression(bool AApercu)
{
    // One document per resource needs each on pages of its own; the user's choice is given back
    // whatever the run ends with.
    const TOptionsForcees forcees({&FParametres.UneRessourceParPage}, Imprimable()->UnDocParRessource());
    return TFicheImpressionOldListe::LancerImpression(AApercu);
}

void TFicheImpDiplomeLiens::RemplirLignes(TTableImpressionDiplomeLiens& ATable)
{
    FParametres.LignesParPage = Imprimable()->OptionsOldListe().NombreLignesParPage;
    RemplirTableImpressionDiplomeLiens(ATable, FMonde, FMonde.PromotionsDuChoix(QRVCLImprimante1->ChoixDonnees()), FParametres);
    // The mark's column as wide as its title, the other resources' as the longest of them, both
    // with two blanks either side, in bold.
    long double largeurLien = 0, largeurCousin = 0;
    {
        const TMesureTexteRapport mesure(*RapportListe(), fsBold);
        const QString blancs = QStringLiteral("  ");
        largeurLien = std::ceil(mesure.Largeur(blancs + TxtOuDefaut(u"SupConstLien1", QStringLiteral("Lien")) + blancs));
        largeurCousin = std::ceil(mesure.Largeur(blancs + CousinLePlusLong(ATable) + blancs));
    }
    Imprimable()->NommerDocument = [this](uint32_t ARessource) { return FMonde.NomDocument(ARessource); };
    Imprimable()->Init(ATable, FParametres.LignesParPage, largeurLien, largeurCousin);
}

} // namespace orv
