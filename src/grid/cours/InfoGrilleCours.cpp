/*
 * Works out which courses one grid shows and in which weeks, and which rows and cells carry break,
 * lunch or holiday marks. GetRessourcesConcernees widens the grid's resources with the linked
 * ones, and DeterminerCours and ConcerneeParDiagnostic both walk that list, so display and
 * diagnosis rest on the same resources. DeterminerCours also refills the cache of slices due to
 * booking requests, which CreerInfoCours copies into the blocks, so it has to run before the
 * blocks are made. Places, days and selectable weeks are asked of the shared course information.
 */
#include "grid/cours/InfoGrilleCours.h"

#include "grid/cours/InfoCommuneGrilleCours.h"
#include "grid/cours/InfoCoursOzm.h"
#include "grid/cours/InfoGrilleVueOngletsCours.h"
#include "grid/cours/LignesDemiPension.h"
#include "grid/cours/RessourcesLiees.h"

#include "business/feries/JoursFeries.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresDemiPension.h"
#include "timetable/requetes/RequetesDemandeReservation.h"
#include "timetable/requetes/RequetesEleves.h"
#include "timetable/requetes/RequetesElevesCours.h"

#include <algorithm>

namespace orv {

namespace {
constexpr TypeCouloirs cCouloirsFerie = 0x80000000u;
}

TInfoGrilleCours::TInfoGrilleCours(TInfoCommuneGrilleCours* AInfoCommune) : TInfoGrilleStd(AInfoCommune) {}

TFabriqueInfoGrille TInfoGrilleCours::GetClasseInfoGrilleVueOnglets() const
{
    // The lambda captures nothing, so the factory stays usable after this grid is gone.
    return [](TInfoCommuneGrille* AInfoCommune) -> Possede<TInfoGrille> {
        return FairePossede<TInfoGrilleVueOngletsCours>(AInfoCommune);
    };
}

TInfoCommuneGrilleCours* TInfoGrilleCours::InfoCommuneCours() const
{
    // The cast is unchecked: it holds because the constructor accepts no other kind of shared
    // information.
    return static_cast<TInfoCommuneGrilleCours*>(InfoCommune());
}

TBaseXiOV* TInfoGrilleCours::XiB() const
{
    return InfoCommuneCours()->XiB();
}

TypePreferencesGrilleCours TInfoGrilleCours::ParametresUtilisateur() const
{
    return InfoCommuneCours()->ParametresUtilisateur();
}

// Read both for widening the resources and for deciding whether booking requests count, so an
// override changes the two together.
TypeEnsembleCoursAAfficherRessourceLiee TInfoGrilleCours::GetCoursAAfficherRessourceLiee() const
{
    return ParametresUtilisateur().CoursAAfficherRessourceLiee;
}

TypeDomaine TInfoGrilleCours::GetDomaineSelection() const
{
    return InfoCommuneCours()->GetDomaineSelection(GetDomaineGrille());
}

bool TInfoGrilleCours::SetPlaceEtDomaineDansPosition(uint32_t APlace, const TypeDomaine& ADomaine, TypePosition& APosition) const
{
    return InfoCommuneCours()->SetPlaceEtDomaineDansPosition(APlace, ADomaine, APosition);
}

void TInfoGrilleCours::PositionEnPlaceEtDomaine(const TypePosition& APosition, uint32_t& APlace, TypeDomaine& ADomaine) const
{
    APlace = InfoCommuneCours()->PositionEnPlace(APosition);
    ADomaine = GetDomaineConcerne(APosition);
}

bool TInfoGrilleCours::EstMonoSemaine(const TypePosition& APosition) const
{
    // No week at all answers false, just as several weeks do.
    return GetDomaineConcerne(APosition).NombreSemaines() == 1;
}

TypeJourOV TInfoGrilleCours::GetJourOV(TypePlage APlage, int32_t ATranche) const
{
    return InfoCommuneCours()->GetJourOV(APlage, ATranche);
}

bool TInfoGrilleCours::EstAffichageAbsences() const
{
    return false;
}

std::vector<TypeRessourceEx> TInfoGrilleCours::GetRessourcesConcernees() const
{
    TBaseXiOV& b = *XiB();
    std::vector<TypeRessourceEx> ressources = GetRessources();
    // A student has no course relation of its own: its courses are those of the classes, parts
    // and groups it stays in during the grid's weeks, which the widening then treats as any
    // other resource of the grid.
    const size_t nb = ressources.size();
    // The bound is the size before the loop, so the resources appended here are not visited;
    // access is by index because push_back may move the vector's storage.
    for (size_t i = 0; i < nb; ++i)
        if (ressources[i].Genre == TypeGenreRessourceEx::EleveEx && !ressources[i].EstInvalide())
            for (uint32_t n : b.RequetesEleves()->NumerosRessourcesDEleveNumeroDansLeDomaine(ressources[i].Numero, GetDomaineGrille()))
                ressources.push_back(b.XiRessource()->GetRessourceEx(n));
    return AvecRessourcesLiees(b, ressources, OptionsRessourcesLiees(GetCoursAAfficherRessourceLiee(), false));
}

TypeDomaine TInfoGrilleCours::DomainePotentielLibre(const TypeCours& ACours) const
{
    return TypeDomaine(ACours.DomainePotentiel.Masquee() & ~XiB()->ParametresTemps()->DomaineVerrouillage().FValeur);
}

TypeDomaine TInfoGrilleCours::GetDomaineEvaluation(const TypeDomaine& ADomaine, const TInfoCours* AInfoCours) const
{
    if (AInfoCours == nullptr)
        return DomaineVide;
    // Only weeks the course occupies can be dropped as unselectable. With weeks 1 to 5 given, the
    // course in 2 and 3, weeks 1, 3 and 4 selectable and 5 locked, week 2 falls out as occupied
    // but unselectable and 5 as locked, which leaves 1, 3 and 4. For a course no longer in the
    // base only the locked weeks are removed.
    TypeCours c;
    uint64_t horsSelection = 0;
    if (XiB()->XiCours()->TryGet(AInfoCours->NumeroRef, c))
        horsSelection = c.DomaineCours.Masquee() & ~GetDomaineSelection().Masquee();
    const uint64_t verrouillees = XiB()->ParametresTemps()->DomaineVerrouillage().FValeur;
    return TypeDomaine(ADomaine.Masquee() & ~horsSelection & ~verrouillees);
}

EnsembleInteger TInfoGrilleCours::TranchesDemandeReservation(uint32_t ANumeroCours) const
{
    // Reflects the last DeterminerCours run; a course absent from the cache gets an empty set, and
    // the lookup adds no entry.
    const auto it = FCacheCoursDuAUneDemande.find(ANumeroCours);
    return it == FCacheCoursDuAUneDemande.end() ? EnsembleInteger{} : it->second;
}

void TInfoGrilleCours::DeterminerCours(const TypeDomaine& ADomaine, const TInfoCours* AConcernantCours,
                                       TypeNumerosEtDomaines& ANumerosEtDomaines) const
{
    ANumerosEtDomaines.clear();
    TBaseXiOV& b = *XiB();
    TypeDomaine w = ADomaine;
    // When the question concerns one course, the search narrows to the weeks where that course
    // could stand; if its record is gone, the weeks stay as given.
    if (AConcernantCours != nullptr) {
        TypeCours c;
        if (b.XiCours()->TryGet(AConcernantCours->NumeroRef, c))
            w = w & DomainePotentielLibre(c);
    }
    std::map<uint32_t, TypeDomaine> parCours;
    const auto ajouter = [&](uint32_t ACours, const TypeDomaine& ASemaines) {
        if (ASemaines.EstVide())
            return;
        // A course can be reached through several resources, relations or requests, and its weeks
        // are merged into one entry: weeks 1 and 2 from one relation and 2 and 3 from another give
        // 1 to 3.
        auto [it, nouveau] = parCours.try_emplace(ACours, ASemaines);
        if (!nouveau)
            it->second = UnionDomaines(it->second, ASemaines);
    };
    // A students' grid shows a course in the weeks its students attend it through the relation's
    // resource, not in all the relation's weeks.
    const std::vector<TypeRessourceEx> ressourcesGrille = GetRessources();
    std::vector<uint32_t> eleves;
    for (const TypeRessourceEx& r : ressourcesGrille)
        if (r.Genre == TypeGenreRessourceEx::EleveEx && !r.EstInvalide())
            eleves.push_back(r.Numero);
    // The first resource's kind decides for the whole grid which week rule applies below.
    const bool grilleEleves = !ressourcesGrille.empty() && ressourcesGrille.front().Genre == TypeGenreRessourceEx::EleveEx;
    // Emptied once for all the resources, so that each room's requests add to it.
    FCacheCoursDuAUneDemande.clear();
    const bool avecDemandes = GetCoursAAfficherRessourceLiee().Contient(TypeCoursAAfficherRessourceLiee::carl_SalleAvecDemande);
    for (const TypeRessourceEx& r : GetRessourcesConcernees()) {
        // Students are reached through their resources; their numbers are not resource numbers.
        if (r.EstInvalide() || r.Genre == TypeGenreRessourceEx::EleveEx)
            continue;
        for (uint32_t n : b.XiRelationCours()->ListeRelationsDeRessource(r.Numero, w)) {
            TypeRelationCours rel;
            TypeCours c;
            if (!b.XiRelationCours()->TryGet(n, rel) || !b.XiCours()->TryGet(rel.NumeroCours, c))
                continue;
            if (grilleEleves) {
                // One student present is enough for a week to count. With one student there in
                // weeks 1 and 2, another in week 4, and a relation over weeks 1 to 3, the course
                // shows in 1 and 2, provided these were asked for.
                TypeDomaine presence;
                for (uint32_t e : eleves)
                    presence = UnionDomaines(presence, b.RequetesElevesCours()->GetDomainePresenceEtudiantDeRessourceDansCours(
                                                           e, r.Numero, rel.NumeroCours));
                ajouter(rel.NumeroCours, presence & rel.DomaineRelation & w & ADomaine);
            } else {
                ajouter(rel.NumeroCours, rel.DomaineRelation & c.DomaineCours & w & ADomaine);
            }
        }
        // A requested room need not be related to the course yet, so requests are read apart from
        // the relations. Their weeks join the course's other weeks, while the cache keeps the
        // request's slices separately so that a block can still tell them.
        if (avecDemandes && r.Genre == TypeGenreRessourceEx::SalleEx)
            for (const TypeNumeroEtDomaine& d : b.RequetesDemandeReservation()->ListeCoursLieAUneDemandePourLaSalle(r.Numero, w & ADomaine)) {
                ajouter(d.Numero, d.Domaine);
                for (int32_t t : GetTranchesDomaine(d.Domaine))
                    FCacheCoursDuAUneDemande[d.Numero].Ajouter(t);
            }
    }
    // The map yields each course once, in rising number order.
    for (const auto& [cours, semaines] : parCours)
        ANumerosEtDomaines.push_back({cours, semaines, 1});
}

Possede<TInfoCours> TInfoGrilleCours::CreerInfoCours(uint32_t ANumeroRef, const TypePosition& APosition)
{
    // The course may have gone since its number was collected, so callers must expect a null
    // result.
    if (!XiB()->XiCours()->Existe(ANumeroRef))
        return nullptr;
    auto info = FairePossede<TInfoCoursOzm>(XiB(), ANumeroRef, APosition);
    info->FTrancheDemandeReservation = TranchesDemandeReservation(ANumeroRef);
    return info;
}

bool TInfoGrilleCours::ConcerneeParDiagnostic(const TInfoCours* AInfoCours) const
{
    // The standard answer comes first, so a null course is refused only after the base class has
    // had its say.
    if (TInfoGrilleStd::ConcerneeParDiagnostic(AInfoCours))
        return true;
    if (AInfoCours == nullptr)
        return false;
    TBaseXiOV& b = *XiB();
    const TypeDomaine semaines = GetDomaineGrille();
    for (const TypeRessourceEx& r : GetRessourcesConcernees()) {
        if (r.EstInvalide() || r.Genre == TypeGenreRessourceEx::EleveEx)
            continue;
        // A shared resource is not enough, the relation must also meet the grid's weeks: one over
        // weeks 1 and 2 does not concern a grid of week 3.
        for (uint32_t n : b.XiRelationCours()->NumerosArticlesDeCoursEtRessource(AInfoCours->NumeroRef, r.Numero)) {
            TypeRelationCours rel;
            if (b.XiRelationCours()->TryGet(n, rel) && DomainesSeRencontrent(rel.DomaineRelation, semaines))
                return true;
        }
        if (r.Genre == TypeGenreRessourceEx::SalleEx
            && b.RequetesDemandeReservation()->UneDesSalleEstDansLesDemandesDuCours({r.Numero}, AInfoCours->NumeroRef, semaines))
            return true;
    }
    return false;
}

std::vector<TypeHoraire> TInfoGrilleCours::GetRecreations(TypePlage) const
{
    std::vector<TypeHoraire> rangs;
    const TParametresDemiPension* dp = XiB()->DemiPension();
    if (dp == nullptr)
        return rangs;
    // Breaks are numbered from 1, and inactive ones leave no gap: with only 1 and 3 active, the
    // result holds two rows.
    for (int32_t p = 1; p <= 4; ++p)
        if (dp->GetPauseActive(p))
            rangs.push_back(dp->GetPausePlace(p));
    return rangs;
}

void TInfoGrilleCours::GetLignesDJ(std::vector<int32_t>& ATranchesDP, std::vector<TypeHoraire>& AHorairesDP,
                                   std::vector<TypeHoraire>& AHorairesDJ) const
{
    const TParametresDemiPension* dp = XiB()->DemiPension();
    // The call empties all three lists. On false no slice gets a lunch line, though the half-day
    // row may have been filled.
    if (!LignesDemiPension(dp, ATranchesDP, AHorairesDP, AHorairesDJ))
        return;
    for (int32_t t : Tranches()) {
        const TypeRessourceEx r = GetRessourceTranche(t);
        if (!r.EstInvalide() && dp->GenresRessources().Contient(r.Genre))
            ATranchesDP.push_back(t);
    }
    // When every slice keeps the break, the list is replaced by the single value -1: of slices 0,
    // 1 and 2, all kept gives -1 alone, while 0 and 2 kept stay listed. The emptiness test matters
    // because with no slices the two sizes would both be 0 and match.
    if (!Tranches().empty() && ATranchesDP.size() == Tranches().size())
        ATranchesDP = {-1};
}

TypeCouloirs TInfoGrilleCours::CouloirsFeries(TypePlage APlage, int32_t ATranche) const
{
    const TypeDomaine semaines = GetDomaineTranche(ATranche);
    // Without this exit, an empty set of holidays would equal the empty weeks and mark the cell as
    // a holiday.
    if (semaines.EstVide())
        return 0;
    const TypeDomaine feries =
        DomaineFerieDuJour(*XiB(), GetJourOV(APlage, ATranche), semaines, XiB()->ParametresTemps()->PremiereDate());
    // One ordinary week is enough to clear the mark: for weeks 10 and 11 with a holiday only in
    // 10, the result is 0.
    return feries == semaines ? cCouloirsFerie : 0;
}

} // namespace orv
