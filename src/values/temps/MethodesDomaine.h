#pragma once
// TMethodesDomaine: the operations on week sets that go beyond the value type itself: runs,
// fortnights, widening, ranks, the raw 64-bit form, months, and the text and date forms.
// Never instantiated.

#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <span>

namespace orv {

class TMethodesDomaine
{
public:
    TMethodesDomaine() = delete;

    // True only for a non-empty run of consecutive weeks.
    static bool EstContinu(const TypeDomaine& ADomaine);
    // All weeks from the first to the last week of the set; an empty set stays empty.
    static void RendreContinu(TypeDomaine& ADomaine);
    // Fills the gap weeks of every fortnightly chain: {1, 3, 5} becomes {1..5}.
    static void RemplirLesSemainesEnQuinzaine(TypeDomaine& ADomaine);
    // The leading fortnightly chain of the set: {1, 3, 5, 6, 7} gives 1, 3, true.
    static void EstEnQuinzaine(const TypeDomaine& ADomaine, uint32_t& ADebut, uint32_t& AFin,
                               bool& AEstEnQuinzaine);
    // Removes weeks ADebut..AFin; nothing when AFin < ADebut.
    static void SupprimerLesSemaines(uint32_t ADebut, uint32_t AFin, TypeDomaine& ADomaine);
    // ADomaine becomes ADomaine XOR AMasque, limited to weeks 1..52.
    static void InverserLesSemaines(TypeDomaine& ADomaine, const TypeDomaine& AMasque);
    // Rank (from 1) of a week present; for a week absent, the number of absent weeks up to it.
    static uint32_t RangSemaine(uint32_t ASemaine, const TypeDomaine& ADomaine);
    // True when ADomaine1, as a number with week n at bit n, is greater than ADomaine2.
    static bool PlusTardQue(const TypeDomaine& ADomaine1, const TypeDomaine& ADomaine2);
    // The ANombreSemaines lowest weeks of the set.
    static TypeDomaine PremieresSemaines(const TypeDomaine& ADomaine, uint32_t ANombreSemaines);
    // Widens every run by the weeks before and after it (within 1..52); true when that changed
    // the set. A run swallowed by the widening of an earlier one is not widened again.
    static bool Etendre(uint32_t ANombreSemainesAvant, uint32_t ANombreSemainesApres,
                        const TypeDomaine& ADomaine, TypeDomaine& ADomaineEtendu);

    // The raw 8 bytes as a little-endian 64-bit integer and back, unmasked.
    static int64_t DomaineEnInt64(const TypeDomaine& ADomaine) { return int64_t(ADomaine.FValeur); }
    static TypeDomaine Int64EnDomaine(int64_t AValeur) { return TypeDomaine(uint64_t(AValeur)); }

    // Month m (1..13) at bit m-1, and back (higher bits ignored).
    static uint32_t TypeDomaineMensuelToCardinal(const TypeDomaineMensuel& ADomaine);
    static TypeDomaineMensuel CardinalToTypeDomaineMensuel(uint32_t AValeur);

    // The weeks of a bit array's members 1..AMax as a bracketed text (member n is bit n mod 8
    // of byte n div 8).
    static QString TraceDebug(std::span<const uint8_t> ABits, uint32_t AMax);

    // The weeks of school month AMois (1..13) within weeks 1..52; empty for other numbers.
    static TypeDomaine SemainesDuMois(uint8_t AMois, const TDateTime& APremiereDate);

    // The 52-character digit string, "1" for a week present.
    static QString ToStringWithoutBracket(const TypeDomaine& AValeur);
    // Empty when AValeur has fewer than 52 characters; otherwise week i is present when
    // character i is not "0".
    static TypeDomaine CreerDepuisString(const QString& AValeur);
    // Bracketed text with runs; with ACalendaire each number is the ISO week number of the
    // school week's first day ([36..35] for a whole year starting in calendar week 36).
    static QString ToStrDomaine(const TypeDomaine& ADomaine, bool ACalendaire, const TDateTime& APremiereDate);
    // Reads a bracketed text in either numbering; any part that is not a week number (1..53)
    // makes the whole result empty.
    static TypeDomaine CreerDepuisStrDomaine(const QString& AValeur, bool ACalendaire,
                                             const TDateTime& APremiereDate);
    // "semaine 36", or "semaine 2 - 9" when the last week differs from the first.
    static QString ToStrSemaineDomaine(const TypeDomaine& ADomaine, const TDateTime& APremiereDate,
                                       bool AAvecSemainesCalendaires);
    // The week of a date, or with AOnRemplit every week up to it (ADateComprise: its own too).
    static TypeDomaine CreerDepuisDate(const TDateTime& ADate, const TDateTime& APremiereDate, bool AOnRemplit,
                                       bool ADateComprise);
    // The weeks from the week of one date to that of the other, in either order; empty when one
    // lies outside the school year.
    static TypeDomaine CreerDepuisDates(const TDateTime& ADateDebut, const TDateTime& ADateFin,
                                        const TDateTime& APremiereDate);

protected:
    // Sentences giving the dates of a week set, such as "du 16 septembre au 04 octobre 2013".
    // The format starts with a keyword ("le", "duau", "au", "entrele", "tiret") followed by a
    // date pattern of runs of j (weekday), d (day), m (month), then y (year) or fyy (a
    // two-digit year on both dates when their years differ).
    static QString ToStrDatePremiereSemaine(const TypeDomaine& ADomaine, int32_t ADecalage,
                                            const TDateTime& ADateBase, const TDateTime& ADatePlusTot,
                                            const QString& AFormat, const TFormatSettings& AReglages);
    static QString ToStrDate(const TypeDomaine& ADomaine, int32_t ADecalagePremierJour, int32_t ADecalageDernierJour,
                             const TDateTime& ADateBase, const TDateTime& ADatePlusTot,
                             const TDateTime& ADatePlusTard, const QString& AFormat,
                             const TFormatSettings& AReglages);
    static QString ToStrDates(const TypeDomaine& ADomaine, int32_t ADecalagePremierJour,
                              int32_t ADecalageDernierJour, const TDateTime& ADateBase,
                              const TDateTime& ADatePlusTot, const TDateTime& ADatePlusTard,
                              const QString& AFormat, const QString& ASeparateur, const TFormatSettings& AReglages);
};

// The date sentences for the weeks of a school year: the first day of the year is the base
// date and the earliest date, that day + 364 the latest, and day offsets count from the first
// day of each week.
class TMethodesDomaineOV : public TMethodesDomaine
{
public:
    static QString ToStrDatePremiereSemaineOV(const TypeDomaine& ADomaine, int32_t ADecalage,
                                              const TDateTime& APremiereDate, const QString& AFormat,
                                              const TFormatSettings& AReglages = FormatSettingsFrancais());
    static QString ToStrDateOV(const TypeDomaine& ADomaine, int32_t ADecalagePremierJour,
                               int32_t ADecalageDernierJour, const TDateTime& APremiereDate, const QString& AFormat,
                               const TFormatSettings& AReglages = FormatSettingsFrancais());
    static QString ToStrDatesOV(const TypeDomaine& ADomaine, int32_t ADecalagePremierJour,
                                int32_t ADecalageDernierJour, const TDateTime& APremiereDate, const QString& AFormat,
                                const QString& ASeparateur,
                                const TFormatSettings& AReglages = FormatSettingsFrancais());
};

} // namespace orv
