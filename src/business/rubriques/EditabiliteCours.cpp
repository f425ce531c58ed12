/*
 * Computes, for one course or a growing selection of courses, which weeks and session counts may
 * be edited, and sums them up in one structure. The summary of a single course is worked out from
 * the course under the cursor, its father and its children; adding a course merges that summary
 * into the running one, and removing a course takes back its counts. A count of 0 marks a part as
 * empty, and merging and comparing both rely on it. The routines work on the current course, so
 * the cursor must stand on it before the call.
 */
#include "business/rubriques/EditabiliteCours.h"

#include "business/parcours/GardeCurseur.h"
#include "business/parcours/OperationsDomaine.h"
#include "business/relations/AccesUtilisateur.h"
#include "business/relations/RelationParenteCoursRegles.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>

namespace orv {

namespace {

using P = TypeParenteCours;

// The ceiling on sessions, shared by a child course with its siblings.
constexpr uint32_t MaximumSessions = 999;

bool EstPlace(TypeEtatCours AEtat)
{
    return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

// Without time parameters no week counts as locked.
TypeDomaine DomaineVerrouille(TBaseXiOV& ABase)
{
    const TParametresTemps* temps = ABase.ParametresTemps();
    return temps ? temps->DomaineVerrouillage() : DomaineVide;
}

// The weeks of the current father that not every one of its children has: its own weeks less
// those common to it and all its children. The walk stops once nothing is common any more.
TypeDomaine DifferenceAvecLesFils(TBaseXiOV& ABase, TGestionCourant<TypeCours>* ACurseur, const TypeCours& APere,
                                  TypeDomaine TypeCours::*AChamp)
{
    // With a father on weeks 1 to 10 and children on 1 to 5 and 3 to 8, the common weeks shrink to
    // 3 to 5, and the result is weeks 1, 2 and 6 to 10. Without children the result is empty.
    const TypeDomaine propre = APere.*AChamp;
    TypeDomaine commun = propre;
    TRelationParenteCours::ParcourirFilsDuCoursCourant(ABase,
        [&](void*) {
            // The cursor stands on a child at each step of the walk, so the father is read from
            // APere, a copy, and not from the cursor.
            commun = TypeDomaine::Intersection(commun, ACurseur->Contenu.*AChamp);
            return commun.EstVide();
        },
        nullptr, false);
    return DifferenceDomaines(propre, commun);
}

// The summary of one course, the cursor on it.
void CalculerCours(TBaseXiOV& ABase, TGestionCourant<TypeCours>* ACurseur, TypeEditabiliteCours& E)
{
    // Reset before the read, so a course that cannot be read gives a blank summary and not the
    // caller's old values.
    InitialiserEditabilite(E);
    TypeCours c;
    if (!ABase.XiCours()->TryGet(ACurseur->Numero(), c))
        return;
    const bool lectureSeule = AccesUtilisateurCourant() == TypeAcces::Consultation;
    const TypeDomaine verrou = DomaineVerrouille(ABase);
    const bool pere = c.ParenteCours == P::CoursPere;
    const bool fils = c.ParenteCours == P::CoursFils;
    const bool superposable = c.Fractionnement == TypeGenreFractionnement::Superposable;
    // The father (the course itself for a father), read once; none for a simple course.
    const TypeDomaine domainePere = TRelationParenteCours::DomaineCoursDuPere(ABase);
    const TypeDomaine potentielPere = TRelationParenteCours::DomainePotentielDuPere(ABase);
    const uint32_t semainesPere = TRelationParenteCours::NombreSemainesDuPere(ABase);
    // A father counts for its children in the totals below, so one without children adds nothing
    // to them.
    const uint32_t nombreFils = pere ? TRelationParenteCours::NombreFilsDuCoursCourant(ABase) : 0;

    if (c.CoursMobile) {
        E.NombreAvecPotentiel = pere ? nombreFils : 1;
        E.CumulDomainePotentiel = TypeDomaine(c.DomainePotentiel.Masquee());
    }
    if (!lectureSeule) {
        // A mobile course that is no child may change its potential weeks, except the locked ones
        // and those it already takes as course weeks. They may not become fewer than its sessions,
        // or, when superposable, than its course weeks.
        if (c.CoursMobile && !fils) {
            E.MinimumSessionsPotentielles =
                superposable ? std::max<uint32_t>(1, c.DomaineCours.NombreSemaines()) : c.NombreSemaines;
            E.DomainePotentielEditable = DifferenceDomaines(DifferenceDomaines(DomainePlein, verrou), c.DomaineCours);
        } else {
            // Children and courses that are not mobile are measured against the father: its weeks
            // are closed, and the minimum is at least 1 even when the father gives 0.
            E.MinimumSessionsPotentielles =
                std::max<uint32_t>(1, superposable ? domainePere.NombreSemaines() : semainesPere);
            E.DomainePotentielEditable = DifferenceDomaines(DifferenceDomaines(DomainePlein, domainePere), verrou);
        }
    }

    const bool aDesSemaines = !c.DomaineCours.EstVide();
    if (aDesSemaines) {
        // A mobile father counts its placed children and a fixed one all its children; any other
        // course counts as one.
        E.NombreAvecDomaineCours =
            pere ? (c.CoursMobile ? TRelationParenteCours::NombreFilsPlacesDuCoursCourant(ABase) : nombreFils) : 1;
        E.CumulDomaineCours = TypeDomaine(c.DomaineCours.Masquee());
        // A father shows its weeks but they are not editable here; the same holds for courses
        // whose persistence is not the base one.
        if (!lectureSeule && c.Persistance == TypePersistance::epBase && !pere) {
            TypeDomaine editable;
            if (!fils || superposable)
                editable = c.CoursMobile ? c.DomainePotentiel : DomainePlein;
            else if (c.CoursMobile)
                editable = UnionDomaines(DifferenceDomaines(c.DomainePotentiel, domainePere), c.DomaineCours);
            else
                editable = UnionDomaines(DifferenceDomaines(DomainePlein, domainePere), c.DomaineCours);
            // Locked weeks go last, so that they are also taken out of the child's own weeks put
            // back by the union.
            E.DomaineCoursEditable = DifferenceDomaines(editable, verrou);
        }
    }

    E.ValeurNbSessions = int32_t(c.NombreSemaines);
    E.NombreAvecEditeurSessions = pere ? nombreFils : 1;
    // Equal bounds freeze a father's number of sessions.
    if (pere) {
        E.MinimumNbSessions = c.NombreSemaines;
        E.MaximumNbSessions = c.NombreSemaines;
    } else {
        // A placed course cannot have fewer sessions than the weeks it occupies; an unplaced one
        // may go down to 1.
        E.MinimumNbSessions = EstPlace(c.Etat) ? c.DomaineCours.NombreSemaines() : 1;
        if (fils) {
            // Siblings with 990 sessions leave 9. The test keeps the unsigned subtraction from
            // wrapping round when they already reach the ceiling.
            const uint32_t freres = TRelationParenteCours::NombreSemainesDesFreres(ABase);
            E.MaximumNbSessions = freres < MaximumSessions ? MaximumSessions - freres : 0;
        } else {
            E.MaximumNbSessions = MaximumSessions;
        }
    }

    if (!lectureSeule && c.Persistance != TypePersistance::epLocale)
        E.DomaineRessourceEditable =
            DifferenceDomaines(c.CoursMobile && fils ? potentielPere : c.DomainePotentiel, verrou);

    if (pere) {
        E.DifferenceDomainesCours = DifferenceAvecLesFils(ABase, ACurseur, c, &TypeCours::DomaineCours);
        if (c.CoursMobile)
            E.DifferenceDomainesPotentiels = DifferenceAvecLesFils(ABase, ACurseur, c, &TypeCours::DomainePotentiel);
    }
}

// One part of the summary (potential weeks or course weeks) merged with the course's.
struct TypePartieDomaines
{
    // Pointers to members let one merge routine serve both parts. The count tells whether the
    // three sets next to it mean anything.
    uint32_t TypeEditabiliteCours::*Nombre;
    TypeDomaine TypeEditabiliteCours::*Cumul;
    TypeDomaine TypeEditabiliteCours::*Editable;
    TypeDomaine TypeEditabiliteCours::*Difference;
};

constexpr TypePartieDomaines PartiePotentiel{&TypeEditabiliteCours::NombreAvecPotentiel,
                                             &TypeEditabiliteCours::CumulDomainePotentiel,
                                             &TypeEditabiliteCours::DomainePotentielEditable,
                                             &TypeEditabiliteCours::DifferenceDomainesPotentiels};
constexpr TypePartieDomaines PartieCours{&TypeEditabiliteCours::NombreAvecDomaineCours,
                                         &TypeEditabiliteCours::CumulDomaineCours,
                                         &TypeEditabiliteCours::DomaineCoursEditable,
                                         &TypeEditabiliteCours::DifferenceDomainesCours};

// False when the course has no course in that part (nothing merged).
bool FusionnerPartie(TypeEditabiliteCours& S, const TypeEditabiliteCours& C, const TypePartieDomaines& APartie,
                     bool APere)
{
    if (C.*APartie.Nombre == 0)
        return false;
    if (S.*APartie.Nombre == 0) {
        // Nothing counted yet: the summary's empty sets are no course's weeks to compare with.
        S.*APartie.Nombre = C.*APartie.Nombre;
        S.*APartie.Cumul = C.*APartie.Cumul;
        S.*APartie.Editable = C.*APartie.Editable;
        S.*APartie.Difference = C.*APartie.Difference;
        return true;
    }
    S.*APartie.Nombre += C.*APartie.Nombre;
    // The former union is kept, because the weeks new to the summary can be found only against it.
    const TypeDomaine ancienCumul = S.*APartie.Cumul;
    const TypeDomaine cumul = UnionDomaines(ancienCumul, C.*APartie.Cumul);
    const TypeDomaine nouvelles = DifferenceDomaines(C.*APartie.Cumul, ancienCumul);
    S.*APartie.Cumul = cumul;
    S.*APartie.Editable = UnionDomaines(S.*APartie.Editable, C.*APartie.Editable);
    // Difference gathers the weeks that some merged courses have and others lack. For a summary on
    // weeks 1 to 5 and a simple course on 4 to 8, the course lacks 1 to 3 and brings 6 to 8, so 4
    // and 5 stay common. A father contributes the differences with its children instead.
    const TypeDomaine autres = APere ? C.*APartie.Difference : DifferenceDomaines(cumul, C.*APartie.Cumul);
    S.*APartie.Difference = UnionDomaines(UnionDomaines(S.*APartie.Difference, autres), nouvelles);
    return true;
}

void Fusionner(TypeEditabiliteCours& S, const TypeEditabiliteCours& C, bool APere)
{
    // Read before the merge, which raises the count and would hide that this is the first course
    // with potential weeks.
    const bool potentielCompte = S.NombreAvecPotentiel != 0;
    if (FusionnerPartie(S, C, PartiePotentiel, APere))
        S.MinimumSessionsPotentielles = potentielCompte
                                            ? std::max(S.MinimumSessionsPotentielles, C.MinimumSessionsPotentielles)
                                            : C.MinimumSessionsPotentielles;
    FusionnerPartie(S, C, PartieCours, APere);

    if (S.NombreAvecEditeurSessions == 0) {
        S.ValeurNbSessions = C.ValeurNbSessions;
        S.MinimumNbSessions = C.MinimumNbSessions;
        S.MaximumNbSessions = C.MaximumNbSessions;
    } else {
        // -1 stands for courses with different session counts. It stays once set, since it also
        // differs from the next course's value.
        if (S.ValeurNbSessions != C.ValeurNbSessions)
            S.ValeurNbSessions = -1;
        // The bounds narrow to what suits all the courses: 1 to 999 merged with 12 to 400 gives 12
        // to 400.
        S.MinimumNbSessions = std::max(S.MinimumNbSessions, C.MinimumNbSessions);
        S.MaximumNbSessions = std::min(S.MaximumNbSessions, C.MaximumNbSessions);
    }
    S.NombreAvecEditeurSessions += C.NombreAvecEditeurSessions;

    S.DomaineRessourceEditable = UnionDomaines(S.DomaineRessourceEditable, C.DomaineRessourceEditable);
}

// Stops at 0, so taking away more than was counted cannot wrap to a huge number.
uint32_t SoustraireBorne(uint32_t A, uint32_t B)
{
    return A > B ? A - B : 0;
}

} // namespace

void InitialiserEditabilite(TypeEditabiliteCours& AEditabilite)
{
    AEditabilite = TypeEditabiliteCours();
}

void CalculerEditabiliteCoursCourant(TBaseXiOV& ABase, TypeEditabiliteCours& AEditabilite)
{
    TGestionCourant<TypeCours>* curseur = ABase.XiCours()->_Courant();
    // Walking the children moves the cursor; the guard puts it back on the course, which
    // AjouterEditabiliteCours relies on when it reads the number afterwards.
    TGardeCurseur garde{curseur};
    CalculerCours(ABase, curseur, AEditabilite);
}

void AjouterEditabiliteCours(TBaseXiOV& ABase, TypeEditabiliteCours& AEditabilite, bool ARemplacer)
{
    TypeEditabiliteCours cours;
    CalculerEditabiliteCoursCourant(ABase, cours);
    if (ARemplacer) {
        AEditabilite = cours;
        return;
    }
    // The summary does not tell whether it comes from a father, and the merge of differences
    // depends on it, so the course is read again.
    TypeCours c;
    const bool pere =
        ABase.XiCours()->TryGet(ABase.XiCours()->_Courant()->Numero(), c) && c.ParenteCours == P::CoursPere;
    Fusionner(AEditabilite, cours, pere);
}

bool AjouterEditabiliteCoursNumero(TBaseXiOV& ABase, TypeEditabiliteCours& AEditabilite, uint32_t ANumeroCours,
                                   bool ARemplacer)
{
    TGestionCourant<TypeCours>* curseur = ABase.XiCours()->_Courant();
    TGardeCurseur garde{curseur};
    // Number 0 or a course that cannot be reached answers false and leaves the summary as it was.
    if (ANumeroCours == 0 || !curseur->Acceder(ANumeroCours))
        return false;
    AjouterEditabiliteCours(ABase, AEditabilite, ARemplacer);
    return true;
}

// Takes back the three counts but not the weeks or bounds, since a union does not tell which
// course brought a week. When a count falls to 0, the next merge replaces that part instead of
// adding to it. The course must give the same counts as when it was added.
void SoustraireEditabiliteCours(TBaseXiOV& ABase, TypeEditabiliteCours& AEditabilite)
{
    TypeEditabiliteCours cours;
    CalculerEditabiliteCoursCourant(ABase, cours);
    AEditabilite.NombreAvecPotentiel = SoustraireBorne(AEditabilite.NombreAvecPotentiel, cours.NombreAvecPotentiel);
    AEditabilite.NombreAvecDomaineCours =
        SoustraireBorne(AEditabilite.NombreAvecDomaineCours, cours.NombreAvecDomaineCours);
    AEditabilite.NombreAvecEditeurSessions =
        SoustraireBorne(AEditabilite.NombreAvecEditeurSessions, cours.NombreAvecEditeurSessions);
}

bool EditabilitesDifferentes(const TypeEditabiliteCours& A, const TypeEditabiliteCours& B)
{
    const auto differents = [](const TypeDomaine& X, const TypeDomaine& Y) { return X.Masquee() != Y.Masquee(); };
    const bool potentielA = A.NombreAvecPotentiel != 0;
    const bool coursA = A.NombreAvecDomaineCours != 0;
    // What matters is whether a part is present, not how many courses are in it: counts of 1 and 3
    // are alike here. Past this test A and B have the same parts.
    if (potentielA != (B.NombreAvecPotentiel != 0) || coursA != (B.NombreAvecDomaineCours != 0))
        return true;
    // The sets are compared just when the part is counted, because a part brought down to 0 still
    // holds its former weeks.
    if (potentielA && (differents(A.CumulDomainePotentiel, B.CumulDomainePotentiel) ||
                       differents(A.DomainePotentielEditable, B.DomainePotentielEditable) ||
                       differents(A.DifferenceDomainesPotentiels, B.DifferenceDomainesPotentiels)))
        return true;
    if (coursA && (differents(A.CumulDomaineCours, B.CumulDomaineCours) ||
                   differents(A.DomaineCoursEditable, B.DomaineCoursEditable) ||
                   differents(A.DifferenceDomainesCours, B.DifferenceDomainesCours)))
        return true;
    // Session counts decide only when neither summary has course weeks; the test above has already
    // made sure that B agrees with A on this.
    if (!coursA) {
        const bool sessionsA = A.NombreAvecEditeurSessions != 0;
        const bool sessionsB = B.NombreAvecEditeurSessions != 0;
        if (sessionsA != sessionsB || (sessionsA && A.ValeurNbSessions != B.ValeurNbSessions))
            return true;
    }
    return false;
}

} // namespace orv
