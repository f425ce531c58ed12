/*
 * Turns hours and minutes into label text and back, and keeps a start label and an end label for
 * the places of a day, with their visibility on screen and in print. Setters pass a change to
 * ModifierChamp with parameters naming position, place and value; TraiterCommandeModification
 * reads the same names back and calls the same setters. A fill computes the labels from a starting
 * time and the grid of the time parameters, which must be usable first. The labels can also be
 * read as table rows, or joined to a day name to describe a place.
 */
#include "timetable/parametres/LibelleHeure.h"

#include "core/serialisation/Erreur.h"
#include "core/serialisation/NetException.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/ModulesProcessus.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/IntText.h"
#include "timetable/parametres/Messages.h"
#include "timetable/parametres/RequetesParametresTemps.h"

#include <algorithm>

namespace orv {

void DeclarerResourceStringsLibelleHeure()
{
    TModulesProcessus::DeclarerResourceStrings({&LibelleHeure_RS_FormatHeure, &LibelleHeure_RS_SeparateurHeure});
}

namespace {

// Leading and trailing blanks and control characters removed.
QString SansBlancsNiControlesLibelle(const QString& ATexte)
{
    qsizetype debut = 0;
    qsizetype fin = ATexte.size();
    // Everything up to U+0020 goes, tabs and line ends included. A text made of nothing else gives
    // an empty string, since the second loop stops at debut.
    while (debut < fin && ATexte.at(debut).unicode() <= u' ')
        ++debut;
    while (fin > debut && ATexte.at(fin - 1).unicode() <= u' ')
        --fin;
    return ATexte.mid(debut, fin - debut);
}

// Accepts the ASCII digits alone; QChar::isDigit would also let through the digits of other
// scripts.
bool EstChiffreLibelle(QChar c)
{
    return c >= u'0' && c <= u'9';
}

[[noreturn]] void RefuserGrilleLibelles(const QString& AMessage)
{
    IPtr<IResultat> erreur(CreerPartage<TErreur>(AMessage));
    throw EExceptionParametresTemps(erreur.get());
}

// A bad slot in a command is reported as a file-reading error, whereas an unusable grid raises the
// time-parameters exception.
[[noreturn]] void RefuserCommandeLibelle(const QString& AMessage)
{
    IPtr<IResultat> erreur(CreerPartage<TErreur>(AMessage));
    throw EExceptionLectureFichier(erreur.get());
}

// Gives both the first index of FLibelleHeures and the value of the POS parameter: 1 for the end,
// 0 otherwise. TraiterCommandeModification does the reverse, so the two must change together.
int IndicePosition(TypePositionPlage APosition)
{
    return APosition == TypePositionPlage::H_Fin ? 1 : 0;
}

// The parameters of a command on one place: its position, its place and the new value.
QList<IPtr<ICustomParametre>> ParametresPlace(TypePositionPlage APosition, uint32_t APlace,
                                              const IPtr<ICustomParametre>& AValeur)
{
    return {TParametresBase::MakeCardinal(uint32_t(IndicePosition(APosition)), QStringLiteral("POS")),
            TParametresBase::MakeCardinal(APlace, QStringLiteral("PLA")), AValeur};
}

} // namespace

QString SeparateurHeureTraduit()
{
    const QString s = Txt_(u"SupConstH");
    // An empty translation falls back to the text of the resource string.
    return s.isEmpty() ? LibelleHeure_RS_SeparateurHeure.TexteIntegre() : s;
}

// One carry of an hour is applied at most, so minutes are expected between -60 and 119: 7 h and
// -15 min become 6 h 45, and 7 h and 75 min become 8 h 15. Working in 64 bits keeps the carry from
// overflowing at the limits of int32_t.
QString HeureMinutesEnTexteAvecRemplissage(int32_t AHeures, int32_t AMinutes, QChar ARemplissage, bool AModulo24)
{
    int64_t heures = AHeures;
    int64_t minutes = AMinutes;
    if (minutes < 0) {
        minutes += 60;
        heures -= 1;
    } else if (minutes >= 60) {
        minutes -= 60;
        heures += 1;
    }
    if (heures < 0)
        heures += 24;
    // Comes after the carry, so that 23 h and 60 min, first turned into 24 h 00, end as 0 h 00.
    if (AModulo24)
        heures %= 24;
    QString texteMinutes = QString::number(minutes);
    if (minutes < 10)
        texteMinutes.prepend(u'0');
    QString texteHeures = QString::number(heures);
    while (texteHeures.size() < 2)
        texteHeures.prepend(ARemplissage);
    // Takes off padding made of blanks: 8 filled with a space comes out as "8", while 8 filled
    // with a zero stays "08".
    texteHeures = SansBlancsNiControlesLibelle(texteHeures);
    return Format(LoadResString(LibelleHeure_RS_FormatHeure), {texteHeures, texteMinutes});
}

QString HeureMinutesEnTexte(int32_t AHeures, int32_t AMinutes, bool AModulo24)
{
    return HeureMinutesEnTexteAvecRemplissage(AHeures, AMinutes, u'0', AModulo24);
}

// Gives the minutes since midnight, or MinutesTexteHeureInvalide when the text does not start with
// a digit, holds a foreign character or has unreadable hours. Unreadable minutes are milder and
// count as 0. With the separator "h", "8h30" gives 8 * 60 + 30 = 510 and "8" alone gives 480.
int32_t TexteHeureEnMinutes(const QString& ATexte)
{
    const QString separateur = LoadResString(LibelleHeure_RS_SeparateurHeure);
    if (ATexte.isEmpty() || !EstChiffreLibelle(ATexte.at(0)))
        return MinutesTexteHeureInvalide;
    for (qsizetype i = 1; i < ATexte.size(); ++i)
        if (!EstChiffreLibelle(ATexte.at(i)) && !separateur.contains(ATexte.at(i)))
            return MinutesTexteHeureInvalide;

    // The first character of the separator ends the hours; the whole separator is compared further
    // down, and if it is incomplete the minutes stay 0.
    const qsizetype position = separateur.isEmpty() ? -1 : ATexte.indexOf(separateur.at(0));
    const QString texteHeures = position < 0 ? ATexte : ATexte.left(position);
    int32_t heures = 0;
    // The length limit leaves at most 7 digits, so heures * 60 stays below 600 million and fits an
    // int32_t.
    if (texteHeures.size() >= 8 || !TryStrToInt(texteHeures, heures))
        return MinutesTexteHeureInvalide;
    int32_t minutes = 0;
    if (position >= 0 && ATexte.mid(position, separateur.size()) == separateur) {
        QString texteMinutes = ATexte.mid(position + separateur.size());
        if (texteMinutes.size() == 1 || texteMinutes.size() == 2) {
            int32_t essai = 0;
            if (TryStrToInt(texteMinutes, essai)) {
                // A single digit stands for tens of minutes: "8h3" is read as 8 h 30, not 8 h 03.
                if (texteMinutes.size() == 1)
                    texteMinutes.append(u'0');
            } else {
                texteMinutes = QStringLiteral("0");
            }
        } else {
            texteMinutes = QStringLiteral("0");
        }
        // Minutes above 59 are dropped rather than refused: "8h75" gives 480, and so does "8h6",
        // whose minutes were just extended to 60.
        if (!TryStrToInt(texteMinutes, minutes) || minutes > 59 || minutes < 0)
            minutes = 0;
    }
    return heures * 60 + minutes;
}

// Checks the shape alone, not the ranges of the hours and minutes. A leading blank is accepted
// here, as in " 8h30", although TexteHeureEnMinutes refuses a text that starts with one.
bool EstLibelleHeureValide(const QString& ATexte)
{
    const QString separateur = LoadResString(LibelleHeure_RS_SeparateurHeure);
    if (ATexte.size() != 5 || separateur.isEmpty() || ATexte.at(2) != separateur.at(0))
        return false;
    return (ATexte.at(0) == u' ' || EstChiffreLibelle(ATexte.at(0))) && EstChiffreLibelle(ATexte.at(1)) &&
           EstChiffreLibelle(ATexte.at(3)) && EstChiffreLibelle(ATexte.at(4));
}

void VerifierGrilleUtilisable(const TParametresTemps& AParametresTemps)
{
    // The zero tests come first, so PlacesParHeureValides is asked just about a grid that has both
    // hours and places.
    if (AParametresTemps.FHeuresParJour == 0 || AParametresTemps.FPlacesParJour == 0 ||
        AParametresTemps.FPlacesParJour > TParametresTemps::PlacesParJourMax ||
        !AParametresTemps.PlacesParHeureValides())
        RefuserGrilleLibelles(Format(parametresov::MsgGrilleInutilisable(),
                                     {int64_t(AParametresTemps.FPlacesParJour),
                                      int64_t(AParametresTemps.FHeuresParJour)}));
}

TParametresLibelleHeure::TParametresLibelleHeure(TParametresTemps* AParametresTemps)
    : FParametresTemps(AParametresTemps)
{
}

// The bound is the size of the label table, not the places of the current day, so a slot beyond
// the day's grid can still be read or set. The error message gives the last valid place.
TypeInfosHeure& TParametresLibelleHeure::Info(TypePositionPlage APosition, uint32_t APlace)
{
    if (APlace >= NombrePlacesLibelles)
        throw ERangeError(Format(parametresov::MsgPlaceHorsLibelles(),
                                 {int64_t(APlace), int64_t(NombrePlacesLibelles - 1)}));
    return FLibelleHeures[IndicePosition(APosition)][APlace];
}

const TypeInfosHeure& TParametresLibelleHeure::Info(TypePositionPlage APosition, uint32_t APlace) const
{
    // The cast serves to share the bounds check; the other overload changes nothing itself, and
    // the result is const again for the caller.
    return const_cast<TParametresLibelleHeure*>(this)->Info(APosition, APlace);
}

void TParametresLibelleHeure::Initialiser()
{
    // The fill throws on an unusable grid, so the time parameters must be set up before this call.
    RemplirLibelleHeures(0, QStringLiteral("8") + SeparateurHeureTraduit());
}

bool TParametresLibelleHeure::TraiterCommandeModification(int32_t AIdentifiantMethode,
                                                          const TDictionnaireParametres& AParametres)
{
    // Tested before the parameters are read, so a command of another kind gets false without
    // having to carry POS or PLA. The test relies on the identifiers lying between these two
    // bounds.
    if (AIdentifiantMethode < cModifLibelle || AIdentifiantMethode > cModifVisibleImpression)
        return false;
    const uint32_t position = AParametres.GetCardinal(QStringLiteral("POS"));
    const uint32_t place = AParametres.GetCardinal(QStringLiteral("PLA"));
    // A command naming a slot that does not exist comes from a damaged file.
    if (position > 1 || place >= NombrePlacesLibelles)
        RefuserCommandeLibelle(Format(parametresov::MsgPlaceHorsLibelles(),
                                      {int64_t(place), int64_t(NombrePlacesLibelles - 1)}));
    const TypePositionPlage p = position == 0 ? TypePositionPlage::H_Debut : TypePositionPlage::H_Fin;
    switch (AIdentifiantMethode) {
    // Going through the setters gives a replayed command the same shortening of the text and the
    // same path through ModifierChamp as a direct change.
    case cModifLibelle: SetLibelleHeure(p, place, AParametres.GetChaine(QStringLiteral("H"))); break;
    case cModifVisibleEcran: SetVisibleEcran(p, place, AParametres.GetBoolean(QStringLiteral("VE"))); break;
    case cModifVisibleImpression:
        SetVisibleImpression(p, place, AParametres.GetBoolean(QStringLiteral("VI")));
        break;
    default: return false;
    }
    return true;
}

void TParametresLibelleHeure::Assign(const TParametresBase& ASource)
{
    // A source of another class, or this object itself, leaves the labels as they are. The labels
    // alone are copied; the object keeps its own time parameters.
    const auto* s = dynamic_cast<const TParametresLibelleHeure*>(&ASource);
    if (!s || s == this)
        return;
    for (int pos = 0; pos < 2; ++pos)
        std::copy(std::begin(s->FLibelleHeures[pos]), std::end(s->FLibelleHeures[pos]), std::begin(FLibelleHeures[pos]));
}

QString TParametresLibelleHeure::GetLibelleHeure(TypePositionPlage APosition, uint32_t APlace) const
{
    return Info(APosition, APlace).StrHeure.TexteStocke();
}

bool TParametresLibelleHeure::GetVisibleEcran(TypePositionPlage APosition, uint32_t APlace) const
{
    return Info(APosition, APlace).VisibleEcran;
}

bool TParametresLibelleHeure::GetVisibleImpression(TypePositionPlage APosition, uint32_t APlace) const
{
    return Info(APosition, APlace).VisibleImpression;
}

void TParametresLibelleHeure::SetLibelleHeure(TypePositionPlage APosition, uint32_t APlace, const QString& AValeur)
{
    // Converted first, so that the field and the recorded command carry the same text, the one the
    // short string holds, even when AValeur is longer.
    const TypeChaineCourte6 nouveau(AValeur);
    ModifierChamp(Info(APosition, APlace).StrHeure, nouveau, cModifLibelle, [&] {
        return ParametresPlace(APosition, APlace, MakeChaine(nouveau.TexteStocke(), QStringLiteral("H")));
    });
}

void TParametresLibelleHeure::SetVisibleEcran(TypePositionPlage APosition, uint32_t APlace, bool AValeur)
{
    // The parameters are built inside the lambda, so they cost nothing unless ModifierChamp calls
    // it.
    ModifierChamp(Info(APosition, APlace).VisibleEcran, AValeur, cModifVisibleEcran, [&] {
        return ParametresPlace(APosition, APlace, MakeBoolean(AValeur, QStringLiteral("VE")));
    });
}

void TParametresLibelleHeure::SetVisibleImpression(TypePositionPlage APosition, uint32_t APlace, bool AValeur)
{
    ModifierChamp(Info(APosition, APlace).VisibleImpression, AValeur, cModifVisibleImpression, [&] {
        return ParametresPlace(APosition, APlace, MakeBoolean(AValeur, QStringLiteral("VI")));
    });
}

// AStrHoraire is the start time of APlaceDebut, and later places follow at equal steps. With 2
// places an hour, the separator "h" and "8h" given for place 0, the step is 30 minutes: place 0
// runs from 8 h 00 to 8 h 30 and place 1 from 8 h 30 to 9 h 00.
void TParametresLibelleHeure::RemplirLibelleHeures(uint32_t APlaceDebut, const QString& AStrHoraire)
{
    // Must precede the division below, which needs a number of places per hour other than 0.
    VerifierGrilleUtilisable(*FParametresTemps);
    const int32_t placesParHeure = int32_t(FParametresTemps->PlacesParHeure());
    const int32_t pas = 60 / placesParHeure;

    const QString separateur = LoadResString(LibelleHeure_RS_SeparateurHeure);
    const qsizetype position = AStrHoraire.indexOf(separateur);
    const QString texteHeures = SansBlancsNiControlesLibelle(position < 0 ? AStrHoraire : AStrHoraire.left(position));
    const QString texteMinutes =
        position < 0 ? QString() : SansBlancsNiControlesLibelle(AStrHoraire.mid(position + separateur.size()));
    // A missing or unreadable part counts as 0 instead of stopping the fill.
    const int32_t heures = StrToIntDef(texteHeures.isEmpty() ? QStringLiteral("0") : texteHeures, 0);
    const int32_t minutes = StrToIntDef(texteMinutes.isEmpty() ? QStringLiteral("0") : texteMinutes, 0);

    // k counts the steps since APlaceDebut and gives the times, while p is the rank in the day and
    // decides the visibility. A fill that starts in mid-day thus keeps the visible labels on the
    // same ranks.
    int64_t k = 0;
    for (uint32_t p = APlaceDebut; p <= FParametresTemps->FPlacesParJour; ++p, ++k) {
        // The slots are written directly, not through the setters, so a fill passes no
        // modification command to ModifierChamp.
        TypeInfosHeure& debut = FLibelleHeures[0][p];
        TypeInfosHeure& fin = FLibelleHeures[1][p];
        // Labels show on whole hours of the grid: with 2 places an hour, the starts of places 0,
        // 2, 4 and the ends of places 1, 3, 5.
        debut.VisibleEcran = debut.VisibleImpression = (p % uint32_t(placesParHeure)) == 0;
        fin.VisibleEcran = fin.VisibleImpression = ((p + 1) % uint32_t(placesParHeure)) == 0;
        const int64_t m0 = pas * k + minutes;
        const int64_t m1 = pas * (k + 1) + minutes;
        // The modulo wraps labels past midnight: a start 16 hours after 8 h is written as 0 h, not
        // 24 h.
        debut.StrHeure.DepuisChaine(HeureMinutesEnTexte(int32_t(heures + m0 / 60), int32_t(m0 % 60), true));
        fin.StrHeure.DepuisChaine(HeureMinutesEnTexte(int32_t(heures + m1 / 60), int32_t(m1 % 60), true));
    }
}

// The end of a place and the start of the next are the same moment, so the end takes over the
// visibility of that start. The first start and the last end of the day have no such neighbour and
// are made visible.
void TParametresLibelleHeure::VerifierCoherenceLibellesHeures()
{
    FParametresTemps->VerifierGrille();
    const uint32_t places = FParametresTemps->FPlacesParJour;
    FLibelleHeures[0][0].VisibleEcran = FLibelleHeures[0][0].VisibleImpression = true;
    // Needs at least one place, as places - 1 would wrap round at 0; hence the grid check at the
    // top.
    TypeInfosHeure& derniere = FLibelleHeures[1][places - 1];
    derniere.VisibleEcran = derniere.VisibleImpression = true;
    for (uint32_t p = 0; p + 1 < places; ++p) {
        FLibelleHeures[1][p].VisibleEcran = FLibelleHeures[0][p + 1].VisibleEcran;
        FLibelleHeures[1][p].VisibleImpression = FLibelleHeures[0][p + 1].VisibleImpression;
    }
}

namespace {
// The order matters: after the place come three columns for the start, then the same three for the
// end, so position pos begins at 1 + 3 * pos, that is 1 or 4.
const char* const ColonnesLibelleHeure[] = {"H_PLACE",
                                            "H_DEBUT",
                                            "H_DEBUT_VISIBLEECRAN",
                                            "H_DEBUT_VISIBLEIMPRESSION",
                                            "H_FIN",
                                            "H_FIN_VISIBLEECRAN",
                                            "H_FIN_VISIBLEIMPRESSION"};
} // namespace

bool TParametresLibelleHeure::GetInfosStructure(TAssociationStringObject&, TStructureTable* AInfos)
{
    AInfos->SetNomTable(QStringLiteral("ORV_PARAM_BASES_LIBELHEURE"));
    AInfos->AjouterChamp(FairePossede<TStructureChampInteger>(QLatin1String(ColonnesLibelleHeure[0])));
    for (int pos = 0; pos < 2; ++pos) {
        AInfos->AjouterChamp(FairePossede<TStructureChampChaine>(QLatin1String(ColonnesLibelleHeure[1 + 3 * pos]), 6));
        AInfos->AjouterChamp(FairePossede<TStructureChampBoolean>(QLatin1String(ColonnesLibelleHeure[2 + 3 * pos])));
        AInfos->AjouterChamp(FairePossede<TStructureChampBoolean>(QLatin1String(ColonnesLibelleHeure[3 + 3 * pos])));
    }
    return true;
}

// Records are numbered from 1 and places from 0, so record 1 describes place 0. A number out of
// range leaves the fields of AChamps untouched.
void TParametresLibelleHeure::GetValeursStructure(TDictionnaireStructureChamp& AChamps, int32_t ANumeroEnregistrement)
{
    if (ANumeroEnregistrement < 1 || uint32_t(ANumeroEnregistrement) > NombrePlacesLibelles)
        return;
    const uint32_t place = uint32_t(ANumeroEnregistrement - 1);
    AChamps.GetChamp(QLatin1String(ColonnesLibelleHeure[0]))->SetValeur(int32_t(place));
    for (int pos = 0; pos < 2; ++pos) {
        const TypeInfosHeure& info = FLibelleHeures[pos][place];
        AChamps.GetChamp(QLatin1String(ColonnesLibelleHeure[1 + 3 * pos]))->SetValeur(info.StrHeure.TexteStocke());
        AChamps.GetChamp(QLatin1String(ColonnesLibelleHeure[2 + 3 * pos]))->SetValeur(info.VisibleEcran);
        AChamps.GetChamp(QLatin1String(ColonnesLibelleHeure[3 + 3 * pos]))->SetValeur(info.VisibleImpression);
    }
}

int32_t TParametresLibelleHeure::NombreEnregistrements()
{
    // No time parameters means no rows; otherwise the count is capped at the table size, which
    // keeps the record numbers within what GetValeursStructure accepts.
    return FParametresTemps ? int32_t(std::min(FParametresTemps->FPlacesParJour, NombrePlacesLibelles)) : 0;
}

TRequetesVisuLibelleHeure::TRequetesVisuLibelleHeure(TParametresLibelleHeure* ATableLibelleHeure,
                                                     TRequetesParametresTemps* ARequetesParametresTemps,
                                                     TParametresTemps* AParametresTemps)
    : FTableLibelleHeure(ATableLibelleHeure),
      FRequetesParametresTemps(ARequetesParametresTemps),
      FParametresTemps(AParametresTemps)
{
}

// APlace counts through the whole week. With 10 places a day, place 13 and a duration of 3 give
// the day of place 13, the start label of place 3 and the end label of place (13 + 3 - 1) % 10 =
// 5. The day is named for the start alone, even when the end falls on a later one.
QString TRequetesVisuLibelleHeure::StrPlace(uint32_t APlace, uint32_t ADuree) const
{
    // Checked before the remainders below, which divide by the places per day.
    FParametresTemps->VerifierGrille();
    const uint32_t placesParJour = FParametresTemps->FPlacesParJour;
    QString texte = TJourOV::JourToStr(FRequetesParametresTemps->PlaceDansLaGrilleEnJourOV(APlace), false, false, false);
    texte += u' ';
    texte += FTableLibelleHeure->GetLibelleHeure(TypePositionPlage::H_Debut, APlace % placesParJour);
    // A duration of 0 describes a single moment: the day and the start label, with no dash or end.
    if (ADuree != 0) {
        texte += u'-';
        texte += FTableLibelleHeure->GetLibelleHeure(TypePositionPlage::H_Fin,
                                                     uint32_t((uint64_t(APlace) + ADuree - 1) % placesParJour));
    }
    return texte;
}

// The meta-classes of the classes of LibelleHeure.h, made here once.
ORV_META_CLASSE_DEFINIE(TParametresLibelleHeure, TParametresBaseOV)

} // namespace orv
