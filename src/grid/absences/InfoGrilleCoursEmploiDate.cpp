/*
 * Keeps two tables of absence codes indexed by date rank and row: FIndisposRef holds what was last
 * read from the base, FIndispos what is shown. CalculerCodes fills both from the students'
 * recorded periods. While a zone is drawn, ModifierZone paints FIndispos only; on release it sends
 * the period to the service student by student, then reads both tables again. The slices and the
 * students must be set before the codes mean anything, and RecalculerCaches rebuilds the codes
 * when either changes.
 */
#include "grid/absences/InfoGrilleCoursEmploiDate.h"

#include "grid/absences/InfoCommuneGrilleCoursEmploiDate.h"
#include "grid/absences/Messages.h"
#include "grid/standard/RessourceGrilleStd.h"

#include "controls/grillemodele/InfoCours.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/MethodesCalendrier.h"

#include <algorithm>
#include <cmath>

namespace orv {

TInfoGrilleCoursEmploiDate::TInfoGrilleCoursEmploiDate(TInfoCommuneGrilleCoursEmploiDate* AInfoCommune, IServiceAbsenceEleve* AService)
    : TInfoGrilleCoursEmploi(AInfoCommune), FService(AService)
{
    // One slice numbered 0 holds the place until SetTranches gives real dates.
    Dimensionner({0}, {0}, {}, AInfoCommune->FNbHorairesMaster, 0);
}

TInfoCommuneGrilleCoursEmploiDate* TInfoGrilleCoursEmploiDate::InfoCommuneDate() const
{
    return static_cast<TInfoCommuneGrilleCoursEmploiDate*>(InfoCommune());
}

std::vector<int32_t> TInfoGrilleCoursEmploiDate::CalculerTranches(int32_t AAnnee, int32_t AMois) const
{
    std::vector<int32_t> tranches;
    const TParametresTemps& t = *XiB()->ParametresTemps();
    const double premiere = std::floor(t.PremiereDate().Valeur()), derniere = std::floor(t.DerniereDate().Valeur());
    const int32_t jours = TMethodesCalendrier::NombreJours(uint16_t(AAnnee), uint8_t(AMois));
    for (int32_t j = 1; j <= jours; ++j) {
        TDateTime date;
        if (!TryEncodeDate(AAnnee, AMois, j, date))
            continue;
        const double d = std::floor(date.Valeur());
        // The last date is excluded, and closed days are dropped. With a first date of 31 August
        // 2026, August gives that single day; September gives 26 dates, its 30 days less four
        // Sundays.
        if (d >= premiere && d < derniere && t.JoursOuvres().EstUnJourOuvre(date))
            tranches.push_back(TInfoCommuneGrilleCoursEmploiDate::DateEnTranche(date));
    }
    return tranches;
}

Possede<TRessourceGrilleStd> TInfoGrilleCoursEmploiDate::CreerRessourceGrille(const std::vector<TypeRessourceEx>& ARessources,
                                                                                       const TypeDomaine& ADomaine)
{
    return FairePossede<TRessourcesGrilleMulti>(ARessources, ADomaine);
}

void TInfoGrilleCoursEmploiDate::DeterminerCours(const TypeDomaine& ADomaine, const TInfoCours* AConcernantCours,
                                                 TypeNumerosEtDomaines& ANumerosEtDomaines) const
{
    ANumerosEtDomaines.clear();
    // The list is cleared first, so with several students, or none, the caller gets an empty list
    // and not the previous one.
    if (GetRessources().size() == 1)
        TInfoGrilleCoursEmploi::DeterminerCours(ADomaine, AConcernantCours, ANumerosEtDomaines);
}

TypeDomaine TInfoGrilleCoursEmploiDate::GetDomaineTranche(int32_t ATranche) const
{
    return InfoCommuneDate()->TrancheEnDomaine(ATranche);
}

TypeDomaine TInfoGrilleCoursEmploiDate::GetDomaineConcerne(const TypePosition& APosition) const
{
    TypeDomaine d;
    for (int32_t t : APosition.Tranches.CopierVersTableau())
        d = UnionDomaines(d, InfoCommuneDate()->TrancheEnDomaine(t));
    return d;
}

int32_t TInfoGrilleCoursEmploiDate::RangTranche(int32_t ATranche) const
{
    // The rank has to be searched for: closed days are left out, so it does not follow from the
    // difference between two dates.
    const auto& t = Tranches();
    const auto it = std::find(t.begin(), t.end(), ATranche);
    return it == t.end() ? -1 : int32_t(it - t.begin());
}

int32_t TInfoGrilleCoursEmploiDate::GetIndispo(const TypeCelluleMaster& ACellule) const
{
    // Reads the shown table, so a zone being drawn is visible here. A date outside the grid or a
    // row out of range answers no absence.
    const int32_t rang = RangTranche(ACellule.Tranche);
    if (rang < 0 || size_t(rang) >= FIndispos.size() || ACellule.Horaire < 0
        || size_t(ACellule.Horaire) >= FIndispos[size_t(rang)].size())
        return cAbsenceAucune;
    return FIndispos[size_t(rang)][size_t(ACellule.Horaire)];
}

void TInfoGrilleCoursEmploiDate::RecalculerCaches(int32_t ARaison)
{
    TInfoGrilleCoursEmploi::RecalculerCaches(ARaison);
    // The tables are sized on the slices and filled from the students, so they are rebuilt after
    // the inherited caches are up to date.
    if (ARaison == cCachesRessourcesChangees || ARaison == cCachesLiberes || ARaison == cCachesDimensionnes)
        CalculerCodes();
}

void TInfoGrilleCoursEmploiDate::CalculerCodes()
{
    TBaseXiOV& b = *XiB();
    const size_t nbHoraires = size_t(std::max(0, InfoCommune()->FNbHorairesMaster));
    const std::vector<std::vector<int32_t>> vide(Tranches().size(), std::vector<int32_t>(nbHoraires, cAbsenceAucune));
    FIndisposRef = vide;
    const uint32_t parSemaine = b.ParametresTemps()->PlacesParSemaine();
    bool premier = true;
    for (const TypeRessourceEx& eleve : GetRessources()) {
        std::vector<std::vector<int32_t>> travail = vide;
        for (uint32_t n : b.XiAbsenceEleve()->NumerosArticlesDEleveNumero(eleve.Numero)) {
            TypeAbsenceEleve a;
            // The test for zero also protects parSemaine - 1 below, which would wrap round to a
            // huge unsigned number.
            if (!b.XiAbsenceEleve()->TryGet(n, a) || parSemaine == 0)
                continue;
            // A period runs on from week to week: the first week starts at PlaceDebut, the last
            // ends at PlaceFin, and those between are whole. With 120 places a week, week 1 place
            // 100 to week 2 place 5 covers 100 to 119, then 0 to 5.
            for (uint32_t s = a.SemaineDebut; s <= a.SemaineFin && s <= 55; ++s) {
                const uint32_t debut = s == a.SemaineDebut ? a.PlaceDebut : 0;
                const uint32_t fin = s == a.SemaineFin ? std::min(a.PlaceFin, parSemaine - 1) : parSemaine - 1;
                TypeDomaine semaine;
                semaine.Ajouter(s);
                for (uint32_t p = debut; p <= fin; ++p) {
                    TypePosition pos;
                    InitialiserPosition(pos);
                    if (!InfoCommuneDate()->SetPlaceEtDomaineDansPosition(p, semaine, pos) || pos.Tranches.Count() == 0)
                        continue;
                    const int32_t rang = RangTranche(pos.Tranches.CopierVersTableau().front());
                    // Dates of other months have rank -1 and are skipped. Where two periods of a
                    // student overlap, the one read later gives the code.
                    if (rang >= 0 && size_t(pos.HoraireDebut) < nbHoraires)
                        travail[size_t(rang)][size_t(pos.HoraireDebut)] = a.Reglee ? cAbsenceReglee : cAbsenceNonReglee;
                }
            }
        }
        // The first student's table is taken as it is, and each later one is compared with the
        // result so far. Anne settled on rows 3 and 4 and Bruno not settled on rows 4 and 5 give 2
        // on all three rows. A student's own table never holds 2, so a mixed cell stays mixed
        // whatever the next students have.
        if (premier)
            FIndisposRef = std::move(travail);
        else
            for (size_t t = 0; t < FIndisposRef.size(); ++t)
                for (size_t h = 0; h < nbHoraires; ++h)
                    if (FIndisposRef[t][h] != travail[t][h])
                        FIndisposRef[t][h] = cAbsencesMixtes;
        premier = false;
    }
    // Copying the reference also drops whatever was painted on the shown table.
    FIndispos = FIndisposRef;
}

bool TInfoGrilleCoursEmploiDate::SemainesVerrouillees(int32_t ATranche) const
{
    // A date belongs to one week at most, so a single common week means that the date is locked.
    const TypeDomaine semaines = GetDomaineTranche(ATranche);
    const TypeDomaine verrou = XiB()->ParametresTemps()->DomaineVerrouillage();
    return !(semaines & verrou).EstVide();
}

TypeBasculeZone TInfoGrilleCoursEmploiDate::PeutCommencerZone(const TypeCelluleMaster& ACellule, int32_t, TInfoBloc*,
                                                              TypeCurseur& ACurseur) const
{
    const TypeDomaine semaines = GetDomaineTranche(ACellule.Tranche);
    // A date outside weeks 1 to 55 has no week at all, hence no free one, and is refused like a
    // locked date.
    const TypeDomaine libres(semaines.Masquee() & ~XiB()->ParametresTemps()->DomaineVerrouillage().FValeur);
    if (!libres.EstVide())
        return TypeBasculeZone::cBasculeStart;
    ACurseur = cCurseurPeriodeCloturee;
    return TypeBasculeZone::cBasculeNone;
}

TypeModeModifZone TInfoGrilleCoursEmploiDate::ModeZone(int32_t ACodeCellule, int32_t ACodeActif) const
{
    // A mixed cell differs from both codes that can be recorded, so a zone started there replaces.
    return ACodeCellule == ACodeActif ? TypeModeModifZone::cZoneEffacer : TypeModeModifZone::cZoneRemplacer;
}

void TInfoGrilleCoursEmploiDate::CelluleEnPlace(const TypeCelluleMaster& ACellule, uint32_t& APlace, uint32_t& ASemaine) const
{
    TypePosition pos;
    InitialiserPosition(pos);
    pos.Plage = 0;
    pos.Tranches.Ajouter(ACellule.Tranche);
    pos.HoraireDebut = ACellule.Horaire;
    // The reverse of SetPlaceEtDomaineDansPosition: with 20 places a day, Tuesday 1 September, row
    // 3, gives place 23 of week 1.
    APlace = InfoCommuneCours()->PositionEnPlace(pos);
    ASemaine = GetDomaineTranche(ACellule.Tranche).PremiereSemaine();
}

void TInfoGrilleCoursEmploiDate::ModifierZone(const TypeCelluleMaster& APremiere, const TypeCelluleMaster& ADerniere, bool AFinal,
                                              bool AEffacer, int32_t ACodeActif)
{
    // Each step of the drawing starts again from the reference, otherwise cells left behind when
    // the zone shrinks would stay painted.
    if (!AFinal)
        FIndispos = FIndisposRef;
    TypeCelluleMaster a = APremiere, z = ADerniere;
    int32_t ra = RangTranche(a.Tranche), rz = RangTranche(z.Tranche);
    if (ra < 0 || rz < 0)
        return;
    // A zone may be drawn backwards. The ranks are swapped with the cells, as the loop and the
    // period sent both need the earlier cell first.
    if (rz < ra || (rz == ra && z.Horaire < a.Horaire)) {
        std::swap(a, z);
        std::swap(ra, rz);
    }
    // Reading order: the rows of a date, then the next date of the grid.
    const int32_t nbHoraires = InfoCommune()->FNbHorairesMaster;
    for (int32_t r = ra; r <= rz; ++r) {
        if (SemainesVerrouillees(Tranches()[size_t(r)]))
            continue;
        // Only the first and last dates are partial. From Tuesday row 18 to Wednesday row 1, with
        // 20 rows, the zone covers rows 18 and 19, then 0 and 1.
        const int32_t h1 = r == ra ? a.Horaire : 0, h2 = r == rz ? z.Horaire : nbHoraires - 1;
        for (int32_t h = std::max(0, h1); h <= h2 && h < nbHoraires; ++h)
            FIndispos[size_t(r)][size_t(h)] = AEffacer ? cAbsenceAucune : ACodeActif;
    }
    if (!AFinal)
        return;
    uint32_t placeDebut = 0, semaineDebut = 0, placeFin = 0, semaineFin = 0;
    CelluleEnPlace(a, placeDebut, semaineDebut);
    CelluleEnPlace(z, placeFin, semaineFin);
    TStatut ecrit;
    for (const TypeRessourceEx& eleve : GetRessources()) {
        ecrit = AEffacer ? SupprimerPeriodeAbsence(FService.get(), eleve.Numero, semaineDebut, placeDebut, semaineFin, placeFin)
                         : AjouterPeriodeAbsence(FService.get(), eleve.Numero, semaineDebut, placeDebut, semaineFin,
                                                 placeFin, ACodeActif == cAbsenceReglee);
        // Students after the refused one are not asked, and those before it keep what was written;
        // nothing is undone.
        if (!ecrit)
            break;
    }
    // Whatever happened, the grid shows what the base now holds: after a refusal the periods of
    // the students before it are recorded, and the codes said otherwise.
    CalculerCodes();
    // Called after the codes are read again, so the handler finds the grid already matching its
    // message. The test is needed because calling an empty std::function throws.
    if (!ecrit && SurRefus)
        SurRefus(absences::MsgAbsencesRelues(ecrit.Message()));
}

void TInfoGrilleCoursEmploiDate::NotifierCommit()
{
    // The event belongs to the shared object, so subscribers hear of commits from the grids built
    // on it. ModifierZone does not raise it.
    InfoCommuneDate()->NotifierCommitIndispo();
}

} // namespace orv
