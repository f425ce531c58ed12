#pragma once
// TMondeImpressionDiplomeCursusProgramme: what the print of the cursus of promotions asks,
// answered in the program over the subject-contribution screen's world of the open base: the
// counts and promotions of the three data choices in the promotions display's order, each
// promotion's rows as the contributions display shows them for that promotion alone (every
// heading unfolded), its title (name by the user's class labels and its calendar), the course
// types that get a column and the skin's middle colour for the headings, with the services of
// every list print. Everything is read at each call, so that one object serves the program's
// life across bases.
//
//   TMondeImpressionDiplomeCursusProgramme monde([&ecrans] { return ecrans.Monde(); }, catalogue);
//   if (monde.Disponible()) TFicheImpDiplomeCursus fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/MondeImpressionListeProgramme.h"
#include "screens/impression/cursus/MondeImpressionDiplomeCursus.h"
#include "screens/impression/cursus/SourceCursusDePromo.h"

#include <functional>

namespace orv {

class TMondeApportMatiereProgramme;

class TMondeImpressionDiplomeCursusProgramme final : public TMondeImpressionRapportProgramme<IMondeImpressionDiplomeCursus>
{
public:
    // AApports answers the subject-contribution screen's world of the open base (null between
    // bases); ACatalogue may be null (no print then).
    TMondeImpressionDiplomeCursusProgramme(std::function<TMondeApportMatiereProgramme*()> AApports,
                                           IPtr<IDefinitionImpressionOV> ACatalogue);

    bool Disponible() const { return FServices.Disponible() && FApports() != nullptr; }

    TypeDecompteDonneesImp Decompte() override;
    std::vector<uint32_t> PromotionsAImprimer(TypeChoixDonneesImp AChoix) override;
    const TSourceCursusDePromo& Source() override;


private:
    TMondeApportMatiereProgramme& Apports() const;

    std::function<TMondeApportMatiereProgramme*()> FApports;
    TSourceCursusDePromo FSource;
};

} // namespace orv
