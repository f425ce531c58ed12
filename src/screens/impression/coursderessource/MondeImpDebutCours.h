#pragma once
// IMondeImpDebutCours: what the course-start print dialog asks of the program besides every list
// print's needs: the list genre of the display (teachers or promotions), the resources of the
// panel's data choice and their counts, what the course starts read of the base, and the skin's
// default colours of the ruler.
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "screens/impression/ficheliste/MondeImpressionListe.h"
#include "printing/listes/DecompteImp.h"
#include "screens/impression/coursderessource/OptionsDebutCours.h"

#include <cstdint>
#include <vector>

namespace orv {

class ISourceDebutCours;
enum class TypeChoixDonneesImp : uint8_t;

class IMondeImpDebutCours : public IMondeImpressionListe
{
public:
    // GL_Professeur or GL_Classe.
    virtual TypeGenreListe GenreListe() const = 0;
    virtual TypeDecompteDonneesImp Decompte() = 0;
    // The resources of the data choice in the list's display order.
    virtual std::vector<uint32_t> Ressources(TypeChoixDonneesImp AChoix) = 0;
    virtual ISourceDebutCours& Source() = 0;
    virtual TCouleursDebutCours CouleursParDefaut() const = 0;
};

} // namespace orv
