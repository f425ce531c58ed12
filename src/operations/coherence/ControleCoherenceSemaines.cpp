// The weeks of a family of courses: the children's weeks stay within the year, the parent sums
// up its children (their weeks, their lessons, whether they overlap), and each child follows
// the family's fractionation and mobility.

#include "business/services/EnveloppesCours.h"
#include "business/services/Messages.h"
#include "domain/cours/Cours.h"
#include "operations/coherence/ControleCoherence.h"
#include "operations/coherence/VerificationCoherence.h"
#include "platform/rtl/RefusCumules.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"

#include <algorithm>

namespace orv {

using coherence::EstPose;
using coherence::Moins;
using coherence::Union;

namespace {

// What the walk of the children gathers for their parent.
struct TBilanFamille
{
    // Bounds where the family can still go; the children of a mobile family get their weeks to
    // place from it.
    TypeDomaine Potentiels;    // union of the children's weeks to place
    TypeDomaine Semaines;      // union of the children's placed weeks
    // Kept apart from Semaines because it is compared with SeancesPosees: fewer distinct weeks
    // than lessons means that two placed children share a week.
    TypeDomaine SemainesPosees;
    uint32_t SeancesPosees = 0;
    uint32_t SeancesNonPosees = 0;
    bool DernierChevauche = false;
    bool MobileHorsPotentiel = false;
    bool FilsMobile = false;
};

} // namespace

// Works in two passes. The first brings each child within the year and gathers the totals; the
// second hands the family's decisions back to the children. The parent's fields are set from the
// totals, not from its own weeks.
void TControleCoherence::SemainesFamille(uint32_t APere)
{
    using C = TypeCauseReparation;
    TXiCours* cours = B.XiCours();
    const std::vector<uint32_t> fils = B.RequetesCours()->ListeFils(APere);
    TBilanFamille b;
    for (uint32_t f : fils) {
        // The totals use the values corrected below rather than the stored ones, so they come out
        // the same whether or not the run repairs.
        TypeCours c = cours->Get(f);
        // The weeks of the year only, and the weeks to place take in those placed.
        const TypeDomaine semaines = c.DomaineCours & DomainePlein;
        const TypeDomaine potentiel = Union(c.DomainePotentiel & DomainePlein, semaines);
        Champ(f, &TypeCours::DomaineCours, semaines, C::DomaineCoursInvalide);
        Champ(f, &TypeCours::DomainePotentiel, potentiel, C::DomainePotentielInvalide);
        b.DernierChevauche = !(semaines & b.Semaines).EstVide();
        b.Potentiels = Union(b.Potentiels, potentiel);
        b.Semaines = Union(b.Semaines, semaines);
        if (EstPose(c.Etat)) {
            // A placed child counts one lesson for each of its weeks: weeks 1 to 5 make 5 lessons.
            Champ(f, &TypeCours::NombreSemaines, semaines.NombreSemaines(), C::NombreSeancesInvalide);
            b.SemainesPosees = Union(b.SemainesPosees, semaines);
            b.SeancesPosees += semaines.NombreSemaines();
        } else {
            // A child still to place counts at least one lesson, so a stored zero does not make it
            // vanish from the total.
            const uint32_t n = std::max<uint32_t>(c.NombreSemaines, 1);
            Champ(f, &TypeCours::NombreSemaines, n, C::NombreSeancesInvalide);
            b.SeancesNonPosees += n;
        }
        b.MobileHorsPotentiel = b.MobileHorsPotentiel || (c.CoursMobile && !(semaines == potentiel));
        b.FilsMobile = b.FilsMobile || c.CoursMobile;
    }

    const TypeCours pere = cours->Get(APere);
    const uint32_t max = FLimites.NombreSeancesMax;
    // Placed lessons are served first and those to place share what is left, so the subtraction
    // cannot go below zero. If the limit were 52, 50 placed and 4 to place would give 50 and 2.
    const uint32_t posees = std::min(b.SeancesPosees, max);
    const uint32_t nonPosees = std::min(b.SeancesNonPosees, max - posees);
    const uint32_t total = posees + nonPosees;
    // Children on weeks 1 to 5 and 3 to 8 hold 11 lessons on 8 distinct weeks, so they must
    // overlap. The last condition catches lessons still to place that the potential weeks cannot
    // hold one by one.
    const bool superposable = b.DernierChevauche || b.SemainesPosees.NombreSemaines() < b.SeancesPosees ||
                              b.Potentiels.NombreSemaines() < total;
    const TypeGenreFractionnement fractionnement =
        superposable ? TypeGenreFractionnement::Superposable : pere.Fractionnement;
    // An overlapping family is made mobile too, even if neither the parent nor a child was.
    const bool mobile = b.MobileHorsPotentiel || pere.CoursMobile || b.FilsMobile || superposable;

    Champ(APere, &TypeCours::Fractionnement, fractionnement, C::FractionnementInvalide);
    Champ(APere, &TypeCours::CoursMobile, mobile, C::MobiliteInvalide);
    Champ(APere, &TypeCours::DomainePotentiel, mobile ? b.Potentiels : b.Semaines, C::DomainePotentielInvalide);

    // Lessons to place not yet handed out. They are given in the order of the list, so when the
    // limit has cut the total the last children may get none.
    uint32_t reste = nonPosees;
    std::vector<uint32_t> aSupprimer;
    for (uint32_t f : fils) {
        // Read again because the first pass may have rewritten this child.
        const TypeCours c = cours->Get(f);
        const TypeDomaine semaines = c.DomaineCours & DomainePlein;
        const bool pose = EstPose(c.Etat);
        Champ(f, &TypeCours::Fractionnement, fractionnement, C::FractionnementInvalide);
        Champ(f, &TypeCours::CoursMobile, mobile, C::MobiliteInvalide);
        // Without mobility a child can go nowhere but its own weeks. In a mobile family without
        // overlap it gets the weeks no child holds, plus its own if placed: with potential weeks 1
        // to 10 and a child placed on 1 to 5, that child gets 1 to 10 and one to place gets 6 to
        // 10.
        TypeDomaine potentiel = semaines;
        if (mobile)
            potentiel = superposable ? b.Potentiels : Union(Moins(b.Potentiels, b.Semaines), pose ? semaines : DomaineVide);
        Champ(f, &TypeCours::DomainePotentiel, potentiel, C::DomainePotentielInvalide);
        uint32_t seances = semaines.NombreSemaines();
        if (mobile && !pose) {
            // In a mobile family a child to place holds no weeks, just a number of lessons.
            Champ(f, &TypeCours::DomaineCours, DomaineVide, C::DomaineCoursInvalide);
            seances = std::min(std::max<uint32_t>(c.NombreSemaines, 1), reste);
            reste -= seances;
        }
        Champ(f, &TypeCours::NombreSemaines, seances, C::NombreSeancesInvalide);
        // Zero comes from a child with no weeks, or from a remainder used up by the children
        // before it.
        if (seances == 0)
            aSupprimer.push_back(f);
    }
    if (E.Reparer && !aSupprimer.empty()) {
        // Holds compaction off for the length of this block, so the deletion does not set it going
        // in the middle of the family's repair.
        coherence::TSansCompactage sansCompactage;
        int32_t echecs = 0;
        const TStatut s = SupprimerTableauViaService(B, aSupprimer, DomainePlein, TypeEnsembleEtatCours(), echecs);
        // Two ways to fail: the call itself is refused, or it succeeds while counting courses it
        // could not delete. The second has no message, so a general one is kept.
        if (!s || echecs != 0) {
            qCWarning(LogCoherence) << "cours fils sans séance non supprimés :" << aSupprimer.size() << echecs
                                    << s.Message();
            // The run goes on; the first refusal comes back to the command that started it.
            GarderPremierRefus(E.Refus, s ? TStatut::Echec(services::MsgEchecServiceSansRaison()) : s);
        }
    }

    // A mobile parent has a number of lessons but no weeks of its own; a fixed one takes its
    // children's weeks and counts them. Children on 1 to 5 and 6 to 10 give a fixed parent 10
    // weeks.
    if (mobile) {
        Champ(APere, &TypeCours::NombreSemaines, total, C::NombreSeancesInvalide);
        Champ(APere, &TypeCours::DomaineCours, DomaineVide, C::DomaineCoursInvalide);
    } else {
        Champ(APere, &TypeCours::DomaineCours, b.Semaines, C::DomaineCoursInvalide);
        Champ(APere, &TypeCours::NombreSemaines, b.Semaines.NombreSemaines(), C::NombreSeancesInvalide);
    }
}

} // namespace orv
