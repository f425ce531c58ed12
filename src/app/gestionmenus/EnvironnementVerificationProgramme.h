#pragma once
// What the whole-base verification keeps of the program around a repair: the course sheet's
// courses, reselected in the sheet afterwards (those the repair deleted left out). The students'
// consistency check has no counterpart in this program yet: it reports no problem.
//
//   TEnvironnementVerificationProgramme env(base, [&] { return fiche; });
//   VerifierBaseAvecPatience(base, TypeGenreVerification::AvecReparation, true, &cours, &env);

#include "operations/coherence/VerificationBaseAvecPatience.h"

#include <functional>

namespace orv {

class TBaseXiOV;
class TypeFicheCours;

class TEnvironnementVerificationProgramme : public IEnvironnementVerificationBase
{
public:
    // AFicheCours: the course sheet of the open base, nullptr when none.
    TEnvironnementVerificationProgramme(TBaseXiOV& ABase, std::function<TypeFicheCours*()> AFicheCours)
        : FBase(ABase), FFicheCours(std::move(AFicheCours))
    {
    }

    std::vector<uint32_t> ListerCoursFicheSansFilsRedondants() override;
    void SelectionnerCoursDansFicheCours(const std::vector<uint32_t>& ACours) override;
    bool VerifierCoherenceEleves(bool AReparation) override;

private:
    TBaseXiOV& FBase;
    std::function<TypeFicheCours*()> FFicheCours;
};

} // namespace orv
