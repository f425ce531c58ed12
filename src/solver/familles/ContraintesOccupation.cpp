/*
 * Turns the cousins of an evaluated course into refusals for busy resources and full room groups.
 * The meta-constraint singletons build the constraints for a context, the cousins are contributed,
 * and only then can CalculerDiagnostic answer for a place. Superposition stores a blocker at each
 * overlapping start, so its diagnosis looks up that one start. Peak occupation stores counts at
 * the places the cousins cover, so its diagnosis walks the places of the course and adds the
 * synchronous count to each.
 */
#include "solver/familles/ContraintesOccupation.h"

#include "business/parcours/OperationsDomaine.h"
#include "platform/rtl/Possede.h"

#include <algorithm>

namespace orv {

// The grid holds start places of the evaluated course, not places of the cousin: with a duration
// of 2, a cousin of 1 place at 4 is recorded at starts 3 and 4.
void TContrainteSuperposition::ContribuerCousinageFixe(TCousinage& ACousinage)
{
    TypeIterateurGrille it;
    it.Init(TypeGrille::GrilleChevauchement(FContexte->FGrilleEval, ACousinage.CoordCousin, ACousinage.DureeCousin,
                                            FContexte->FDureeEvaluee));
    while (it.MoveNext()) {
        FContexte->AjouterGenantDirect(it.Courant, ACousinage.NumeroCousin, ACousinage.DomaineCousinage);
        TypeDomaine d;
        AjouterGenantCousinage(it.Courant, ACousinage, d);
    }
}

void TContrainteSuperposition::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible)
{
    if (!FContexte->FGenantsDirects || ADiagCible.DomaineDiag().EstVide() || !FGenantsParPlace)
        return;
    for (const TInfoPlace* info = FGenantsParPlace->GetInfo(ACoord); info; info = info->FInfoSuivante) {
        if (!info->Concerne(ADiagCible.DomaineDiag()))
            continue;
        // Several cousins can block one start; each one that concerns the diagnosed weeks is
        // reported under its own symptom.
        const TCousinage& c = *CousinageDeReference(info->Reference);
        ADiagCible.AjouterCousinage(SymptomeCousin(c), c);
    }
}

TypeSymptome TContrainteSuperpositionCours::SymptomeCousin(const TCousinage& ACousinage) const
{
    // The cast relies on the cousins being TCousinageOV. The imposed state is tested first, so a
    // cousin both imposed and protected gives DOccupeVerrouille.
    const auto& c = static_cast<const TCousinageOV&>(ACousinage);
    if (c.FContenuCours.Etat == TypeEtatCours::Impose)
        return TypeSymptome::DOccupeVerrouille;
    if (c.FCousinProtege)
        return TypeSymptome::DOccupeProtege;
    return TypeSymptome::DOccupe;
}

const TMetaContrainteSuperposition& TMetaContrainteSuperposition::Classe()
{
    static const TMetaContrainteSuperposition classe;
    return classe;
}

TypeListeContraintes TMetaContrainteSuperposition::GenererContraintes(TContexteEval& AContexte) const
{
    TypeListeContraintes l;
    for (TRessourceEvaluee* r : AContexte.FRessourcesEvaluees)
        if (r->GetCategorie() == TypeCategorieCousinage::cParSuperposition)
            AjouterContrainteAListe(FairePossede<TContrainteSuperpositionCours>(AContexte, r), l);
    return l;
}

TContraintePicOccupation::TContraintePicOccupation(TContexteEval& AContexte, TRessourceEvaluee* ARessource)
    : TContrainteCousins(AContexte, ARessource), FCumulsAux(TCumuls::CreateSansDetails(2, nullptr))
{
    // Cumul 0 keeps the synchronous count and cumul 1 is scratch for the diagnosis. FCumulsAux
    // owns both, so this pointer must not outlive it.
    FOccupationSynchrone = FCumulsAux->GetOrCreateCumul(0);
}

TContraintePicOccupation::~TContraintePicOccupation() = default;

TypeDependancesCousinages TContraintePicOccupation::DependancesGerees() const
{
    return {TypeDependanceCousinage::cFixe, TypeDependanceCousinage::cSynchrone, TypeDependanceCousinage::cSynchroneSelf};
}

bool TContraintePicOccupation::AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance)
{
    // A synchronous cousin is exempt from the grid test because its count applies wherever the
    // course is placed.
    return TContrainteCousins::AccepterCousinage(ACousinage, ADependance)
           && (ADependance == TypeDependanceCousinage::cSynchrone || ADependance == TypeDependanceCousinage::cSynchroneSelf
               || CousinDansGrilleEval(ACousinage));
}

void TContraintePicOccupation::ContribuerCousinageFixe(TCousinage& ACousinage)
{
    // Created by the first fixed cousin; CalculerDiagnostic reads a null FOccupation as no fixed
    // occupation.
    if (!FOccupation)
        FOccupation = FairePossede<TCumulParPlace>(FContexte->GrilleMaster(), FRessource);
    for (int32_t k = 0; k < ACousinage.DureeCousin; ++k) {
        const TypeCoordGrille c = TypeCoordGrille::Creer(ACousinage.CoordCousin.Jour, ACousinage.CoordCousin.Horaire + k);
        // A cousin running past the grid counts only for its places before the first one outside.
        if (!FContexte->GrilleMaster().Contient(c))
            break;
        FOccupation->IncrementerCumul(c, ACousinage, ACousinage.DomaineCousinage, 1);
    }
}

void TContraintePicOccupation::ContribuerCousinageSynchrone(TCousinage& ACousinage)
{
    FOccupationSynchrone->Incrementer(ACousinage.RessourceCousine, ACousinage.DomaineCousinage, 1);
}

// Compares the load with the room count at each place of the course, and merges successive places
// with the same saturated weeks. With 2 rooms, weeks 1-4 over at places 5 and 6 and weeks 1-6 at
// place 7 give two elements.
void TContraintePicOccupation::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible)
{
    const auto* groupe = static_cast<const TRessourceEvalueeOV*>(FRessource);
    const int32_t capacite = int32_t(groupe->FContenu.NombreSalles);
    const TypeDomaine diag = ADiagCible.DomaineDiag();
    TCumul* travail = FCumulsAux->GetOrCreateCumul(1);
    bool enAttente = false;
    TypeElementDiagnostic attente;
    const auto signaler = [&] {
        if (enAttente)
            ADiagCible.Ajouter(attente);
        enAttente = false;
    };
    const int32_t derniere = FContexte->GrilleMaster().FCoordFin.Horaire;
    for (int32_t k = 0; k < FContexte->FDureeEvaluee && ACoord.Horaire + k <= derniere; ++k) {
        // The scratch cumul restarts from the synchronous count at each place; otherwise the fixed
        // counts of earlier places would pile up.
        travail->SetCumul(*FOccupationSynchrone);
        if (FOccupation)
            if (const TCumul* fixe = FOccupation->GetCumul(TypeCoordGrille::Creer(ACoord.Jour, ACoord.Horaire + k)))
                travail->Cumuler(nullptr, fixe->CumulParSemaine, diag);
        if (capacite < travail->CumulMax) {
            // A load equal to the capacity passes. The maximum is only a first filter: the weeks
            // over the threshold must also belong to the diagnosed ones.
            const TypeDomaine e = travail->DomaineDepassantSeuil(capacite, diag);
            if (e.EstVide() || (enAttente && attente.Domaine == e))
                continue;
            signaler();
            attente = TypeElementDiagnostic();
            attente.Ressource = FRessource;
            attente.Symptome = TypeSymptome::DGroupeSature;
            attente.Domaine = e;
            enAttente = true;
        } else {
            signaler();
        }
    }
    // Emits the run still pending when the course or the day ends on a saturated place.
    signaler();
}

const TMetaContraintePicOccupation& TMetaContraintePicOccupation::Classe()
{
    static const TMetaContraintePicOccupation classe;
    return classe;
}

TypeListeContraintes TMetaContraintePicOccupation::GenererContraintes(TContexteEval& AContexte) const
{
    TypeListeContraintes l;
    // CalculerDiagnostic reads the room count from the resource, so only room groups may get this
    // constraint.
    for (TRessourceEvaluee* r : AContexte.FRessourcesEvaluees)
        if (r->GetCategorie() == TypeCategorieCousinage::cParOccurrences
            && static_cast<TRessourceEvalueeOV*>(r)->EstGroupeSalles())
            AjouterContrainteAListe(FairePossede<TContraintePicOccupation>(AContexte, r), l);
    return l;
}

} // namespace orv
