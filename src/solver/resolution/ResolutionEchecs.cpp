/*
 * Retries failed courses in passes: each course of the work list goes to one shared best-place
 * search, and what comes back decides whether it leaves the list, waits for the next pass or is
 * given up. A map holds the load recorded for a course until it leaves, and the remaining,
 * irremediable and treated totals are fed from that map, because a course that has been placed no
 * longer has a failure load to measure. Reasons of failure are cleared before the first pass,
 * since a course that carries one is dropped unsearched. The two outer entries wrap the passes in
 * a compacting lock and compact the modified courses after releasing it.
 */
#include "solver/resolution/ResolutionEchecs.h"

#include "business/parcours/OperationsDomaine.h"
#include "business/relations/Compactage.h"
#include "business/services/EnveloppesCours.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "solver/placement/AnalyseEchec.h"
#include "solver/placement/EnvironnementSolveur.h"
#include "solver/placement/TracesSolveur.h"
#include "solver/resolution/RecherchePlace.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>
#include <map>

namespace orv {

namespace {

// The one test of "failed" shared by the listing, the load, the reset and the pass loop, so that
// they agree on which courses count.
bool CoursEnEchecNonPere(const TypeCours& ACours)
{
    return ACours.Etat == TypeEtatCours::EnEchec && ACours.ParenteCours != TypeParenteCours::CoursPere;
}

// Answers 0 for a course that is gone, is a parent or is no longer failed, so the load has to be
// read before a search places the course. With 10 potential weeks of which 2 lie in ADomaine and a
// duration of 2, the load is 20 for a course that stays whole and 4 for one that may be split.
uint32_t ChargeEchecCours(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine, bool AFractionnerCoursFixes)
{
    TypeCours c;
    if (!ABase.XiCours()->TryGet(ACours, c) || !CoursEnEchecNonPere(c))
        return 0;
    TypeDomaine d = c.DomainePotentiel;
    if (c.Fractionnement != TypeGenreFractionnement::NonFractionnable || AFractionnerCoursFixes)
        d = d & ADomaine;
    return d.NombreSemaines() * c.Duree;
}

// The totals are unsigned: taking 10 from 4 would wrap to a huge value, so it gives 0 instead.
uint32_t Retrancher(uint32_t ATotal, uint32_t AValeur)
{
    return ATotal > AValeur ? ATotal - AValeur : 0;
}

// Stops at the largest value instead of wrapping. The test subtracts from the maximum because
// ATotal + AValeur could itself overflow: 0xFFFFFFF0 plus 0x20 gives 0xFFFFFFFF.
uint32_t Ajouter(uint32_t ATotal, uint32_t AValeur)
{
    return ATotal > 0xFFFFFFFFu - AValeur ? 0xFFFFFFFFu : ATotal + AValeur;
}

// Compacting held for the time of the resolution, then the courses modified compacted.
bool ResoudreAvecCompactage(TBaseXiOV& ABase, const IPtr<IProgressionSolutionneur>& AInterface,
                            const TypeDomaine& ADomaine, uint32_t ACours, uint32_t ANombreMaxPasses)
{
    std::set<uint32_t> modifies;
    bool resultat = false;
    VerrouillerCompactage();
    try {
        resultat = ResoudreCoursEnEchec(ABase, AInterface, ADomaine, ACours, ANombreMaxPasses, modifies);
    } catch (...) {
        // The hold must also end when the passes throw. The exception then goes on to the caller
        // and the compacting below is skipped.
        DeverrouillerCompactage();
        throw;
    }
    // Released before the compacting that follows, which would otherwise run while compacting is
    // still held.
    DeverrouillerCompactage();
    const TTableauNumeros cours(modifies.begin(), modifies.end());
    TTableauNumeros dest;
    // Tidying after the passes: a course the service does not compact stays as the passes left it.
    if (!cours.empty())
        (void)CompacterTableauViaService(ABase, cours, dest);
    return resultat;
}

} // namespace

// Ranks run from 1 to the number of articles inclusive. The pass loop takes its work from the
// back, so the last course listed here is the first one searched.
std::vector<uint32_t> ListerCoursEnEchec(TBaseXiOV& ABase, const TypeDomaine& ADomaine)
{
    std::vector<uint32_t> l;
    TXiCours* table = ABase.XiCours();
    for (uint32_t r = 1; r <= table->NombreArticles(); ++r) {
        const uint32_t n = table->NumeroDuRang(r);
        const TypeCours c = table->Get(n);
        if (CoursEnEchecNonPere(c) && c.EstExtrait && c.EstVisualisable && DomainesSeRencontrent(c.DomainePotentiel, ADomaine))
            l.push_back(n);
    }
    return l;
}

// A number repeated in ACours is counted again here, whereas the pass loop keeps one load per
// course.
uint32_t ChargeEchecs(TBaseXiOV& ABase, const std::vector<uint32_t>& ACours, const TypeDomaine& ADomaine,
                      bool AFractionnerCoursFixes)
{
    uint32_t total = 0;
    for (uint32_t c : ACours)
        total = Ajouter(total, ChargeEchecCours(ABase, c, ADomaine, AFractionnerCoursFixes));
    return total;
}

void ReinitialiserRaisonsEchec(TBaseXiOV& ABase, const std::vector<uint32_t>& ACours, const TypeDomaine& ADomaine)
{
    TXiCours* table = ABase.XiCours();
    for (uint32_t n : ACours) {
        TypeCours c;
        // A course whose potential weeks miss ADomaine keeps its old reason; if it was named
        // explicitly to the resolution, the pass loop then counts it as irremediable without a
        // search.
        if (!table->TryGet(n, c) || !CoursEnEchecNonPere(c) || !DomainesSeRencontrent(c.DomainePotentiel, ADomaine))
            continue;
        // Already clear: the table is not written for nothing.
        if (c.RaisonEchec == TypeRaisonEchec::Indetermine && c.NumeroRessourceEchec == 0)
            continue;
        c.RaisonEchec = TypeRaisonEchec::Indetermine;
        c.NumeroRessourceEchec = 0;
        table->ModifierCS(n, c);
    }
}

// Goes through the listing, so courses that are not extracted or not visible add nothing here,
// unlike a direct call of ChargeEchecs.
uint32_t ChargeEchecsDomaine(TBaseXiOV& ABase, const TypeDomaine& ADomaine, bool AFractionnerCoursFixes)
{
    return ChargeEchecs(ABase, ListerCoursEnEchec(ABase, ADomaine), ADomaine, AFractionnerCoursFixes);
}

void ReinitialiserRaisonsEchecDomaine(TBaseXiOV& ABase, const TypeDomaine& ADomaine)
{
    ReinitialiserRaisonsEchec(ABase, ListerCoursEnEchec(ABase, ADomaine), ADomaine);
}

// ACoursModifies is only added to, so a caller can gather several resolutions in one set. It is
// filled on the normal exit and on an exception alike.
bool ResoudreCoursEnEchec(TBaseXiOV& ABase, const IPtr<IProgressionSolutionneur>& AInterface,
                          const TypeDomaine& ADomaine, uint32_t ACours, uint32_t ANombreMaxPasses,
                          std::set<uint32_t>& ACoursModifies)
{
    IEnvironnementSolveur& env = DonnerEnvironnementSolveur();
    env.SetOperation(TypeOperationUtilisateur::TO_CoursResolutionEchecs);
    const bool fractionnerFixes = env.FractionnerCoursFixes();
    TBaseXiOV& base = ABase;
    TXiCours* table = base.XiCours();
    const uint32_t nonPlace = base.ParametresTemps()->NONPLACE();
    // One search object serves all the passes: the courses it modified and the rests it set aside
    // accumulate in it until the end.
    TRecherchePlace recherche(base, TypeModeResolution::mrResoluteurEchecs, nullptr,
                              IPtr<IInterruptible>(AInterface.get()), ADomaine);
    auto interrompu = [&] { return InterruptionDemandee(AInterface.get()); };
    auto afficher = [&](uint32_t ADepart, uint32_t AReste, uint32_t AIrrem, uint32_t ATraite, uint32_t APasse) {
        if (AInterface)
            AInterface->AfficherEtat(ADepart, AReste, AIrrem, ATraite, APasse);
    };

    bool resultat = false;
    try {
        // A course named by the caller bypasses the extracted and visible filters of the listing;
        // the pass loop still checks that it is a failed non-parent course.
        std::vector<uint32_t> liste = ACours == 0 ? ListerCoursEnEchec(base, ADomaine) : std::vector<uint32_t>{ACours};
        ReinitialiserRaisonsEchec(base, liste, ADomaine);
        // The load each course brought to the remaining total, taken back once when it leaves.
        std::map<uint32_t, uint32_t> chargesComptees;
        uint32_t initiale = 0;
        for (uint32_t c : liste) {
            if (chargesComptees.count(c) != 0)
                continue;
            const uint32_t ch = ChargeEchecCours(ABase, c, ADomaine, fractionnerFixes);
            chargesComptees[c] = ch;
            initiale = Ajouter(initiale, ch);
        }
        uint32_t restante = initiale;
        uint32_t irremediable = 0;
        uint32_t passe = 0;
        uint32_t niveau = 1;
        // Takes a course's load out of the remaining total and forgets it, so that a second call
        // for the same course answers 0. With a load of 10, the first call lowers the remaining
        // total by 10 and the second changes nothing.
        auto reprendre = [&](uint32_t ACoursSorti) {
            auto it = chargesComptees.find(ACoursSorti);
            if (it == chargesComptees.end())
                return uint32_t(0);
            const uint32_t ch = it->second;
            chargesComptees.erase(it);
            restante = Retrancher(restante, ch);
            return ch;
        };

        // The depth starts at 1 and is raised before use: pass 1 allows level 2, pass 2 level 3.
        // The list is empty once no course was put off and no rest was set aside.
        while (!liste.empty() && !interrompu() && (ANombreMaxPasses == 0 || passe < ANombreMaxPasses)) {
            ++niveau;
            ++passe;
            if (AInterface)
                AInterface->IndiquerPasse(passe, ANombreMaxPasses);
            uint32_t traitee = 0;
            uint32_t chargePasse = 0;
            for (uint32_t c : liste)
                if (auto it = chargesComptees.find(c); it != chargesComptees.end())
                    chargePasse = Ajouter(chargePasse, it->second);
            // The list is emptied into the work list and then collects what the next pass must do:
            // the courses put off and the rests. The explicit clear is needed because a moved-from
            // vector has no guaranteed content.
            std::vector<uint32_t> travail = std::move(liste);
            liste.clear();
            afficher(initiale, restante, irremediable, traitee, chargePasse);

            while (!interrompu() && !travail.empty()) {
                const uint32_t cours = travail.back();
                travail.pop_back();
                TypeCours c;
                // An earlier search of the same pass may have placed this course, so its state is
                // read again just before use. Its load counts as treated and not as irremediable.
                if (!table->TryGet(cours, c) || !CoursEnEchecNonPere(c)) {
                    traitee = Ajouter(traitee, reprendre(cours)); // placed or gone meanwhile
                    continue;
                }
                // A course can still carry a reason despite the initial reset, and is then given
                // up without a search.
                if (c.RaisonEchec != TypeRaisonEchec::Indetermine) {
                    const uint32_t ch = reprendre(cours);
                    irremediable = Ajouter(irremediable, ch);
                    traitee = Ajouter(traitee, ch);
                    continue;
                }
                // The first pass skips the analysis and goes straight to the search. From the
                // second on, a positive answer avoids the deeper search and sends the load to the
                // irremediable total.
                bool irrem = passe >= 2 && AnalyserEchecCours(base, cours);
                bool remise = false;
                if (!irrem) {
                    TracerResolution(0, [&] {
                        return QStringLiteral("*** COURS %1 passe %2 (niveau autorisé %3)").arg(cours).arg(passe).arg(niveau);
                    });
                    TypeListeCoursATraiter l;
                    // The list holds this one course, with partial placement allowed: a success
                    // may therefore have placed only some of its weeks, the others coming back as
                    // rests.
                    AjouterCoursATraiter(base, l, cours, true);
                    if (recherche.RechercheMeilleurePlace(niveau, l, nonPlace, nonPlace, fractionnerFixes)) {
                        if (AInterface)
                            AInterface->EtatModifie();
                        // Rests already waiting in the list are left out, so that the next pass
                        // does not hold them twice.
                        const std::vector<uint32_t> rests = recherche.ReliquatNonPlace(liste);
                        for (uint32_t r : rests) {
                            liste.push_back(r);
                            // A new rest brings its own load, so the remaining total can rise here
                            // before the load of the searched course is taken off below. A rest
                            // placed since then weighs 0 and is dropped when its turn comes.
                            if (chargesComptees.count(r) == 0) {
                                const uint32_t ch = ChargeEchecCours(base, r, ADomaine, fractionnerFixes);
                                chargesComptees[r] = ch;
                                restante = Ajouter(restante, ch);
                            }
                        }
                    } else if (recherche.LimiteResoluteurAtteinte() || interrompu()) {
                        // The search was cut short, by depth or by interruption, which proves
                        // nothing about the course: it keeps its load and gets no reason.
                        liste.push_back(cours);
                        remise = true;
                        TracerResolution(0, [&] { return QStringLiteral("*** %1 Continue passe suivante").arg(cours); });
                    } else {
                        // Nothing cut the search short, so a deeper pass would bring nothing: the
                        // reason is written and the course does not return to the list.
                        TypeCours e = table->Get(cours);
                        e.RaisonEchec = TypeRaisonEchec::AucuneSolution;
                        table->ModifierCS(cours, e);
                        TracerResolution(0, [&] { return QStringLiteral("*** %1 Irrémédiable").arg(cours); });
                        irrem = true;
                    }
                }
                if (remise) {
                    // A course put off counts as treated in this pass but stays in the remaining
                    // total: with a load of 10, treated grows by 10 and remaining does not move.
                    const auto it = chargesComptees.find(cours);
                    traitee = Ajouter(traitee, it != chargesComptees.end() ? it->second : 0);
                } else {
                    const uint32_t ch = reprendre(cours);
                    traitee = Ajouter(traitee, ch);
                    if (irrem)
                        irremediable = Ajouter(irremediable, ch);
                }
                afficher(initiale, restante, irremediable, traitee, chargePasse);
            }
            // What an interruption left in the work list stays to be done.
            liste.insert(liste.begin(), travail.begin(), travail.end());
        }
        // The pass figures go back to 0. For an empty list this is the only state reported.
        afficher(initiale, restante, irremediable, 0, 0);
        // Both totals are needed: giving up the last course also brings the remaining load to 0.
        resultat = restante == 0 && irremediable == 0;
    } catch (...) {
        // Courses placed by the searches that succeeded before the exception are still reported to
        // the caller.
        const std::set<uint32_t> m = recherche.GetCoursModifies();
        ACoursModifies.insert(m.begin(), m.end());
        throw;
    }
    const std::set<uint32_t> m = recherche.GetCoursModifies();
    ACoursModifies.insert(m.begin(), m.end());
    return resultat;
}

bool LancerResolutionEchecs(TBaseXiOV& ABase, const IPtr<IProgressionSolutionneur>& AInterface,
                            const TypeDomaine& ADomaine, uint32_t ACours, uint32_t ANombreMaxPasses)
{
    IEnvironnementSolveur& env = DonnerEnvironnementSolveur();
    if (!env.ChangeModeExclusif(true))
        return false;
    // Exclusive mode is given back whatever the resolution ends with, an exception included.
    struct TRenduModeExclusif
    {
        // Built only once exclusive mode has been granted, so a refusal gives nothing back. It is
        // destroyed after the return value is computed, hence after the compacting.
        IEnvironnementSolveur& Env;
        ~TRenduModeExclusif() { (void)Env.ChangeModeExclusif(false); }
    } rendu{env};
    env.DeselectionnerListeCours();
    return ResoudreAvecCompactage(ABase, AInterface, ADomaine, ACours, ANombreMaxPasses);
}

// Differs from LancerResolutionEchecs in that it neither takes exclusive mode nor deselects the
// list of courses.
bool ResoudreEchecsPlacementAuto(TBaseXiOV& ABase, const IPtr<IProgressionSolutionneur>& AProgression,
                                 const TypeDomaine& ADomaine, uint32_t ACours, uint32_t ANombreMaxPasses)
{
    return ResoudreAvecCompactage(ABase, AProgression, ADomaine, ACours, ANombreMaxPasses);
}

} // namespace orv
