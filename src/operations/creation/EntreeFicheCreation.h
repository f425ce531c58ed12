#pragma once
// What the shared selection dialog reads of the course being created while it proposes
// resources: the creation sheet (mode 1, no course yet), the rubric selected in the form, the
// site chosen, a refresh of the form after a choice, and the weekly head count the sheet's
// other rooms leave unseated. The creation form lends it to the selection dialog
// (TContexteCreationCours::EchangerEntreeSelection) while it is open.
// Threads: the user-interface thread only.

#include "rules/selection/SourceSelection.h"

#include <functional>

namespace orv {

class IRessourcesCreation;
class TRubrique;
class TypeFicheCours;

class TEntreeFicheCreation : public IEntreeFicheSelection
{
public:
    TEntreeFicheCreation(TypeFicheCours& AFiche, IRessourcesCreation& ARessources);

    // The form's answers; empty ones answer none.
    std::function<TRubrique*()> RubriqueSelection;
    std::function<uint32_t()> Site;
    std::function<void()> Rafraichissement;

    bool AvecFiche() override { return true; }
    int32_t ModeUtilisation() override;
    uint32_t NombreCours() override { return 0; }
    void ClasserCours(uint32_t ARessource, TNumerosSelection& ALibres, TNumerosSelection& APartiels) override;
    uint32_t RessourceARemplacer() override;
    bool RessourceAAjouterSurSemaines(uint32_t ARessource) override;
    uint32_t RubriqueSelectionnee() override;
    uint32_t SiteCoursEnCreation() override { return Site ? Site() : 0; }
    void Rafraichir() override;
    std::array<uint32_t, 53> ExcedentsEffectifHebdomadaires(uint32_t ARessourceRemplacee) override;
    bool VerifierSitesAutresSalles() override { return false; }
    bool SalleEnCollisionDeSite(uint32_t) override { return false; }
    uint32_t PublicUnique() override;
    uint32_t ProfesseurFiche() override;
    uint32_t MatiereFiche() override;

private:
    uint32_t RessourceUnique(bool (*AGenreRetenu)(uint8_t AGenre)) const;

    TypeFicheCours& FFiche;
    IRessourcesCreation& FRessources;
};

} // namespace orv
