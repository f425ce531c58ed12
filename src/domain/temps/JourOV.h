#pragma once
// Days of the week counted from Monday (the ISO numbering: 1 Monday … 7 Sunday), sets of them
// in one byte, and the conversions between dates and week-days, the names of the days and the
// moves of a day inside its week (TJourOV, class operations only).

#include "platform/rtl/DateTime.h"

#include <QString>

#include <cstdint>
#include <initializer_list>

namespace orv {

// A week-day, 1 Monday … 7 Sunday.
using TypeJourOV = uint8_t;

inline constexpr TypeJourOV JourLundi = 1;
inline constexpr TypeJourOV JourDimanche = 7;

// A set of week-days in one byte: bit n for day n (bit 0 is never a member, nor any value
// outside 1..7, whatever the byte holds).
struct TypeEnsembleJoursOV
{
    uint8_t Octet = 0;

    constexpr TypeEnsembleJoursOV() = default;
    constexpr explicit TypeEnsembleJoursOV(uint8_t AOctet) : Octet(AOctet) {}
    constexpr TypeEnsembleJoursOV(std::initializer_list<TypeJourOV> AJours)
    {
        for (TypeJourOV j : AJours)
            Inclure(j);
    }

    static constexpr bool EstUnJour(uint32_t AJour) { return AJour >= JourLundi && AJour <= JourDimanche; }
    constexpr bool Contient(uint32_t AJour) const { return EstUnJour(AJour) && ((Octet >> AJour) & 1u) != 0; }
    constexpr void Inclure(uint32_t AJour)
    {
        if (EstUnJour(AJour))
            Octet = uint8_t(Octet | (1u << AJour));
    }
    constexpr void Exclure(uint32_t AJour)
    {
        if (EstUnJour(AJour))
            Octet = uint8_t(Octet & ~(1u << AJour));
    }

    friend constexpr bool operator==(TypeEnsembleJoursOV, TypeEnsembleJoursOV) = default;
};

// (Parentheses: braces would take the byte for a list of days.)
inline constexpr TypeEnsembleJoursOV JoursLundiASamedi(uint8_t(126));
inline constexpr TypeEnsembleJoursOV JoursLundiAVendredi(uint8_t(62));

class TJourOV
{
public:
    TJourOV() = delete;

    // The week-day of a date.
    static TypeJourOV JourOVDuJourDeDate(TDateTime ADate);
    // The numbering of the general library: Monday 0 … Sunday 6.
    static int32_t IJourOVEnIJourOuvreDesLibrairies(TypeJourOV AJour);
    // The date of day AJour in the Monday-to-Sunday week of ADate; the time of day stays.
    static TDateTime DateDuJourOVDeLaMemeSemaineQueDate(TypeJourOV AJour, TDateTime ADate);
    // The date of day AJour of week ASemaine (from 1) of the year that starts on
    // APremiereDate: the date of that day in the first date's week plus (ASemaine - 1) weeks.
    static TDateTime DateDuJourOVEtDeLaSemaineNumero(TypeJourOV AJour, int32_t ASemaine, TDateTime APremiereDate);
    // The translated name of a day, full ("SupConstMercredi") or short ("SupConstMer.4"),
    // wholly upper-cased with AMajuscules, else with its first letter upper-cased with
    // ACapitale; empty for a day outside 1..7.
    static QString JourToStr(TypeJourOV AJour, bool ANomComplet, bool AMajuscules, bool ACapitale);
    // AJour moved by ADelta without leaving the seven days that start at APremierJour;
    // ADeltaApplique receives the move actually made.
    static TypeJourOV JourOVDecaleDeDeltaJoursMemeSemaine(TypeJourOV AJour, int32_t ADelta, TypeJourOV APremierJour,
                                                          int32_t& ADeltaApplique);
    // Number of days 1..7 in the set.
    static uint32_t CompterJours(TypeEnsembleJoursOV ASetJours);
    // First member from Monday on, last from Sunday back; 1 for the empty set.
    static TypeJourOV ChercherLePremierJour(TypeEnsembleJoursOV ASetJours);
    static TypeJourOV ChercherLeDernierJour(TypeEnsembleJoursOV ASetJours);
    // The stored form of a set of days: the set's byte as the low byte of a Cardinal, and back.
    static uint32_t EnsembleJoursOVEnCardinal(TypeEnsembleJoursOV AValeur);
    static TypeEnsembleJoursOV CardinalEnEnsembleJoursOV(uint32_t AValeur);
};

} // namespace orv
