#pragma once
// What the weighting entry shows of a value being typed: the value from a fraction or from a
// decimal number, the reduced fraction, the decimal text with its approximation mark, what one
// weighted hour lasts, and whether the preview is worth showing. The value is kept on 64 bits so
// that a quotient beyond the stored range is still seen as too large and its texts stay right.
//
//   const int64_t v = ValeurPonderationDeFraction(3, 2);            // 54000
//   const TApercuPonderation a = CalculerApercuPonderation(v);       // "3" / "2", "1,500", "1h30"
//
// The texts follow the formats of the weighting list (FormaterPonderation), computed here on
// 64 bits.

#include <QString>

#include <cstdint>

namespace orv {

// The bounds of the entry, in one place.
struct TLimitesSaisiePonderation
{
    // Coefficient 10: a larger value is shown in red and refused.
    int64_t ValeurMax = 360000;
    // Numerator and denominator.
    int32_t TermeMax = 999999;
    int32_t DenominateurMin = 1;
    // The decimal entry.
    double DecimalMax = 999.0;
    int Decimales = 3;
};
const TLimitesSaisiePonderation& LimitesSaisiePonderation();

// ANumerateur x 36000 div ADenominateur, truncated; 0 for a denominator of 0 or less.
int64_t ValeurPonderationDeFraction(int64_t ANumerateur, int64_t ADenominateur);
// ADecimal x 36000 rounded to the nearest, halves to the even neighbour.
int64_t ValeurPonderationDeDecimal(double ADecimal);

struct TApercuPonderation
{
    int64_t Valeur = 0;
    // The fraction Valeur / 36000 reduced by 2, 3 and 5.
    QString Numerateur;
    QString Denominateur;
    // Three decimals with the French separator.
    QString Decimal;
    // The decimal text is rounded (the approximation mark follows it).
    bool Approchee = false;
    // Hours, minutes, seconds and tenths as far as needed.
    QString HeureMinuteSeconde;
    bool TropGrande = false;

    bool Entiere() const { return Denominateur == QLatin1String("1"); }
    // A whole value, or a typed fraction that reduces to another one.
    bool ApercuVisible(const QString& ANumerateurSaisi, const QString& ADenominateurSaisi) const;
};

TApercuPonderation CalculerApercuPonderation(int64_t AValeur);

} // namespace orv
