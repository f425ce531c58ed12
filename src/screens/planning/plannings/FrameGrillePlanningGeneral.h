#pragma once
// TFrameGrillePlanningGeneral: the frame of the general planning: a resource planning whose rows
// are a free collection of teachers, classes (with their parts) and rooms that the user gathers
// with the buttons of its foot (add teachers, classes or rooms through the selection box, add the
// resources of the course sheet's courses, empty the planning) and thins out with the grid's
// pop-up menu ("Enlever"). The collection is kept as resource relations and always shown in the
// relations' order by kind and name; what the last selection box of each kind was sorted by,
// and whether it offered only the extracted resources, is remembered for the frame's life.
//
// Threads: the user-interface thread only.

#include "screens/planning/plannings/FrameGrillePlanningRessource.h"
#include "screens/planning/plannings/MondePlannings.h"

#include "values/conteneurs/Ensemble.h"

#include <array>
#include <cstdint>
#include <set>
#include <vector>

namespace orv {

class TMenuItemGrilleOV;
class TSXbsSkinButton;

class TFrameGrillePlanningGeneral : public TFrameGrillePlanningRessource
{
public:
    // AMonde outlives the frame.
    TFrameGrillePlanningGeneral(TFrameEnsembleGrille* AOwner, TypeGenreElementGrille AGenreElementGrille,
                                IMondePlannings& AMonde);
    ~TFrameGrillePlanningGeneral() override;

    // The numbers of the relations shown, sorted.
    TEMPLATE_ENSEMBLE<uint32_t> TableauRelations() const;
    // The collection becomes the relations that exist among those; the planning is shown again.
    void SetTableauRelations(const TEMPLATE_ENSEMBLE<uint32_t>& ARelations);
    const std::set<uint32_t>& Relations() const { return FRelations; }
    // Adds the relations naming those resources; true when one at least was new.
    bool AjouterRessources(const std::vector<uint32_t>& ARessources);
    // The collection's resources and the user's display weeks handed to the grids.
    void ForceSetRessourceEtDomaine();
    // How many times the collection was handed to the grids.
    int32_t NombreAffichages() const { return FNombreAffichages; }

    // ---- the foot's buttons
    // Through the selection box of that kind (Professeur, Classe or Salle).
    void AjouterRessourcesClick(TypeGenreRessource AGenre);
    void AjouterRessourcesFicheClick();
    void ViderClick();
    // The pop-up item's resource leaves the collection.
    void EnleverRessourceClick(TMenuItemGrilleOV* AItem);

    TSXbsSkinButton* BtnVider = nullptr;
    TSXbsSkinButton* BtnClasses = nullptr;
    TSXbsSkinButton* BtnSalles = nullptr;
    TSXbsSkinButton* BtnProfs = nullptr;
    TSXbsSkinButton* BtnCours = nullptr;
    QWidget* PanelBouton() const { return FPanelBouton; }
    // The memory of the selection box of a kind: 0 teachers, 1 classes, 2 rooms.
    const TMemoireSelecPlanningGeneral& Memoire(size_t AIndice) const { return FMemoires.at(AIndice); }

    QString GetMessageAucuneRessource() const override;
    void ActualiserAffichage() override;
    void ApresPreparationVue(TSXGrilleCours& AVue) override;

protected:
    void Disposer() override;
    int HauteurPied() const override;

private:
    void SelectionnerCoursFiche();

    IMondePlannings& FMonde;
    QWidget* FPanelBouton = nullptr;
    std::array<TMemoireSelecPlanningGeneral, 3> FMemoires;
    std::set<uint32_t> FRelations;
    int32_t FNombreAffichages = 0;
};

} // namespace orv
