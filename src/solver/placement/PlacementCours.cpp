/*
 * Writes a chosen place and set of weeks into the course table, or takes a course off its place.
 * Control enters through PoserCours or DeposerCours, which build a short-lived TPlacementCours; a
 * parent course is spread over its children, and each child goes through PoserCoursSimpleOuFils.
 * That method hands blockers to DeposerGenants, which calls it back to take each one off. The
 * order matters: clear blockers, split, write, update the family, mark the move, compact. Courses
 * are handled as copies, so a copy must be read again after a call that may have written the same
 * article.
 */
#include "solver/placement/PlacementCours.h"

#include "business/parcours/GardeCurseur.h"
#include "business/parcours/OperationsDomaine.h"
#include "business/relations/Compactage.h"
#include "business/relations/RelationParenteCoursRegles.h"
#include "business/services/EnveloppesCours.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "solver/placement/EvaluationCoursSolveur.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "values/temps/MethodesDomaine.h"

#include <vector>

namespace orv {

namespace {

// Has two effects here: it selects the weeks a moved mobile course may draw on, and it decides
// whether PoserCours may take locked courses off.
uint8_t GPlacementInteractif = 1;
uint8_t GEffacerMarquesDeplacement = 0;

bool EtatPlace(TypeEtatCours AEtat)
{
    return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

// Priority of a child's state in its parent's state: the lowest rank wins.
int32_t RangEtatPourPere(TypeEtatCours AEtat)
{
    switch (AEtat) {
    case TypeEtatCours::EnEchec: return 0;
    case TypeEtatCours::APoser: return 1;
    case TypeEtatCours::Pose: return 2;
    case TypeEtatCours::Impose: return 3;
    case TypeEtatCours::NonPlacable: return 4;
    }
    return 4;
}

// Clears the moved mark of every course and records its place as its former place.
void EffacerToutesMarquesDeplacement(TXiCours& ATable)
{
    const uint32_t n = ATable.NombreArticles();
    // The numbers are gathered before any write, so the second loop does not depend on ranks while
    // articles are being modified.
    std::vector<uint32_t> numeros;
    numeros.reserve(n);
    for (uint32_t r = 1; r <= n; ++r)
        numeros.push_back(ATable.NumeroDuRang(r));
    for (uint32_t numero : numeros) {
        TypeCours c = ATable.Get(numero);
        c.Familles.Exclure(BitMarqueDeplacement);
        c.AnciennePlace = c.Place;
        ATable.ModifierArticle(numero, c);
    }
}

// The parent's state follows its children: the state of highest priority among them.
void RecalculerEtatPere(TBaseXiOV& ABase, uint32_t AFils)
{
    const uint32_t pere = ABase.RequetesCours()->NumeroPere(AFils);
    if (pere == 0 || pere == AFils || !ABase.XiCours()->Existe(pere))
        return;
    TypeEtatCours etat = TypeEtatCours::NonPlacable;
    // Starts above the highest rank, so the first readable child replaces it. Children in Pose (2)
    // and EnEchec (0) give the parent EnEchec; with no readable child the parent becomes
    // NonPlacable.
    int32_t rang = 5;
    for (uint32_t f : ABase.RequetesCours()->ListeFils(pere)) {
        TypeCours cf;
        if (!ABase.XiCours()->TryGet(f, cf))
            continue;
        const int32_t r = RangEtatPourPere(cf.Etat);
        if (r < rang) {
            rang = r;
            etat = cf.Etat;
        }
    }
    TypeCours p = ABase.XiCours()->Get(pere);
    if (p.Etat != etat) {
        p.Etat = etat;
        ABase.XiCours()->ModifierCS(pere, p);
    }
}

} // namespace

uint8_t& PlacementInteractif()
{
    return GPlacementInteractif;
}

uint8_t& EffacerMarquesDeplacement()
{
    return GEffacerMarquesDeplacement;
}

void ReinitialiserDrapeauxPlacement()
{
    GPlacementInteractif = 1;
    GEffacerMarquesDeplacement = 0;
}

TPlacementCours::TPlacementCours(TBaseXiOV& ABase, bool AAutoriserDeposeCoursVerrouilles,
                                 const TypeDomaine& ADomaineTraitement)
    : FBase(ABase),
      FAutoriserDeposeCoursVerrouilles(AAutoriserDeposeCoursVerrouilles),
      FDomaineTraitement(ADomaineTraitement)
{
    VerrouillerCompactage();
}

// Parents are compacted only when blockers were taken off. The lock has to go first, since the
// compaction follows in this same destructor.
TPlacementCours::~TPlacementCours()
{
    DeverrouillerCompactage();
    if (FCoursDeposes.empty())
        return;
    const TTableauNumeros cours(FCoursDeposes.begin(), FCoursDeposes.end());
    TTableauNumeros dest;
    // Best effort after the unplacing: a course the service does not compact stays as it is.
    (void)CompacterTableauViaService(FBase, cours, dest);
}

// Works in two passes so that a refusal leaves the table untouched: the first only checks, the
// second writes. A blocker that no longer exists does not cause a refusal; the second pass skips
// it.
bool TPlacementCours::DeposerGenants(uint32_t ACoursPose, const TypeNumerosEtDomaines& AGenants)
{
    TBaseXiOV& base = FBase;
    for (const TypeNumeroEtDomaine& g : AGenants) {
        if (g.Numero == ACoursPose)
            return false;
        TypeCours c;
        if (!FAutoriserDeposeCoursVerrouilles && base.XiCours()->TryGet(g.Numero, c) && c.Etat == TypeEtatCours::Impose)
            return false;
    }
    const uint32_t nonPlace = base.ParametresTemps()->NONPLACE();
    for (const TypeNumeroEtDomaine& g : AGenants) {
        TypeCours c;
        if (!base.XiCours()->TryGet(g.Numero, c))
            continue;
        // Being a set, it keeps a parent once even when several of its children are taken off.
        FCoursDeposes.insert(base.RequetesCours()->NumeroPere(g.Numero));
        TypeDomaine d = c.DomainePotentiel & g.Domaine;
        (void)PoserCoursSimpleOuFils(g.Numero, TypeEtatCours::APoser, nonPlace, d, {TypeOptionPose::cExtraireCours},
                                     false);
    }
    return true;
}

TypeResultatPose TPlacementCours::PoserCoursSimpleOuFils(uint32_t ANumeroCours, TypeEtatCours AEtatChoisi,
                                                         uint32_t ANP, TypeDomaine& ADomaineChoisi,
                                                         TypeOptionsPose AOptions, bool ADeposerGenants)
{
    TypeResultatPose resultat;
    TBaseXiOV& base = FBase;
    TXiCours& table = *base.XiCours();
    // One-shot request: the flag drops as soon as the marks are cleared, so the following
    // placements of the same calculation keep the marks they set.
    if (GEffacerMarquesDeplacement != 0) {
        EffacerToutesMarquesDeplacement(table);
        GEffacerMarquesDeplacement = 0;
    }
    TypeCours c;
    if (!table.TryGet(ANumeroCours, c))
        return resultat;
    const TypeDomaine verrouillage = base.ParametresTemps()->DomaineVerrouillage();
    resultat.NumCours = ANumeroCours;
    uint32_t numero = ANumeroCours;
    table._Courant()->Acceder(numero);

    const bool placer = EtatPlace(AEtatChoisi);
    // Bit 0 says the requested state is a placed one, bit 1 that the current state is. So 0
    // changes the state alone, 1 places, 2 takes off and 3 moves or re-places: going from APoser
    // to Pose gives 1, from Pose to Impose gives 3.
    const int32_t transition = (placer ? 1 : 0) + (EtatPlace(c.Etat) ? 2 : 0);
    TypeDomaine& d = ADomaineChoisi;
    // A course cannot take more weeks than it has: with 10 weeks chosen for a course of 4, the
    // first 4 are kept. The caller's variable is shortened too, as d is a reference to it.
    if ((transition == 1 || transition == 3) && d.NombreSemaines() > c.NombreSemaines)
        d = TMethodesDomaine::PremieresSemaines(d, c.NombreSemaines);

    TypeDomaine ancien;
    bool fractionne = false;
    if (transition == 0) {
        if (AEtatChoisi == c.Etat) {
            resultat.NumCoursPose = ANumeroCours;
            return resultat;
        }
        ancien = c.DomaineCours;
    } else {
        // Placing is confined to the potential weeks, taking off to the weeks currently held. If
        // nothing is left, the method returns before any write to the course.
        d = placer ? (d & c.DomainePotentiel) : (d & c.DomaineCours);
        if (d.EstVide()) {
            resultat.NumCoursPose = ANumeroCours;
            return resultat;
        }
        ancien = c.DomaineCours;
        if (placer) {
            const TypeNumerosEtDomaines genants = DonnerGenantsDirects(base, ANumeroCours, d, ANP);
            // Blockers are settled before the split and the write, so a refusal here leaves the
            // course whole and in its old place.
            if (!genants.empty() && (!ADeposerGenants || !DeposerGenants(ANumeroCours, genants))) {
                resultat.NumCoursPose = ANumeroCours;
                return resultat;
            }
            // Taking the blockers off may have moved the cursor or changed the course.
            c = table.Get(ANumeroCours);
            table._Courant()->Acceder(numero);
        }
        TypeDomaine w = d;
        uint32_t k = d.NombreSemaines();
        // Moving a placed mobile course may swap weeks, so the split must count the held weeks
        // that will leave, not just those in d. Say it holds weeks 1 to 4, p is 1 to 6 and d is 3
        // and 5. Then x is 5 and 6, manque is 2 - 1 = 1, and f is week 1. So w is 1, 3, 5, 6 and k
        // is 2: held weeks 1 and 3 go into the part, which is then written on 3 and 5.
        if (placer && c.CoursMobile && EtatPlace(c.Etat)) {
            const TypeDomaine p = GPlacementInteractif == 1 ? (c.DomainePotentiel & FDomaineTraitement)
                                                            : DifferenceDomaines(c.DomainePotentiel, verrouillage);
            const TypeDomaine x = DifferenceDomaines(p, c.DomaineCours);
            const uint32_t manque = d.NombreSemaines() - (c.DomaineCours & d).NombreSemaines();
            const TypeDomaine f =
                TMethodesDomaine::PremieresSemaines(DifferenceDomaines(c.DomaineCours, d) & p, manque);
            w = UnionDomaines(UnionDomaines(d, x), f);
            k = (w & c.DomaineCours).NombreSemaines();
        }
        if (k != 0) {
            uint32_t dans = 0;
            uint32_t hors = 0;
            // A refused split is no failure of the placement: the course is placed whole, so its
            // reason is not read.
            if (FractionnerViaService(base, numero, w, k, dans, hors).EstSucces() && dans != 0 && table.Existe(dans)) {
                // From here on the work applies to the part inside the fraction; the result
                // reports its parent as the course concerned.
                fractionne = true;
                resultat.NumCoursDansFraction = dans;
                resultat.NumCoursHorsFraction = hors;
                numero = dans;
                resultat.NumCours = base.RequetesCours()->NumeroPere(dans);
            }
            table._Courant()->Acceder(numero);
            c = table.Get(numero);
            // The move test below must compare with the weeks of the article now being written,
            // which after a split is the part and not the original course.
            ancien = c.DomaineCours;
        }
        // A mobile course taken off holds no weeks until it is placed again, while a fixed one
        // keeps the weeks it was taken off.
        c.DomaineCours = (!placer && c.CoursMobile) ? DomaineVide : d;
    }

    c.Etat = AEtatChoisi;
    c.Place = ANP;
    c.RaisonEchec = TypeRaisonEchec::Indetermine;
    table.ModifierCS(numero, c);

    const uint32_t pere = base.RequetesCours()->NumeroPere(numero);
    // Runs after the write so that the update works from the new weeks and state in the table. The
    // siblings are updated as well, since they share the parent.
    TRelationParenteCours::MettreAJourDansDomaineCours(base, numero);
    if (pere != 0 && pere != numero)
        for (uint32_t f : base.RequetesCours()->ListeFils(pere))
            if (f != numero)
                TRelationParenteCours::MettreAJourDansDomaineCours(base, f);
    // Read again because the family updates may have written this article; storing the old copy
    // later would undo their work.
    c = table.Get(numero);

    if (AOptions.Contient(TypeOptionPose::cExtraireCours) && !c.EstExtrait)
        TRelationParenteCours::ModifierEstExtraitFamilleCours(base, numero, true, false);

    if (transition != 3 && c.ParenteCours == TypeParenteCours::CoursFils)
        RecalculerEtatPere(base, numero);

    c = table.Get(numero);
    // The comparison is with the recorded former place, so a course sent from place 12 to 15 and
    // then back to 12 on unchanged weeks loses its mark. Week changes count only while the course
    // is placed.
    const bool deplace = c.AnciennePlace != c.Place || (EtatPlace(c.Etat) && c.DomaineCours != ancien);
    if (deplace)
        c.Familles.Inclure(BitMarqueDeplacement);
    else
        c.Familles.Exclure(BitMarqueDeplacement);
    table.ModifierCS(numero, c);

    // A change of state alone is left out, because it does not choose new weeks for the course.
    if (transition != 0 && c.ParenteCours == TypeParenteCours::CoursFils && c.CoursMobile
        && c.Fractionnement != TypeGenreFractionnement::Superposable)
        TRelationParenteCours::RecalculerDomainesPotentielsDesFils(base, numero);

    // The course is placed: a compaction the service refuses leaves its lessons as they are, the
    // placement stands, and the course given is kept.
    const uint32_t q = CompacterCoursViaService(base, numero).ValeurOu(numero);
    // Compaction may answer another number than the one written, so the table is checked before
    // that number is used as the cursor and the result.
    const uint32_t courant = table.Existe(q) ? q : numero;
    table._Courant()->Acceder(courant);
    // After a split NumCours already holds the parent's number and must not be overwritten.
    if (!fractionne)
        resultat.NumCours = courant;
    resultat.NumCoursPose = courant;
    return resultat;
}

// Works in two stages: placed children that overlap the treated weeks are taken off first, then
// the children waiting for a place are put at the new one. Imposed children stay where they are
// unless locked courses may be taken off.
TypeResultatPose TPlacementCours::PoserCoursPere(uint32_t ANumeroCours, TypeEtatCours AEtatChoisi, uint32_t ANP,
                                                 TypeDomaine& ADomaineChoisi, TypeOptionsPose AOptions,
                                                 bool ADeposerGenants)
{
    TypeResultatPose resultat;
    TBaseXiOV& base = FBase;
    TypeCours c;
    if (!base.XiCours()->TryGet(ANumeroCours, c) || c.ParenteCours != TypeParenteCours::CoursPere)
        return resultat;
    const uint32_t nonPlace = base.ParametresTemps()->NONPLACE();
    const TypeDomaine t = c.DomainePotentiel & FDomaineTraitement;
    for (uint32_t f : base.RequetesCours()->ListeFils(ANumeroCours)) {
        TypeCours cf;
        if (!base.XiCours()->TryGet(f, cf) || !EtatPlace(cf.Etat))
            continue;
        if (cf.Etat == TypeEtatCours::Impose && !FAutoriserDeposeCoursVerrouilles)
            continue;
        if ((cf.DomaineCours & t).EstVide())
            continue;
        TypeDomaine df = cf.DomainePotentiel & t;
        (void)PoserCoursSimpleOuFils(f, TypeEtatCours::APoser, nonPlace, df, {TypeOptionPose::cExtraireCours}, true);
    }
    TypeEnsembleEtatCours aPlacer{TypeEtatCours::EnEchec, TypeEtatCours::APoser, TypeEtatCours::NonPlacable};
    // Queried after the first stage, so that children just returned to APoser can be picked up
    // again.
    const std::vector<uint32_t> liste = base.RequetesCours()->ListeFils(ANumeroCours, aPlacer, ADomaineChoisi);
    if (liste.empty()) {
        resultat.NumCoursPose = ANumeroCours;
        return resultat;
    }
    // Weeks still to be shared among mobile children. With weeks 1 to 6 chosen and mobile children
    // of 4 and 2 weeks, the first is offered 1 to 4 and the second 5 and 6.
    TypeDomaine reste = ADomaineChoisi;
    for (uint32_t f : liste) {
        TypeCours cf;
        if (!base.XiCours()->TryGet(f, cf))
            continue;
        if (cf.CoursMobile) {
            if (reste.EstVide())
                break;
            TypeDomaine wf = TMethodesDomaine::PremieresSemaines(reste, cf.NombreSemaines);
            // Copied before the call because PoserCoursSimpleOuFils may shrink wf. The weeks
            // offered are thus deducted in full, whatever the child finally took.
            const TypeDomaine pris = wf;
            (void)PoserCoursSimpleOuFils(f, AEtatChoisi, ANP, wf, AOptions, ADeposerGenants);
            reste = DifferenceDomaines(reste, pris);
        } else {
            // A fixed child is placed on its own weeks within the choice, not on a share of the
            // remaining ones.
            TypeDomaine df = cf.DomaineCours & ADomaineChoisi;
            (void)PoserCoursSimpleOuFils(f, AEtatChoisi, ANP, df, AOptions, ADeposerGenants);
        }
    }
    return resultat;
}

uint32_t PoserCours(TBaseXiOV& ABase, uint32_t ACours, TypeEtatCours AEtatChoisi, uint32_t ANP,
                    const TypeDomaine& ADomaineChoisi, TypeOptionsPose AOptions, uint8_t AFlags,
                    const TypeDomaine& ADomaineTraitement, bool ADeposerGenants, TypeResultatPose& AResultat)
{
    AResultat = {};
    TBaseXiOV& base = ABase;
    TypeCours c;
    if (!base.XiCours()->TryGet(ACours, c))
        return 0;
    // Local copy, since the placement narrows the weeks it is given and the caller's choice is
    // const.
    TypeDomaine domaine = ADomaineChoisi;
    {
        // The inner block matters: its end destroys the placement, which releases the compacting
        // lock and compacts the parents of the blockers before the placed course itself is
        // compacted below.
        TPlacementCours placement(base, PlacementInteractif() == 1 && AFlags != 2, ADomaineTraitement);
        if (c.ParenteCours != TypeParenteCours::CoursPere) {
            TGardeCurseur garde(base.XiCours()->_Courant());
            AResultat = placement.PoserCoursSimpleOuFils(ACours, AEtatChoisi, ANP, domaine, AOptions, ADeposerGenants);
        } else {
            (void)placement.PoserCoursPere(ACours, AEtatChoisi, ANP, domaine, AOptions, ADeposerGenants);
            // PoserCoursPere works on several children and reports no single placed course, so the
            // parent's number is the answer.
            AResultat.NumCoursPose = ACours;
        }
    }
    // As above: a refused compaction keeps the course placed.
    AResultat.NumCoursPose = CompacterCoursViaService(ABase, AResultat.NumCoursPose).ValeurOu(AResultat.NumCoursPose);
    return AResultat.NumCoursPose;
}

void DeposerCours(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine, TypeOptionsPose AOptions,
                  TypeDomaine& ADomaineDepose, TypeResultatPose& AResultat)
{
    AResultat = {};
    TBaseXiOV& base = ABase;
    TypeCours c;
    // On this early return ADomaineDepose keeps whatever the caller had in it, while AResultat is
    // already reset.
    if (!base.XiCours()->TryGet(ACours, c) || c.ParenteCours == TypeParenteCours::CoursPere)
        return;
    TPlacementCours placement(base, true, DomainePlein);
    ADomaineDepose = c.Fractionnement != TypeGenreFractionnement::NonFractionnable ? ADomaine : c.DomaineCours;
    // A second copy is passed on, so that ADomaineDepose still reports the weeks requested even if
    // the placement narrows them to those held.
    TypeDomaine d = ADomaineDepose;
    AResultat = placement.PoserCoursSimpleOuFils(ACours, TypeEtatCours::APoser, base.ParametresTemps()->NONPLACE(), d,
                                                 AOptions, false);
}

// Tests inclusion, not equality: a course on weeks 3 and 4 passes for ASemaines 1 to 6, but one on
// weeks 6 and 7 fails. A course with no weeks fails too, although an empty set would pass the
// inclusion test.
bool CoursPoseSurSemaines(TBaseXiOV& ABase, uint32_t ACours, TypeEtatCours AEtat, uint32_t APlace,
                          const TypeDomaine& ASemaines)
{
    TypeCours c;
    if (ACours == 0 || !ABase.XiCours()->TryGet(ACours, c))
        return false;
    return c.Etat == AEtat && c.Place == APlace && !c.DomaineCours.EstVide()
        && DifferenceDomaines(c.DomaineCours, ASemaines).EstVide();
}

} // namespace orv
