/*
 * Carries the records attached to course X over to course Y, one kind of record per function,
 * reading and writing through the tables of the service's base. Curriculum links and a child's
 * resource relations are copied or merged and X keeps its own, while calls, family links and
 * booking requests are rewritten in place or, for the first two, deleted when Y has an equal one.
 * Booking links find their target among Y's relations, so those must exist before
 * ReporterLiensDemandesReservation runs.
 */
#include "services/cours/ReportsCours.h"

#include "services/cours/ImplServiceCours.h"
#include "services/cours/OutilsCours.h"

#include "domain/cours/Appel.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/cursus/RelationCoursCursus.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/reservations/RelationDemandeReservationRelationCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"

#include <algorithm>

namespace orv {

namespace {

// Works on its own copy, so the callers can rewrite or delete records while looping over the
// result. Ascending order also settles which duplicate is kept and gives relations a stable rank.
std::vector<uint32_t> Trier(std::vector<uint32_t> ANumeros)
{
    std::sort(ANumeros.begin(), ANumeros.end());
    return ANumeros;
}

} // namespace

void ReporterCursus(TServiceCours& AService, uint32_t AX, uint32_t AY)
{
    TXiRelationCoursCursus* liens = AService.BaseXiOV()->XiRelationCoursCursus();
    std::vector<uint32_t> dejaY;
    for (uint32_t l : liens->NumerosArticlesDeCoursNumero(AY))
        dejaY.push_back(liens->Get(l).NumeroCursus);
    for (uint32_t l : liens->NumerosArticlesDeCoursNumero(AX)) {
        TypeRelationCoursCursus lien = liens->Get(l);
        if (std::find(dejaY.begin(), dejaY.end(), lien.NumeroCursus) != dejaY.end())
            continue;
        // The copy is created as a new record, so it must not carry the identifier of X's link,
        // which stays in place.
        lien.Ident = 0;
        lien.NumeroCours = AY;
        (void)liens->CreerCS(lien);
        // Stops a second link of X to the same curriculum from being copied too.
        dejaY.push_back(lien.NumeroCursus);
    }
}

void ReporterAppels(TServiceCours& AService, uint32_t AX, uint32_t AY)
{
    TXiAppel* appels = AService.BaseXiOV()->XiAppel();
    std::vector<uint32_t> semainesY;
    for (uint32_t a : appels->NumerosArticlesDeCoursNumero(AY))
        semainesY.push_back(appels->Get(a).Semaine);
    // The lowest number wins: if X has calls 4 and 9 for the same week and Y has none, 4 moves to
    // Y and 9 is then deleted.
    for (uint32_t a : Trier(appels->NumerosArticlesDeCoursNumero(AX))) {
        TypeAppel appel = appels->Get(a);
        if (std::find(semainesY.begin(), semainesY.end(), appel.Semaine) != semainesY.end()) {
            appels->DetruireCS(a); // Y has its call for that week already
            continue;
        }
        appel.NumeroCours = AY;
        appels->ModifierCS(a, appel);
        semainesY.push_back(appel.Semaine);
    }
}

void ReporterFamilles(TServiceCours& AService, uint32_t AX, uint32_t AY)
{
    TXiRelationFamille* familles = AService.BaseXiOV()->XiRelationFamille();
    // Queried again for each link, so that those already moved in this loop count as Y's.
    const auto deY = [&] { return familles->NumerosArticlesDElementNumeroEtGenre(AY, TypeGenreFamilles::GF_Cours); };
    for (uint32_t f : Trier(familles->NumerosArticlesDElementNumeroEtGenre(AX, TypeGenreFamilles::GF_Cours))) {
        TypeRelationFamille lien = familles->Get(f);
        bool doublon = false;
        for (uint32_t g : deY()) {
            const TypeRelationFamille autre = familles->Get(g);
            // Both numbers must match: the same family with another sub-family is no duplicate,
            // and the link moves.
            doublon = doublon || (autre.NumeroFamille == lien.NumeroFamille && autre.NumeroSousFamille == lien.NumeroSousFamille);
        }
        if (doublon) {
            familles->DetruireCS(f);
            continue;
        }
        lien.NumeroElement = AY;
        familles->ModifierCS(f, lien);
    }
}

void ReporterDemandesReservation(TServiceCours& AService, uint32_t AX, uint32_t AY)
{
    TXiDemandeReservation* demandes = AService.BaseXiOV()->XiDemandeReservation();
    // Every request moves, with no comparison against those Y already has.
    for (uint32_t d : Trier(demandes->NumerosArticlesDeCoursNumero(AX))) {
        TypeDemandeReservation demande = demandes->Get(d);
        demande.NumeroCours = AY;
        demandes->ModifierCS(d, demande);
    }
}

void ReporterLiensDemandesReservation(TServiceCours& AService, uint32_t AX, uint32_t AY)
{
    TBaseXiOV& base = *AService.BaseXiOV();
    TXiRelationCours* relations = base.XiRelationCours();
    TXiRelationDemandeReservationRelationCours* liens = base.XiRelationDemandeReservationRelationCours();
    for (uint32_t r : Trier(relations->NumerosArticlesDeCoursEtGenre(AX, TypeGenreRessource::Salle))) {
        // The lowest relation is the target: if X's relations 5 and 8 and Y's 12 and 15 share a
        // room, the links of both 5 and 8 go to 12.
        const std::vector<uint32_t> deY =
            Trier(relations->NumerosArticlesDeCoursEtRessource(AY, relations->Get(r).NumeroRessource));
        // Y does not have this room, so the links stay on X's relation.
        if (deY.empty())
            continue;
        for (uint32_t l : liens->NumerosArticlesDeRelationCoursNumero(r)) {
            auto lien = liens->Get(l);
            lien.NumeroRelationCours = deY.front();
            liens->ModifierCS(l, lien);
        }
    }
}

void ReporterRelationsFils(TServiceCours& AService, uint32_t AX, uint32_t AY)
{
    TBaseXiOV& base = *AService.BaseXiOV();
    const TypeCours x = base.XiCours()->Get(AX);
    if (x.ParenteCours != TypeParenteCours::CoursFils || x.CoursMobile)
        Refuser<TResultatBaseContexteIncorrect>();
    TXiRelationCours* relations = base.XiRelationCours();
    const std::vector<uint32_t> deX = Trier(relations->NumerosArticlesDeCoursNumero(AX));
    for (uint32_t r : deX) {
        const TypeRelationCours relation = relations->Get(r);
        // Its rank among X's relations with the resource finds Y's matching one.
        const std::vector<uint32_t> memeRessourceX = Trier(relations->NumerosArticlesDeCoursEtRessource(AX, relation.NumeroRessource));
        // Say X holds a counted room through relations 5 and 9, and Y through 12 alone. Relation 5
        // has rank 0 and its weeks join those of 12; relation 9 has rank 1, beyond Y's single
        // entry, and is copied as a new relation of Y.
        const size_t rang = size_t(std::find(memeRessourceX.begin(), memeRessourceX.end(), r) - memeRessourceX.begin());
        const std::vector<uint32_t> memeRessourceY = Trier(relations->NumerosArticlesDeCoursEtRessource(AY, relation.NumeroRessource));
        if (rang < memeRessourceY.size()) {
            // Written as the union itself: Y may not hold X's weeks yet (a merge widens Y after
            // its relations), and clipping to Y's weeks would lose X's.
            TypeRelationCours y = relations->Get(memeRessourceY[rang]);
            y.DomaineRelation = Union(y.DomaineRelation, relation.DomaineRelation);
            relations->ModifierCS(memeRessourceY[rang], y);
        } else if (!relation.DomaineRelation.EstVide()) {
            // Only a relation that has weeks is copied, so Y gains no empty one.
            TypeRelationCours copie = relation;
            copie.Ident = 0;
            copie.NumeroCours = AY;
            (void)relations->CreerCS(copie);
        }
    }
}

} // namespace orv
