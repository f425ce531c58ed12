/*
 * Gathers the courses of the panel's data choice and turns them into table lines for the base
 * dialog to print. RemplirLignes settles the columns and sorts, lets an affichage arrange the
 * courses that CoursDesDonnees returns, then copies its elements line by line through a source
 * built on that affichage. The class has no fields of its own: world, panel and printable are
 * reached through the base, and the choices are read afresh at each run.
 */
#include "screens/impression/listecours/FicheImpCoursObligatoire.h"

#include "controls/socle/Skin.h"
#include "domain/cours/Cours.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/listes/TrisImpression.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/cours/lignes/AffichageListeCours.h"
#include "screens/cours/lignes/ContexteAffichageListeCours.h"
#include "screens/impression/listecours/CoursDuChoixDonnees.h"
#include "screens/impression/listecours/CoursObligatoires.h"
#include "screens/impression/listecours/GestionnaireColonnesCoursObligatoire.h"
#include "screens/impression/listecours/ImprimableCoursObligatoire.h"
#include "screens/impression/listecours/MondeImpressionCours.h"
#include "screens/impression/listecours/SourceLignesCoursAffichage.h"
#include "timetable/base/BaseXiOV.h"


namespace orv {

namespace {

using C = TypeColonneCours;
using TDC = TypeChoixDonneesImp;
constexpr TypeEnumereListe KListeObligatoire = TypeEnumereListe::ListeImpressionCoursPourAbsences;
constexpr int KHauteurFicheObligatoire = 640;

} // namespace

TFicheImpCoursObligatoire::TFicheImpCoursObligatoire(IMondeImpressionCours& AMonde, QWidget* AProprietaire)
    : TFicheImpListeDeCours(AMonde,
                            {QStringLiteral("FicheImpCoursObligatoire"),
                             TxtOuDefaut(u"EcrImpCoursListeTitreFenetre", QStringLiteral("Impression de la liste des cours")),
                             KListeObligatoire, 2, false, KHauteurFicheObligatoire},
                            AProprietaire)
{
    // Needs FMonde, which the base constructor has set by now. A selection of 0 courses in a base
    // of 500 does not raise the no-data signal, since that depends on the total alone.
    DecompterCours();
}

TFicheImpCoursObligatoire::~TFicheImpCoursObligatoire() = default;

IPtr<TGestionnaireColonnes> TFicheImpCoursObligatoire::CreerGestionnaire()
{
    return GestionnaireListe();
}

QString TFicheImpCoursObligatoire::TitrePage() const
{
    return TxtOuDefaut(u"SupConstListe_des_cours3", QStringLiteral("Liste des cours"));
}

std::vector<uint32_t> TFicheImpCoursObligatoire::CoursDesDonnees()
{
    TBaseXiOV& base = FMonde.ContexteCours().Base;
    // The lambda gives the gathering a child's parent, so a child selected alone yields two
    // courses, the parent first.
    return RassemblerCoursObligatoires(CoursDuChoixDonnees(FMonde, QRVCLImprimante1->ChoixDonnees()),
                                       [&base](uint32_t ACours) { return PereDuCoursFils(base, ACours); });
}

void TFicheImpCoursObligatoire::RemplirLignes(TTableImpressionCours& ATable)
{
    TEnsembleColonnesLignes colonnes;
    // Starts at 1, as 0 is not a valid column number here. A column must pass both the rule of
    // this list and the user's choice, looked up by its name in Noms.
    for (int32_t c = 1; c < TColonnesCours::Nombre; ++c)
        if (ColonneAutoriseeCoursObligatoire(C(c)) && ColonneImprimee(QString::fromLatin1(TColonnesCours::Noms[size_t(c)])))
            colonnes.Inclure(C(c));
    // Two sets are kept apart: the affichage also gets the seven columns below even when they are
    // not printed, while the source is told only of the printed ones.
    TEnsembleColonnesLignes calculees = colonnes;
    for (const C c : {C::ColCoursDuree, C::ColCoursJourHeure, C::ColCoursTypologie, C::ColCoursMatiere, C::ColCoursProf,
                      C::ColCoursClasse, C::ColCoursPeriode})
        calculees.Inclure(c);

    const TReglagesListeCoursImp reglages = FMonde.Reglages();
    // A print sort outside 1 to Nombre - 1 falls back to the list's own: with Tri1 at 0, tri1 is
    // reglages.ColonneTri1.
    const auto [tri1, tri2] = ColonnesTri(KListeObligatoire, reglages);
    const TDC choix = QRVCLImprimante1->ChoixDonnees();
    TContexteAffichageListeCours contexte = FMonde.ContexteCours();
    // Clears the pointer in a local copy, so the world's context keeps its own.
    contexte.RubriquesDeployees = nullptr;
    TAffichageListeCours affichage(contexte, tri1, tri2, calculees);
    // A hand-made selection is never grouped by family, even when the setting asks for it.
    affichage.Initialiser(CoursDesDonnees(), reglages.IdentFamillePourCumul, reglages.RangFamilleCourante,
                          reglages.AfficherParCumul && choix != TDC::impSelection, false);
    if (affichage.AffichageParCumul())
        affichage.DeployerToutesLesRubriques(false);

    TSourceLignesCoursAffichage source(affichage, contexte.Base, contexte.Parametres, ReglagesSource(colonnes, tri1, contexte));
    for (const TypeElementListeCours& e : source.Elements()) {
        if (e.Cumul) {
            AjouterLigneCumulCours(ATable, e.Intitule);
            continue;
        }
        TypeImpressionCours& ligne = ATable.Fenetre();
        ViderLigneImpressionCours(ligne, false);
        ligne.NumeroLigne += 1;
        source.RemplirLigneUnique(ligne, e.Cours);
        ATable.Creer();
        // Raises the interruption the user asked for, the events processed meanwhile.
        RapportListe()->Progresser(1);
    }
    // Reached only once the loop has ended: an interruption thrown by Progresser leaves the
    // printable without this table.
    Imprimable()->Init(ATable, uint32_t(CouleurClaireSkinCourant()));
}

} // namespace orv
