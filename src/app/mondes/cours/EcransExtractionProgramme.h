#pragma once
// What the extraction commands and the extraction refresh ask of the screens, as the program
// answers it: the course sheet of the operations' context, the skinned waiting box, the
// program's message boxes, the display engine (the course list shown) and the lists of each
// kind with their shared selections (the current list's rows brought up to date, its selection
// emptied or widened), and the user's extraction put back by the room-group screen that
// replaced it (handed in).
//
// Threads: the user-interface thread only.

#include "operations/cours/ContexteOperationsCours.h"
#include "rules/extraction/EcransExtraction.h"

#include <functional>

namespace orv {

struct IAffichageListeOV;

class TEcransExtractionProgramme : public IEcransExtraction
{
public:
    // AContexte: the operations' context of the moment (its sheet may be null between bases).
    // ARestaurerExtractionGeneration: puts back the user's course extraction the room-group
    // screen replaced while it shows (empty: nothing to put back).
    explicit TEcransExtractionProgramme(std::function<TContexteOperationsCours()> AContexte,
                                        std::function<void()> ARestaurerExtractionGeneration = {})
        : FContexte(std::move(AContexte)), FRestaurerExtractionGeneration(std::move(ARestaurerExtractionGeneration))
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
    static void DefinirSelection(TypeGenreListe AGenre, const std::vector<uint32_t>& ANumeros);
    static IAffichageListeOV* AffichageListe(TypeGenreListe AGenre);

    std::function<TContexteOperationsCours()> FContexte;
    std::function<void()> FRestaurerExtractionGeneration;
};

} // namespace orv
