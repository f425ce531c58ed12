/*
 * Builds the options of a print of links between resources, decides which choice of data can be
 * offered, and prepares the rows for each run. The constructor ties each check box to a field of
 * the parameters and to a settings key, then counts what the world holds. Once the settings are
 * read, that count may move the choice from everything to the extraction. A run then fills the
 * table from the chosen promotions, measures two columns on the filled rows and hands both to the
 * printable.
 */
#include "screens/impression/listes/FicheImpDiplomeLiens.h"

#include "controls/mobilier/ControlesFiche.h"
#include "core/proprietes/Proprietes.h"
#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/listes/ImprimableDiplomeLiens.h"
#include "screens/impression/listes/MesureTexteRapport.h"
#include "screens/impression/listes/MondeImpressionDiplomeLiens.h"

#include <QRect>

#include <cmath>

namespace orv {

namespace {

// Both keys name values kept in the user's settings: renaming one loses the choice already saved
// under it.
const QString KCleUneRessourceParPageLiens = QStringLiteral("AvecUneRessourceParPage");
const QString KCleAvecListeAutresLiens = QStringLiteral("AvecListeAutresLiens");
constexpr int32_t KHauteurFicheDiplomeLiens = 520;

} // namespace

TFicheImpDiplomeLiens::TFicheImpDiplomeLiens(IMondeImpressionDiplomeLiens& AMonde, QWidget* AProprietaire)
    : TFicheImpCasesOptions(AMonde,
                            {QStringLiteral("FicheImpDiplomeLiens"),
                             TxtOuDefaut(u"EcrImpDiplomeLiensTitreFenetre",
                                         QStringLiteral("Impression des liens entre les parties des promotions")),
                             TypeEnumereListe::ListeImpressionClasse, 1, false, KHauteurFicheDiplomeLiens},
                            &TParametresDiplomeLiens::UneRessourceParPage, AProprietaire),
      FMonde(AMonde)
{
    // Read once, when the dialog is built: a later change in the world does not reach the runs of
    // this dialog.
    FParametres.GestionParEleves = FMonde.GestionParEleves();
    CheckBoxUneRessourceParPage = ConstruireGroupeParPage(
        "CheckBoxUneRessourceParPage",
        TxtOuDefaut(u"EcrImpDiplomeLiensCBUnePartieParPage", QStringLiteral("Une partie ou une promotion par page")));
    GroupBoxContenu = ConstruireGroupeContenu("GroupBoxContenu", TxtOuDefaut(u"SupConstContenu1", QStringLiteral("Contenu")));
    CheckBoxListeLienEtudiant = Case(
        GroupBoxContenu, "CheckBoxListeLienEtudiant",
        TxtOuDefaut(u"EcrAffLiensListeDePartieOuDiplome", QStringLiteral("Parties ou promotions d'autres promotions")),
        QRect(10, 18, 480, 18));
    Lier(CheckBoxUneRessourceParPage, &TParametresDiplomeLiens::UneRessourceParPage, KCleUneRessourceParPageLiens, false);
    Lier(CheckBoxListeLienEtudiant, &TParametresDiplomeLiens::AvecAutresClasses, KCleAvecListeAutresLiens, false);
    PlacerGroupesOptions(GroupBoxContenu);

    const TDecompteLiensImp decompte = FMonde.DecompteLiens();
    Decompter(decompte.Selection, decompte.Extraction, decompte.Tout);
    // Kept for ReglagesLus, which runs after the constructor. With 0 in all and 2 extracted,
    // nothing is signalled here and the choice is corrected there.
    FToutVide = decompte.Tout.Total() == 0;
    SignalerAucuneDonnee(FToutVide && decompte.Extraction.Total() == 0);
}

TFicheImpDiplomeLiens::~TFicheImpDiplomeLiens() = default;

QString TFicheImpDiplomeLiens::TitrePage() const
{
    return TxtOuDefaut(u"EcrImpDiplomeLiensTitre", QStringLiteral("Liens entre les parties des promotions"));
}

void TFicheImpDiplomeLiens::ReglagesLus()
{
    // The base goes first, so that the test below sees the choice as the settings left it.
    TFicheImpCasesOptions::ReglagesLus();
    // Nothing in all but something extracted: the extraction is offered.
    if (FToutVide && QRVCLImprimante1->ChoixDonnees() == TypeChoixDonneesImp::impTout)
        QRVCLImprimante1->SetChoixDonnees(TypeChoixDonneesImp::impExtraction);
}

void TFicheImpDiplomeLiens::RemplirLignes(TTableImpressionDiplomeLiens& ATable)
{
    // Set before the filling, which pads pages with blank rows: at 10 lines a page, a part with
    // five links takes 7 rows, and three blank ones send the next heading to row 11. Init gets the
    // same number, or the pages would be cut elsewhere than the padding expects.
    FParametres.LignesParPage = Imprimable()->OptionsOldListe().NombreLignesParPage;
    RemplirTableImpressionDiplomeLiens(ATable, FMonde, FMonde.PromotionsDuChoix(QRVCLImprimante1->ChoixDonnees()), FParametres);
    // The mark's column as wide as its title, the other resources' as the longest of them, both
    // with two blanks either side, in bold.
    long double largeurLien = 0, largeurCousin = 0;
    {
        const TMesureTexteRapport mesure(*RapportListe(), fsBold);
        const QString blancs = QStringLiteral("  ");
        // Rounded up, so that a fraction of a unit never leaves the column narrower than its text.
        largeurLien = std::ceil(mesure.Largeur(blancs + TxtOuDefaut(u"SupConstLien1", QStringLiteral("Lien")) + blancs));
        largeurCousin = std::ceil(mesure.Largeur(blancs + CousinLePlusLong(ATable) + blancs));
    }
    // Captures the dialog, so this callback must not be called once the dialog is gone.
    Imprimable()->NommerDocument = [this](uint32_t ARessource) { return FMonde.NomDocument(ARessource); };
    Imprimable()->Init(ATable, FParametres.LignesParPage, largeurLien, largeurCousin);
}

} // namespace orv
