#pragma once
// TChampImportString: a text, with the string rule: an empty text is refused for a field that
// is always mandatory, or when empty texts are not accepted (the default, when there is one,
// replaces it with auto-correction); leading and trailing blanks are trimmed; a text longer than
// LongueurMax is cut, one shorter than LongueurMin replaced by the default. Without
// auto-correction each of these raises its validation error, the field keeping the text.
//
// For formats other than text, the rule runs on the value the field already holds.

#include "exchange/moteur/ChampImport.h"

#include <cstdint>

namespace orv {

class TChampImportString : public TChampImport
{
public:
    // ALgMax, ALgMin: the most and the fewest characters, -1 for no bound.
    TChampImportString(const QString& ANom, bool AEstObligatoire, int32_t ALgMax = -1, int32_t ALgMin = -1);
    ~TChampImportString() override;

    void SetFrom(const QVariant& AVal, const TOptionsFormatImportExport& AFormat, bool AAutoCorrection) override;
    bool ValeurEstRenseignee() const override { return FVal != FValDefaut; }
    void InitialiserValeur() override;

    const QString& Val() const { return FVal; }
    const QString& ValDefaut() const { return FValDefaut; }
    void SetValDefaut(const QString& AValeur) { FValDefaut = AValeur; }
    bool AccepterChaineVide() const { return FAccepterChaineVide; }
    void SetAccepterChaineVide(bool AValeur) { FAccepterChaineVide = AValeur; }
    int32_t LongueurMax() const { return FLongueurMax; }
    void SetLongueurMax(int32_t AValeur) { FLongueurMax = AValeur; }
    int32_t LongueurMin() const { return FLongueurMin; }
    void SetLongueurMin(int32_t AValeur) { FLongueurMin = AValeur; }
    bool Trim() const { return FTrim; }
    void SetTrim(bool AValeur) { FTrim = AValeur; }

protected:
    // The string rule on FVal.
    void AppliquerRegleChaine(bool AAutoCorrection);

    QString FVal;

private:
    QString FValDefaut;
    bool FAccepterChaineVide = true;
    int32_t FLongueurMax;
    int32_t FLongueurMin;
    bool FTrim = true;
};

} // namespace orv
