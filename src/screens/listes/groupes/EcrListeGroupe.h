#pragma once
// TFicheListeGroupe: the group list, primary list of the groups tab's displays ("LISTE",
// "LISTEELEVES", "COMPOSANTE", "GRILLEINDISPONG", "GRILLEOZMNG", "COURSRESSOURCE"). The groups
// of the base (TAffichageListeRegroupement), each followed, when unfolded, by its components
// (promotions' TDs and options, other resources); each column a TInfoColonneOVListeGroupe: the
// resource list screen (TFicheListeRessource) over groups, without families. Every change of
// selection publishes the selected relations in the GL_Groupe entry of SelectionsDesListes,
// moves the base's current group and refreshes the rest of the current display, which follows
// the selected groups. The user sorts, folds groups, edits and creates groups in place, deletes
// them and customises the columns.
//
//   TFicheListeGroupe::Enregistrer(registre, [&]() -> IMondeListeGroupe* { return monde.get(); });
//
// GenreListeCourant is GL_Groupe while the screen exists. The screen is handed its world.
// Threads: the user-interface thread only.

#include "presentation/colonnes/EnumereListe.h"
#include "screens/listes/fiche/DispositionListeRessource.h"
#include "screens/listes/fiche/FicheListeRessource.h"
#include "screens/listes/groupes/MondeListeGroupe.h"
#include "users/parametres/ColonnesListesRessources.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace orv {

class TAffichageListeRegroupement;
class TEnsembleColonnesLignes;
class TInfoColonneOVListeGroupe;
struct TypeAffichageListeRegroupement;

// Pixels of the screen's layout: a grouping list's.
using TDispositionListeGroupe = TDispositionListeRegroupements;

class TFicheListeGroupe;

// The groups as a kind of the resource list screen.
struct TGenreListeGroupe
    : TGenreListeRessourceDe<TFicheListeGroupe, IMondeListeGroupe, TAffichageListeRegroupement,
                             TypeAffichageListeRegroupement, TInfoColonneOVListeGroupe, TypeColonneGroupe,
                             TDispositionListeGroupe>
{

    static constexpr TNomsListeRessource Noms{.NomClasse = "TFicheListeGroupe", .NomPanelTitre = "PanelTitreGroupes",
        .NomListe = "ListeGroupes", .Genre = TypeGenreListe::GL_Groupe,
        .EnumereListe = TypeEnumereListe::ListeAffichageGroupe, .CleTitre = u"SupConstGroupes1",
        .CleCreation = u"EcrListeGroupeCliquez", .CleAfficherComposantes = u"EcrGroupeBoutonAfficherComposantes",
        .CleMasquerComposantes = u"EcrGroupBoutonMasquerComposantes"};
    // Groups have no families nor presence display.
    static constexpr TColonnesNommeesListe<TCol> Colonnes{
        .Bidon = TCol::ColGroupeBidon, .Nom = TCol::ColGroupeNom, .OccAnnuel = TCol::ColGroupeOccAnnuelle,
        .OccPeriode = TCol::ColGroupeOccPeriode};
    // Groups ask no right beyond the access mode.
    static constexpr int32_t DroitCreation = 0;
    static constexpr int32_t DroitSuppression = 0;
    // The selection is published once the list shows it, and set by the relations themselves
    // (a promotion may be the component of several groups).
    // The components' button; the current display follows it.
    static constexpr TOptionsListeRessource Options{
        .PublierAvantDeSelectionner = false, .AvecPresence = false, .AvecTitreOV = false,
        .AvecDeploiement = true, .RafraichirApresDeploiement = true, .AvecFamilles = false,
        .SelectionParRelationsExactes = true};

    template <class TDroit>
    static bool Droit(TMonde&, TDroit)
    {
        return true;
    }
    static QString NomColonne(TCol AColonne);
    // The name is typed first on the creation row, then the code.
    static std::vector<std::pair<int32_t, int32_t>> OrdreCreation() { return {{2, 1}, {0, 2}}; }
    static void Initialiser(TTable& ATable, TMonde& AMonde, bool AParCumul, double ADate);
    static void CreerTable(Possede<TTable>& ATable, Possede<TContexteListesRessources>& AContexte, TMonde& AMonde,
                           const TEnsembleColonnesLignes& AVisibles);
    static void DefinirColonnesVisibles(TTable& ATable, TMonde& AMonde, const TEnsembleColonnesLignes& AColonnes);
    static std::vector<uint32_t> RelationsSelectionnees(const TTable& ATable);
    static void SelectionnerRelations(TTable& ATable, const std::vector<uint32_t>& ARelations);
    template <class TEntree>
    static void RestaurerSelection(TTable& ATable, TEntree&, const std::vector<uint32_t>& ASelection)
    {
        SelectionnerRelations(ATable, ASelection);
    }
    // The groups sorted again once their components are shown or hidden.
    static void ComposantesBasculees(TMonde& AMonde) { AMonde.AppliquerTriGroupes(); }
    static QString NomFantome(TMonde& AMonde, const TLigne& ALigne);
    // The row's group still there.
    static bool Existe(TMonde& AMonde, const TLigne& ALigne);
    static QString TexteSelection(const TTable& ATable);
    // Extracted groups over all groups.
    static QString TexteExtraction(const TTable& ATable, TMonde& AMonde);
};

extern template class TFicheListeRessource<TGenreListeGroupe>;

class TFicheListeGroupe final : public TFicheListeRessource<TGenreListeGroupe>
{
public:

    TFicheListeGroupe(QWidget* AProprietaire, IMondeListeGroupe& AMonde);

    // The composition's sizes, and in the timetable display of a base managed by students room
    // left below for the student selection list.
    void RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect) override;
    // The drag ghost's colours, the pointer over the list or elsewhere.
    void ListeSurAccederCouleursFantome(bool APointeurSurListe, int32_t& ACouleurFond, int32_t& ACouleurForme);

protected:
    void PoserColonnes(bool AConsultation, bool APresence) override;
    bool ColonneModifiable(const TInfoColonneOVListeGroupe* AColonne) override;
    void SupprimerSelectionConfirmee() override;
    bool PloyerElement(const TypeAffichageListeRegroupement& ALigne, const TListCoord& ACellule, int32_t AX) override;
    void ApresColonnes() override;
    void ApresColonneTriChangee() override { Monde().AppliquerTriGroupes(); }
};

} // namespace orv
