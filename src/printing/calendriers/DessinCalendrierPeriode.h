#pragma once
// The calendar drawer of the calendar print: a day cell takes the colours of the chosen
// periods it belongs to (split in bands when it belongs to several), or, in black and white,
// one symbol a period at the bottom of the cell, the texts then written at the top; days off
// and holidays take the non-working background; the legend names each chosen period beside its
// colour or symbol.

#include "printing/calendriers/DessinCalendrier.h"

#include <QString>

#include <array>
#include <cstdint>

namespace orv {

// The five periods of the calendar being printed: their weeks and labels.
struct TPeriodesCalendrier
{
    std::array<TypeDomaineHebdomadaire, 5> Semaines{};
    std::array<QString, 5> Libelles{};
};

class TDessinCalendrierPeriode : public TDessinCalendrier
{
public:
    // APeriodeAImprimer: the chosen periods, bit n - 1 for period n.
    TDessinCalendrierPeriode(const TImprimableOldListe& ABande, const TAnneeCalendrier& AAnnee,
                             const TypeDomaineHebdomadaire& ASemaineAImprimer, uint8_t APeriodeAImprimer,
                             const TPeriodesCalendrier& APeriodes, bool APortrait, TCanevasImp& ACanvas);

    // 0x00BBGGRR; white for any number but 1..5.
    static TColor CouleurPeriode(int32_t APeriode);
    // Period APeriode (1..5) of the calendar holds the date, the period is chosen and the date
    // lies in the year.
    bool DateDansPeriode(TDateTime ADate, int32_t APeriode) const;

protected:
    int32_t NombreLignesLegende() const override;
    void DessinerLegende(const TRect& ARect) override;
    void DessinerJour(const TRect& ARect, const QString& ATexte, TDateTime ADate) override;
    void DessinerPeriodeJours(const TRect& ARect, const QString& ATexte, TDateTime AFin, TDateTime ADebut) override;
    // The symbol of the period in the square, drawn in black (black-and-white printing).
    virtual void DessinerSymbole(const TRect& ACarre, int32_t APeriode);

private:
    bool PeriodeChoisieAvecSemaines() const;
    uint32_t FormatTexte() const;
    void PeindrePeriodes(const TRect& ARect, int32_t ALignes, int32_t AColonnes, TDateTime ADebut, TDateTime AFin);
    void Terminer(const TRect& ARect, const QString& ATexte);

    uint8_t FPeriodeAImprimer;
    const TPeriodesCalendrier& FPeriodes;
};

} // namespace orv
