#pragma once
// TChampImportListe: the values of one cell separated by the format's list separator ("a;b;c").
// Blanks stay part of the values (GetValeur trims them), a value that begins with a double quote
// runs to its closing quote, two separators in a row give an empty value (removed when blanks
// are not allowed), and a TailleMax above 0 cuts longer values with auto-correction; without, it
// raises one EExceptionImportStatut collecting a message per value, the values kept.

#include "exchange/moteur/ChampImport.h"
#include "platform/rtl/Statut.h"

#include <QStringList>

#include <cstdint>

namespace orv {

class TChampImportListe : public TChampImport
{
public:
    // ALgMax: the most characters of each value, 0 for no limit.
    TChampImportListe(const QString& ANom, bool AEstObligatoire, int32_t ALgMax = 0);
    ~TChampImportListe() override;

    // Works on an empty text for formats other than text.
    void SetFrom(const QVariant& AVal, const TOptionsFormatImportExport& AFormat, bool AAutoCorrection) override;
    bool ValeurEstRenseignee() const override { return !FVal.isEmpty(); }
    void InitialiserValeur() override;

    int32_t NbValeurs() const { return static_cast<int32_t>(FVal.size()); }
    // The value at APosition, trimmed.
    QString GetValeur(int32_t APosition) const;
    const QStringList& Valeurs() const { return FVal; }

    int32_t TailleMax() const { return FTailleMax; }
    void SetTailleMax(int32_t AValeur) { FTailleMax = AValeur; }
    bool AvecBlancAutorise() const { return FAvecBlancAutorise; }
    void SetAvecBlancAutorise(bool AValeur) { FAvecBlancAutorise = AValeur; }

protected:
    // Splits ATexte into the values at ASeparateur and applies the length and blank rules; a
    // failure carries the messages of the values too long (without auto-correction), one a line.
    TStatut LireValeurs(const QString& ATexte, QChar ASeparateur, bool AAutoCorrection);
    // Raises a failure, if any, as one error about ATexte.
    static void LeverEchec(const TStatut& AStatut, const QString& ATexte);
    // Raises the collected messages, if any, as one error about ATexte.
    static void LeverMessages(const QStringList& AMessages, const QString& ATexte);

    QStringList FVal;

private:
    int32_t FTailleMax;
    bool FAvecBlancAutorise = true;
};

} // namespace orv
