/*
 * Gives constraints their default behaviour and drives the pass that feeds a constraint with the
 * cousinages of its resource. Appliquer prepares the table of blockers, walks the handled
 * dependencies, filters each cousinage and hands it to the matching operation of the derived
 * class. Those operations can call back the AjouterGenant methods, which fill the table while
 * leaving out weeks the context already lists as directly blocked.
 */
#include "solver/evaluation/Contrainte.h"

#include "business/parcours/OperationsDomaine.h"
#include "platform/rtl/Possede.h"
#include "solver/evaluation/Evaluation.h"

#include <cstdint>

namespace orv {

namespace {

using Dep = TypeDependanceCousinage;

constexpr size_t PasListeContraintes = 10;

} // namespace

TContrainte::~TContrainte() = default;

// Empty so that a constraint which only diagnoses leaves the place's value unchanged.
void TContrainte::CalculerValeur(const TypeCoordGrille&, TValeurPlace&) {}

Possede<TEvaluateurDomaine> TContrainte::GetEvaluateurDomaine()
{
    return nullptr;
}

TContrainteCousins::~TContrainteCousins() = default;

TypeDependancesCousinages TContrainteCousins::DependancesGerees() const
{
    return {Dep::cFixe, Dep::cSynchrone};
}

bool TContrainteCousins::AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance)
{
    if (ADependance == Dep::cHorsDomaine || ADependance == Dep::cHorsDomaineSelf)
        return true;
    return DomainesSeRencontrent(ACousinage.DomaineCousinage, FContexte->FDomaineEvalue);
}

bool TContrainteCousins::Appliquer()
{
    // The most derived class is known now.
    FAvecSurDiagnostic = AvecSurDiagnostic();
    // Made before Initialiser and the contributions, because AjouterGenantSurDomaine silently
    // drops records while the table is null.
    FGenantsParPlace = FairePossede<TInfosParPlace>(FContexte->GrilleMaster());
    Initialiser();
    const TypeDependancesCousinages gerees = DependancesGerees();
    for (int32_t d = 0; d < NombreDependancesCousinage; ++d) {
        const auto dependance = TypeDependanceCousinage(d);
        if (!gerees.Contient(dependance))
            continue;
        const TCousinages liste = FRessource->GetCousinages(dependance);
        for (TCousinage* c : liste) {
            if (!AccepterCousinage(*c, dependance))
                continue;
            // Both synchronous dependencies share one operation, while the two outside the weeks
            // are told apart by the flag.
            switch (dependance) {
            case Dep::cFixe:
                ContribuerCousinageFixe(*c);
                break;
            case Dep::cSynchrone:
            case Dep::cSynchroneSelf:
                ContribuerCousinageSynchrone(*c);
                break;
            case Dep::cHorsDomaine:
                ContribuerCousinageHorsDomaine(*c, false);
                break;
            case Dep::cHorsDomaineSelf:
                ContribuerCousinageHorsDomaine(*c, true);
                break;
            case Dep::cNonPlace:
                ContribuerCousinageNonPlace(*c);
                break;
            }
        }
    }
    return Finaliser();
}

TypeDomaine TContrainteCousins::GetDomaineGenantDirect(const TypeCoordGrille& ACoord,
                                                       const TCousinage& ACousinage) const
{
    if (FAvecSurDiagnostic || !FContexte->FGenantsDirects)
        return DomaineVide;
    return FContexte->FGenantsDirects->GetDomaine(ACoord, ACousinage.NumeroCousin);
}

void TContrainteCousins::AjouterGenantCousinage(const TypeCoordGrille& ACoord, TCousinage& ACousinage,
                                                TypeDomaine& ADomaine)
{
    // A cousin on weeks 1-10 that already blocks directly on 4-6 is recorded on 1-3 and 7-10.
    // ADomaine is overwritten with that result, empty when every week was already direct.
    ADomaine = DifferenceDomaines(ACousinage.DomaineCousinage, GetDomaineGenantDirect(ACoord, ACousinage));
    AjouterGenantSurDomaine(ACoord, ACousinage, ADomaine);
}

void TContrainteCousins::AjouterGenantSurDomaine(const TypeCoordGrille& ACoord, TCousinage& AReference,
                                                 const TypeDomaine& ADomaine)
{
    if (ADomaine.EstVide() || !FGenantsParPlace)
        return;
    // The table stores the cousinage's address as an integer, which CousinageDeReference turns
    // back into a pointer. The cousinage must therefore stay alive and in place as long as the
    // table is read.
    FGenantsParPlace->AjouterReferenceSurDomaine(ACoord, int64_t(reinterpret_cast<intptr_t>(&AReference)), ADomaine);
}

bool TContrainteCousins::CousinDansGrilleEval(const TCousinage& ACousinage) const
{
    // Only days are compared, both ends included; the hour of the cousin plays no part.
    return ACousinage.CoordCousin.Jour >= FContexte->FGrilleEval.FCoordDebut.Jour
           && ACousinage.CoordCousin.Jour <= FContexte->FGrilleEval.FCoordFin.Jour;
}

void TMetaContrainte::AjouterContrainteAListe(Possede<TContrainte> AContrainte, TypeListeContraintes& AListe)
{
    if (!AContrainte)
        return;
    // Grows by ten places at a time once full.
    if (AListe.size() == AListe.capacity())
        AListe.reserve(AListe.size() + PasListeContraintes);
    AListe.push_back(std::move(AContrainte));
}

} // namespace orv
