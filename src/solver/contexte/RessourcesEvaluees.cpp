/*
 * Fills the resource and cousinage records of an evaluation and files cousinages by dependency.
 * Evaluated and cousin resources share one room-group test on their copied record, which decides
 * whether courses exclude each other or are counted up to a limit. Dependencies are requested
 * through AjouterDependanceCousinage, but DeclarerCousinage does not check that its list was
 * requested.
 */
#include "solver/contexte/RessourcesEvaluees.h"

#include "business/relations/Protections.h"

namespace orv {

namespace {

bool EstUnGroupeDeSallesSelonContenu(const TypeRessource& AContenu)
{
    // A room record counting 1 is a plain room, 2 or more a group; the count is ignored for other
    // kinds.
    return AContenu.Genre == TypeGenreRessource::Salle && AContenu.NombreSalles > 1;
}

} // namespace

void TRessourceOV::Initialiser(uint32_t ANumero, const TypeRessource& AContenu)
{
    FNumero = ANumero;
    FContenu = AContenu;
}

bool TRessourceOV::EstGroupeSalles() const
{
    return EstUnGroupeDeSallesSelonContenu(FContenu);
}

TCousinages TRessourceEvaluee::GetCousinages(TypeDependanceCousinage ADependance) const
{
    return FCousinages[size_t(ADependance)];
}

void TRessourceEvaluee::DeclarerCousinage(TCousinage* ACousinage, TypeDependanceCousinage ADependance)
{
    // The dependency is an index into the array of lists, so a value outside the enumeration must
    // stop here.
    if (!ACousinage || uint8_t(ADependance) >= NombreDependancesCousinage)
        return;
    if (ADependance == TypeDependanceCousinage::cHorsDomaine || ADependance == TypeDependanceCousinage::cHorsDomaineSelf
        || !ACousinage->DomaineCousinage.EstVide())
        FCousinages[size_t(ADependance)].push_back(ACousinage);
}

void TRessourceEvaluee::AjouterDependanceCousinage(TypeDependanceCousinage ADependance)
{
    // A value of 6 would set a bit that has no list behind it.
    if (uint8_t(ADependance) < NombreDependancesCousinage)
        FDependencesCousinage.Inclure(ADependance);
}

void TRessourceEvaluee::ClearCousinages()
{
    // The requested dependencies stay set, so the lists can be filled again without asking anew.
    for (TCousinages& l : FCousinages)
        l.clear();
}

void TRessourceEvalueeOV::Initialiser(const TRessourceOV& ARessource, const std::vector<uint32_t>& ARelations,
                                      const TypeDomaine& ADomainePresence)
{
    FNumero = ARessource.FNumero;
    FContenu = ARessource.FContenu;
    RelationsAssociees = ARelations;
    DomainePresence = ADomainePresence;
}

TypeCategorieCousinage TRessourceEvalueeOV::GetCategorie() const
{
    return EstGroupeSalles() ? TypeCategorieCousinage::cParOccurrences : TypeCategorieCousinage::cParSuperposition;
}

bool TRessourceEvalueeOV::CouvertePar(const TRessourceCousine* ACousine) const
{
    // A null cousin also gives null here and covers nothing.
    const auto* cousine = dynamic_cast<const TRessourceOV*>(ACousine);
    if (!cousine)
        return false;
    if (cousine->FNumero == FNumero)
        return true;
    // One way only: a class covers a part, a part does not cover a class. Only the kinds are
    // compared, so the caller must pass a class related to this part.
    return (FContenu.Genre == TypeGenreRessource::TD || FContenu.Genre == TypeGenreRessource::Option)
           && cousine->FContenu.Genre == TypeGenreRessource::Classe;
}

bool TRessourceEvalueeOV::EstGroupeSalles() const
{
    return EstUnGroupeDeSallesSelonContenu(FContenu);
}

void TCousinageOV::Initialiser(TBaseXiOV& ABase, TRessourceEvaluee* ARessourceEvaluee, TRessourceCousine* ARessourceCousine,
                               uint32_t ANumeroRelation, uint32_t ANumeroCours, const TypeCoordGrille& ACoordCousin,
                               const TypeDomaine& ADomaineCousinage, const TypeCours& AContenuCours)
{
    RessourceEvaluee = ARessourceEvaluee;
    RessourceCousine = ARessourceCousine;
    NumeroCousin = ANumeroCours;
    DomaineCousinage = ADomaineCousinage;
    DureeCousin = int32_t(AContenuCours.Duree);
    CoordCousin = ACoordCousin;
    FNumeroRelation = ANumeroRelation;
    FContenuCours = AContenuCours;
    // The user's rights are looked up only for a record marked protected, and the answer is kept
    // as it was at this moment.
    FCousinProtege = AContenuCours.Protection == TypeProtectionAcces::AccesProtege
                     && CoursProtegePourUtilisateurConnecte(ABase, ANumeroCours);
}

} // namespace orv
