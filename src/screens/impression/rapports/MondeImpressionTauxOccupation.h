#pragma once
// IMondeImpressionTauxOccupation: what the occupancy-rate print dialog asks of the program beside
// the services of every print dialog without a column list: the genre of the occupancy display
// shown, the counts of its resources for the three data choices, those resources in display
// order, the user's display period and the display read (ILectureTauxOccupation). The program
// answers over the occupancy model of the open base; tests hand in a table of texts.
//
// Threads: the user-interface thread only.

#include "screens/impression/ficheliste/MondeImpressionRapport.h"
#include "printing/listes/DecompteImp.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

namespace orv {

class ILectureTauxOccupation;
enum class TypeGenreListe : uint8_t;

class IMondeImpressionTauxOccupation : public IMondeImpressionRapport
{
public:
    // GL_Professeur, GL_Classe or GL_Salle; GL_Aucune without occupancy display.
    virtual TypeGenreListe GenreListe() = 0;
    virtual TypeDecompteDonneesImp Decompte() = 0;
    virtual std::vector<uint32_t> RessourcesAImprimer(TypeChoixDonneesImp AChoix) = 0;
    virtual TypeDomaine DomaineAffichage() = 0;
    // The week numbers of the display period in its order: a period read from dates may hold
    // more weeks than a week set does.
    virtual std::vector<uint32_t> SemainesPeriode() { return DomaineAffichage().EnTableau(); }
    // Outlives the dialog's runs.
    virtual const ILectureTauxOccupation& Lecture() = 0;
};

} // namespace orv
