/*
 * Converts between calendar dates and week-and-place positions, moves positions along the grid,
 * and compares, intersects and prints intervals of them. Grid lengths, first date, hour labels and
 * week-days come from the shared context at each call, so a change of grid shows in the next
 * result without touching stored positions. Dates enter through DepuisDate and leave through
 * EnDateHeure, on which both text functions rest. A context must be set before anything that needs
 * the grid; plain comparisons work without one.
 */
#include "domain/temps/SemaineEtPlace.h"

#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/ModulesProcessus.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/Messages.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Locale.h"

#include <cmath>

namespace orv {

namespace {

constexpr int64_t KMillisecondesParSemaine = 604800000;

// Moves a position by ADelta places (negative: back) exactly as moving one place at a time
// would: a week's end leads to the next week's start and back, the week wrapping as a byte.
void DeplacerPosition(TypeSemaineEtPlace& APosition, uint32_t APlacesParSemaine, int64_t ADelta)
{
    // An empty week moves through the whole range of a place before changing week.
    const int64_t largeur = APlacesParSemaine == 0 ? (int64_t(1) << 32) : int64_t(APlacesParSemaine);
    // Widened to 64 bits so that the sums below neither overflow nor lose their sign.
    int64_t place = APosition.Place;
    if (place >= largeur) {
        // A place past the week's end climbs freely and comes down to the last place first.
        if (ADelta >= 0) {
            // The week stays as it is: with 100 places a week, place 110 moved by 3 gives 113 in
            // the same week.
            APosition.Place = uint32_t(place + ADelta);
            return;
        }
        // With 100 places a week, place 110 moved back 12 first spends 11 steps reaching place 99;
        // the remaining step is an ordinary move and gives 98.
        const int64_t descente = std::min(-ADelta, place - (largeur - 1));
        place -= descente;
        ADelta += descente;
    }
    // Week and place become one linear count, split again by the division. With 120 places, week 3
    // place 119 plus 1 is 480, hence week 4 place 0.
    const int64_t absolue = int64_t(APosition.Semaine) * largeur + place + ADelta;
    int64_t semaines = absolue / largeur;
    int64_t reste = absolue % largeur;
    // C++ division truncates toward zero, so a negative count needs its remainder brought back
    // into the week. Week 0 place 0 minus 1 gives quotient 0 and remainder -1, corrected to week
    // -1 place 119; the mask below turns -1 into 255.
    if (reste < 0) {
        reste += largeur;
        --semaines;
    }
    APosition.Semaine = TypeIntervalleDomaineHebdomadaire(uint64_t(semaines) & 0xFFu);
    APosition.Place = uint32_t(reste);
}

// The hour label of a place read as a time, with the separator and pattern of the language.
TDateTime HeureDuLibelle(const QString& ALibelle)
{
    TFormatSettings reglages = FormatSettingsFrancais();
    const QString separateur = Txt_(u"h");
    // An empty translation leaves a null separator, and a label such as 8h30 is then unreadable
    // and ends as midnight.
    reglages.TimeSeparator = separateur.isEmpty() ? QChar() : separateur.at(0);
    reglages.LongTimeFormat = Txt_(u"hhnn");
    TDateTime heure;
    if (!TryStrToTime(ALibelle, heure, reglages))
        return TDateTime(0.0);
    return heure;
}

} // namespace

TParametresSemaineEtPlace& TypeSemaineEtPlace::Contexte() const
{
    // Tests only the pointer. A context function left unbound is a separate matter: calling an
    // empty std::function throws std::bad_function_call.
    if (!Parametres)
        throw EInvalidOperation(temps::MsgPositionSansParametres());
    return *Parametres;
}

void TypeSemaineEtPlace::Initialiser(TypeIntervalleDomaineHebdomadaire ASemaine, uint32_t APlace,
                                     TParametresSemaineEtPlace* AParametres)
{
    Semaine = ASemaine;
    Place = APlace;
    Parametres = AParametres;
}

void TypeSemaineEtPlace::DepuisDate(TParametresSemaineEtPlace* AParametres, TDateTime ADate)
{
    // Stored before Contexte() is called, since that call checks this very field; a null context
    // therefore throws with week and place still unchanged.
    Parametres = AParametres;
    const TParametresSemaineEtPlace& c = Contexte();
    const double premiereDate = c.PremiereDate().Valeur();
    // Whole weeks from the first date, counted with their sign: a date before the first date
    // is not a later week of the year, and a far date does not wrap round a byte.
    const int64_t millisecondes = std::llround((ADate.Valeur() - premiereDate) * MSecsPerDay);
    if (millisecondes < 0) {
        Semaine = 1;
        Place = 0;
        return;
    }
    // Weeks count from 1: a date 12 days after the first gives 12 / 7 = 1 whole week, hence week
    // 2. The 64-bit value is compared with the year's length before being narrowed to the week
    // type.
    const int64_t semaine = 1 + millisecondes / KMillisecondesParSemaine;
    if (semaine > TypeDomaine::NombreSemainesAnnee) {
        Semaine = TypeIntervalleDomaineHebdomadaire(TypeDomaine::NombreSemainesAnnee);
        // One past the last valid place, so EstDernierePlaceDeLAnnee answers false for this
        // position.
        Place = c.PlacesParSemaine();
        return;
    }
    Semaine = TypeIntervalleDomaineHebdomadaire(semaine);
    const double jour = std::floor(ADate.Valeur());
    const uint32_t placesParJour = c.PlacesParJour();
    // Only working days take up places. At 20 places a day, a Wednesday after two working days
    // gives 40; if Wednesday is itself off, Thursday gives 40 too, because the day off adds
    // nothing. Without a working-days object the place stays 0.
    Place = 0;
    for (double d = premiereDate + double(semaine - 1) * 7; d < jour; d += 1)
        if (c.FJoursOuvres && c.FJoursOuvres->EstUnJourOuvre(TDateTime(d)))
            Place += placesParJour;
}

void TypeSemaineEtPlace::Avancer(uint32_t ANombre)
{
    DeplacerPosition(*this, Contexte().PlacesParSemaine(), int64_t(ANombre));
}

void TypeSemaineEtPlace::Reculer(uint32_t ANombre)
{
    // Widened before the sign is changed, as negating the unsigned count itself would wrap to a
    // large positive number.
    DeplacerPosition(*this, Contexte().PlacesParSemaine(), -int64_t(ANombre));
}

// Expects a week of at least 1, the arithmetic being unsigned. At 120 places a week, week 2 place
// 5 gives 1 * 120 + 5 = 125.
uint32_t TypeSemaineEtPlace::EnPlaceAbsolue() const
{
    return (uint32_t(Semaine) - 1) * Contexte().PlacesParSemaine() + Place;
}

TDateTime TypeSemaineEtPlace::EnDateHeure(TypePositionPlage APosition) const
{
    const TParametresSemaineEtPlace& c = Contexte();
    const TypeJourOV jour = c.FuncPlaceDansLaGrilleEnJourOV(Place);
    // Week and week-day both count from 1, hence the two subtractions; the first date must be the
    // day numbered 1. Week 2 on day 2 is the first date + 7 + 2 - 1, eight days later.
    const double date = c.PremiereDate().Valeur() + (double(Semaine) - 1) * 7 + double(jour) - 1;
    const uint32_t placesParJour = c.PlacesParJour();
    // Also keeps the remainder below from dividing by zero. At 20 places a day, place 27 of the
    // week asks for the label of place 7 of its day.
    if (placesParJour == 0)
        return TDateTime(date);
    return TDateTime(date + HeureDuLibelle(c.LibelleHeures(APosition, Place % placesParJour)).Valeur());
}

QString TypeSemaineEtPlace::EnTexte(bool ALe) const
{
    const QString format = LoadResString(ALe ? SemaineEtPlace_RS_PositionAvecLe : SemaineEtPlace_RS_Position);
    return FormatDateTime(format, EnDateHeure(TypePositionPlage::H_Debut), FormatSettingsFrancais());
}

bool TypeSemaineEtPlace::EstDernierePlaceDeLAnnee() const
{
    // Signed arithmetic makes the last place of an empty week -1, which no place equals; unsigned,
    // it would wrap to the largest place. The context is consulted only in the final week, so a
    // position without one gives false elsewhere instead of throwing.
    return Semaine == TypeDomaine::NombreSemainesAnnee && int64_t(Place) == int64_t(Contexte().PlacesParSemaine()) - 1;
}

// The pointer is kept three times because NombrePlaces reads the interval's own, while each end
// resolves its grid through its own Contexte().
void TypeIntervalSemaineEtPlace::Initialiser(TParametresSemaineEtPlace* AParametres)
{
    FParametres = AParametres;
    Du.Parametres = AParametres;
    Au.Parametres = AParametres;
}

void TypeIntervalSemaineEtPlace::Initialiser(TypeIntervalleDomaineHebdomadaire ASemaineDu, uint32_t APlaceDu,
                                             TypeIntervalleDomaineHebdomadaire ASemaineAu, uint32_t APlaceAu,
                                             TParametresSemaineEtPlace* AParametres)
{
    FParametres = AParametres;
    Du.Initialiser(ASemaineDu, APlaceDu, AParametres);
    Au.Initialiser(ASemaineAu, APlaceAu, AParametres);
}

int32_t TypeIntervalSemaineEtPlace::NombrePlaces() const
{
    if (!FParametres)
        throw EInvalidOperation(temps::MsgIntervalleSansParametres());
    // From week 2 place 110 to week 3 place 5, at 120 places a week: 120 + 5 - 110 = 15. Reversed
    // ends give -15.
    const int64_t n = (int64_t(Au.Semaine) - int64_t(Du.Semaine)) * int64_t(FParametres->PlacesParSemaine())
                      + int64_t(Au.Place) - int64_t(Du.Place);
    return int32_t(n);
}

bool TypeIntervalSemaineEtPlace::Contient(const TypeIntervalSemaineEtPlace& A, const TypeIntervalSemaineEtPlace& B)
{
    return B.Du >= A.Du && B.Au <= A.Au;
}

bool TypeIntervalSemaineEtPlace::Chevauche(const TypeIntervalSemaineEtPlace& A, const TypeIntervalSemaineEtPlace& B)
{
    return A.Du <= B.Au && A.Au >= B.Du;
}

void TypeIntervalSemaineEtPlace::Intersection(const TypeIntervalSemaineEtPlace& A, const TypeIntervalSemaineEtPlace& B,
                                              TypeIntervalSemaineEtPlace& AResultat)
{
    // Copied before AResultat is written, so the result may be the same object as A or B.
    const TypeSemaineEtPlace au = A.Au < B.Au ? A.Au : B.Au;
    // Copies the whole interval, context included; on equal starts A is taken. The end then set
    // keeps the context of the interval it came from.
    AResultat = B.Du > A.Du ? B : A;
    AResultat.Au = au;
}

bool TypeIntervalSemaineEtPlace::SontContigus(const TypeIntervalSemaineEtPlace& A, const TypeIntervalSemaineEtPlace& B)
{
    // The year's last place has no successor. Avancer would lead to week 53 place 0 and match an
    // interval starting there, hence the test before each step, in both directions.
    if (!A.Au.EstDernierePlaceDeLAnnee()) {
        TypeSemaineEtPlace suivante = A.Au;
        suivante.Avancer(1);
        if (suivante == B.Du)
            return true;
    }
    if (!B.Au.EstDernierePlaceDeLAnnee()) {
        TypeSemaineEtPlace suivante = B.Au;
        suivante.Avancer(1);
        return suivante == A.Du;
    }
    return false;
}

void TypeIntervalSemaineEtPlace::EnTexte(const TypeIntervalSemaineEtPlace& AInterval, bool AMemeJour, bool AMinuscules,
                                         QString& ATexte, bool ANomsJours)
{
    const TDateTime debut = AInterval.Du.EnDateHeure(TypePositionPlage::H_Debut);
    const TDateTime fin = AInterval.Au.EnDateHeure(TypePositionPlage::H_Fin);
    // Compares the dates of the computed moments, not the weeks or places.
    const bool memeJour = AMemeJour && std::floor(debut.Valeur()) == std::floor(fin.Valeur());
    const TFormatSettings& reglages = FormatSettingsFrancais();
    auto dateFormatee = [&reglages](const TResourceString& AFormat, TDateTime AMoment) {
        return FormatDateTime(LoadResString(AFormat), AMoment, reglages);
    };
    auto nomJour = [](const TypeSemaineEtPlace& APosition) {
        return TJourOV::JourToStr(APosition.Contexte().FuncPlaceDansLaGrilleEnJourOV(APosition.Place), false, false, true);
    };
    if (ANomsJours) {
        if (memeJour)
            ATexte = Format(LoadResString(SemaineEtPlace_RS_MemeJourAvecJour),
                            {nomJour(AInterval.Du), dateFormatee(SemaineEtPlace_RS_MemeJourAvecJourDebut, debut),
                             dateFormatee(SemaineEtPlace_RS_MemeJourAvecJourFin, fin)});
        else
            ATexte = Format(LoadResString(SemaineEtPlace_RS_JoursDifferentsAvecJour),
                            {nomJour(AInterval.Du), dateFormatee(SemaineEtPlace_RS_JoursDifferentsAvecJourDebut, debut),
                             nomJour(AInterval.Au), dateFormatee(SemaineEtPlace_RS_JoursDifferentsAvecJourFin, fin)});
    } else if (memeJour) {
        ATexte = Format(LoadResString(SemaineEtPlace_RS_SansJour),
                        {dateFormatee(SemaineEtPlace_RS_MemeJourDebut, debut),
                         dateFormatee(SemaineEtPlace_RS_MemeJourFin, fin)});
    } else {
        // The same two-slot pattern serves both cases without day names; the linking words, such
        // as "Du" and "au", sit in the date patterns instead.
        ATexte = Format(LoadResString(SemaineEtPlace_RS_SansJour),
                        {dateFormatee(SemaineEtPlace_RS_JoursDifferentsDebut, debut),
                         dateFormatee(SemaineEtPlace_RS_JoursDifferentsFin, fin)});
    }
    // Done last so that day names and linking words are lowered too: "Du 04/09" becomes "du
    // 04/09".
    if (AMinuscules)
        ATexte = AnsiLowerCase(ATexte);
}

void DeclarerResourceStringsSemaineEtPlace()
{
    // A text added to the header must also be listed here to be declared by this call.
    TModulesProcessus::DeclarerResourceStrings(
        {&SemaineEtPlace_RS_PositionAvecLe, &SemaineEtPlace_RS_Position, &SemaineEtPlace_RS_MemeJourAvecJour,
         &SemaineEtPlace_RS_MemeJourAvecJourDebut, &SemaineEtPlace_RS_MemeJourAvecJourFin,
         &SemaineEtPlace_RS_JoursDifferentsAvecJour, &SemaineEtPlace_RS_JoursDifferentsAvecJourDebut,
         &SemaineEtPlace_RS_JoursDifferentsAvecJourFin, &SemaineEtPlace_RS_SansJour, &SemaineEtPlace_RS_MemeJourDebut,
         &SemaineEtPlace_RS_MemeJourFin, &SemaineEtPlace_RS_JoursDifferentsDebut, &SemaineEtPlace_RS_JoursDifferentsFin});
}

} // namespace orv
