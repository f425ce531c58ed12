#pragma once
// The extraction of subjects by colour and by sub-family, run by the subject extraction dialog:
// every subject is tested against the ticked colours and sub-families and marked in the
// connected user's extracted subjects by the mode of the pressed button (TEtatExtraction).
//
//   TEtatExtractionMatieres etat;
//   etat.Couleurs = ConstruireCouleursUtilisees(base);
//   etat.CouleursChoisies = {etat.Couleurs->NumeroDeCouleur(rouge)};
//   TExtractionMatieresCriteres(contexte, etat).ExtraireMatieresSelonCriteres(true);
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"
#include "rules/extraction/ContexteExtraction.h"
#include "rules/extraction/CouleursUtilisees.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace orv {

// What the subject extraction dialog leaves for the extraction: the colour table it shows, the
// colour rows and the sub-families ticked.
struct TEtatExtractionMatieres
{
    Possede<TXiCouleurUtilisee> Couleurs;
    // Article numbers of Couleurs, ascending.
    std::vector<uint32_t> CouleursChoisies;
    std::set<uint32_t> RubriquesChoisies;
    bool AvecRubriques = false;
    // The family kind of the current list (the subject list's).
    TypeGenreFamilles GenreFamilles = TypeGenreFamilles::GF_Matieres;

    // Ticks the row, or unticks it when it was ticked.
    void BasculerCouleur(uint32_t ANumeroLigne);
    bool CouleurChoisie(uint32_t ANumeroLigne) const;
};

class TExtractionMatieresCriteres
{
public:
    TExtractionMatieresCriteres(const TContexteExtraction& AContexte, TEtatExtractionMatieres& AEtat)
        : C(AContexte), Etat(AEtat)
    {
    }

    // AAuMoinsUne: one of the ticked sub-families is enough, otherwise all are needed.
    void ExtraireMatieresSelonCriteres(bool AAuMoinsUne);
    bool MatiereCorrespondAuxCriteres(uint32_t ANumeroMatiere, bool AAuMoinsUne);

private:
    TContexteExtraction C;
    TEtatExtractionMatieres& Etat;
};

} // namespace orv
