#pragma once
// TFicheListeClasse: the promotion list, primary list of the promotions tab's displays ("LISTE",
// "LISTEELEVES", "INTERVENANT", "COMPOSANTE", "APPMATIERE", "GRILLEINDISPONG", "GRILLEOZMNG",
// "COURSRESSOURCE", "PLANNINGRESSNG", "PLANNINGHEBDONG", "PRESENCE", "DEBUTCOURS", "LIENS",
// "MATIEREPERSO", "OCCUPATIONMATIERE") and inner list of the call sheets' selector. The promotions
// with their TDs and options, flat or under the sub-families of one promotion family, the parts
// as rows of their own when the user asks (TAffichageListePromotion), each column a
// TInfoColonneOVListeClasse: the resource list screen (TFicheListeRessource) over promotions. Every change of selection drops the family headings, publishes the
// selected relations in the GL_Classe entry of SelectionsDesListes, moves the base's current
// promotion and, outside the presence display, refreshes the rest of the current display. The
// user sorts, folds headings, promotions and parts, edits and creates promotions in place,
// deletes promotions, TDs, options and parts (asked once), and customises the columns. In
// "PRESENCE" the list shows the weeks strip and creates nothing.
//
//   TFicheListeClasse::Enregistrer(registre, [&]() -> IMondeListeClasse* { return monde.get(); });
//
// GenreListeCourant is GL_Classe while the screen exists. The screen is handed its world.
// Threads: the user-interface thread only.

#include "presentation/colonnes/EnumereListe.h"
#include "screens/listes/classes/ecran/MondeListeClasse.h"
#include "screens/listes/fiche/DispositionListeRessource.h"
#include "screens/listes/fiche/FicheListeRessource.h"
#include "users/parametres/ColonnesListesRessources.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace orv {

class TAffichageListePromotion;
class TInfoColonneOVListeClasse;
class TBaseXiOV;
class TEnsembleColonnesLignes;
struct TypeAffichageListePromotion;

// Pixels and colours of the screen: a grouping list's, and the drag shape of a part row in
// modification.
struct TDispositionListeClasse : TDispositionListeRegroupements
{
    int32_t FondFantomePartie = 0x0000FF;
};

class TFicheListeClasse;

// The promotions as a kind of the resource list screen.
struct TGenreListeClasse
    : TGenreListeRessourceDe<TFicheListeClasse, IMondeListeClasse, TAffichageListePromotion,
                             TypeAffichageListePromotion, TInfoColonneOVListeClasse, TypeColonneClasse,
                             TDispositionListeClasse>
{
    // The columns read the column part of the world.
    using TParametresColonne = TParametresColonneListe<TAffichageListePromotion, IMondeColonnesClasse, TypeColonneClasse>;

    static constexpr TNomsListeRessource Noms{.NomClasse = "TFicheListeClasse", .NomPanelTitre = "PanelTitreClasses",
        .NomListe = "ListeClasses", .Genre = TypeGenreListe::GL_Classe,
        .EnumereListe = TypeEnumereListe::ListeAffichageClasse, .CleTitre = u"SupConstDiplomes2",
        .CleTitreParCumul = u"EcrListePromotionsTitreOrdonneesPar", .CleCreation = u"EcrListeClasseCliquez",
        .CleAfficherComposantes = u"EcrClasseBoutonAfficherComposantes",
        .CleMasquerComposantes = u"EcrClasseBoutonMasquerComposantes"};
    static constexpr TColonnesNommeesListe<TCol> Colonnes{
        .Bidon = TCol::ColClasseBidon, .Nom = TCol::ColClasseNom, .Famille = TCol::ColClasseFamille,
        .OccAnnuel = TCol::ColClasseOccAnnuel, .OccPeriode = TCol::ColClasseOccPeriode,
        .Presents = TCol::ColClassePresents, .NbJoursPresent = TCol::ColClasseNbJoursPresent};
    static constexpr TypeDroitListeClasse DroitCreation = TypeDroitListeClasse::Creation;
    static constexpr TypeDroitListeClasse DroitSuppression = TypeDroitListeClasse::Suppression;
    // The rows are brought up to date on reading the selection once the list is set up, and not
    // while their changes or an in-place edit are being shown.
    // The components' button, which changes the rows alone.
    static constexpr TOptionsListeRessource Options{
        .MiseAJourAvantInitialisation = false, .PauseSurLignesChangees = true, .FamillesALaCreation = true,
        .AvecDeploiement = true};

    static QString NomColonne(TCol AColonne);
    // On the creation row the user types the name alone.
    static std::vector<std::pair<int32_t, int32_t>> OrdreCreation() { return {{2, 1}}; }
    static std::vector<std::pair<uint32_t, QString>> Familles(TMonde& AMonde) { return AMonde.FamillesDeClasses(); }
    // The table names its grouping under families otherwise.
    static bool AffichageParCumul(const TTable& ATable);
    // The parts shown as rows of their own when the world says so, on the call-sheet's date.
    static void Initialiser(TTable& ATable, TMonde& AMonde, bool AParCumul, double ADate);
    static void DefinirColonnesVisibles(TTable& ATable, TMonde& AMonde, const TEnsembleColonnesLignes& AColonnes);
    // The table names it otherwise.
    static uint32_t PremiereRelationSelectionnee(TTable& ATable);
    static void SelectionnerRessources(TTable& ATable, const std::vector<uint32_t>& ARessources);
    static QString NomFantome(TMonde& AMonde, const TLigne& ALigne);
    // The row's promotion, or its part.
    static bool Existe(TMonde& AMonde, const TLigne& ALigne);
    static QString TexteSelection(const TTable& ATable);
    // Extracted over all promotions, TDs and options.
    static QString TexteExtraction(const TTable& ATable, TMonde& AMonde);
};

extern template class TFicheListeRessource<TGenreListeClasse>;

class TFicheListeClasse final : public TFicheListeRessource<TGenreListeClasse>
{
public:

    TFicheListeClasse(QWidget* AProprietaire, IMondeListeClasse& AMonde);

    // In the timetable display of a base managed by students the student selection list lies
    // below: it takes the lower half when unfolded, else a strip at the bottom.
    void RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect) override;
    // The selected promotions, TDs and options in the rows' order, the parts left out.
    std::vector<uint32_t> GetSelectionTriee() override;

    bool ListeSurRequeteDeplacement(int32_t ARow);
    // The drag shape's colours; APointeurSurListe: the pointer is over the list itself.
    void ListeSurAccederCouleursFantome(bool APointeurSurListe, int32_t& ACouleurFond, int32_t& ACouleurForme);

protected:
    void PoserColonnes(bool AConsultation, bool APresence) override;
    bool ColonneModifiable(const TInfoColonneOVListeClasse* AColonne) override;
    void SupprimerSelectionConfirmee() override;
    bool PloyerElement(const TypeAffichageListePromotion& ALigne, const TListCoord& ACellule, int32_t AX) override;
    void ApresSelection() override;
    void ApresColonnes() override;
};

} // namespace orv
