/*
 * Routes each diagnosis of a course to several week stores and answers queries by combining and
 * filtering them. Ajouter feeds either the course store or the stores of a resource, then the
 * overall total. Resource entries live in a map whose key depends on the parent-course flag, so
 * Initialiser sets that flag before anything is added. Queries by kind of domain go through
 * FiltreDomaine, which reads the two public domains as they stand at the time of the call. The end
 * of the code holds the one current diagnosis shared by the program.
 */
#include "solver/diagnostic/Diagnostics.h"

#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

constexpr uint64_t MasqueDiagnostics = TypeDomaine::Masque;

TypeDomaine Union(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine((A.FValeur | B.FValeur) & MasqueDiagnostics);
}

// The static is built at the first call, so it does not depend on the order in which globals of
// other units are initialised.
Possede<TDiagnostics>& DiagnosticsGlobal()
{
    static Possede<TDiagnostics> diagnostics;
    return diagnostics;
}

} // namespace

// All the stores get the same number of places, so one place index is valid in each of them.
TDiagnostics::TDiagnostics(TBaseXiOV& ABase, uint32_t ANombrePlaces)
    : FBase(&ABase),
      FNombrePlaces(ANombrePlaces),
      FDiagnosticCours(FairePossede<TDiagnostic>(ANombrePlaces)),
      FCumulDiagnosticsRessources(FairePossede<TDiagnostic>(ANombrePlaces)),
      FCumulDiagnosticsRessourcesSansSalle(FairePossede<TDiagnostic>(ANombrePlaces)),
      FCumulTousDiagnoSurDomaineCours(FairePossede<TDiagnostic>(ANombrePlaces))
{
}

TDiagnostics::~TDiagnostics() = default;

void TDiagnostics::Initialiser(bool ACoursContraintEstUnPere)
{
    // The flag changes how CleRessource builds keys. It is set in the same call that empties the
    // map, so no entry keyed under the previous rule can be found under the new one.
    FCoursContraintEstUnPere = ACoursContraintEstUnPere;
    FDiagnosticCours->Initialiser();
    FCumulDiagnosticsRessources->Initialiser();
    FCumulDiagnosticsRessourcesSansSalle->Initialiser();
    FCumulTousDiagnoSurDomaineCours->Initialiser();
    // This destroys the entries, so a pointer obtained earlier from DiagnosticRessource is
    // dangling from here on.
    FTableDiagnosticsRessources.clear();
}

// Resolving 0 depends on the current articles of the base, so the same call can name another entry
// once a table has moved. With relation 5 current, (7, 0) becomes (7, 5). For a parent course, (7,
// 3) and (7, 5) both become (7, 0). A number stays 0 when its table is absent.
TDiagnostics::TCle TDiagnostics::CleRessource(uint32_t ANumeroRessource, uint32_t ANumeroRelationCours) const
{
    TBaseXiOV* base = FBase;
    if (ANumeroRessource == 0 && base && base->XiRessource())
        ANumeroRessource = base->XiRessource()->_Courant()->Numero();
    // The parent case comes first, so the relation 0 it imposes is not then replaced by the
    // current relation.
    if (FCoursContraintEstUnPere)
        ANumeroRelationCours = 0;
    else if (ANumeroRelationCours == 0 && base && base->XiRelationCours())
        ANumeroRelationCours = base->XiRelationCours()->_Courant()->Numero();
    return {ANumeroRessource, ANumeroRelationCours};
}

// Finds the entry of a pair, creating it only if ACreer is true. The returned pointer survives
// later insertions, because std::map does not move its elements, but not Initialiser.
TDiagnostics::TElementTableDiagno* TDiagnostics::DiagnosticRessource(uint32_t ANumeroRessource,
                                                                      uint32_t ANumeroRelationCours, bool ACreer)
{
    const TCle cle = CleRessource(ANumeroRessource, ANumeroRelationCours);
    const auto trouve = FTableDiagnosticsRessources.find(cle);
    if (trouve != FTableDiagnosticsRessources.end())
        return &trouve->second;
    // A resource still at 0 after resolution designates nothing, so no entry is made for it.
    if (!ACreer || cle.first == 0)
        return nullptr;
    // Only a resource of the base gets a diagnosis.
    TXiRessource* ressources = FBase->XiRessource();
    TArticle<TypeRessource>* article = ressources ? ressources->GetArticle(cle.first) : nullptr;
    // The check precedes operator[], which would insert an entry with no diagnosis. Callers rely
    // on this: they test the entry pointer, then dereference ODiagnostic without a test.
    if (!article)
        return nullptr;
    TElementTableDiagno& e = FTableDiagnosticsRessources[cle];
    e.ODiagnostic = FairePossede<TDiagnostic>(FNombrePlaces);
    // The kind is read once, at creation. If the resource changes kind later, the entry keeps the
    // old answer until Initialiser drops it.
    e.EstSalle = article->Contenu.Genre == TypeGenreRessource::Salle;
    return &e;
}

// A blocking cause on a room reaches the resource total, the room's own store and the overall
// total, but not the total without rooms. The same cause on another kind of resource reaches all
// four. The resource and relation numbers are ignored for a course diagnosis.
void TDiagnostics::Ajouter(uint32_t APlace, const TypeDomaine& ADomaine, TypeDiagnostic ACauseDiagno,
                           TypeGenreDiagnostic AGenreDiagno, uint32_t ANumeroRessource,
                           uint32_t ANumeroRelationCours)
{
    // Leaving before the lookup means that an empty set of weeks never creates a resource entry.
    if (ADomaine.EstVide())
        return;
    if (AGenreDiagno == TypeGenreDiagnostic::DiagnoPourRessource) {
        TElementTableDiagno* e = DiagnosticRessource(ANumeroRessource, ANumeroRelationCours, true);
        // An unresolved resource drops the diagnosis entirely, before any total is touched, so the
        // totals never hold weeks that no resource entry explains.
        if (!e)
            return;
        FCumulDiagnosticsRessources->Ajouter(APlace, ADomaine, ACauseDiagno);
        e->ODiagnostic->Ajouter(APlace, ADomaine, ACauseDiagno);
        if (!e->EstSalle)
            FCumulDiagnosticsRessourcesSansSalle->Ajouter(APlace, ADomaine, ACauseDiagno);
    } else {
        FDiagnosticCours->Ajouter(APlace, ADomaine, ACauseDiagno);
    }
    FCumulTousDiagnoSurDomaineCours->Ajouter(APlace, ADomaine, ACauseDiagno);
}

// With weeks 0b1110 and FDomaineCours 0b0110, DDomaineCours gives 0b0110 and DHorsDomaineCours
// gives 0b1000. DToutDomaine returns the argument unchanged.
TypeDomaine TDiagnostics::FiltreDomaine(const TypeDomaine& ADomaine, TypeGenreDomaine AGenreDomaine) const
{
    switch (AGenreDomaine) {
    case TypeGenreDomaine::DDomaineCours: return TypeDomaine(ADomaine.FValeur & FDomaineCours.FValeur & MasqueDiagnostics);
    case TypeGenreDomaine::DHorsDomaineCours:
        // The complement also sets the bits above the valid weeks; the mask keeps them out of the
        // result.
        return TypeDomaine(ADomaine.FValeur & ~FDomaineCours.FValeur & MasqueDiagnostics);
    case TypeGenreDomaine::DDomainePotentiel:
        return TypeDomaine(ADomaine.FValeur & FDomainePotentiel.FValeur & MasqueDiagnostics);
    case TypeGenreDomaine::DToutDomaine: break;
    }
    return ADomaine;
}

// Merges the course's own weeks with those of all its resources, rooms included, before filtering.
TypeDomaine TDiagnostics::DomaineTolereCours(uint32_t APlace, TypeGenreDomaine AGenreDomaine) const
{
    return FiltreDomaine(
        Union(FDiagnosticCours->DomaineTolere(APlace), FCumulDiagnosticsRessources->DomaineTolere(APlace)),
        AGenreDomaine);
}

TypeDomaine TDiagnostics::DomaineTolereCoursSeul(uint32_t APlace, TypeGenreDomaine AGenreDomaine) const
{
    return FiltreDomaine(FDiagnosticCours->DomaineTolere(APlace), AGenreDomaine);
}

TypeDomaine TDiagnostics::DomaineFerieCours(uint32_t APlace, TypeGenreDomaine AGenreDomaine) const
{
    return FiltreDomaine(
        Union(FDiagnosticCours->DomaineFerie(APlace), FCumulDiagnosticsRessources->DomaineFerie(APlace)),
        AGenreDomaine);
}

TypeDomaine TDiagnostics::DomaineBloquantCours(uint32_t APlace, TypeGenreDomaine AGenreDomaine) const
{
    return FiltreDomaine(
        Union(FDiagnosticCours->DomaineBloquant(APlace), FCumulDiagnosticsRessources->DomaineBloquant(APlace)),
        AGenreDomaine);
}

// Only the course store is read here: weeks blocked by a resource alone do not appear, whereas
// DomaineBloquantCours includes them.
TypeDomaine TDiagnostics::DomaineProblemeCours(uint32_t APlace, TypeGenreDomaine AGenreDomaine) const
{
    return FiltreDomaine(FDiagnosticCours->DomaineProbleme(APlace), AGenreDomaine);
}

// This overload intersects with an explicit set of weeks, so neither FDomaineCours nor
// FDomainePotentiel affects the result.
TypeDomaine TDiagnostics::DomaineBloquantCours(uint32_t APlace, const TypeDomaine& AFiltreDomaine) const
{
    const TypeDomaine d =
        Union(FDiagnosticCours->DomaineBloquant(APlace), FCumulDiagnosticsRessources->DomaineBloquant(APlace));
    return TypeDomaine(d.FValeur & AFiltreDomaine.FValeur & MasqueDiagnostics);
}

// Passing false for ACreer keeps a query from inserting an entry, which would change
// NombreDiagnosticsRessources. The method is not const because the shared lookup can create.
TypeDomaine TDiagnostics::DomaineTolere(uint32_t APlace, uint32_t ANumeroRessource, uint32_t ANumeroRelationCours,
                                        TypeGenreDomaine AGenreDomaine)
{
    const TElementTableDiagno* e = DiagnosticRessource(ANumeroRessource, ANumeroRelationCours, false);
    return FiltreDomaine(e ? e->ODiagnostic->DomaineTolere(APlace) : DomaineVide, AGenreDomaine);
}

TypeDomaine TDiagnostics::DomaineBloquant(uint32_t APlace, uint32_t ANumeroRessource, uint32_t ANumeroRelationCours,
                                          TypeGenreDomaine AGenreDomaine)
{
    const TElementTableDiagno* e = DiagnosticRessource(ANumeroRessource, ANumeroRelationCours, false);
    return FiltreDomaine(e ? e->ODiagnostic->DomaineBloquant(APlace) : DomaineVide, AGenreDomaine);
}

TypeDomaine TDiagnostics::DomaineProbleme(uint32_t APlace, uint32_t ANumeroRessource, uint32_t ANumeroRelationCours,
                                          TypeGenreDomaine AGenreDomaine)
{
    const TElementTableDiagno* e = DiagnosticRessource(ANumeroRessource, ANumeroRelationCours, false);
    return FiltreDomaine(e ? e->ODiagnostic->DomaineProbleme(APlace) : DomaineVide, AGenreDomaine);
}

TypeDomaine TDiagnostics::DomaineParDiagnosticsCours(uint32_t APlace, const TypeDiagnostics& ARaisonDiagno,
                                                     const TypeDomaine& ADomaineDiagno) const
{
    return FDiagnosticCours->DomaineParDiagnostics(APlace, ARaisonDiagno, ADomaineDiagno);
}

TypeDiagnostics TDiagnostics::DiagnosticsCoursParDomaine(uint32_t APlace, const TypeDomaine& ADomaineDiagno) const
{
    return FDiagnosticCours->DiagnosticsParDomaine(APlace, ADomaineDiagno);
}

// The total merges course and resources under each cause, so the answer tells which weeks have the
// cause but not who brought it.
TypeDomaine TDiagnostics::DomaineParDiagnosticsCumulSurDomainePlace(uint32_t APlace,
                                                                    const TypeDiagnostics& ARaisonDiagno,
                                                                    const TypeDomaine& ADomaineDiagno) const
{
    return FCumulTousDiagnoSurDomaineCours->DomaineParDiagnostics(APlace, ARaisonDiagno, ADomaineDiagno);
}

TypeDiagnostics TDiagnostics::DiagnosticsCumulSurDomainePlaceParDomaine(uint32_t APlace,
                                                                        const TypeDomaine& ADomaineDiagno) const
{
    return FCumulTousDiagnoSurDomaineCours->DiagnosticsParDomaine(APlace, ADomaineDiagno);
}

TypeDomaine TDiagnostics::DomaineParDiagnosticsCumulRessources(uint32_t APlace, const TypeDiagnostics& ARaisonDiagno,
                                                               const TypeDomaine& ADomaineDiagno) const
{
    return FCumulDiagnosticsRessources->DomaineParDiagnostics(APlace, ARaisonDiagno, ADomaineDiagno);
}

TypeDiagnostics TDiagnostics::DiagnosticsCumulRessourcesParDomaine(uint32_t APlace,
                                                                   const TypeDomaine& ADomaineDiagno) const
{
    return FCumulDiagnosticsRessources->DiagnosticsParDomaine(APlace, ADomaineDiagno);
}

// A resource without an entry gives an empty set, the same answer as one whose diagnosis does not
// meet the causes and weeks asked for.
TypeDomaine TDiagnostics::DomaineParDiagnosticsRessource(uint32_t APlace, const TypeDiagnostics& ARaisonDiagno,
                                                         const TypeDomaine& ADomaineDiagno,
                                                         uint32_t ANumeroRessource, uint32_t ANumeroRelationCours)
{
    const TElementTableDiagno* e = DiagnosticRessource(ANumeroRessource, ANumeroRelationCours, false);
    return e ? e->ODiagnostic->DomaineParDiagnostics(APlace, ARaisonDiagno, ADomaineDiagno) : DomaineVide;
}

TypeDiagnostics TDiagnostics::DiagnosticsRessourceParDomaine(uint32_t APlace, const TypeDomaine& ADomaineDiagno,
                                                             uint32_t ANumeroRessource,
                                                             uint32_t ANumeroRelationCours)
{
    const TElementTableDiagno* e = DiagnosticRessource(ANumeroRessource, ANumeroRelationCours, false);
    return e ? e->ODiagnostic->DiagnosticsParDomaine(APlace, ADomaineDiagno) : TypeDiagnostics();
}

// Each place removes the weeks it leaves open from those still sought. With filter 0b111, a first
// place closed in 0b011 frees 0b100, leaving 0b011; a second closed in 0b001 frees 0b010; a third
// with nothing closed frees 0b001, and the loop ends.
TypeDomaine TDiagnostics::DomaineUnePlaceLibre(const TypeDomaine& ADomaineFiltre, TypeGenreDomaine AGenreDomaine) const
{
    // The closed weeks of each place, computed once: blocking and holiday weeks of the course
    // and of the resources that are not rooms.
    uint64_t restantes = ADomaineFiltre.FValeur & MasqueDiagnostics;
    uint64_t libres = 0;
    // The loop stops as soon as every week has found a place, since further places could add
    // nothing.
    for (uint32_t p = 0; p < FNombrePlaces && restantes != 0; ++p) {
        const uint64_t fermees = (FDiagnosticCours->DomaineBloquant(p).FValeur | FDiagnosticCours->DomaineFerie(p).FValeur |
                                  FCumulDiagnosticsRessourcesSansSalle->DomaineBloquant(p).FValeur |
                                  FCumulDiagnosticsRessourcesSansSalle->DomaineFerie(p).FValeur) &
                                 MasqueDiagnostics;
        // Weeks still looked for that this place leaves open.
        const uint64_t ouvertes = restantes & ~fermees;
        libres |= ouvertes;
        restantes &= ~ouvertes;
    }
    return FiltreDomaine(TypeDomaine(libres), AGenreDomaine);
}

// The pointer is not owned by the caller and is null until a diagnosis has been set.
TDiagnostics* DiagnosticsCoursCourant()
{
    return DiagnosticsGlobal().get();
}

// Ownership moves into the global holder, so pointers obtained earlier from
// DiagnosticsCoursCourant must not be kept across this call.
void DefinirDiagnosticsCoursCourant(Possede<TDiagnostics> ADiagnostics)
{
    DiagnosticsGlobal() = std::move(ADiagnostics);
}

} // namespace orv
