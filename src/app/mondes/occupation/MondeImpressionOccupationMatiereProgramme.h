#pragma once
// TMondeImpressionOccupationMatiereProgramme: what the print of the weekly hours by subject asks,
// answered in the program over the open base and the connected user's settings: the counts and
// promotions of the three data choices in the promotions display's order, the user's display
// period, and for the printed lists the values computed with the user's settings (extracted
// courses only, holidays, unplaced courses, the data filter on subjects), the names of the
// promotions and subjects by the user's display labels, the calendar-week numbering and the
// skin's dark colour, with the services of every list print. Everything is read at each call, so
// that one object serves the program's life across bases.
//
//   TMondeImpressionOccupationMatiereProgramme monde(base, parametres, catalogue);
//   if (monde.Disponible()) TFicheImpOccupationMatiere fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/MondeImpressionListeProgramme.h"
#include "screens/impression/rapports/MondeImpressionOccupationMatiere.h"

#include <functional>

namespace orv {

class TParametresUtilisateur;

class TMondeImpressionOccupationMatiereProgramme final : public TMondeImpressionRapportProgramme<IMondeImpressionOccupationMatiere>
{
public:
    // ABase and AParametres answer the open base and the connected user's settings (null between
    // bases); ACatalogue may be null (no print then).
    TMondeImpressionOccupationMatiereProgramme(std::function<TBaseXiOV*()> ABase,
                                               std::function<TParametresUtilisateur*()> AParametres,
                                               IPtr<IDefinitionImpressionOV> ACatalogue);

    bool Disponible() const { return FServices.Disponible() && FParametres() != nullptr; }

    TypeDecompteDonneesImp Decompte() override;
    std::vector<uint32_t> PromotionsAImprimer(TypeChoixDonneesImp AChoix) override;
    TypeDomaine DomaineAffichage() override;
    const TSourceOccupationMatiere& Source() override;


private:
    std::function<TBaseXiOV*()> FBase;
    std::function<TParametresUtilisateur*()> FParametres;
    TSourceOccupationMatiere FSource;
};

} // namespace orv
