#pragma once
// The course evaluation as the placement and the search use it: the evaluation of a course over
// a master context with the complete configuration or the superposition configuration, the best
// place of a course, and the courses that share a resource with a course. The placement reads
// the direct blockers of a place through it (DonnerGenantsDirects). By default the course
// evaluation driver answers (TEvaluateurCours, EvaluerMeilleurePlace, CoursPartageantRessources);
// tests may install an evaluation over families of their choice.
//
//   DefinirEvaluationCoursSolveur(&monEvaluation);
//   TypeNumerosEtDomaines g = DonnerGenantsDirects(base, cours, semaines, place);
//
// Threads: the user-interface thread only.

#include "business/evaluation/PonderationsCalculateur.h"
#include "platform/rtl/Possede.h"
#include "values/conteneurs/AssociationCardinalDomaine.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class TBaseXiOV;
class TContexteMaster;
class TContexteMasterOV;
class TEvaluation;

// The outcome of the search of a course's best place.
struct TypeMeilleurePlace
{
    bool Trouvee = false;
    uint32_t Place = 0;
    TypeDomaine Domaine;
};

class IEvaluationCoursSolveur
{
public:
    IEvaluationCoursSolveur() = default;
    virtual ~IEvaluationCoursSolveur() = default;
    IEvaluationCoursSolveur(const IEvaluationCoursSolveur&) = delete;
    IEvaluationCoursSolveur& operator=(const IEvaluationCoursSolveur&) = delete;

    // The evaluation of the course, its own duration, over the master (owned by the evaluation):
    // the superposition configuration when ASuperposition, the complete one otherwise.
    virtual Possede<TEvaluation> CreerEvaluation(uint32_t ACours, Possede<TContexteMaster> AMaster,
                                                 bool ASuperposition) = 0;
    // The best place of the course of ABase on the weeks (lock states counted as the options say).
    virtual TypeMeilleurePlace EvaluerMeilleurePlace(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                                     bool AIgnorerJoursFeries, uint8_t AOptions,
                                                     const TypePonderationsCalculateur& APonderations) = 0;
    // The non-parent courses of ABase other than the course that share a resource with it on the
    // weeks.
    virtual std::vector<uint32_t> CoursPartageantRessources(TBaseXiOV& ABase, uint32_t ACours,
                                                            const TypeDomaine& ADomaine) = 0;
};

// The evaluation through the course evaluation driver.
class TEvaluationCoursPilote : public IEvaluationCoursSolveur
{
public:
    Possede<TEvaluation> CreerEvaluation(uint32_t ACours, Possede<TContexteMaster> AMaster,
                                         bool ASuperposition) override;
    TypeMeilleurePlace EvaluerMeilleurePlace(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                             bool AIgnorerJoursFeries, uint8_t AOptions,
                                             const TypePonderationsCalculateur& APonderations) override;
    std::vector<uint32_t> CoursPartageantRessources(TBaseXiOV& ABase, uint32_t ACours,
                                                    const TypeDomaine& ADomaine) override;
};

// The installed evaluation, the driver's when none is.
IEvaluationCoursSolveur& DonnerEvaluationCoursSolveur();
// Not owned; nullptr puts the driver's back.
void DefinirEvaluationCoursSolveur(IEvaluationCoursSolveur* AEvaluation);

// A master context over ABase's week and the weeks: every place, or the single place given (a
// place of the week; the not-placed marker for every place).
Possede<TContexteMasterOV> CreerMasterSolveur(TBaseXiOV& ABase, const TypeDomaine& ADomaine, uint32_t APlaceUnique);

// The courses that occupy the course's resources at the place over the weeks, with their weeks
// (the superposition configuration over that single place).
TypeNumerosEtDomaines DonnerGenantsDirects(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                           uint32_t APlace);

} // namespace orv
