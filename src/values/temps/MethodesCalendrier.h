#pragma once
// TMethodesCalendrier: the school-year calendar. Week 1 starts on the first day of the school
// year (APremiereDate), week n starts 7 x (n - 1) days later, and a year has 52 weeks. Month 1
// of the school year is the calendar month of its first day, up to month 13, the same calendar
// month one year later. Only the whole days of the dates given matter. Never instantiated.

#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"

#include <QString>

#include <cstdint>

namespace orv {

// A month, calendar (1..12) or of the school year (1..13).
using TypeNombreMois = uint8_t;
// A day of a month, 1..31.
using TypeNombreJours = uint8_t;

class TMethodesCalendrier
{
public:
    TMethodesCalendrier() = delete;

    // The whole days of a date (its integer part).
    static int64_t JoursEntiers(const TDateTime& ADate);

    // With ACalendaire the ISO 8601 week number of ADate; otherwise the week of the school year
    // (1 on the first day, 0 or negative before the year, above 52 after it).
    static int32_t NumeroSemaine(const TDateTime& ADate, const TDateTime& APremiereDate, bool ACalendaire);
    // School week and day in the week (0..6) of a date.
    static void DateEnSemaineEtJour(const TDateTime& ADate, const TDateTime& APremiereDate, int32_t& ASemaine,
                                    int32_t& AJour);
    // The number of a school week, or with ACalendaire the ISO week number of its first day.
    static QString NumeroSemaineEnChaine(uint32_t ANumeroSemaine, const TDateTime& APremiereDate, bool ACalendaire);
    // ADate + 7 x ANombreSemaines as a short date.
    static QString PlusXSemainesEnChaine(const TDateTime& ADate, int32_t ANombreSemaines,
                                         const TFormatSettings& AReglages = FormatSettingsFrancais());
    // The Monday of the week for Monday to Thursday, the following Monday for Friday to Sunday.
    static TDateTime LundiLePlusProche(const TDateTime& ADate);
    // The nearest day with day number APremierJourSemaine (1 Sunday .. 7 Saturday), at most
    // 3 days back or forward.
    static TDateTime PremierJourSemaineLePlusProche(int32_t APremierJourSemaine, const TDateTime& ADate);
    // The nearest last day of a week starting on APremierJourSemaine.
    static TDateTime DernierJourSemaineLePlusProche(int32_t APremierJourSemaine, const TDateTime& ADate);
    // The Monday near 1 September that starts the school year containing ADate.
    static TDateTime PremierJourAnneeScolaireParDefaut(const TDateTime& ADate);
    // "2013-2014" for a date of 2013.
    static QString StrAnneeScolaire(const TDateTime& ADate);
    // The text read as a date in the short date format; -1 when it is not a date.
    static TDateTime ChaineEnDate(const QString& AChaine, const TFormatSettings& AReglages = FormatSettingsFrancais());
    static TypeNombreJours NombreJours(uint16_t AAnnee, uint8_t AMois);
    // The calendar month of school month ARangMois.
    static TypeNombreMois NumeroDuMoisDeRang(const TDateTime& APremiereDate, uint32_t ARangMois);
    // The first day of school month ARangMois; with AChercherLundi the Monday on or before it.
    static TDateTime PremierJourDuMois(const TDateTime& APremiereDate, uint32_t ARangMois, bool AChercherLundi);
    // Calendar year and month of a school month, its first day (the day of APremiereDate for
    // month 1) and its last day (the day before the day of APremiereDate for month 13).
    static void AnalyserMois(uint8_t AMoisRelatif, const TDateTime& APremiereDate, uint16_t& AAnnee,
                             uint16_t& AMois, uint16_t& APremierJour, uint16_t& ADernierJour);
    static void AnalyserMois(uint8_t AMoisRelatif, const TDateTime& APremiereDate, uint16_t& AAnnee,
                             uint16_t& AMois);
    static TypeNombreMois GetNumeroMoisAbsolu(uint8_t AMoisRelatif, const TDateTime& APremiereDate);
    // The school weeks that touch school month AMois; with ACorrigerHorsAnnee never past 52.
    static void CalculerSemainesDuMoisNumero(TypeNombreMois AMois, const TDateTime& APremiereDate, int32_t& ADebut,
                                             int32_t& AFin, bool ACorrigerHorsAnnee);
    // The month week ANumeroSemaine belongs to (the one holding at least four of its days) and
    // that month's weeks, each week belonging to exactly one month.
    static void CalculerSemainesEtMoisPourLaSemaineNumero(int32_t ANumeroSemaine, const TDateTime& APremiereDate,
                                                          int32_t& ADebut, int32_t& AFin, TypeNombreMois& AMois,
                                                          TypeNombreMois& ANumeroMois);
    // Long or short month name of the settings given.
    static QString StrNumeroMoisEnFrancais(uint8_t ANumeroDuMois, bool AvecMoisLong, bool APremiereLettreMajuscule,
                                           const TFormatSettings& AReglages = FormatSettingsFrancais());
    // "12 03 2013" becomes "12 mars 2013": the two characters after the first space are the month.
    static void ConvertirLeMoisEnFrancais(QString& AChaineDate, bool AvecMoisLong, bool APremiereLettreMajuscule,
                                          const TFormatSettings& AReglages = FormatSettingsFrancais());
};

} // namespace orv
