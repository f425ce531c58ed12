#pragma once
// TFicheListeSalle: the room list, primary list of the rooms tab's displays ("LISTE",
// "INTERVENANT", "GROUPESALLE", "GRILLEINDISPONG", "GRILLEOZMNG", "PLANNINGRESSNG",
// "PLANNINGHEBDONG", "RESERVATIONSALLE"). The rooms flat or under the sub-families of one room
// family (TAffichageListeSalle), each column a TInfoColonneOVListeSalle: the resource list
// screen (TFicheListeRessource) over rooms. Every change of
// selection drops the family headers, publishes the selected relations in the GL_Salle entry
// of SelectionsDesListes, moves the base's current room and refreshes the rest of the current
// display, which follows the selected rooms. The user sorts, folds families and room groups,
// edits and creates rooms in place, deletes them, and customises the columns.
//
//   TFicheListeSalle::Enregistrer(registre, [&]() -> IMondeListeSalle* { return monde.get(); });
//
// GenreListeCourant is GL_Salle while the screen exists. The screen is handed its world.
// Threads: the user-interface thread only.

#include "presentation/colonnes/EnumereListe.h"
#include "screens/listes/fiche/FicheListeRessource.h"
#include "screens/listes/salles/ecran/MondeListeSalle.h"
#include "users/parametres/ColonnesListesRessources.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace orv {

class TAffichageListeSalle;
class TBaseXiOV;
class TEnsembleColonnesLignes;
class TInfoColonneOVListeSalle;
struct TypeAffichageListeSalle;

// Pixels of the screen.
struct TDispositionListeSalle
{
    int32_t HauteurTitre = 27;
    int32_t EcartTitre = 6;
    int32_t HauteurLigne = 19;
};

class TFicheListeSalle;

// The rooms as a kind of the resource list screen.
struct TGenreListeSalle
    : TGenreListeRessourceDe<TFicheListeSalle, IMondeListeSalle, TAffichageListeSalle, TypeAffichageListeSalle,
                             TInfoColonneOVListeSalle, TypeColonneSalle, TDispositionListeSalle>
{
    static constexpr TNomsListeRessource Noms{.NomClasse = "TFicheListeSalle", .NomPanelTitre = "PanelTitreSalles",
        .NomListe = "ListeSalles", .Genre = TypeGenreListe::GL_Salle,
        .EnumereListe = TypeEnumereListe::ListeAffichageSalle, .CleTitre = u"SupConstSalles1",
        .CleTitreParCumul = u"EcrListeSallesTitreOrdonneesPar", .CleCreation = u"EcrListeSalleCliquez",
        .CleCreationCourte = u"SupConstNouvelle1", .CleAfficherComposantes = u"EcrSalleBoutonAfficherComposantes",
        .CleMasquerComposantes = u"EcrSalleBoutonMasquerComposantes"};
    // Rooms have no presence display.
    static constexpr TColonnesNommeesListe<TCol> Colonnes{
        .Bidon = TCol::ColSalleBidon, .Nom = TCol::ColSalleNom, .Famille = TCol::ColSalleFamille,
        .OccAnnuel = TCol::ColSalleOccAnnuelle, .OccPeriode = TCol::ColSalleOccPeriode};
    static constexpr TypeDroitListeSalle DroitCreation = TypeDroitListeSalle::Creation;
    static constexpr TypeDroitListeSalle DroitSuppression = TypeDroitListeSalle::Suppression;
    // The rows are brought up to date on every reading of the selection but while they are made
    // again; rows that left the selection then are shown left.
    // The components' button; the current display follows it.
    static constexpr TOptionsListeRessource Options{
        .ResynchroniserSelection = true, .AvecPresence = false, .AvecTitreOV = false, .AvecDeploiement = true,
        .RafraichirApresDeploiement = true};

    static QString NomColonne(TCol AColonne);
    // The name is typed first on the creation row, and alone.
    static std::vector<std::pair<int32_t, int32_t>> OrdreCreation() { return {{2, 1}, {0, 3}}; }
    static std::vector<std::pair<uint32_t, QString>> Familles(TMonde& AMonde) { return AMonde.FamillesDeSalles(); }
    static void DefinirColonnesVisibles(TTable& ATable, TMonde& AMonde, const TEnsembleColonnesLignes& AColonnes);
    static void SelectionnerRessources(TTable& ATable, const std::vector<uint32_t>& ARessources);
    static QString NomFantome(TMonde& AMonde, const TLigne& ALigne);
    // A selected relation still there, extracted, its room too.
    static bool RelationValide(TBaseXiOV& ABase, uint32_t ARelation);
    static QString TexteSelection(const TTable& ATable);
    // Extracted rooms over all rooms.
    static QString TexteExtraction(const TTable& ATable, TMonde& AMonde);
};

extern template class TFicheListeRessource<TGenreListeSalle>;

class TFicheListeSalle final : public TFicheListeRessource<TGenreListeSalle>
{
public:
    using TFicheListeRessource::TFicheListeRessource;

protected:
    void PoserColonnes(bool AConsultation, bool APresence) override;
    bool ColonneModifiable(const TInfoColonneOVListeSalle* AColonne) override;
    void SupprimerSelectionConfirmee() override;
    bool PloyerElement(const TypeAffichageListeSalle& ALigne, const TListCoord& ACellule, int32_t AX) override;
    void ApresColonnes() override;
};

} // namespace orv
