/*
 * Turns places of the time grid into week-days, minutes into places and half-places into display
 * text, and makes week-and-place positions and intervals. The factory fills one context with
 * functions that call back into the grid, the hour labels and the queries, and gives each position
 * or interval a plain pointer to it. These objects must therefore outlive the factory's use, and
 * the factory must outlive what it makes. Values are read from the grid at each request, not
 * stored here.
 */
#include "timetable/parametres/RequetesParametresTemps.h"

#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "timetable/parametres/LibelleHeure.h"

#include <algorithm>
#include <cstdint>

namespace orv {

TRequetesParametresTemps::TRequetesParametresTemps(TParametresTemps* AParametresTemps)
    : FParametresTemps(AParametresTemps)
{
}

TypeJourOV TRequetesParametresTemps::PlaceDansLaGrilleEnJourOV(uint32_t APlace) const
{
    return PlaceDansLaGrilleEnJourOVAvec1erJourDeGrille(APlace,
                                                        FParametresTemps->JoursOuvres().RecupererLePremierJourOuvre());
}

TypeJourOV TRequetesParametresTemps::PlaceDansLaGrilleEnJourOVAvec1erJourDeGrille(uint32_t APlace,
                                                                                  TypeJourOV APremierJour) const
{
    // Comes before the division by the places per day, which an unusable grid could make zero.
    FParametresTemps->VerifierGrille();
    // The grid holds only working days: the place's day is a rank among them, counted after
    // the working days that come before the grid's first day (none when it starts on Monday).
    const TJoursOuvres& jours = FParametresTemps->JoursOuvres();
    // The whole division drops the place within the day: with 20 places a day, place 45 gives 45 /
    // 20 = 2, the third day of the grid. The max keeps a negative rank for the first day from
    // pulling the result back.
    const int64_t rang = int64_t(APlace / FParametresTemps->FPlacesParJour)
                         + std::max(0, jours.IJourOVEnIJourDansLaGrille(APremierJour, JourLundi));
    // The sum is kept in 64 bits because a place may use all 32 unsigned bits; it is capped before
    // being narrowed, so a huge place cannot turn into a negative rank.
    return jours.IJourDansLaGrilleEnIJourOV(int32_t(std::min<int64_t>(rang, INT32_MAX)));
}

uint32_t TRequetesParametresTemps::MinutesEnDuree(int32_t AMinutes) const
{
    VerifierGrilleUtilisable(*FParametresTemps);
    // 60 / places per hour is the length of a place in minutes, and a started place does not
    // count: at 4 places an hour, 50 minutes give 50 / 15 = 3. The check above must stay first, as
    // it guards the division.
    return uint32_t(AMinutes / (60 / int32_t(FParametresTemps->PlacesParHeure())));
}

TRequetesVisuParametresTemps::TRequetesVisuParametresTemps(TParametresTemps* AParametresTemps)
    : FParametresTemps(AParametresTemps)
{
}

void TRequetesVisuParametresTemps::DureeEnChaine(uint32_t aDuree, QString& aChaine, const QString& aSeparateur) const
{
    FormaterDuree(aDuree, aChaine, aSeparateur, false);
}

void TRequetesVisuParametresTemps::LongueDureeEnChaine(uint32_t aDuree, QString& aChaine,
                                                       const QString& aSeparateur) const
{
    FormaterDuree(aDuree, aChaine, aSeparateur, true);
}

namespace {

// The decimal number with its digits grouped by three from the right, blanks between.
QString ChiffresGroupesDuree(uint32_t ANombre)
{
    const QString chiffres = QString::number(ANombre);
    QString texte;
    for (qsizetype i = 0; i < chiffres.size(); ++i) {
        // A blank goes in wherever a multiple of three digits remains: for "1234", at i = 1 three
        // digits are left, giving "1 234". The test on i avoids a blank in front of "123".
        if (i > 0 && (chiffres.size() - i) % 3 == 0)
            texte += u' ';
        texte += chiffres.at(i);
    }
    return texte;
}

} // namespace

// Shared by the short and long forms, which differ only in how the hours are written.
void TRequetesVisuParametresTemps::FormaterDuree(uint32_t aDuree, QString& aChaine, const QString& aSeparateur,
                                                 bool ALongue) const
{
    // Minutes of each half-place within an hour, two entries per place. At 4 places a half-place
    // lasts 7.5 minutes, and the half minute is dropped: "07", "22", "37", "52".
    static const char* const minutes6[] = {"00", "05", "10", "15", "20", "25", "30", "35", "40", "45", "50", "55"};
    static const char* const minutes4[] = {"00", "07", "15", "22", "30", "37", "45", "52"};
    static const char* const minutes2[] = {"00", "15", "30", "45"};
    static const char* const minutes1[] = {"00", "30"};

    // Copied before aChaine is cleared, so a caller may pass the same string as separator and as
    // result.
    const QString separateur = aSeparateur.isEmpty() ? SeparateurHeureTraduit() : aSeparateur;
    aChaine.clear();
    const char* const* textes = nullptr;
    uint32_t demiPlacesParHeure = 0;
    // The table and its number of entries are chosen together, so the remainder used as an index
    // below stays inside the table. Another number of places leaves the text empty.
    switch (FParametresTemps->PlacesParHeure()) {
    case 6: textes = minutes6; demiPlacesParHeure = 12; break;
    case 4: textes = minutes4; demiPlacesParHeure = 8; break;
    case 2: textes = minutes2; demiPlacesParHeure = 4; break;
    case 1: textes = minutes1; demiPlacesParHeure = 2; break;
    default: return;
    }
    // At 4 places an hour, 13 half-places give 13 / 8 = 1 hour and entry 13 % 8 = 5, "37": the
    // text is " 1h37" with "h" as separator.
    const uint32_t heures = aDuree / demiPlacesParHeure;
    aChaine = (ALongue ? ChiffresGroupesDuree(heures) : QString::number(heures)) + separateur +
              QLatin1String(textes[aDuree % demiPlacesParHeure]);
    // A separator at index 1 means a single digit of hours, which is padded to line up with
    // "10h00".
    if (aChaine.indexOf(separateur) == 1)
        aChaine.prepend(u' ');
}

TFactoryTypeSemaineEtPlace::TFactoryTypeSemaineEtPlace(TParametresTemps* AParametresTemps,
                                                       TRequetesParametresTemps* ARequetesParametresTemps,
                                                       TParametresLibelleHeure* AParametreLibelleHeure)
    : FParametresSemaineEtPlace(FairePossede<TParametresSemaineEtPlace>()),
      FParametresTemps(AParametresTemps),
      FParametreLibelleHeure(AParametreLibelleHeure)
{
    // The functions capture the pointers, not the values, so a later change to the grid or the
    // labels shows in positions already made. For the same reason the grid, the labels and the
    // queries must stay alive as long as the context is used.
    TParametresSemaineEtPlace& c = *FParametresSemaineEtPlace;
    TParametresTemps* grille = FParametresTemps;
    TParametresLibelleHeure* libelles = FParametreLibelleHeure;
    c.PlacesParSemaine = [grille] { return grille->PlacesParSemaine(); };
    c.PremiereDate = [grille] { return grille->PremiereDate(); };
    c.LibelleHeures = [libelles](TypePositionPlage APosition, uint32_t APlace) {
        return libelles->GetLibelleHeure(APosition, APlace);
    };
    c.PlacesParJour = [grille] { return grille->PlacesParJour(); };
    c.FuncPlaceDansLaGrilleEnJourOV = [ARequetesParametresTemps](uint32_t APlace) {
        return ARequetesParametresTemps->PlaceDansLaGrilleEnJourOV(APlace);
    };
    // Points at the grid's own working days, not a copy.
    c.FJoursOuvres = &grille->JoursOuvres();
}

TFactoryTypeSemaineEtPlace::~TFactoryTypeSemaineEtPlace() = default;

TypeSemaineEtPlace TFactoryTypeSemaineEtPlace::GetSemaineEtPlace() const
{
    return GetSemaineEtPlace(0, 0);
}

TypeSemaineEtPlace TFactoryTypeSemaineEtPlace::GetSemaineEtPlace(TypeIntervalleDomaineHebdomadaire ASemaine,
                                                                 uint32_t APlace) const
{
    TypeSemaineEtPlace p;
    // The position receives the context by plain pointer and does not share its ownership.
    p.Initialiser(ASemaine, APlace, FParametresSemaineEtPlace.get());
    return p;
}

TypeSemaineEtPlace TFactoryTypeSemaineEtPlace::GetSemaineEtPlace(TDateTime ADateTime) const
{
    TypeSemaineEtPlace p;
    p.DepuisDate(FParametresSemaineEtPlace.get(), ADateTime);
    return p;
}

TypeIntervalSemaineEtPlace TFactoryTypeSemaineEtPlace::GetIntervalSemaineEtPlace() const
{
    return GetIntervalSemaineEtPlace(0, 0, 0, 0);
}

TypeIntervalSemaineEtPlace TFactoryTypeSemaineEtPlace::GetIntervalSemaineEtPlace(
    TypeIntervalleDomaineHebdomadaire ASemaineDu, uint32_t APlaceDu, TypeIntervalleDomaineHebdomadaire ASemaineAu,
    uint32_t APlaceAu) const
{
    TypeIntervalSemaineEtPlace i;
    i.Initialiser(ASemaineDu, APlaceDu, ASemaineAu, APlaceAu, FParametresSemaineEtPlace.get());
    return i;
}

// Converts each date to a position with the overload above, then keeps the week and place of both
// to build an interval on this factory's context.
TypeIntervalSemaineEtPlace TFactoryTypeSemaineEtPlace::GetIntervalSemaineEtPlace(TDateTime ADu, TDateTime AAu) const
{
    const TypeSemaineEtPlace du = GetSemaineEtPlace(ADu);
    const TypeSemaineEtPlace au = GetSemaineEtPlace(AAu);
    return GetIntervalSemaineEtPlace(du.Semaine, du.Place, au.Semaine, au.Place);
}

TypeIntervalSemaineEtPlace TFactoryTypeSemaineEtPlace::GetIntersectionIntervals(
    const TypeIntervalSemaineEtPlace& AInterval1, const TypeIntervalSemaineEtPlace& AInterval2) const
{
    TypeIntervalSemaineEtPlace r;
    TypeIntervalSemaineEtPlace::Intersection(AInterval1, AInterval2, r);
    // Binds the result to this factory's context, whichever context the two intervals came with.
    // It has to follow Intersection, which fills r.
    r.Initialiser(FParametresSemaineEtPlace.get());
    return r;
}

} // namespace orv
