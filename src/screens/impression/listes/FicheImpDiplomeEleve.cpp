/*
 * Specialises a student-list print dialog for lists grouped by promotion, optionally split by TD
 * and option. The constructor gives the base its captions, settings keys and heights, then places
 * and refreshes the controls. RemplirLignes later turns the current parameters into table rows and
 * hands the filled table to the printable.
 */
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

// Unlike the captions, the keys bypass TxtOuDefaut, so they stay the same in every language.
const QString KCleUneListeParDiplome = QStringLiteral("AvecUneListeParDiplome");
const QString KCleUneListeParPage = QStringLiteral("AvecUneListeParPage");
// The dialog's height with the row of the parts' detail; 22 less without it.
constexpr int32_t KHauteurFicheDiplomeEleve = 680;
// Without the detail row the height is 680 - 22 = 658.
constexpr int32_t KHauteurDetail = 22;

} // namespace

// The description is filled by position: the two captions are adjacent, as are the two keys, so
// swapping either pair would still compile.
TFicheImpDiplomeEleve::TFicheImpDiplomeEleve(IMondeImpressionDiplomeEleve& AMonde, QWidget* AProprietaire)
    : TFicheImpElevesDeRessources(
          AMonde,
          {QStringLiteral("FicheImpDiplomeEleve"), 2, KHauteurFicheDiplomeEleve, KHauteurDetail, "CheckBoxUneListeParDiplome",
           TxtOuDefaut(u"EcrImpDiplomeEleveUneListeParDiplomeTDOption",
                       QStringLiteral("Une liste d'élèves par promotion, TD et option")),
           TxtOuDefaut(u"EcrImpDiplomeEleveUneListeParDiplome", QStringLiteral("Une liste d'élèves par promotion")),
           KCleUneListeParDiplome, KCleUneListeParPage},
          AProprietaire)
{
    // Called here rather than from the base's constructor, where a virtual call would not yet
    // reach this class's overrides.
    PlacerDisposition();
    AfficherOptions();
    DecompterRessources();
}

TFicheImpDiplomeEleve::~TFicheImpDiplomeEleve() = default;

// Supplies a column manager built on the world's student display, whereas the check-box dialogs
// return an empty pointer because their columns are fixed.
IPtr<TGestionnaireColonnes> TFicheImpDiplomeEleve::CreerGestionnaire()
{
    return GestionnaireListe(FMonde.FicheAffEleves());
}

void TFicheImpDiplomeEleve::RemplirLignes(TTableImpressionDiplomeEleve& ATable)
{
    // One local set of parameters serves both the filling and Init, so rows and lines per page
    // agree.
    TParametresImpressionDiplomeEleve p = ParametresLignes();
    RemplirEleves(ATable, p);
    // Comes after the filling, so Init receives the table with its rows; the light colour is read
    // from the current skin on each call.
    Imprimable()->Init(ATable, p.LignesParPage, FMonde.NomFamilleCourante(), TColor(CouleurClaireSkinCourant()));
}

} // namespace orv
