/*
 * Makes each resource a grid row, identified by an integer key from a table held in the common
 * information. CreerRessourceGrille turns resources into keys, and the other methods go from a key
 * back to its resource through GetRessourceTranche. DeterminerPosition goes the other way, from a
 * course to its resources, then to the keys that have a row here. RecalculerCaches fills FIndispos
 * and GetIndispo only reads it, so its answers date from the last rebuild. ValiderPosition,
 * ValiderChangementTranche and AutoriserCreationManuelle decide what the user may drag or create,
 * and change nothing.
 */
#include "grid/planning/InfoGrilleCoursPlanning.h"

#include "domain/ressources/Ressource.h"
#include "grid/planning/InfoCommuneGrilleCoursPlanning.h"
#include "grid/cours/RessourcesLiees.h"

#include "business/voeux/VoeuxEtIndispo.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/Marqueur.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesDemandeReservation.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/tables/RelationRessourcePartition.h"

#include <algorithm>
#include <set>

namespace orv {

TInfoGrilleCoursPlanning::TInfoGrilleCoursPlanning(TInfoCommuneGrilleCoursPlanning* AInfoCommune) : TInfoGrilleCours(AInfoCommune) {}

TInfoGrilleCoursPlanning::~TInfoGrilleCoursPlanning() = default;

// The cast is unchecked; it relies on the constructor accepting no other kind of common
// information.
TInfoCommuneGrilleCoursPlanning* TInfoGrilleCoursPlanning::InfoCommunePlanning() const
{
    return static_cast<TInfoCommuneGrilleCoursPlanning*>(InfoCommune());
}

Possede<TRessourceGrilleStd> TInfoGrilleCoursPlanning::CreerRessourceGrille(const std::vector<TypeRessourceEx>& ARessources,
                                                                                   const TypeDomaine& ADomaine)
{
    std::vector<int32_t> tranches;
    std::set<int32_t> vues;
    for (const TypeRessourceEx& r : ARessources)
        if (!r.EstInvalide()) {
            const int32_t cle = InfoCommunePlanning()->EnregistrerRessource(r);
            // A resource given twice keeps its first row only: keys 4, 7, 4 give the rows 4, 7.
            if (vues.insert(cle).second)
                tranches.push_back(cle);
        }
    // The rows change: the blocks of the former rows go first.
    Vider();
    SetTranches(tranches);
    return FairePossede<TRessourceGrillePlanning>(&InfoCommunePlanning()->CacheRessources(), ADomaine);
}

void TInfoGrilleCoursPlanning::RecalculerCaches(int32_t ARaison)
{
    TInfoGrilleCours::RecalculerCaches(ARaison);
    // For other reasons the wishes already computed stay as they are; only the inherited caches
    // are refreshed.
    if (ARaison != cCachesRessourcesChangees && ARaison != cCachesLiberes && ARaison != cCachesDimensionnes)
        return;
    FIndispos.clear();
    for (int32_t t : Tranches()) {
        const TypeRessourceEx r = GetRessourceTranche(t);
        // Student rows get no entry, which is how GetIndispo comes to answer -1 for them.
        if (r.EstInvalide() || r.Genre == TypeGenreRessourceEx::EleveEx || FIndispos.count(t) != 0)
            continue;
        auto v = FairePossede<TVoeuxEtIndispo>(*XiB());
        v->RemplirVoeuxIndispoRessources({r}, 0, GetDomaineGrille());
        FIndispos[t] = std::move(v);
    }
}

// A wish is coded 0, so callers must compare with -1 to know that a cell has nothing to show.
int32_t TInfoGrilleCoursPlanning::GetIndispo(const TypeCelluleMaster& ACellule) const
{
    const auto it = FIndispos.find(ACellule.Tranche);
    if (it == FIndispos.end())
        return -1;
    const int32_t colonne = InfoCommuneCours()->ColonneDuJour(GetJourOV(ACellule.Plage, ACellule.Tranche));
    // Must come before the conversions below: -1 made unsigned would become a huge index.
    if (colonne < 0 || ACellule.Horaire < 0)
        return -1;
    const TypeVoeuxEtIndispo v = it->second->VoeuxIndispoJourPlace(uint32_t(colonne), uint32_t(ACellule.Horaire));
    // Tested first, so a cell with both a wish and an unavailability shows as unavailable.
    if (v.EstIndisponible)
        return cCodeCelluleIndispo;
    if (v.AvecVoeux)
        return cCodeCelluleVoeu;
    return -1;
}

QString TInfoGrilleCoursPlanning::GetInfoPlageGrille(int32_t AIndice) const
{
    // AIndice is a rank among the days shown, not a day number: with days 0, 2 and 3 shown, index
    // 1 names day 2.
    if (AIndice < 0 || AIndice >= GetNbPlages())
        return {};
    QString court, long_;
    TInfoCommuneGrilleCours::RemplirLibellesJour(*XiB()->ParametresTemps(), TypeJourOV(Plages()[size_t(AIndice)]),
                                                 GetDomaineGrille(), court, long_);
    return long_;
}

// The result only says whether the course has a place. The rows are filled in either way, and may
// be empty when none of the course's resources is shown.
bool TInfoGrilleCoursPlanning::DeterminerPosition(uint32_t ANumero, const TypeDomaine& ADomaine, TypePosition& APosition) const
{
    TBaseXiOV& b = *XiB();
    TypeCours c;
    if (!b.XiCours()->TryGet(ANumero, c))
        return false;
    const bool place = SetPlaceEtDomaineDansPosition(c.Place, ADomaine, APosition);
    APosition.Duree = TypeHoraire(c.Duree);
    // A resource counts only if it takes part in the course during weeks that are both asked for
    // and covered by the grid.
    const TypeDomaine semaines = ADomaine & GetDomaineGrille();
    std::vector<TypeRessourceEx> ressources;
    for (uint32_t n : b.XiRelationCours()->NumerosArticlesDeCoursNumero(ANumero)) {
        TypeRelationCours rel;
        if (b.XiRelationCours()->TryGet(n, rel) && DomainesSeRencontrent(rel.DomaineRelation, semaines))
            ressources.push_back(b.XiRessource()->GetRessourceEx(rel.NumeroRessource));
    }
    // Rooms listed by the course's reservation requests also bring it onto their rows, without
    // needing a course relation.
    for (uint32_t d : b.RequetesDemandeReservation()->ListeDemandeDeReservationParCours(ANumero, ADomaine, true, true))
        for (uint32_t salle : b.RequetesDemandeReservation()->ListeSalleInitiale(d))
            ressources.push_back(b.XiRessource()->GetRessourceEx(salle));
    // Linked resources are added before the rows are filtered, so a course can show on the row of
    // a resource it reaches only through a link.
    ressources = AvecRessourcesLiees(b, ressources, OptionsRessourcesLiees(GetCoursAAfficherRessourceLiee(), true));
    // The caller may have put a default row in the position, as GetPositionParDefaut does; left
    // there, it would show the course on a row unrelated to it.
    APosition.Tranches.Vider();
    // Looked up in the grid's sorted rows: a planning of every teacher places each course in
    // the time of a search, not of a walk over all its rows.
    for (const TypeRessourceEx& r : ressources) {
        const int32_t cle = TInfoCommuneGrilleCoursPlanning::CleTranche(r);
        if (TrancheMasterEnGrille(cle) >= 0)
            APosition.Tranches.Ajouter(cle);
    }
    APosition.Couloirs = Couloir(0);
    return place;
}

bool TInfoGrilleCoursPlanning::ValiderPosition(const TypePosition& APosition, const TInfoCours* AInfoCours) const
{
    if (!TInfoGrilleCours::ValiderPosition(APosition, AInfoCours))
        return false;
    // An origin of 0 marks an ordinary course, for which the inherited check is enough.
    if (AInfoCours == nullptr || AInfoCours->OrigineSimule() == 0)
        return true;
    // The position moved to the simulated course's place (its weeks do not matter here) must be
    // the position itself: the grid hands the position in read-only, so the move cannot be made
    // for the caller and a drag away from that day and hour is refused instead.
    TypeCours c;
    if (!XiB()->XiCours()->TryGet(AInfoCours->OrigineSimule(), c))
        return false;
    TypePosition deplacee = APosition;
    if (!SetPlaceEtDomaineDansPosition(c.Place, DomaineVide, deplacee))
        return false;
    // Rows are left out of the comparison on purpose. If the origin stands on day 2 at hour 3,
    // another row at that same day and hour passes, while day 3 is refused.
    return deplacee.Plage == APosition.Plage && deplacee.HoraireDebut == APosition.HoraireDebut;
}

// Tests run from the cheapest refusal to the last one, and a real change of row is never
// authorised outright: at best it asks for a new diagnosis.
TypeChangementTranche TInfoGrilleCoursPlanning::ValiderChangementTranche(const TypePosition& APosition, int32_t ATrancheAvant,
                                                                        const TMarqueur* AMarqueur, int32_t ATrancheApres) const
{
    using C = TypeChangementTranche;
    // With no starting row there is nothing to exchange, so the target only has to be one of the
    // position's own rows.
    if (ATrancheAvant < 0)
        return APosition.Tranches.Contient(ATrancheApres) ? C::cTrancheAutoriser : C::cTrancheBloquer;
    if (AMarqueur == nullptr || AMarqueur->InfoCours == nullptr)
        return C::cTrancheBloquer;
    TBaseXiOV& b = *XiB();
    const TInfoCours& info = *AMarqueur->InfoCours;
    TypeCours c;
    // Place numbers from NONPLACE() upwards mean that the course is not placed, so it has no block
    // to move between rows.
    if (!b.XiCours()->TryGet(info.NumeroRef, c) || c.Place >= b.ParametresTemps()->NONPLACE())
        return C::cTrancheBloquer;
    const TypeRessourceEx avant = GetRessourceTranche(ATrancheAvant), apres = GetRessourceTranche(ATrancheApres);
    // Only teachers and rooms can be exchanged, and only for a resource of the same kind.
    const bool genreMobile = avant.Genre == TypeGenreRessourceEx::ProfesseurEx || avant.Genre == TypeGenreRessourceEx::SalleEx;
    if (!genreMobile || apres.Genre != avant.Genre || avant.EstInvalide() || apres.EstInvalide())
        return C::cTrancheBloquer;
    // The starting resource must be attached to the course itself. A row reached through a linked
    // resource or a reservation request may have no such relation, and then cannot be dragged
    // from.
    if (b.XiRelationCours()->NumerosArticlesDeCoursEtRessource(info.NumeroRef, avant.Numero).empty())
        return C::cTrancheBloquer;
    // Changing row and changing time are separate moves: the position must still be at the
    // course's current place.
    if (InfoCommuneCours()->PositionEnPlace(APosition) != c.Place)
        return C::cTrancheBloquer;
    // A simulated marker can leave only the rows it does not hold as fixed.
    if (AMarqueur->EstSimule() && !AMarqueur->TranchesHorsFixes().Contient(ATrancheAvant))
        return C::cTrancheBloquer;
    return C::cTrancheRediagnostiquer;
}

bool TInfoGrilleCoursPlanning::AutoriserCreationManuelle(const TypePosition& APosition) const
{
    TBaseXiOV& b = *XiB();
    std::vector<TypeRessourceEx> ressources;
    for (int32_t t : APosition.Tranches.CopierVersTableau()) {
        const TypeRessourceEx r = GetRessourceTranche(t);
        if (r.Genre == TypeGenreRessourceEx::EleveEx)
            return false;
        if (!r.EstInvalide())
            ressources.push_back(r);
    }
    // Filled before the checks start, so that a conflict is found whichever of the two resources
    // comes first.
    std::set<uint32_t> numeros;
    for (const TypeRessourceEx& r : ressources)
        numeros.insert(r.Numero);
    int32_t groupes = 0;
    std::set<uint32_t> classesDesParties, groupesDeSalles;
    for (const TypeRessourceEx& r : ressources) {
        switch (r.Genre) {
        case TypeGenreRessourceEx::GroupeEx:
            // Two groups are refused even when they have no member in common.
            if (++groupes > 1)
                return false;
            for (uint32_t m : b.RequetesRessources()->ListeComposantesDuGroupe(r.Numero))
                if (numeros.count(m) != 0)
                    return false;
            break;
        case TypeGenreRessourceEx::PartieEx: {
            const uint32_t classe = b.XiRelationRessourcePartition()->NumeroClasseMere(r.Numero);
            // Each part records its class, and a failed insertion reveals a second part of it:
            // parts 21 and 22 of class 5 both insert 5, and the second is refused. A class number
            // of 0 means no class to compare.
            if (classe != 0 && (numeros.count(classe) != 0 || !classesDesParties.insert(classe).second))
                return false;
            break;
        }
        case TypeGenreRessourceEx::SalleEx: {
            if (b.RequetesSalles()->EstUnGroupeDeSalles(r.Numero)) {
                // A room group enters its own number in the set where rooms enter their group's,
                // so the two collide in either order.
                if (!groupesDeSalles.insert(r.Numero).second)
                    return false;
                break;
            }
            const uint32_t groupe = b.RequetesSalles()->NumeroGroupeDeSalles(r.Numero);
            // Rooms 31 and 32 of group 30 both insert 30, so the second is refused; a room without
            // a group (0) conflicts with nothing here.
            if (groupe != 0 && (numeros.count(groupe) != 0 || !groupesDeSalles.insert(groupe).second))
                return false;
            break;
        }
        default:
            break;
        }
    }
    return true;
}

} // namespace orv
