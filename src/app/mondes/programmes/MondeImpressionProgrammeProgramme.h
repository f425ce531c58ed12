#pragma once
// TMondeImpressionProgrammeProgramme: what the print of the teachers' course programmes asks,
// answered in the program over the programmes display's world of the open base: the counts and
// teachers of the three data choices in the teachers display's order, each teacher's programmes
// by name, one programme for each line selected on the programmes display on show, and for the
// printed lists the contents of a programme with their attached documents, its teacher by
// civility, name and first name with the text of the services it is associated with (subjects
// and publics named as the display names them), with the services of every print. Everything is
// read at each call, so that one object serves the program's life across bases.
//
//   TMondeImpressionProgrammeProgramme monde([&ecrans] { return ecrans.Monde(); }, catalogue);
//   if (monde.Disponible()) TFicheImpProgramme fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/MondeImpressionListeProgramme.h"
#include "screens/impression/rapports/MondeImpressionProgramme.h"

#include <functional>

namespace orv {

class TMondeProgrammesProgramme;

class TMondeImpressionProgrammeProgramme final : public TMondeImpressionRapportProgramme<IMondeImpressionProgramme>
{
public:
    // AProgrammes answers the programmes display's world of the open base (null between bases);
    // ACatalogue may be null (no print then).
    TMondeImpressionProgrammeProgramme(std::function<TMondeProgrammesProgramme*()> AProgrammes,
                                       IPtr<IDefinitionImpressionOV> ACatalogue);

    bool Disponible() const { return FServices.Disponible() && FProgrammes() != nullptr; }

    TypeDecompteDonneesImp Decompte() override;
    std::vector<uint32_t> EnseignantsAImprimer(TypeChoixDonneesImp AChoix) override;
    std::vector<uint32_t> ProgrammesDeLEnseignant(uint32_t AEnseignant) override;
    std::vector<uint32_t> ProgrammesDesLignesSelectionnees() override;
    const TSourceProgramme& Source() override;


private:
    TBaseXiOV* Base() const;

    std::function<TMondeProgrammesProgramme*()> FProgrammes;
    TSourceProgramme FSource;
};

} // namespace orv
