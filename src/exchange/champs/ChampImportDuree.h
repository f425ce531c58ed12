#pragma once
// TChampImportDuree: a duration written in hours and minutes ("1h15", "1:15"), in decimal hours
// ("1,25") or in whole hours ("75"), with an optional sign, within optional bounds and on an
// optional time step; special texts may stand for given durations (AjouterValeurSpeciale).
// With the comma as decimal separator, 1h15, 1,25 and +1:15 are 75 minutes, 2 is two hours,
// -0h30 minus thirty minutes, 1h60 no duration.
//
// The hour character and the decimal character are those of the time formatting
// (TCustomTime); the time and decimal separators those of the format's settings.

#include "exchange/moteur/ChampImport.h"
#include "platform/rtl/Possede.h"
#include "values/temps/Duree.h"

#include <limits>

namespace orv {

class TAssociationStringDouble;

class TChampImportDuree : public TChampImport
{
public:
    TChampImportDuree(const QString& ANom, bool AEstObligatoire);
    ~TChampImportDuree() override;

    void SetFrom(const QVariant& AVal, const TOptionsFormatImportExport& AFormat, bool AAutoCorrection) override;
    // Infinite: no value.
    bool ValeurEstRenseignee() const override { return !FVal.EstInfini(); }
    void InitialiserValeur() override;

    // AValeur, exactly as written, stands for ADuree.
    void AjouterValeurSpeciale(const QString& AValeur, const TypeDuree& ADuree);

    // The duration of a text without its special values and bounds. An invalid text gives the
    // default with auto-correction, EExceptionImportExportDureeIncorrecte otherwise; an empty
    // part around the separator ("h15") raises the integer conversion's error.
    TypeDuree ConvertirDuree(const QString& ATexte, bool AAutoCorrection, const TFormatSettings& AReglages) const;

    const TypeDuree& Val() const { return FVal; }
    const TypeDuree& ValDefaut() const { return FValDefaut; }
    void SetValDefaut(const TypeDuree& AValeur) { FValDefaut = AValeur; }
    // Infinite: no bound, no step.
    const TypeDuree& ValMin() const { return FValMin; }
    void SetValMin(const TypeDuree& AValeur) { FValMin = AValeur; }
    const TypeDuree& ValMax() const { return FValMax; }
    void SetValMax(const TypeDuree& AValeur) { FValMax = AValeur; }
    const TypeDuree& DureePasHoraire() const { return FDureePasHoraire; }
    void SetDureePasHoraire(const TypeDuree& AValeur) { FDureePasHoraire = AValeur; }

private:
    static constexpr double KInfini = std::numeric_limits<double>::infinity();

    TypeDuree FVal;
    TypeDuree FValDefaut;
    TypeDuree FValMin = KInfini;
    TypeDuree FValMax = KInfini;
    TypeDuree FDureePasHoraire = KInfini;
    Possede<TAssociationStringDouble> FValeursSpeciale;
};

} // namespace orv
