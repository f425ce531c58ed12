/*
 * Computes how much time a resource has available and how much its courses use, then writes the
 * two as texts. Availability starts from the places of the grid, takes away the left-out and the
 * unavailable ones week by week, applies the caps and ends in seconds; volumes are built course by
 * course in minutes. Many functions take no resource or course number and read the base's current
 * cursor instead, so the caller must place it first. They also share the base's occupancy
 * settings, which a volume computation changes for a while, and one static break table, so two
 * counts must not overlap.
 */
#include "business/cumuls/TauxOccupation.h"

#include "business/cumuls/ParametresOccupation.h"
#include "business/feries/JoursFeries.h"
#include "business/parcours/GardeCurseur.h"
#include "business/parcours/OperationsDomaine.h"
#include "business/parcours/Parcours.h"
#include "business/ressources/Salle.h"
#include "runtime/traduction/Dictionnaire.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Format.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresDemiPension.h"
#include "timetable/requetes/RequetesRessources.h"
#include "values/temps/CustomTime.h"
#include "values/temps/MethodesDomaine.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orv {

namespace {

TParametresTemps& Grille(TBaseXiOV& ABase)
{
    return *ABase.ParametresTemps();
}

// Whole minutes, rounded down: 4 places per hour give 15, 7 give 8. Invalid grid settings give 0
// instead of a division by zero.
uint32_t MinutesParPlace(TBaseXiOV& ABase)
{
    const uint32_t pph = Grille(ABase).PlacesParHeureValides() ? Grille(ABase).PlacesParHeure() : 0;
    return pph == 0 ? 0 : 60 / pph;
}

bool EstGroupeDeSalles(const TypeRessource& ARessource)
{
    return ARessource.Genre == TypeGenreRessource::Salle && ARessource.NombreSalles > 1;
}

// The break applies to the genre (teachers, classes, TD parts and options only).
bool ConcerneeParDemiPension(TBaseXiOV& ABase, TypeGenreRessource AGenre)
{
    if (AGenre == TypeGenreRessource::Groupe || AGenre == TypeGenreRessource::Salle)
        return false;
    // A base without half-board settings has no break for any genre.
    TParametresDemiPension* dp = ABase.DemiPension();
    return dp && dp->GenresRessources().Contient(GenreRessourceEnGenreRessourceEx(AGenre));
}

TDateTime DateDuJour(TBaseXiOV& ABase, TypeJourOV AJour, uint32_t ASemaine)
{
    return TJourOV::DateDuJourOVEtDeLaSemaineNumero(AJour, int32_t(ASemaine), Grille(ABase).PremiereDate());
}

// The week-day of a place of the week.
TypeJourOV JourDePlace(TBaseXiOV& ABase, uint32_t APlace)
{
    // The floor of 1 keeps the division defined when the grid has no places per day.
    const uint32_t parJour = std::max<uint32_t>(Grille(ABase).FPlacesParJour, 1);
    // The quotient is a rank among the days of the grid, not a day of the week: with 8 places per
    // day, place 17 has rank 2, which JoursOuvres then converts.
    return Grille(ABase).JoursOuvres().IJourDansLaGrilleEnIJourOV(int32_t(APlace / parJour));
}

bool PlaceExclue(const TParametresOccupation& AParametres, uint32_t APlace)
{
    // The bit set is indexed by 16 bits. Without the range test, place 65536 would wrap to 0 and
    // answer for the first place of the week.
    return APlace <= UINT16_MAX &&
           TMethodesBitSet::BitIsIncluded(AParametres.FDisponibiliteTauxOccupationSalle, uint16_t(APlace));
}

// The break budget: places of each day's break window (day of the working week × week) still
// to absorb during one count of unavailable places.
std::array<std::array<int32_t, 52>, 7>& BudgetDemiPension()
{
    // One table for the whole process, indexed by day rank, then by week number minus 1.
    // PlacesIndisponibles refills it at the start of each call and uses it up as it goes, so a
    // second count started in the middle of one would spoil the first.
    static std::array<std::array<int32_t, 52>, 7> budget{};
    return budget;
}

// Public holidays of the base are not counted for the life of the object, whatever the user's
// setting.
class TSansJoursFeries
{
public:
    // The old value is saved in the initialiser list, before the body overwrites the flag. The
    // destructor then puts it back on each way out of the scope, early returns included.
    explicit TSansJoursFeries(TParametresOccupation& AParametres)
        : FParametres(AParametres), FAncien(AParametres.FOccupationCompterJoursFeries)
    {
        FParametres.FOccupationCompterJoursFeries = false;
    }
    ~TSansJoursFeries() { FParametres.FOccupationCompterJoursFeries = FAncien; }
    // Not copyable, since each copy would write the old value back at its own end, possibly while
    // another guard still needs the flag down.
    TSansJoursFeries(const TSansJoursFeries&) = delete;
    TSansJoursFeries& operator=(const TSansJoursFeries&) = delete;

private:
    // Held by reference, so the settings must outlive the guard, and other code that reads the
    // same object sees the lowered flag too.
    TParametresOccupation& FParametres;
    bool FAncien;
};

QString TexteSecondes(int64_t ASecondes, const QString& AUniteHeure, bool AFormat, bool AEnCentiemes)
{
    using F = TCustomTime::TypeFormatHeure;
    // Centi-hours win over the other options: AFormat then only changes the pattern of the hours,
    // and AUniteHeure is ignored. The unit serves only the hours and minutes form, where an empty
    // one is replaced by the default hour character.
    if (AEnCentiemes)
        return TCustomTime::FormaterHeure(ASecondes, F::FH_CentiemesHeures, QStringLiteral(","),
                                          AFormat ? QStringLiteral("#0") : QStringLiteral("0"), QStringLiteral("00"));
    if (!AFormat)
        return TCustomTime::FormaterHeure(ASecondes, F::FH_HeuresMinutes,
                                          AUniteHeure.isEmpty() ? QString(TCustomTime::CaractereHeure()) : AUniteHeure,
                                          QStringLiteral("0"), QStringLiteral("00"));
    QString t;
    TCustomTime::TempsEnChaine(ASecondes, QStringLiteral(" "), false, false, t);
    return t;
}

} // namespace

uint32_t PlacesDuDomaine(TBaseXiOV& ABase, const TypeDomaine& ADomaine)
{
    return Grille(ABase).PlacesParSemaine() * ADomaine.NombreSemaines();
}

// Counts over all the weeks of the set, for the resource under the cursor. A public holiday counts
// as a whole day left out, unless holidays are counted or total mode is on; other days count their
// left-out places one by one, less those absorbed by the half-board break.
uint32_t PlacesExcluesSemaine(TBaseXiOV& ABase, const TypeDomaine& ADomaine)
{
    const TParametresOccupation& p = ParametresOccupation(ABase);
    const TypeRessource& ressource = ABase.XiRessource()->_Courant()->Contenu;
    const bool concernee =
        ABase.XiRessource()->_Courant()->Numero() != 0 && ConcerneeParDemiPension(ABase, ressource.Genre);
    TParametresDemiPension* dp = ABase.DemiPension();
    const uint32_t parJour = Grille(ABase).FPlacesParJour;
    const TJoursOuvres& jours = Grille(ABase).JoursOuvres();
    uint32_t total = 0;
    PourChaqueSemaineDe(ADomaine, [&](uint32_t ASemaine) {
        // Rank of the day among working days only. It must follow the grid, whose places are
        // numbered without the closed days, so it moves on after a holiday as well.
        uint32_t rang = 0;
        for (TypeJourOV jour = 1; jour <= 7; ++jour) {
            if (!jours.EstUnJourOuvre(jour))
                continue;
            // Break places still to absorb on this day, renewed for each day. It is 0 in total
            // mode, where each left-out place counts.
            int64_t reste = p.FOccupationTotale || !dp ? 0 : int64_t(dp->DureeService());
            if (!p.FOccupationCompterJoursFeries && !p.FOccupationTotale
                && EstJourFerie(ABase, DateDuJour(ABase, jour, ASemaine))) {
                // The whole day is added at once and its places are not looked at, otherwise a
                // left-out place on a holiday would count twice.
                total += parJour;
            } else {
                for (uint32_t place = 0; place < parJour; ++place) {
                    if (!PlaceExclue(p, rang * parJour + place))
                        continue;
                    // PlacesIndisponibles adds the break itself as a fixed time per day, so
                    // left-out places inside the window are absorbed here up to that time. Fin is
                    // exclusive: with a window of 4 to 6, a service of 1 place and places 4 to 7
                    // left out, place 4 is absorbed and 3 are counted.
                    if (concernee && dp && place >= dp->Debut() && place < dp->Fin() && reste > 0)
                        --reste;
                    else
                        ++total;
                }
            }
            ++rang;
        }
    });
    return total;
}

uint32_t PlacesExcluesDuDomaine(TBaseXiOV& ABase, const TypeDomaine& ADomaine)
{
    uint32_t total = 0;
    PourChaqueSemaineDe(ADomaine, [&](uint32_t ASemaine) {
        TypeDomaine une;
        une.Ajouter(ASemaine);
        total += PlacesExcluesSemaine(ABase, une);
    });
    return total;
}

// Adds up the places covered by the resource's unavailability rows, then the break of each open
// day when the genre has one. Left-out places are skipped, as PlacesExcluesSemaine deals with them
// and PlacesDisponiblesDuDomaine subtracts both results.
uint32_t PlacesIndisponibles(TBaseXiOV& ABase, const TypeDomaine& ADomaine)
{
    const TParametresOccupation& p = ParametresOccupation(ABase);
    TParametresDemiPension* dp = ABase.DemiPension();
    const uint32_t duree = dp ? dp->DureeService() : 0;
    // The table keeps what the previous call left in it, so it is refilled before anything is
    // counted.
    for (auto& jour : BudgetDemiPension())
        jour.fill(int32_t(duree));

    uint32_t ressource = ABase.XiRessource()->_Courant()->Numero();
    TypeRessource r;
    if (ressource == 0 || !ABase.XiRessource()->TryGet(ressource, r))
        return 0;
    // A TD part or an option is counted with the rows and the genre of its mother resource. Only
    // the local number and row change, the cursor stays where it is; without a mother row the
    // resource's own are kept.
    if (r.Genre == TypeGenreRessource::TD || r.Genre == TypeGenreRessource::Option) {
        const uint32_t mere = ABase.RequetesRessources()->NumeroMere(ressource);
        TypeRessource classe;
        if (mere != 0 && ABase.XiRessource()->TryGet(mere, classe)) {
            ressource = mere;
            r = classe;
        }
    }
    const bool concernee = ConcerneeParDemiPension(ABase, r.Genre);
    const bool feriesComptent = p.FOccupationCompterJoursFeries;
    const uint32_t parJour = std::max<uint32_t>(Grille(ABase).FPlacesParJour, 1);
    const uint32_t parSemaine = Grille(ABase).PlacesParSemaine();
    uint32_t total = 0;

    TXiDisponibiliteRessource* dispos = ABase.XiDisponibiliteRessource();
    for (uint32_t n : dispos->NumerosArticlesDeRessourceNumero(ressource)) {
        TypeDisponibiliteRessource d;
        if (!dispos->TryGet(n, d) || d.Genre != TypeGenreDisponibilite::GRDisponibilite)
            continue;
        const TypeDomaine semaines = d.DomaineDisponibilite & ADomaine;
        if (semaines.EstVide())
            continue;
        // PlaceFin is inclusive and is cut to the last place of the week. With an empty grid,
        // parSemaine - 1 would wrap to a huge unsigned value, hence the 0 here and the second
        // condition of the loop.
        const uint32_t fin = std::min(d.PlaceFin, parSemaine == 0 ? 0 : parSemaine - 1);
        for (uint32_t place = d.PlaceDebut; place <= fin && parSemaine > 0; ++place) {
            if (PlaceExclue(p, place))
                continue;
            const TypeJourOV jour = JourDePlace(ABase, place);
            const uint32_t rangJour = place / parJour;
            const uint32_t placeDuJour = place % parJour;
            if (concernee) {
                // The break budget belongs to one day of one week, so the weeks have to be taken
                // one at a time here. The return inside only skips the current week.
                PourChaqueSemaineDe(semaines, [&](uint32_t s) {
                    if (!feriesComptent && EstJourFerie(ABase, DateDuJour(ABase, jour, s)))
                        return;
                    // A reference into the shared table, so that rows covering the same day draw
                    // on the same budget. The rank is capped at 6 to stay within the seven days.
                    int32_t& budget = BudgetDemiPension()[std::min<uint32_t>(rangJour, 6)][s - 1];
                    if (dp && placeDuJour >= dp->Debut() && placeDuJour < dp->Fin() && budget > 0)
                        --budget;
                    else
                        ++total;
                });
            } else {
                const uint32_t feriees =
                    feriesComptent ? 0
                                   : DomaineFerieDuJour(ABase, jour, semaines, Grille(ABase).PremiereDate()).NombreSemaines();
                // Without a break all weeks weigh the same, so the place is counted in one step: 5
                // weeks of which 1 has a holiday on that day add 4.
                total += semaines.NombreSemaines() - feriees;
            }
        }
    }
    // Added even when the resource has no unavailability row. Two weeks of 5 working days with 1
    // holiday and a service of 2 places add 2 × (10 - 1) = 18.
    if (concernee && !ADomaine.EstVide()) {
        const uint32_t jours = ADomaine.NombreSemaines() * uint32_t(Grille(ABase).JoursOuvres().Count());
        uint32_t joursFeries = 0;
        if (!feriesComptent) {
            // Last day of the last week: for week 3 it is the first date plus 7 × 3 - 1 = 20 days.
            const TDateTime dateFin(Grille(ABase).PremiereDate().Valeur() + 7.0 * ADomaine.DerniereSemaine() - 1.0);
            joursFeries = NombreJoursOuvresFeriesSurDomaine(ABase, ADomaine, dateFin, Grille(ABase).PremiereDate());
        }
        // The min keeps the unsigned subtraction from going below 0.
        total += duree * (jours - std::min(jours, joursFeries));
    }
    return total;
}

uint32_t PlacesDisponiblesDuDomaine(TBaseXiOV& ABase, const TypeDomaine& ADomaine)
{
    const TParametresOccupation& p = ParametresOccupation(ABase);
    // Total mode takes only the left-out places off the grid; unavailability, the break and the
    // caps play no part.
    if (p.FOccupationTotale) {
        const uint32_t toutes = PlacesDuDomaine(ABase, ADomaine), exclues = PlacesExcluesDuDomaine(ABase, ADomaine);
        return toutes > exclues ? toutes - exclues : 0;
    }
    const TypeRessource& r = ABase.XiRessource()->_Courant()->Contenu;
    const uint32_t parSemaine = Grille(ABase).PlacesParSemaine();
    // The daily cap is turned into a weekly one by multiplying it by the number of working days;
    // it is not checked day by day.
    const uint32_t plafondJour = r.MaxHeuresJour * uint32_t(Grille(ABase).JoursOuvres().Count());
    uint32_t total = 0;
    // Weeks are handled one by one because the caps hold for each week: a free week cannot make up
    // for a full one. With 40 places, 4 left out and 6 unavailable, 30 remain; a weekly cap of 20
    // brings them to 20, and a daily cap of 3 over 5 days to 15. A cap of 0 means no cap.
    PourChaqueSemaineDe(ADomaine, [&](uint32_t ASemaine) {
        TypeDomaine une;
        une.Ajouter(ASemaine);
        const uint32_t e = PlacesExcluesSemaine(ABase, une), u = PlacesIndisponibles(ABase, une);
        // A week with nothing left adds 0; going on would wrap the unsigned subtraction.
        if (e + u >= parSemaine)
            return;
        uint32_t v = parSemaine - e - u;
        if (r.MaxHeuresHebdo != 0 && r.MaxHeuresHebdo < v)
            v = r.MaxHeuresHebdo;
        if (r.MaxHeuresJour != 0 && plafondJour < v)
            v = plafondJour;
        total += v;
    });
    return total;
}

int64_t SecondesDisponiblesDuDomaine(TBaseXiOV& ABase, const TypeDomaine& ADomaine)
{
    if (!Grille(ABase).PlacesParHeureValides())
        return 0;
    // Widened to 64 bits before the multiplication. 30 places at 2 per hour give 54000 seconds.
    return int64_t(PlacesDisponiblesDuDomaine(ABase, ADomaine)) * 3600 / int64_t(Grille(ABase).PlacesParHeure());
}

int32_t MinutesDePlaces(TBaseXiOV& ABase, int32_t ANombre, uint32_t APlaces)
{
    if (ANombre == 0 || !Grille(ABase).PlacesParHeureValides())
        return 0;
    // The places are turned into minutes before the division, so rounding happens once per group
    // of places: 2 places at 7 per hour give 120 / 7 = 17, not 2 × 8. The cast keeps the product
    // signed, so a negative count gives negative minutes.
    return ANombre * int32_t(APlaces * 60 / Grille(ABase).PlacesParHeure());
}

int32_t VolumeCoursCourantSurDomaine(TBaseXiOV& ABase, const TypeDomaine& ADomaine, bool ACompterNonPlaces,
                                     bool ARetirerExclues)
{
    return VolumeCoursCourantSurDomaine(ABase, ParametresOccupation(ABase), ADomaine, ACompterNonPlaces,
                                        ARetirerExclues);
}

// A placed course counts its full duration in each of its weeks within the set. A course without a
// place has its total volume spread over its potential weeks. Holidays and left-out places are
// then taken off, which applies only to placed courses that are Pose or Impose.
int32_t VolumeCoursCourantSurDomaine(TBaseXiOV& ABase, const TParametresOccupation& AParametres,
                                     const TypeDomaine& ADomaine, bool ACompterNonPlaces, bool ARetirerExclues)
{
    if (!Grille(ABase).PlacesParHeureValides() || ABase.XiCours()->_Courant()->Numero() == 0)
        return 0;
    const TypeCours& c = ABase.XiCours()->_Courant()->Contenu;
    if (!ACompterNonPlaces
        && (c.Etat == TypeEtatCours::EnEchec || c.Etat == TypeEtatCours::APoser || c.Etat == TypeEtatCours::NonPlacable))
        return 0;
    const TParametresOccupation& p = AParametres;
    const bool feriesComptent = p.FOccupationCompterJoursFeries;
    const bool pose = c.Etat == TypeEtatCours::Impose || c.Etat == TypeEtatCours::Pose;
    const int64_t minutesSemaine = int64_t(c.Duree) * 60 / Grille(ABase).PlacesParHeure();
    TypeDomaine semaines = ADomaine;
    int64_t n = 0, m = 0, x = 0;
    // Values from NONPLACE upwards mean that the course has no place in the grid.
    const bool place = c.Place < Grille(ABase).NONPLACE();
    if (place) {
        semaines = semaines & c.DomaineCours;
        n = semaines.NombreSemaines();
        m = minutesSemaine;
    } else {
        // No potential week means nothing to spread over, and the division below would fail.
        const uint32_t potentielles = c.DomainePotentiel.NombreSemaines();
        if (potentielles == 0)
            return 0;
        n = semaines.NombreSemaines();
        const int64_t total = minutesSemaine * c.NombreSemaines;
        // The remainder goes to the first potential weeks, one minute each, so that no minute is
        // lost. 60 minutes for 5 weeks spread over 7 potential ones make 300: m is 42 and the
        // remainder 6, so asked over those 7 weeks x is 6, n is 1 and the volume is 1 × 42 + 6 ×
        // 43 = 300.
        m = total / potentielles;
        const TypeDomaine premieres = TMethodesDomaine::PremieresSemaines(c.DomainePotentiel, uint32_t(total % potentielles));
        x = (premieres & semaines).NombreSemaines();
        n -= x;
    }
    // The day 1 of an unplaced course is only a filler: the holiday count that uses it requires a
    // place.
    const TypeJourOV jour = place ? JourDePlace(ABase, c.Place) : TypeJourOV(1);
    uint32_t semainesFeriees = 0;
    if (pose && !feriesComptent && place)
        semainesFeriees = NombreSemainesOuJourEstFerie(ABase, jour, semaines, Grille(ABase).JoursOuvres().Valeur(),
                                                       Grille(ABase).PremiereDate());
    n -= semainesFeriees;
    int64_t volume = n * m + x * (m + 1);
    if (ARetirerExclues && pose && place) {
        // Holiday weeks are already out of the volume, so left-out places are taken off only in
        // the remaining weeks. A course of 4 places at 2 per hour over 5 weeks with 1 holiday
        // makes 4 × 120 = 480 minutes; one left-out place removes 30 × 4, which leaves 360.
        const int64_t semainesComptees = int64_t(semaines.NombreSemaines()) - semainesFeriees;
        for (uint32_t q = c.Place; q < c.Place + c.Duree; ++q)
            if (PlaceExclue(p, q))
                volume -= int64_t(MinutesParPlace(ABase)) * semainesComptees;
    }
    return int32_t(volume);
}

int32_t VolumeCoursCourant(TBaseXiOV& ABase, const TypeDomaine& ADomaine)
{
    return VolumeCoursCourantSurDomaine(ABase, ADomaine, ParametresOccupation(ABase).FOccupationCompterCoursNonPlaces, true);
}

int32_t VolumeRessourceSemaine(TBaseXiOV& ABase, uint32_t ASemaine, uint32_t ANumeroRessource)
{
    return VolumeRessourceSemaine(ABase, ParametresOccupation(ABase), ASemaine, ANumeroRessource);
}

int32_t VolumeRessourceSemaine(TBaseXiOV& ABase, TParametresOccupation& AParametres, uint32_t ASemaine,
                               uint32_t ANumeroRessource)
{
    // Set before anything is computed, as the course volumes below read the flag from this same
    // object.
    TSansJoursFeries sansFeries(AParametres);
    TypeRessource r;
    if (!ABase.XiRessource()->TryGet(ANumeroRessource, r))
        return 0;
    TypeDomaine semaine;
    semaine.Ajouter(ASemaine);
    if (EstGroupeDeSalles(r)) {
        // The most rooms of the group in use at once at a place of the week not left out.
        TGestionCourant_* curseur = ABase.XiRessource()->_Courant();
        TGardeCurseur garde{curseur};
        // The peak count takes no resource number, so the cursor must be on the group first.
        if (!curseur->Acceder(ANumeroRessource))
            return 0;
        return int32_t(OccupationMaxHorsPlaces(ABase, semaine, AParametres.FDisponibiliteTauxOccupationSalle));
    }
    TGardeCurseur garde{ABase.XiCours()->_Courant()};
    int32_t total = 0;
    // Each course is made current because its volume is read from the cursor; a course that cannot
    // be reached adds nothing. The list is asked for this one week only.
    for (uint32_t cours :
         ListerCoursDeRessourceSurDomaine(ABase, ANumeroRessource, false, false, false, 0, false, semaine))
        if (ABase.XiCours()->_Courant()->Acceder(cours))
            total += VolumeCoursCourantSurDomaine(ABase, AParametres, semaine, AParametres.FOccupationCompterCoursNonPlaces, true);
    return total;
}

QString TexteVolumeRessourceSemaine(TBaseXiOV& ABase, uint32_t ASemaine, uint32_t ANumeroRessource)
{
    TypeRessource r;
    // An unknown resource is not treated as a room group: its volume is 0 and the text is that of
    // a zero duration.
    const bool groupe = ABase.XiRessource()->TryGet(ANumeroRessource, r) && EstGroupeDeSalles(r);
    const int32_t volume = VolumeRessourceSemaine(ABase, ASemaine, ANumeroRessource);
    if (groupe)
        return Txt_(u"EcranSupPicDOccupation") + QStringLiteral(" : ") + Format(QStringLiteral("%2d"), {volume});
    QString t;
    // TempsEnChaine is given seconds, so the minutes are multiplied by 60, after widening to 64
    // bits.
    TCustomTime::TempsEnChaine(int64_t(volume) * 60, QStringLiteral(" "), false, false, t);
    return Txt_(u"SupConstVolumeHoraire") + QStringLiteral(" : ") + t;
}

QString TexteDureeOccupation(int32_t AMinutes, const QString& AUniteHeure, bool AFormat, bool AEnCentiemes)
{
    return TexteSecondes(int64_t(AMinutes) * 60, AUniteHeure, AFormat, AEnCentiemes);
}

QString FormaterValeurPonderee(TBaseXiOV& ABase, uint32_t ANumeroRessource, int32_t AValeur,
                               const TypeDomaine& ADomaine, const QString& AUniteHeure, bool AFormat, bool AEnCentiemes,
                               int32_t AMode)
{
    if (AValeur == 0)
        return QString();
    TypeRessource r;
    // For a room group the value is a number of rooms, so it is written as it is and AMode has no
    // effect.
    if (ABase.XiRessource()->TryGet(ANumeroRessource, r) && EstGroupeDeSalles(r))
        return Format(QStringLiteral("%2d"), {AValeur});
    const QString valeur = TexteDureeOccupation(AValeur, AUniteHeure, AFormat, AEnCentiemes);
    // Any other mode gives the plain duration and returns before the cursor is moved.
    if (AMode != ModeValeurSurDisponible && AMode != ModeTaux)
        return valeur;
    TGestionCourant_* curseur = ABase.XiRessource()->_Courant();
    TGardeCurseur garde{curseur};
    // The available time is that of the current resource, which need not be the one asked for.
    curseur->Acceder(ANumeroRessource);
    const int64_t disponible = SecondesDisponiblesDuDomaine(ABase, ADomaine);
    if (AMode == ModeTaux) {
        if (disponible == 0)
            return QStringLiteral("-");
        // The value is in minutes and the available time in seconds, so the factor is 60 × 100:
        // 522 minutes over 108000 seconds give 29. Under the default rounding mode a half goes to
        // the even number, 2.5 to 2. The rate is not limited to 100.
        const double taux = std::nearbyint(double(AValeur) * 6000.0 / double(disponible));
        return Format(QStringLiteral("%3d"), {int32_t(taux)}) + QStringLiteral(" %");
    }
    return valeur + QLatin1Char('/') + TexteSecondes(disponible, AUniteHeure, AFormat, AEnCentiemes);
}

QString TexteValeurPondereeRessourceCourante(TBaseXiOV& ABase, int32_t AValeur, const TypeDomaine& ADomaine,
                                             const QString& AUniteHeure, bool AFormat, bool AEnCentiemes, int32_t AMode)
{
    return FormaterValeurPonderee(ABase, ABase.XiRessource()->_Courant()->Numero(), AValeur, ADomaine, AUniteHeure,
                                  AFormat, AEnCentiemes, AMode);
}

QString TexteCalculTauxOccupation(TBaseXiOV& ABase, bool ARatioAffiche, bool ANonPlacesConcernes)
{
    const TParametresOccupation& p = ParametresOccupation(ABase);
    QStringList parties;
    if (ARatioAffiche)
        parties << (p.FOccupationTotale ? Txt_(u"SupTauxOccupationRatioTotale") : Txt_(u"SupTauxOccupationRatioDispo"));
    // This part is present in each text, so the line after the title is never empty; the ratio
    // part comes before it and the unplaced courses part after it, each only on request. Every
    // setting picks one of two opposite wordings.
    parties << (p.FOccupationCompterJoursFeries ? Txt_(u"SupTauxOccupationHintJoursFeries")
                                                : Txt_(u"SupTauxOccupationHintNonJoursFeries"));
    if (ANonPlacesConcernes)
        parties << (p.FOccupationCompterCoursNonPlaces ? Txt_(u"SupTauxOccupationHintCoursNonPlaces")
                                                       : Txt_(u"SupTauxOccupationHintNonCoursNonPlaces"));
    return Txt_(u"SupTauxOccupationCalculFonction") + QStringLiteral("\r\n") + parties.join(QStringLiteral(" - "));
}

} // namespace orv
