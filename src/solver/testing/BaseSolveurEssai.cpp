/*
 * Diagnoses one grid place of an evaluated course and flattens the result into plain values that
 * keep no pointer into the local diagnosis, so they stay usable after it is destroyed.
 */
#include "solver/testing/BaseSolveurEssai.h"

namespace orv::test {

std::vector<TypeElementVu> TBaseFamillesEssai::Diagnostic(TEvaluation& AEval, int32_t AJour, int32_t AHoraire,
                                                          const TypeDomaine& ADomaine)
{
    TDiagnosticPlaceCours d(ADomaine);
    AEval.GetDiagnosticPlace(TypeCoordGrille::Creer(AJour, AHoraire), d, false);
    std::vector<TypeElementVu> r;
    for (int32_t i = 0; i < d.NbElements(); ++i) {
        const TypeElementDiagnostic& e = d.Element(i);
        TypeElementVu v;
        v.Symptome = e.Symptome;
        v.Semaines = e.Domaine;
        v.Ressource = e.Ressource ? static_cast<const TRessourceEvalueeOV*>(e.Ressource)->FNumero : 0;
        // GetGenants lists the latest blocker first, so expected lists follow that order.
        for (const TypeNumeroEtDomaine& g : d.GetGenants(e))
            v.Genants.push_back(g.Numero);
        r.push_back(v);
    }
    return r;
}

} // namespace orv::test
