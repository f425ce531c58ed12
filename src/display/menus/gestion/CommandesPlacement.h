#pragma once
// The commands of the Placement and Extract menus and of the current list: the calculation and
// failure-solving windows, the placement state of the selected or extracted courses, the
// special extractions, selecting all rows, the preferences on the current list's page, the
// customisation of the current list and the planning configuration of a grid.
//
//   TCommandesPlacement c(monde, placement);
//   c.ChangerEtat(TypeOperationPlacement::Verrouiller, false);   // the extracted courses

#include "display/menus/gestion/MenuItemOV.h"
#include "display/menus/gestion/MondeMenus.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QAction;

namespace orv {

enum class TypeOperationPlacement : uint8_t { Depositionner, Verrouiller, Deverrouiller, RendreNonPlacables, RendrePlacables };

enum class TypeExtractionSpeciale : uint8_t {
    CoursDuJour,
    RessourcesDuJour,
    CoursSurFeries,
    CoursAvecPbCapacite,
    CoursSansRessource,
    SeancesSansRessource,
    CoursComplexes,
};

// What the planning configuration window shows for a kind of grid.
struct TOngletsConfigurationPlanning
{
    bool OngletGrille = true;
    bool OngletCours = true;
    bool JourMasque = false;
    bool MaxJoursMasque = false;
};
TOngletsConfigurationPlanning OngletsConfigurationPlanning(TypeFonctionnementGrille AMode);

// The customisation kind of the current list; nullopt when that list has none.
std::optional<int32_t> GenreListePersonnalisation(TypeGenreListe AGenre, const QString& AGroupe);
// The same for a tab of the teaching-services display.
std::optional<int32_t> GenreListePersonnalisationServices(const QString& AOnglet);
// The preferences page of a tab.
QString PagePreferencesOnglet(const QString& AOnglet);

// The work each command hands over; an empty entry shows that it is not available here.
struct TPlacementMenus
{
    std::function<void()> LancerCalcul;
    std::function<void()> ResoudreEchecs;
    // The operation asks its own confirmation; ASelection: the selected courses, else the
    // extracted ones.
    std::function<void(TypeOperationPlacement AOperation, bool ASelection)> ChangerEtatCours;
    std::function<void(TypeExtractionSpeciale AExtraction)> Extraire;
    // The families dialog and, when validated, the extraction; true when it was validated.
    std::function<bool()> ExtraireDonneesDeRubrique;
    // The groups of the resources of those relations become the extracted ones.
    std::function<void(TypeGenreListe AGenre, const std::vector<uint32_t>& ARelations)> ExtraireGroupes;
    std::function<void()> ExtraireCousinsCoursExtraits;
    // The course extraction of that kind (0 behind the waiting box).
    std::function<void(int32_t AGenre)> ExtraireCours;
    // The primary list selects all its rows (with the parents).
    std::function<void(bool AAvecPeres)> ToutSelectionner;
    std::function<void()> FocusSurListeCourante;
    // The preferences window on that tree and page; ARafraichirCouleurs: the main window's
    // colours are refreshed after validation.
    std::function<void(const QString& AArbre, const QString& APage, bool ARafraichirCouleurs)> OuvrirPreferences;
    // The customisation dialog of the primary list, or of the services list.
    std::function<void(int32_t AGenre, bool AListeServices)> PersonnaliserListe;
    std::function<bool()> AffichageServicesCourant;
    std::function<bool()> FiltrageActif;
    std::function<void()> AfficherInfoAffichage;
    // The planning configuration window; false when it was cancelled.
    std::function<bool(TypeGenreRessourceEx AGenre, TypeFonctionnementGrille AMode, const TOngletsConfigurationPlanning&)>
        ConfigurerPlanning;
    // The kind and mode of the grid of a grid frame's button; false when the sender is none.
    std::function<bool(QAction* ASender, TypeGenreRessourceEx& AGenre, TypeFonctionnementGrille& AMode)> GrilleDuBouton;
};

class TCommandesPlacement
{
public:
    // Both must outlive the commands.
    TCommandesPlacement(const TMondeMenus& AMonde, const TPlacementMenus& APlacement) : FMonde(AMonde), FP(APlacement) {}

    void LancerCalcul() const { ExecuterOuSignaler(FP.LancerCalcul); }
    void ResoudreEchecs() const { ExecuterOuSignaler(FP.ResoudreEchecs); }
    void ChangerEtat(TypeOperationPlacement AOperation, bool ASelection) const;
    void Extraire(TypeExtractionSpeciale AExtraction) const { ExecuterOuSignaler(FP.Extraire, AExtraction); }
    void ExtraireDonneesDeRubrique() const;
    void ExtraireGroupes() const;
    void ExtraireCousins() const { ExecuterOuSignaler(FP.ExtraireCousinsCoursExtraits); }
    // "Extraire la sélection" (tag 1), "Ajouter à l'extraction" (tag 3).
    void GrilleCoursSurExtraction(int32_t ATag) const;
    void SelectionnerTout(bool AAvecPeres) const;
    void ReduireContenuListes() const;
    void AfficherPreferences() const;
    void PersonnaliserListe() const;
    // The picture number of the lists' content command: 4 while filtering, else 20.
    int32_t ImageReduireContenu() const;
    void ConfigurerGrilleRessource(QAction* ASender) const;
    void InfoAffichage() const { ExecuterOuSignaler(FP.AfficherInfoAffichage); }

private:
    const TMondeMenus& FMonde;
    const TPlacementMenus& FP;
};

} // namespace orv
