// For the tests of the course service: the solver's evaluation of a place answered as the test
// tells it, place by place (no week impossible, blocked or public holiday at a place not
// listed), counting the evaluations asked.
//
//   auto e = CreerPartage<test::TEvaluationPlacementEssai>();
//   e->Places[7] = {semainesImpossibles, semainesBloquantes, semainesFeriees};
//   service->DefinirEvaluationPlacement(IPtr<IEvaluationPlacement>(e.get()));
#pragma once

#include "core/objet/ObjetInterfacable.h"
#include "services/cours/EvaluationPlacement.h"

#include <map>

namespace orv::test {

class TEvaluationPlacementEssai : public TObjetInterfacable, public virtual IEvaluationPlacement
{
public:
    ORV_INTERFACES(TObjetInterfacable, IEvaluationPlacement)
    TypeSemainesPlace EvaluerPlace(uint32_t, uint32_t APlace, const TypeDomaine&, TypeEnsembleEtatCours, bool) override
    {
        ++Appels;
        const auto p = Places.find(APlace);
        return p == Places.end() ? TypeSemainesPlace{} : p->second;
    }
    std::map<uint32_t, TypeSemainesPlace> Places;
    int Appels = 0;
};

} // namespace orv::test
