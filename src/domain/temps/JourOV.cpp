/*
 * Does the calendar arithmetic of week days numbered from Monday = 1 to Sunday = 7: the day of a
 * date, dates inside a week, day names, shifts and sets of days. The functions keep no state
 * except a per-thread cache of one week's dates.
 */
#include "domain/temps/JourOV.h"

#include "runtime/traduction/Dictionnaire.h"
#include "platform/rtl/Locale.h"

#include <array>

namespace orv {

TypeJourOV TJourOV::JourOVDuJourDeDate(TDateTime ADate)
{
    // DayOfWeek counts from Sunday = 1.
    return TypeJourOV((DayOfWeek(ADate) + 5) % 7 + 1);
}

int32_t TJourOV::IJourOVEnIJourOuvreDesLibrairies(TypeJourOV AJour)
{
    return int32_t(AJour) - 1;
}

TDateTime TJourOV::DateDuJourOVDeLaMemeSemaineQueDate(TypeJourOV AJour, TDateTime ADate)
{
    const int32_t jourDeLaDate = JourOVDuJourDeDate(ADate);
    // The week starts on Monday, so from a Sunday the Monday asked for lies 6 days back, not 1 day
    // ahead.
    return TDateTime(ADate.Valeur() + double(int32_t(AJour) - jourDeLaDate));
}

namespace {
// The seven dates of the week of the first date last asked for. The cache only spares the
// computation: one per thread keeps it free of locks.
struct CacheSemaineDePremiereDate
{
    TDateTime PremiereDate;
    std::array<TDateTime, 7> Dates{};
    // Needed because a default PremiereDate could equal the date asked for while Dates is still
    // unfilled.
    bool Rempli = false;
};
thread_local CacheSemaineDePremiereDate GCacheSemaineDePremiereDate;
} // namespace

TDateTime TJourOV::DateDuJourOVEtDeLaSemaineNumero(TypeJourOV AJour, int32_t ASemaine, TDateTime APremiereDate)
{
    CacheSemaineDePremiereDate& c = GCacheSemaineDePremiereDate;
    if (!c.Rempli || c.PremiereDate.Valeur() != APremiereDate.Valeur()) {
        c.PremiereDate = APremiereDate;
        for (TypeJourOV d = JourLundi; d <= JourDimanche; ++d)
            c.Dates[d - 1] = DateDuJourOVDeLaMemeSemaineQueDate(d, APremiereDate);
        c.Rempli = true;
    }
    // A day outside the week is placed as DateDuJourOVDeLaMemeSemaineQueDate places it.
    const TDateTime base = TypeEnsembleJoursOV::EstUnJour(AJour) ? c.Dates[AJour - 1]
                                                                 : DateDuJourOVDeLaMemeSemaineQueDate(AJour, APremiereDate);
    // Week 1 is the week that contains APremiereDate and adds nothing; week 3 adds 14 days.
    return TDateTime(base.Valeur() + double(ASemaine - 1) * 7.0);
}

QString TJourOV::JourToStr(TypeJourOV AJour, bool ANomComplet, bool AMajuscules, bool ACapitale)
{
    static const char16_t* const complets[] = {u"SupConstLundi", u"SupConstMardi",    u"SupConstMercredi",
                                              u"SupConstJeudi", u"SupConstVendredi", u"SupConstSamedi",
                                              u"SupConstDimanche"};
    static const char16_t* const courts[] = {u"SupConstLun.4", u"SupConstMar.4", u"SupConstMer.4", u"SupConstJeu.4",
                                            u"SupConstVen.4", u"SupConstSam.4", u"SupConstDim.4"};
    // Must come before the tables are read, since AJour - 1 is their index.
    if (!TypeEnsembleJoursOV::EstUnJour(AJour))
        return QString();
    QString texte = Txt_(ANomComplet ? complets[AJour - 1] : courts[AJour - 1]);
    // AMajuscules wins when both flags are set.
    if (AMajuscules)
        texte = AnsiUpperCase(texte);
    else if (ACapitale && !texte.isEmpty())
        texte = AnsiUpperCase(texte.left(1)) + texte.mid(1);
    return texte;
}

TypeJourOV TJourOV::JourOVDecaleDeDeltaJoursMemeSemaine(TypeJourOV AJour, int32_t ADelta, TypeJourOV APremierJour,
                                                        int32_t& ADeltaApplique)
{
    if (ADelta == 0) {
        ADeltaApplique = 0;
        return AJour;
    }
    // The distance back to the first day, 0 or less for a day of that week; marge + 6 is the
    // distance to the last. With first day 1 and day 5, marge is -4: a shift of 4 is cut to 2 and
    // gives day 7, and one of -6 is cut to -4 and gives day 1.
    const int32_t marge = int32_t(APremierJour) - int32_t(AJour);
    ADeltaApplique = ADelta > 0 ? std::min(ADelta, marge + 6) : std::max(ADelta, marge);
    return TypeJourOV(int32_t(AJour) + ADeltaApplique);
}

uint32_t TJourOV::CompterJours(TypeEnsembleJoursOV ASetJours)
{
    uint32_t n = 0;
    for (TypeJourOV d = JourLundi; d <= JourDimanche; ++d)
        if (ASetJours.Contient(d))
            ++n;
    return n;
}

TypeJourOV TJourOV::ChercherLePremierJour(TypeEnsembleJoursOV ASetJours)
{
    for (TypeJourOV d = JourLundi; d <= JourDimanche; ++d)
        if (ASetJours.Contient(d))
            return d;
    // An empty set also gives Monday, so a caller that must tell the two apart can check that
    // CompterJours is not 0.
    return JourLundi;
}

TypeJourOV TJourOV::ChercherLeDernierJour(TypeEnsembleJoursOV ASetJours)
{
    for (TypeJourOV d = JourDimanche; d >= JourLundi; --d)
        if (ASetJours.Contient(d))
            return d;
    return JourLundi;
}

uint32_t TJourOV::EnsembleJoursOVEnCardinal(TypeEnsembleJoursOV AValeur)
{
    return AValeur.Octet;
}

TypeEnsembleJoursOV TJourOV::CardinalEnEnsembleJoursOV(uint32_t AValeur)
{
    // Only the low byte is kept: 0x1FF becomes 0xFF.
    return TypeEnsembleJoursOV(uint8_t(AValeur & 0xFFu));
}

} // namespace orv
