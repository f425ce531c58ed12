#pragma once
// IMondeImpressionFichesRenseignement: what the information sheets' dialogs ask of the program
// beside what every print dialog without a column list asks for its report
// (IMondeImpressionRapport): what the sheets read of the base, the students or teachers of the
// panel's data choice in the list's display order and what each data choice would print.
// The program answers it over the open base; tests hand in their own.
//
//   imprimable.Init(monde.Ressources(TypeRessourceFicheImp::rfiEtudiant, choix), ...);
//
// Threads: the user-interface thread only.

#include "screens/impression/ficheliste/MondeImpressionRapport.h"
#include "printing/listes/DecompteImp.h"

#include <cstdint>
#include <vector>

namespace orv {

class IContenuFichesRenseignement;
enum class TypeChoixDonneesImp : uint8_t;
enum class TypeRessourceFicheImp : uint8_t;

class IMondeImpressionFichesRenseignement : public IMondeImpressionRapport
{
public:
    // It outlives the sheets printed over it.
    virtual IContenuFichesRenseignement& Contenu() = 0;
    virtual std::vector<uint32_t> Ressources(TypeRessourceFicheImp AGenre, TypeChoixDonneesImp AChoix) = 0;
    virtual TypeDecompteDonneesImp Decompte(TypeRessourceFicheImp AGenre) = 0;
};

} // namespace orv
