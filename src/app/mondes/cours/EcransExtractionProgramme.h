#pragma once
// What the extraction commands and the extraction refresh ask of the screens, as the program
// answers it: the course sheet of the operations' context, the skinned waiting box and the
// program's message boxes. The display engine's lists and the floating sheet window are not
// built yet: their entries do nothing and answer empty.
//
// Threads: the user-interface thread only.

#include "operations/cours/ContexteOperationsCours.h"
#include "rules/extraction/EcransExtraction.h"

#include <functional>

namespace orv {

class TEcransExtractionProgramme : public IEcransExtraction
{
public:
    // AContexte: the operations' context of the moment (its sheet may be null between bases).
    explicit TEcransExtractionProgramme(std::function<TContexteOperationsCours()> AContexte)
        : FContexte(std::move(AContexte))
    {
    }

    std::vector<uint32_t> CoursFiche() override;
    void SelectionnerCoursDansFiche(const std::vector<uint32_t>& ACours, bool AReinitialiser) override;
    void AfficherFicheCours() override;
    std::vector<uint32_t> RessourcesSelectionneesFiche() override;
    void ActualiserDomainesFiche() override;
    void ExecuterAvecPatience(const QString& ATexte, const std::function<void()>& ATravail) override;
    void Informer(const QString& ATexte) override;
    bool Confirmer(const QString& ATexte) override;
    void AfficherListeCours() override;
    void ActualiserAffichageCourant() override;
    void SupprimerSelectionListe(bool AEnlever) override;
    TypeGenreListe GenreListeCourant() override;
    std::vector<uint32_t> SelectionListeCourante() override;
    void ViderSelectionListe() override;
    void ViderSelectionsDesListes(const std::vector<TypeGenreListe>& AListes) override;
    bool AffichageOccupation() override;
    void AjouterASelectionListe(const std::vector<uint32_t>& ARelations) override;
    std::vector<uint32_t> CoursDesServicesSelectionnes(bool AMemeRessourceSecondaire) override;
    void RestaurerExtractionGeneration() override;

private:
    std::function<TContexteOperationsCours()> FContexte;
};

} // namespace orv
