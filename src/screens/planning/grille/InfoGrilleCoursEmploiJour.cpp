/*
 * Shows one slice per week-day and derives legends, cell colours and booking-request courses from
 * that numbering. The shared object turns a place into an hour and a day slice, and writes day
 * names over the whole year; each grid then rewrites those texts over its own weeks. The colouring
 * is built when the caches are recomputed and read cell by cell afterwards, so a change of
 * resources or weeks shows only once RecalculerCaches has run. The variants at the end adjust the
 * inherited answers: one blanks the legends, the other adds the courses tied to room requests.
 */
#include "screens/planning/grille/InfoGrilleCoursEmploiJour.h"

#include "screens/planning/grille/VoeuxEtIndispoCouleur.h"

#include "controls/grillemodele/InfoCours.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesDemandeReservation.h"
#include "values/temps/Domaine.h"

#include <algorithm>

namespace orv {

namespace {

// Both texts are replaced together or not at all: when RemplirLibellesJour returns false, AInfo
// keeps what the caller had put in it.
void EcrireLibellesJour(const TBaseXiOV& AXiB, TypeJourOV AJour, const TypeDomaine& ADomaine, TypeInfoTranche& AInfo)
{
    QString court, long_;
    if (TInfoCommuneGrilleCours::RemplirLibellesJour(*AXiB.ParametresTemps(), AJour, ADomaine, court, long_)) {
        AInfo.TexteCourt = court;
        AInfo.TexteLong = long_;
    }
}

} // namespace

TypeInfoTranche TInfoCommuneGrilleCoursEmploiJour::GetInfoTranche(int32_t ATranche) const
{
    TypeInfoTranche info = TInfoCommuneGrilleCours::GetInfoTranche(ATranche);
    // A slice number outside Monday to Sunday is not a day, so it keeps the base texts.
    if (ATranche >= JourLundi && ATranche <= JourDimanche)
        EcrireLibellesJour(*XiB(), TypeJourOV(ATranche), DomainePlein, info);
    return info;
}

bool TInfoCommuneGrilleCoursEmploiJour::SetPlaceEtDomaineDansPosition(uint32_t APlace, const TypeDomaine&,
                                                                     TypePosition& APosition) const
{
    APosition.Plage = 0;
    int32_t jour = 0, horaire = 0;
    // On failure only Plage has been written; the hour and the slices of APosition stay as the
    // caller gave them.
    if (!PlaceEnJourHoraire(int32_t(APlace), jour, horaire))
        return false;
    APosition.HoraireDebut = TypeHoraire(horaire);
    // A position may be reused from an earlier call; without emptying it, the former day would
    // stay beside the new one.
    APosition.Tranches.Vider();
    // The day of a place and the week-day of a slice are numbered differently, hence the
    // conversion. The mask keeps the low seven bits, so the number added lies between 0 and 127.
    APosition.Tranches.Ajouter(int32_t(JourGrilleEnJourOV(jour) & 0x7F));
    return true;
}

TypeJourOV TInfoCommuneGrilleCoursEmploiJour::GetJourOV(TypePlage, int32_t ATranche) const
{
    return TypeJourOV(ATranche);
}

// Starts on Monday alone, with at least one hour even when FNbHorairesMaster is 0. AInfoCommune is
// dereferenced here and must not be null.
TInfoGrilleCoursEmploiJour::TInfoGrilleCoursEmploiJour(TInfoCommuneGrilleCours* AInfoCommune)
    : TInfoGrilleCoursEmploi(AInfoCommune)
{
    (void)Dimensionner({0}, {0}, {JourLundi}, std::max(AInfoCommune->FNbHorairesMaster, 1), 0);
}

// Defined here because the header only forward-declares TVoeuxEtIndispoCouleur, whose full type is
// needed to destroy FIndispos.
TInfoGrilleCoursEmploiJour::~TInfoGrilleCoursEmploiJour() = default;

TypeInfoTranche TInfoGrilleCoursEmploiJour::GetInfoTrancheGrille(int32_t AIndice) const
{
    if (AIndice < 0 || AIndice >= GetNbTranches())
        return {};
    // AIndice is a column position, not a day: with slices 1 to 6, index 1 gives slice 2, Tuesday.
    const int32_t tranche = Tranches()[size_t(AIndice)];
    TypeInfoTranche info = InfoCommune()->GetInfoTranche(tranche);
    // The shared object has already written the texts for the whole year; this second pass
    // replaces them with those of the grid's weeks, which can name a date.
    if (tranche >= JourLundi && tranche <= JourDimanche)
        EcrireLibellesJour(*XiB(), TypeJourOV(tranche), GetDomaineGrille(), info);
    return info;
}

TypeInfoTranche TInfoGrilleCoursEmploiJourUnique::GetInfoTrancheGrille(int32_t AIndice) const
{
    // Only the two texts are blanked; the other fields keep the values of the normal grid.
    TypeInfoTranche info = TInfoGrilleCoursEmploiJourNormal::GetInfoTrancheGrille(AIndice);
    info.TexteLong.clear();
    info.TexteCourt.clear();
    return info;
}

void TInfoGrilleCoursEmploiJour::RecalculerCaches(int32_t ARaison)
{
    TInfoGrilleCoursEmploi::RecalculerCaches(ARaison);
    // Recomputed blocks change neither resources nor weeks, so the existing colouring is kept.
    if (ARaison == cCachesBlocsRecalcules)
        return;
    // Dropped before the early returns below, so that a grid switched to a student or to no
    // resource does not keep the former colours.
    FIndispos.reset();
    TypeRessourceEx unique;
    // Only a student alone in the grid stops here; a student among several resources does not.
    if (GetRessourceUnique(unique) && unique.Genre == TypeGenreRessourceEx::EleveEx)
        return;
    const std::vector<TypeRessourceEx> ressources = GetRessources();
    if (ressources.empty())
        return;
    FIndispos = FairePossede<TVoeuxEtIndispoCouleur>(*XiB());
    // The second argument is the last index of the list: 0 for one resource, 2 for three. The
    // return on an empty list keeps it from being -1.
    FIndispos->RemplirVoeuxIndispoRessources(ressources, int32_t(ressources.size()) - 1, GetDomaineGrille());
}

int32_t TInfoGrilleCoursEmploiJour::GetIndispo(const TypeCelluleMaster& ACellule) const
{
    if (!FIndispos)
        return -1;
    return FIndispos->GetCouleurIndispo(GetJourOV(ACellule.Plage, ACellule.Tranche), ACellule.Horaire);
}

// The base answer is computed and dropped, so a refusal from it does not hold the move back.
TypeChangementTranche TInfoGrilleCoursEmploiJour::ValiderChangementTranche(const TypePosition& APosition,
                                                                          int32_t ATrancheAvant,
                                                                          const TMarqueur* AMarqueur,
                                                                          int32_t ATrancheApres) const
{
    (void)TInfoGrilleCoursEmploi::ValiderChangementTranche(APosition, ATrancheAvant, AMarqueur, ATrancheApres);
    return TypeChangementTranche::cTrancheAutoriser;
}

// Slices are days, not weeks, so each one covers the same weeks as the whole grid.
TypeDomaine TInfoGrilleCoursEmploiJour::GetDomaineTranche(int32_t) const
{
    return GetDomaineGrille();
}

bool TInfoGrilleCoursEmploiJourReservation::ConcerneeParDiagnostic(const TInfoCours* AInfoCours) const
{
    // The base decides first; the requests are looked up only for a course it did not retain.
    if (TInfoGrilleCoursEmploiJour::ConcerneeParDiagnostic(AInfoCours))
        return true;
    if (AInfoCours == nullptr)
        return false;
    std::vector<uint32_t> salles;
    for (const TypeRessourceEx& r : GetRessourcesConcernees())
        if (r.Genre == TypeGenreRessourceEx::SalleEx && !r.EstInvalide())
            salles.push_back(r.Numero);
    // Without a valid room there is nothing to look up, so a grid of teachers or classes stops at
    // the base answer.
    if (salles.empty())
        return false;
    // Sorting comes first because std::unique merges only neighbours: 7, 3, 7 becomes 3, 7, 7,
    // then 3, 7.
    std::sort(salles.begin(), salles.end());
    salles.erase(std::unique(salles.begin(), salles.end()), salles.end());
    return XiB()->RequetesDemandeReservation()->UneDesSalleEstDansLesDemandesDuCours(salles, AInfoCours->NumeroRef,
                                                                                      GetDomaineGrille());
}

TypeEnsembleCoursAAfficherRessourceLiee TInfoGrilleCoursEmploiJourReservation::GetCoursAAfficherRessourceLiee() const
{
    // The flag is added to the inherited set, so the other choices remain.
    TypeEnsembleCoursAAfficherRessourceLiee e = TInfoGrilleCoursEmploiJour::GetCoursAAfficherRessourceLiee();
    e.Inclure(TypeCoursAAfficherRessourceLiee::carl_SalleAvecDemande);
    return e;
}

} // namespace orv
