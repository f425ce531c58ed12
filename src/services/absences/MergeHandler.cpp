/*
 * Applies the adding or removing of a period to the absences one student already has. The period
 * is first cut into pieces that avoid the locked weeks, then each piece is compared with the
 * stored absences in order of their end. That walk only notes what to delete, trim and create,
 * while the piece widens over the absences it joins; the writes follow once it is over. Periods
 * are handled as inclusive intervals of positions, a position being a place counted from the start
 * of week 0, which turns overlap and contact across weeks into plain comparisons.
 */
#include "services/absences/MergeHandler.h"

#include "services/absences/ImplServiceAbsenceEleve.h"

#include "domain/eleves/AbsenceEleve.h"
#include "domain/temps/ParametresTemps.h"

#include <algorithm>

namespace orv {

namespace {
// The locked weeks are kept for weeks 0 to 55; no later week is ever locked.
constexpr int64_t SemainesVerrouillables = 56;
// Touche uses it as a limit: an absence ending at the last place of this week is not joined to one
// starting at the next position.
constexpr int64_t DerniereSemaine = 52;
} // namespace

TMergeHandler::TMergeHandler(TServiceAbsenceEleve& AService, TXiAbsenceEleve* AAbsences, const TParametresTemps& ATemps)
    : FService(AService),
      FAbsences(AAbsences),
      FTemps(ATemps),
      FPlacesParSemaine(std::max<int64_t>(1, ATemps.PlacesParSemaine()))
{
}

TypePositionAbsence TMergeHandler::Position(uint32_t ASemaine, uint32_t APlace) const
{
    return int64_t(ASemaine) * FPlacesParSemaine + int64_t(APlace);
}

TypeIntervalleAbsence TMergeHandler::Intervalle(const TypeAbsenceEleve& AAbsence) const
{
    return {Position(AAbsence.SemaineDebut, AAbsence.PlaceDebut), Position(AAbsence.SemaineFin, AAbsence.PlaceFin)};
}

// The inverse of Position: with 120 places in a week, position 1325 gives week 11, place 5.
void TMergeHandler::Placer(TypeAbsenceEleve& AAbsence, const TypeIntervalleAbsence& AIntervalle) const
{
    AAbsence.SemaineDebut = uint32_t(AIntervalle.Du / FPlacesParSemaine);
    AAbsence.PlaceDebut = uint32_t(AIntervalle.Du % FPlacesParSemaine);
    AAbsence.SemaineFin = uint32_t(AIntervalle.Au / FPlacesParSemaine);
    AAbsence.PlaceFin = uint32_t(AIntervalle.Au % FPlacesParSemaine);
}

bool TMergeHandler::EstVerrouillee(int64_t ASemaine) const
{
    // The bounds are tested before the shift, whose result is undefined for a negative count or
    // one as large as the width of the value.
    return ASemaine >= 0 && ASemaine < SemainesVerrouillables &&
           ((FTemps.DomaineVerrouillage().FValeur >> ASemaine) & 1u) != 0;
}

bool TMergeHandler::Touche(TypePositionAbsence AFin, TypePositionAbsence ADebut) const
{
    // Ends are inclusive, so two periods are in contact when one starts exactly one position after
    // the other ends.
    return AFin != Position(DerniereSemaine, uint32_t(FPlacesParSemaine - 1)) && AFin + 1 == ADebut;
}

// Returns the unlocked parts in order. With 120 places and week 12 locked, weeks 10 to 14 (1200 to
// 1799) give 1200 to 1439 and 1560 to 1799. A period that lies wholly in locked weeks, or whose
// end precedes its start, gives no piece, and the change then does nothing.
std::vector<TypeIntervalleAbsence> TMergeHandler::Morceaux(const TypeIntervalleAbsence& AInterval) const
{
    std::vector<TypeIntervalleAbsence> morceaux;
    TypePositionAbsence debut = AInterval.Du;
    while (debut <= AInterval.Au) {
        TypeIntervalleAbsence q{debut, AInterval.Au};
        const int64_t semaineFin = q.Au / FPlacesParSemaine;
        int64_t semaine = q.Du / FPlacesParSemaine;
        while (semaine <= semaineFin && EstVerrouillee(semaine)) {
            ++semaine;
            // Moved to the start of a week only when a locked week is skipped; otherwise a piece
            // keeps its start in mid-week.
            q.Du = semaine * FPlacesParSemaine;
        }
        if (semaine > semaineFin)
            break;
        for (int64_t w = semaine + 1; w <= semaineFin; ++w)
            if (EstVerrouillee(w)) {
                // The piece stops at the place before the next locked week; the following turn of
                // the loop starts in that week and skips it.
                q.Au = w * FPlacesParSemaine - 1;
                break;
            }
        if (q.Du <= q.Au)
            morceaux.push_back(q);
        debut = q.Au + 1;
    }
    return morceaux;
}

void TMergeHandler::HandleMerge(uint32_t ANumeroEleve, const TypeIntervalleAbsence& AInterval, bool ASuppression,
                                bool AReglee)
{
    // Each piece sees the table as the previous one left it.
    for (const TypeIntervalleAbsence& morceau : Morceaux(AInterval))
        FusionnerMorceau(ANumeroEleve, morceau, ASuppression, AReglee);
}

// Adds up the counters, and for each template keeps the first one that is not 0 in the order of
// the walk, so the absence that ends earliest wins. The pairs hold pointers to the handler's
// fields, so writing through champ changes the handler itself.
void TMergeHandler::Absorber(const TypeAbsenceEleve& AAbsence)
{
    FLettresEnvoyees += AAbsence.CompteurLettresEnvoyees;
    FSMSEnvoyes += AAbsence.CompteurSMSEnvoyes;
    for (auto [champ, valeur] : {std::pair{&FLettreEleve, AAbsence.NumeroLettreTypeEleve},
                                 std::pair{&FLettreResponsable, AAbsence.NumeroLettreTypeResponsable},
                                 std::pair{&FSMSEleve, AAbsence.NumeroSMSTypeEleve},
                                 std::pair{&FSMSResponsable, AAbsence.NumeroSMSTypeResponsable}})
        if (*champ == 0)
            *champ = valeur;
}

void TMergeHandler::FusionnerMorceau(uint32_t ANumeroEleve, const TypeIntervalleAbsence& AMorceau, bool ASuppression,
                                     bool AReglee)
{
    // The handler serves every piece of the change, so nothing gathered for the previous one may
    // remain.
    FASupprimer.clear();
    FAModifier.clear();
    FACreer.clear();
    FLettreEleve = FLettreResponsable = FSMSEleve = FSMSResponsable = 0;
    FLettresEnvoyees = FSMSEnvoyes = 0;

    // A copy that widens as absences are joined, and finally becomes the period of the merged
    // absence.
    TypeIntervalleAbsence m = AMorceau;
    // The walk follows the index by student and end; later absences meet the widened period.
    // It starts at the week of the place before the period: an absence ending in an earlier week
    // neither meets nor touches it, and comes before every absence that could widen it.
    const uint32_t semaineAvant = uint32_t(std::max<TypePositionAbsence>(m.Du - 1, 0) / FPlacesParSemaine);
    for (uint32_t n : FAbsences->NumerosArticlesDEleveDepuisSemaineFin(ANumeroEleve, semaineAvant)) {
        const TypeAbsenceEleve e = FAbsences->Get(n);
        const TypeIntervalleAbsence ie = Intervalle(e);
        const bool memeReglement = e.Reglee == AReglee;
        // The absence is wholly covered and disappears. It passes on its templates and counters if
        // it is settled alike or has exactly this period, which is how a change of settlement
        // keeps them; otherwise they go with it.
        if (m.Du <= ie.Du && ie.Au <= m.Au) {
            if ((ie.Du == m.Du && ie.Au == m.Au) || memeReglement)
                Absorber(e);
            FASupprimer.push_back(n);
            continue;
        }
        const bool chevauche = ie.Du <= m.Au && m.Du <= ie.Au;
        if (!chevauche && !Touche(ie.Au, m.Du) && !Touche(m.Au, ie.Du))
            continue;
        if (memeReglement)
            Absorber(e);
        if (ASuppression || !memeReglement) {
            // E keeps its parts outside the period.
            if (!chevauche)
                continue;
            // The absence starts no later than the period. Taking places 10 to 19 out of 0 to 30
            // leaves a head, 0 to 9, which keeps the number and counters, and a new absence for
            // the tail, 20 to 30. When both start at the same place there is no head: the old
            // record is deleted and only the new tail remains.
            if (ie.Du <= m.Du) {
                if (ie.Au > m.Au) {
                    TypeAbsenceEleve queue = e;
                    // The tail becomes a record of its own: it keeps the templates, but its
                    // counters restart at 0 so that letters already sent are not counted in both
                    // parts.
                    queue.Ident = 0;
                    queue.CompteurLettresEnvoyees = 0;
                    queue.CompteurSMSEnvoyes = 0;
                    Placer(queue, {m.Au + 1, ie.Au});
                    FACreer.push_back(queue);
                }
                if (ie.Du == m.Du)
                    FASupprimer.push_back(n);
                else {
                    TypeAbsenceEleve tete = e;
                    Placer(tete, {ie.Du, m.Du - 1});
                    FAModifier[n] = tete;
                }
            } else {
                // The absence starts inside the period and ends after it, so one part is left and
                // it can keep the number and the counters.
                TypeAbsenceEleve queue = e;
                Placer(queue, {m.Au + 1, ie.Au});
                FAModifier[n] = queue;
            }
        } else {
            // Same settlement: the two become one. Adding places 5 to 10 between absences at 0 to
            // 4 and 11 to 20 widens the period to 0 to 10, then to 0 to 20.
            m.Du = std::min(m.Du, ie.Du);
            m.Au = std::max(m.Au, ie.Au);
            FASupprimer.push_back(n);
        }
    }

    // Deletions come before the other writes, so no replacement is stored beside the absence it
    // replaces.
    for (uint32_t n : FASupprimer)
        FService.Supprimer(n);
    for (auto& [n, absence] : FAModifier) {
        FService.VerifierClesEtrangeres(absence);
        absence.Ident = FAbsences->Get(n).Ident;
        if (Position(absence.SemaineFin, absence.PlaceFin) >= Position(absence.SemaineDebut, absence.PlaceDebut))
            FAbsences->ModifierCS(n, absence);
    }
    for (TypeAbsenceEleve& absence : FACreer)
        (void)FAbsences->CreerCS(absence);
    // A removal has nothing to join, so what Absorber gathered is dropped. An unknown student
    // therefore goes through without error here, while adding for one fails at the check below.
    if (ASuppression)
        return;
    TypeAbsenceEleve fusion;
    // Sets the starting values of the record before the fields the merge decides. When adding, one
    // absence is written for the piece even if the walk met none.
    FAbsences->InitialiserArticle(fusion);
    Placer(fusion, m);
    fusion.NumeroEleve = ANumeroEleve;
    fusion.Reglee = AReglee;
    fusion.NumeroLettreTypeEleve = FLettreEleve;
    fusion.NumeroLettreTypeResponsable = FLettreResponsable;
    fusion.NumeroSMSTypeEleve = FSMSEleve;
    fusion.NumeroSMSTypeResponsable = FSMSResponsable;
    fusion.CompteurLettresEnvoyees = FLettresEnvoyees;
    fusion.CompteurSMSEnvoyes = FSMSEnvoyes;
    FService.VerifierClesEtrangeres(fusion);
    (void)FAbsences->CreerCS(fusion);
}

} // namespace orv
