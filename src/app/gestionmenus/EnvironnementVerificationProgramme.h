#pragma once
// What the whole-base verification keeps of the program around a repair: the course sheet's
// courses, reselected in the sheet afterwards (those the repair deleted left out); and the
// students' consistency check over every class (the students in common between parts), whose
// report may extract the courses and groups it changed.
//
//   TEnvironnementVerificationProgramme env(base, [&] { return fiche; });
//   const auto bilan = VerifierBaseAvecPatience(base, TypeGenreVerification::AvecReparation, patience, &cours, &env);

#include "operations/coherence/VerificationBaseAvecPatience.h"
#include "platform/rtl/Possede.h"

#include <functional>
#include <memory>
#include <vector>

namespace orv {

class TBaseXiOV;
class TypeFicheCours;
struct IFicheElevesEnCommuns;
struct TContexteExtraction;

class TEnvironnementVerificationProgramme : public IEnvironnementVerificationBase
{
public:
    // Runs a work over the open base's extraction context (empty: the report offers no extraction).
    using TSurExtraction = std::function<void(const std::function<void(const TContexteExtraction&)>& ATravail)>;
    // Makes the students-in-common dialog of one check (empty: the program's dialog).
    using TCreationFiche = std::function<Possede<IFicheElevesEnCommuns>()>;

    // AFicheCours: the course sheet of the open base, nullptr when none.
    TEnvironnementVerificationProgramme(TBaseXiOV& ABase, std::function<TypeFicheCours*()> AFicheCours,
                                        TSurExtraction ASurExtraction = {}, TCreationFiche ACreationFiche = {});
    ~TEnvironnementVerificationProgramme() override;

    std::vector<uint32_t> ListerCoursFicheSansFilsRedondants() override;
    void SelectionnerCoursDansFicheCours(const std::vector<uint32_t>& ACours) override;
    // True when students in common between parts were found (the dialog was shown).
    bool VerifierCoherenceEleves(bool AReparation) override;

private:
    TBaseXiOV& FBase;
    std::function<TypeFicheCours*()> FFicheCours;
    TSurExtraction FSurExtraction;
    TCreationFiche FCreationFiche;
};

} // namespace orv
