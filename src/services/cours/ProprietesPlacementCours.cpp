// The placement properties of courses: whether a course may be split, and its mobility (fixed
// weeks, lessons free to move among its potential weeks, or lessons that may pile up in one
// week). Changed on a parent they reach its children, and the family's weeks are recomputed so
// that the children of a fixed family hold distinct weeks while those of a mobile family share
// the potential weeks, less the weeks of placed siblings when lessons may not pile up.

#include "services/cours/CompactageCours.h"
#include "services/base/ResultatsBaseOV.h"
#include "services/cours/ImplServiceCours.h"
#include "services/cours/OperationCours.h"
#include "services/cours/OutilsCours.h"
#include "services/cours/ReglesProprietesPlacement.h"
#include "services/cours/ReportsCours.h"

#include "business/services/ResultatsServices.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/temps/ParametresTemps.h"
#include "services/base/DroitsParGenre.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "values/temps/MethodesDomaine.h"

namespace orv {

namespace {

using Fr = TypeGenreFractionnement;

// The sum gives 0 for a fixed course, 1 for a mobile one and 2 for a mobile one in Superposable
// mode, so the enumeration must keep the order Determine, Mobile, Cumulable.
TypeMobiliteCours Mobilite(const TypeCours& ACours)
{
    return TypeMobiliteCours(int(ACours.CoursMobile) + int(ACours.Fractionnement == Fr::Superposable));
}

// Superposable counts as splittable too, so a course leaving Cumulable for SansSuperposition keeps
// the same answer here.
bool Fractionnable(const TypeCours& ACours)
{
    return ACours.Fractionnement != Fr::NonFractionnable;
}

// The union of the course weeks of the parent's placed children.
TypeDomaine DomaineFilsPoses(TBaseXiOV& ABase, uint32_t APere)
{
    TypeDomaine d;
    for (uint32_t f : ABase.RequetesCours()->ListeFils(APere)) {
        const TypeCours h = ABase.XiCours()->Get(f);
        // Waiting children are skipped: the weeks they hold are not reserved and stay open to
        // their siblings.
        if (EstPlace(h))
            d = Union(d, h.DomaineCours);
    }
    return d;
}

// A mobile child shares the parent's potential weeks but those its placed siblings hold; a fixed
// child's potential weeks are its own weeks.
void AppliquerFractionnementFils(TXiCours* ACours, uint32_t AFils, bool AFractionnable, const TypeDomaine& AReservees,
                                 const TypeDomaine& APotentiel)
{
    TypeCours h = ACours->Get(AFils);
    h.Fractionnement = AFractionnable ? Fr::SansSuperposition : Fr::NonFractionnable;
    // AReservees may contain this child's own weeks, so they are added back after the subtraction.
    // With potential weeks 1-10 and 1-5 reserved, the child placed on 1-5 gets 1-10, and a waiting
    // one without course weeks gets 6-10.
    h.DomainePotentiel = h.CoursMobile ? Union(Moins(APotentiel, AReservees), h.DomaineCours) : h.DomaineCours;
    ACours->ModifierCS(AFils, h);
}

// Sets a child's mobility and splitting mode together, then derives its weeks from them. A
// NonFractionnable child stays so unless the mobility is Cumulable.
void AppliquerMobiliteFils(TXiCours* ACours, uint32_t AFils, TypeMobiliteCours AMobilite, const TypeDomaine& AReservees,
                           const TypeDomaine& APotentiel)
{
    TypeCours h = ACours->Get(AFils);
    h.CoursMobile = AMobilite != TypeMobiliteCours::Determine;
    if (AMobilite == TypeMobiliteCours::Cumulable)
        h.Fractionnement = Fr::Superposable;
    else if (h.Fractionnement == Fr::Superposable)
        h.Fractionnement = Fr::SansSuperposition;
    if (h.CoursMobile) {
        // A waiting mobile child has no chosen weeks yet. They are cleared before the potential
        // weeks are computed, because the union below would otherwise bring the old ones back.
        if (!EstPlace(h))
            h.DomaineCours = DomaineVide;
        // Lessons that may pile up can share a week with a placed sibling, so nothing is
        // subtracted for Superposable.
        h.DomainePotentiel = h.Fractionnement == Fr::Superposable ? APotentiel
                                                                      : Union(Moins(APotentiel, AReservees), h.DomaineCours);
    } else {
        h.DomainePotentiel = h.DomaineCours;
    }
    ACours->ModifierCS(AFils, h);
}

// Changes only the mobile flag and the weeks and leaves Fractionnement alone;
// ModifierMobiliteCours settles the splitting mode afterwards through AppliquerMobiliteFils.
void AppliquerMobiliteFilsBooleen(TXiCours* ACours, uint32_t AFils, bool AMobile, const TypeDomaine& AReservees,
                                  const TypeDomaine& APotentiel)
{
    TypeCours h = ACours->Get(AFils);
    if (AMobile) {
        if (!EstPlace(h))
            h.DomaineCours = DomaineVide;
        h.DomainePotentiel = Union(Moins(APotentiel, AReservees), h.DomaineCours);
    } else {
        // A waiting child made fixed needs weeks of its own, so it takes the family's potential
        // weeks that no placed sibling reserves; a placed child keeps those it has.
        if (!EstPlace(h))
            h.DomaineCours = Moins(APotentiel, AReservees);
        h.DomainePotentiel = h.DomaineCours;
    }
    h.CoursMobile = AMobile;
    ACours->ModifierCS(AFils, h);
}

} // namespace

// Passing an empty pointer brings the default rules back, since the next use finds FRegles empty
// and creates them.
void TServiceCours::DefinirReglesProprietesPlacement(IPtr<IReglesProprietesPlacement> ARegles)
{
    FRegles = std::move(ARegles);
}

// The default rules are created on first use and kept. The reference returned is good only until
// DefinirReglesProprietesPlacement replaces the object.
IReglesProprietesPlacement& TServiceCours::ReglesProprietesPlacement()
{
    if (!FRegles)
        FRegles = DonnerReglesProprietesPlacementParDefaut(*this);
    return *FRegles;
}

// Returns the number to go on with, which after a compaction is the one CompacterCours gives.
// Children are refused because their mode comes from the parent, and a Superposable course is
// refused unless the rules would let it become Determine.
uint32_t TServiceCours::ModifierFractionnementCours(uint32_t ACours, bool AFractionnable)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiCours* cours = base.XiCours();
    TypeCours c = cours->Get(ACours);
    if (c.ParenteCours == TypeParenteCours::CoursFils || Fractionnable(c) == AFractionnable
        || (c.Fractionnement == Fr::Superposable
            && !ReglesProprietesPlacement().MobilitesAutorisees(ACours).Contient(TypeMobiliteCours::Determine)))
        Refuser<TResultatBaseModificationElementImpossible>();
    // Read before the next line overwrites the mode: only a placed course that was Superposable
    // needs compacting at the end.
    const bool compacter = c.Fractionnement == Fr::Superposable && EstPlace(c);
    c.Fractionnement = AFractionnable ? Fr::SansSuperposition : Fr::NonFractionnable;
    cours->ModifierCS(ACours, c);
    if (c.ParenteCours == TypeParenteCours::CoursPere) {
        const TypeDomaine potentiel = c.DomainePotentiel;
        // In a mobile family the parent's course weeks already stand for those of its placed
        // children. In a fixed family they also cover waiting children, so the placed ones have to
        // be summed.
        const TypeDomaine reservees = c.CoursMobile ? c.DomaineCours : DomaineFilsPoses(base, ACours);
        for (uint32_t f : base.RequetesCours()->ListeFils(ACours))
            AppliquerFractionnementFils(cours, f, AFractionnable, reservees, potentiel);
        // The parent is read again after the children were written, so that this second write
        // starts from its current record.
        c = cours->Get(ACours);
        if (!c.CoursMobile)
            c.DomaineCours = c.DomainePotentiel;
        cours->ModifierCS(ACours, c);
    }
    return compacter ? CompacterCours(*this, ACours) : ACours;
}

// Flips the mobile flag and recomputes the weeks without asking the rules or touching the
// splitting mode. A child, or a course already in the wanted state, is left unchanged without a
// refusal.
void TServiceCours::ModifierMobiliteBooleen(uint32_t ACours, bool AMobile)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiCours* cours = base.XiCours();
    TypeCours c = cours->Get(ACours);
    if (c.ParenteCours == TypeParenteCours::CoursFils || c.CoursMobile == AMobile)
        return;
    const bool pere = c.ParenteCours == TypeParenteCours::CoursPere;
    // Both sets are copied before the parent's weeks change: a parent made fixed has its potential
    // weeks narrowed below, while its children must still be computed from the wider set.
    const TypeDomaine potentiel = pere ? c.DomainePotentiel : DomaineVide;
    const TypeDomaine reservees = !pere ? DomaineVide : (c.CoursMobile ? c.DomaineCours : DomaineFilsPoses(base, ACours));
    if (AMobile) {
        if (pere)
            c.DomaineCours = reservees;
        else if (!EstPlace(c))
            c.DomaineCours = DomaineVide;
    } else if (pere) {
        const uint32_t tenues = c.DomaineCours.NombreSemaines();
        // The test keeps the unsigned subtraction from wrapping when more weeks are held than
        // wanted. A parent of 10 weeks whose course weeks are 1-5 lacks 5, taken from its first
        // other potential weeks; one already holding 12 adds none.
        const uint32_t manquantes = c.NombreSemaines > tenues ? c.NombreSemaines - tenues : 0;
        c.DomaineCours = Union(c.DomaineCours,
                               TMethodesDomaine::PremieresSemaines(Moins(c.DomainePotentiel, c.DomaineCours), manquantes));
        c.DomainePotentiel = c.DomaineCours;
    } else if (EstPlace(c)) {
        c.DomainePotentiel = c.DomaineCours;
    } else {
        // A waiting course made fixed takes the first weeks it may take.
        c.DomaineCours = TMethodesDomaine::PremieresSemaines(c.DomainePotentiel, c.NombreSemaines);
        // Narrowed only after the choice was made from it: potential weeks 3-12 with
        // NombreSemaines 4 leave both sets at 3-6.
        c.DomainePotentiel = c.DomaineCours;
    }
    c.CoursMobile = AMobile;
    cours->ModifierCS(ACours, c);
    if (pere)
        for (uint32_t f : base.RequetesCours()->ListeFils(ACours))
            AppliquerMobiliteFilsBooleen(cours, f, AMobile, reservees, potentiel);
}

// Works in a fixed order: relations first, then weeks through ModifierMobiliteBooleen, then
// splitting mode and children. Returns the number to go on with, which compaction may change.
uint32_t TServiceCours::ModifierMobiliteCours(uint32_t ACours, TypeMobiliteCours AMobilite)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiCours* cours = base.XiCours();
    TypeCours c = cours->Get(ACours);
    if (c.ParenteCours == TypeParenteCours::CoursFils)
        Refuser<TResultatBaseContexteIncorrect>();
    if (!ReglesProprietesPlacement().MobilitesAutorisees(ACours).Contient(AMobilite))
        Refuser<TResultatBaseModificationElementImpossible>();
    // These flags describe the course as it was on entry; they are taken now because the record is
    // rewritten and read again below.
    const bool devientMobile = !c.CoursMobile && AMobilite != TypeMobiliteCours::Determine;
    const bool devientFixe = c.CoursMobile && AMobilite == TypeMobiliteCours::Determine;
    const bool superposable = c.Fractionnement == Fr::Superposable;
    const bool pere = c.ParenteCours == TypeParenteCours::CoursPere;
    const std::vector<uint32_t> fils = pere ? base.RequetesCours()->ListeFils(ACours) : std::vector<uint32_t>{};
    if (devientMobile && pere) {
        // Each child of a fixed family receives the relations of every other one: forwards,
        // then backwards.
        for (size_t i = 0; i + 1 < fils.size(); ++i)
            ReporterRelationsFils(*this, fils[i], fils[i + 1]);
        // The comparison comes before the decrement, so i runs from the last index down to 1 and
        // fils[i - 1] stays in range. Three children give the pairs 0-1 and 1-2, then 2-1 and 1-0.
        for (size_t i = fils.size(); i-- > 1;)
            ReporterRelationsFils(*this, fils[i], fils[i - 1]);
    }
    if (devientFixe && pere) {
        // Each child keeps its relations on its own weeks only.
        for (uint32_t f : fils) {
            const TypeCours h = cours->Get(f);
            // Must be read before the mobility changes, as that rewrites the children's weeks. A
            // waiting mobile child has no course weeks, so its potential weeks are the limit.
            const TypeDomaine semaines = EstPlace(h) ? h.DomaineCours : h.DomainePotentiel;
            for (uint32_t r : base.XiRelationCours()->NumerosArticlesDeCoursNumero(f)) {
                TypeRelationCours rel = base.XiRelationCours()->Get(r);
                rel.DomaineRelation = rel.DomaineRelation & semaines;
                base.XiRelationCours()->ModifierCS(r, rel);
            }
        }
    }
    // True only when the flag has to flip, in either direction; going between Mobile and Cumulable
    // skips the call.
    if ((AMobilite == TypeMobiliteCours::Determine) == c.CoursMobile)
        ModifierMobiliteBooleen(ACours, AMobilite != TypeMobiliteCours::Determine);
    // ModifierMobiliteBooleen may have written new weeks, and saving the older copy would lose
    // them.
    c = cours->Get(ACours);
    c.CoursMobile = AMobilite != TypeMobiliteCours::Determine;
    if (AMobilite == TypeMobiliteCours::Cumulable)
        c.Fractionnement = Fr::Superposable;
    else if (c.Fractionnement == Fr::Superposable)
        c.Fractionnement = Fr::SansSuperposition;
    cours->ModifierCS(ACours, c);
    if (pere) {
        const TypeDomaine potentiel = c.DomainePotentiel;
        // A parent that has just become mobile, or is fixed, has its placed children summed; one
        // that was already mobile holds that sum in its course weeks.
        const TypeDomaine reservees = (!c.CoursMobile || devientMobile) ? DomaineFilsPoses(base, ACours) : c.DomaineCours;
        for (uint32_t f : fils)
            AppliquerMobiliteFils(cours, f, AMobilite, reservees, potentiel);
        c = cours->Get(ACours);
        // Waiting children have lost their course weeks by now, so the parent keeps only the
        // placed ones: with one child on 1-5 and another waiting, it ends on 1-5.
        if (devientMobile)
            c.DomaineCours = DomaineFilsPoses(base, ACours);
        else if (c.Fractionnement == Fr::SansSuperposition && !c.CoursMobile)
            c.DomaineCours = c.DomainePotentiel;
        cours->ModifierCS(ACours, c);
    }
    // Tests the mode on entry, not the new one: a course that was Superposable is compacted, any
    // other only has its family's compactability refreshed.
    if (superposable)
        return CompacterCours(*this, ACours);
    MettreAJourCompactabiliteFamille(ACours);
    return ACours;
}

uint32_t TServiceCours::ModifierProprietesPlacementCours(uint32_t ACours, bool AFractionnable, TypeMobiliteCours AMobilite)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiCours* cours = base.XiCours();
    // Kept outside the operation because either step may replace the number, and the second step
    // must work on what the first returned.
    uint32_t resultat = ACours;
    ExecuterOperationCours(*this, TypeOperationUtilisateur::TO_CoursStatutPlace, ACours, Suivi(), [&] {
        VerifierDroit(Droits(), &TypeDroitsFonctionnels::ModificationDeCours);
        const TypeCours c = cours->Get(ACours);
        // Refused when no potential week is left unlocked: weeks 20-22 with 20-22 locked fail,
        // while 19-22 pass thanks to week 19. An empty potential set fails too.
        if ((Moins(c.DomainePotentiel, base.ParametresTemps()->DomaineVerrouillage()) & DomainePlein).EstVide())
            Refuser<TResultatBaseModificationHorsDomaine>();
        if (c.ParenteCours == TypeParenteCours::CoursFils
            || (Fractionnable(c) == AFractionnable && Mobilite(c) == AMobilite)
            || !ReglesProprietesPlacement().ProprietesPlacementModifiables(ACours, AFractionnable, AMobilite))
            Refuser<TResultatBaseAnnulationTraitementAvecErreur>();
        // A superposable course leaves that mode through its mobility first; any other takes its
        // splittability first.
        const auto mobilite = [&] {
            if (Mobilite(cours->Get(resultat)) != AMobilite)
                resultat = ModifierMobiliteCours(resultat, AMobilite);
        };
        const auto fractionnement = [&] {
            // Tested on the current record, since the first step may have changed the mode.
            // Without the test, ModifierFractionnementCours would refuse a value the course
            // already has.
            if (Fractionnable(cours->Get(resultat)) != AFractionnable)
                resultat = ModifierFractionnementCours(resultat, AFractionnable);
        };
        if (c.Fractionnement == Fr::Superposable) {
            mobilite();
            fractionnement();
        } else {
            fractionnement();
            mobilite();
        }
    });
    return resultat;
}

// The callback hands back the number each course has after its change, which need not be the one
// listed in the table.
IPtr<IResultat> TServiceCours::ModifierProprietesPlacementTableau(const TTableauNumeros& ATableauCours, bool AFractionnable,
                                                                  TypeMobiliteCours AMobilite,
                                                                  TypeOptionOperationTableau AOption)
{
    TXiCours* cours = BaseXiOV()->XiCours();
    return ExecuterTableauCours(*this, TypeOperationUtilisateur::TO_CoursStatutPlace, cours, cours, ATableauCours, nullptr,
                                TypeGenreOperationTableau::Modification, AOption,
                                [&](uint32_t n) { return ModifierProprietesPlacementCours(n, AFractionnable, AMobilite); });
}

IPtr<IResultat> TServiceCours::ModifierMobiliteTableau(const TTableauNumeros& ATableauCours, bool AMobile,
                                                       TypeOptionOperationTableau AOption)
{
    TXiCours* cours = BaseXiOV()->XiCours();
    // Each course keeps its splittability; a mobile one is asked for Mobile, never Cumulable.
    return ExecuterTableauCours(*this, TypeOperationUtilisateur::TO_CoursStatutPlace, cours, cours, ATableauCours, nullptr,
                                TypeGenreOperationTableau::Modification, AOption, [&](uint32_t n) {
                                    // Splittability is read when the course's turn comes, so it
                                    // reflects changes made earlier in the same run.
                                    return ModifierProprietesPlacementCours(
                                        n, Fractionnable(cours->Get(n)),
                                        AMobile ? TypeMobiliteCours::Mobile : TypeMobiliteCours::Determine);
                                });
}

} // namespace orv
