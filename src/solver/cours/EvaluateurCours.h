#pragma once
// The course evaluator: the lists of constraint families of its three configurations, the
// course contexts and evaluations it makes, the cousinages built between the generation and the
// application of the constraints, and ready-made evaluations of a course of the base handed in.
//
//   TEvaluateurCours complet = TEvaluateurCours::CreateComplet({&TMetaContrainteJourFerie::Classe()});
//   auto e = TEvaluateurCours::CreerEvaluationPourPlacement(base, cours, 5, 10, semaines, 0, {}, 0, ponderations);
//
// Configurations (no context initialiser in any of them):
// - complete: the twenty families, in the order of FamillesCompletes(), minus those given;
// - superposition: superposition and room-group peak;
// - urgency: the first fourteen complete families, course spacing and breaks (no place value,
//   TD superposition, yearly presence or days-worked family).
//
// Threads: the user-interface thread only.

#include "business/evaluation/PonderationsCalculateur.h"
#include "platform/rtl/Possede.h"
#include "solver/evaluation/Evaluation.h"

#include <cstdint>
#include <memory>

namespace orv {

enum class TypeOptionContrainteOV : uint8_t {
    oeAvecValeursPlaces, // place values wanted
};
struct TypeOptionsContrainteOV
{
    uint8_t FBits = 0;
    constexpr TypeOptionsContrainteOV() = default;
    constexpr TypeOptionsContrainteOV(std::initializer_list<TypeOptionContrainteOV> AOptions)
    {
        for (TypeOptionContrainteOV o : AOptions)
            FBits |= uint8_t(1u << uint8_t(o));
    }
    constexpr bool Contient(TypeOptionContrainteOV A) const { return (FBits >> uint8_t(A)) & 1u; }
};

// The twenty families of the complete configuration, in order.
const TMetaContrainteClassDynArray& FamillesCompletes();

class TEvaluateurCours : public TEvaluateur
{
public:
    explicit TEvaluateurCours(TMetaContrainteClassDynArray AMetaContraintes);

    // The complete configuration; for each class of ASauf, in order, its first occurrence is
    // removed (a class not listed changes nothing).
    static Possede<TEvaluateurCours> CreateComplet(const TMetaContrainteClassDynArray& ASauf = {});
    static Possede<TEvaluateurCours> CreateSuperposition();
    static Possede<TEvaluateurCours> CreateUrgence();

    // Reads the course (ADuree 0: its own duration) in the master's base; the master must be an
    // application-level master context (TContexteMasterOV); raises otherwise.
    Possede<TContexteEval> CreerContexte(uint32_t ACours, Possede<TContexteMaster> AContexteMaster,
                                         int32_t ADuree) override;
    Possede<TEvaluation> CreerEvaluationContexte(Possede<TContexteEval> AContexte) override;
    // Builds the cousinages of the evaluated resources.
    void PreparerContexte(TContexteEval& AContexte) override;

    // ---- ready-made evaluations of a course of ABase (the caller owns them)
    // The master over the base's week: its places per day × (places per week / places per day).
    static Possede<TContexteMasterOV> MasterDeLaBase(TBaseXiOV& ABase, const TypeDomaine& ADomaine);
    // The complete configuration on ADomaine; place values with the weighting when asked.
    static Possede<TEvaluation> CreerEvaluationMaster(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                                      TypeOptionsContrainteOV AOptions,
                                                      const TypePonderationsCalculateur& APonderationsCalculateur);
    // The user grid AGrille; the complete configuration when AMetaContraintes is empty,
    // otherwise exactly these families.
    static Possede<TEvaluation> CreerEvaluationSimple(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                                      const TMetaContrainteClassDynArray& AMetaContraintes,
                                                      const TypeGrille& AGrille);
    // The user grid reduced to the place; complete configuration. The options are taken but
    // not acted on: place values are never activated here.
    static Possede<TEvaluation> CreerEvaluationPlaceUnique(TBaseXiOV& ABase, uint32_t ACours,
                                                           const TypeDomaine& ADomaine, uint32_t APlace,
                                                           TypeOptionsContrainteOV AOptions);
    // The courses that occupy the course's resources at the place, with their weeks (the
    // superposition configuration's direct blockers).
    static TypeNumerosEtDomaines GetGenantsDirects(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                                   uint32_t APlace);
    // ANbJours × ANbHoraires over the weeks, place values with the weighting; ACoursADeposer
    // (when it is an existing course) is taken off its place for the evaluation; the complete
    // configuration minus AExclusions.
    static Possede<TEvaluation>
    CreerEvaluationPourPlacement(TBaseXiOV& ABase, uint32_t ACours, int32_t ANbJours, int32_t ANbHoraires,
                                 const TypeDomaine& ADomaineEvaluation, int32_t ADuree,
                                 const TMetaContrainteClassDynArray& AExclusions, uint32_t ACoursADeposer,
                                 const TypePonderationsCalculateur& APonderationsCalculateur);
    // The same without place values and without a course taken off.
    static Possede<TEvaluation> CreerEvaluationSansValeurs(TBaseXiOV& ABase, uint32_t ACours, int32_t ANbJours,
                                                           int32_t ANbHoraires, const TypeDomaine& ADomaineEvaluation,
                                                           const TMetaContrainteClassDynArray& AExclusions);
};

} // namespace orv
