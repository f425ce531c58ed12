/*
 * Adds up, for each place and week, what the cousins of the same day contribute, and reports a
 * symptom in the weeks where the total exceeds a threshold. Initialiser must run first, as it
 * creates the totals that the contributions fill. Finaliser then rejects a constraint that
 * gathered nothing, and CalculerDiagnostic only reads the totals.
 */
#include "platform/rtl/Possede.h"
#include "solver/familles/ContrainteSeuil.h"

#include <algorithm>

namespace orv {

void TContrainteSeuilStd::Initialiser()
{
    TContrainteCousins::Initialiser();
    FCumulParPlace = FairePossede<TCumulParPlace>(FContexte->FGrilleEval, FRessource);
    FSeuil = CalculerSeuil();
}

bool TContrainteSeuilStd::AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance)
{
    return TContrainteCousins::AccepterCousinage(ACousinage, ADependance) && !GrilleImpactee(ACousinage).EstVide();
}

void TContrainteSeuilStd::ContribuerCousinageFixe(TCousinage& ACousinage)
{
    TypeIterateurGrille it;
    it.Init(GrilleImpactee(ACousinage));
    while (it.MoveNext()) {
        TypeDomaine d;
        // d receives the weeks actually recorded for this cousin at the place; weeks left out
        // there must not enter the total either.
        AjouterGenantCousinage(it.Courant, ACousinage, d);
        if (!d.EstVide())
            AjouterContribution(it.Courant, d, ACousinage);
    }
}

void TContrainteSeuilStd::AjouterContribution(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine,
                                              TCousinage& ACousin)
{
    FCumulParPlace->IncrementerCumul(ACoord, ACousin, ADomaine, ContributionCousin(ACousin));
}

TypeGrille TContrainteSeuilStd::GrilleImpactee(const TCousinage& ACousin) const
{
    const TypeGrille& g = FContexte->FGrilleEval;
    if (!CousinDansGrilleEval(ACousin))
        return TypeGrille::Vide();
    TypeGrille r;
    // The cousin weighs on its whole day, not just on its own places: the rectangle keeps its day
    // and spans the grid's first to last start time.
    r.Init(TypeCoordGrille::Creer(ACousin.CoordCousin.Jour, g.FCoordDebut.Horaire),
           TypeCoordGrille::Creer(ACousin.CoordCousin.Jour, g.FCoordFin.Horaire));
    return r;
}

bool TContrainteSeuilStd::Finaliser()
{
    return FCumulParPlace && !FCumulParPlace->EstVide();
}

void TContrainteSeuilStd::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible)
{
    const TCumul* cumul = FCumulParPlace ? FCumulParPlace->GetCumul(ACoord) : nullptr;
    if (!cumul)
        return;
    const TypeDomaine d = ADiagCible.DomaineDiag() & cumul->Domaine;
    if (d.EstVide())
        return;
    // A negative threshold counts as 0. Reaching the threshold is allowed: with 4, a total of 4
    // passes and 5 is reported.
    const int32_t seuil = std::max(FSeuil, 0);
    if (seuil >= cumul->CumulMax)
        return;
    const TypeDomaine depasse = cumul->DomaineDepassantSeuil(seuil, d);
    if (depasse.EstVide())
        return;
    TypeElementDiagnostic e;
    e.Ressource = FRessource;
    e.Symptome = SymptomeDiagnostic();
    e.Domaine = depasse;
    const int32_t ref = ADiagCible.Ajouter(e);
    for (const TDetailCumul* detail = cumul->RefPremierDetail; detail; detail = detail->DetailSuivant)
        ADiagCible.AjouterGenant(ref, detail->Cousinage->NumeroCousin, detail->Domaine, detail->Contrib);
}

} // namespace orv
