/*
 * Turns a typed fraction or decimal into a whole number of 1/36000ths, then derives from that
 * integer the texts and flags of the preview. Working from the integer keeps the fraction, decimal
 * and duration consistent with one another.
 */
#include "screens/parametres/ponderations/ApercuPonderation.h"

#include "domain/matieres/Ponderation.h"
#include "platform/rtl/Format.h"
#include "runtime/traduction/Dictionnaire.h"

#include <cfenv>
#include <cmath>

namespace orv {

namespace {

constexpr int64_t Unite = ValeurPonderationUnite;

QString TexteHeureMinuteSeconde(int64_t AValeur)
{
    // A unit is an hour of 36000 tenths of a second, a minute 600. For 45015: h = 1, m = 9015 /
    // 600 = 15, t = 15, so 1 second and 5 tenths.
    const int64_t h = AValeur / Unite;
    const int64_t m = (AValeur - Unite * h) / 600;
    const int64_t t = AValeur - Unite * h - 600 * m;
    if (t % 10 != 0)
        return Format(Txt_(u"SupAffPonderationFormatHMSD"), {h, m, t / 10, t % 10});
    if (t / 10 != 0)
        return Format(Txt_(u"SupAffPonderationFormatHMS"), {h, m, t / 10});
    if (m == 0)
        return Format(Txt_(u"SupAffPonderationFormatH"), {h});
    return Format(Txt_(u"SupAffPonderationFormatHM"), {h, m});
}

} // namespace

const TLimitesSaisiePonderation& LimitesSaisiePonderation()
{
    static const TLimitesSaisiePonderation limites;
    return limites;
}

int64_t ValeurPonderationDeFraction(int64_t ANumerateur, int64_t ADenominateur)
{
    if (ADenominateur <= 0)
        return 0;
    // Multiplying first keeps the precision: 1/7 gives 36000 / 7 = 5142.
    return ANumerateur * Unite / ADenominateur;
}

int64_t ValeurPonderationDeDecimal(double ADecimal)
{
    // The rounding mode is the default one, to nearest with halves to even; set it all the same.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double arrondi = std::nearbyint(ADecimal * double(Unite));
    std::fesetround(mode);
    return int64_t(arrondi);
}

bool TApercuPonderation::ApercuVisible(const QString& ANumerateurSaisi, const QString& ADenominateurSaisi) const
{
    // Typing 6/4 shows the preview because it reduces to 3/2; typing 3/2 does not.
    return Entiere() || Numerateur != ANumerateurSaisi.trimmed() || Denominateur != ADenominateurSaisi.trimmed();
}

TApercuPonderation CalculerApercuPonderation(int64_t AValeur)
{
    TApercuPonderation a;
    a.Valeur = AValeur;
    int64_t numerateur = AValeur, denominateur = Unite;
    // 36000 has no prime factors but 2, 3 and 5. A zero numerator ends as 0/1.
    for (int64_t premier : {2, 3, 5})
        while (numerateur % premier == 0 && denominateur % premier == 0) {
            numerateur /= premier;
            denominateur /= premier;
        }
    a.Numerateur = QString::number(numerateur);
    a.Denominateur = QString::number(denominateur);
    a.Decimal = Format(QStringLiteral("%.3f"), {double(AValeur) / double(Unite)});
    const double milliemes = double(AValeur) * 1000.0 / double(Unite);
    // One unit is 1/36 of a thousandth, so any real remainder far exceeds 0.0001: 12000 gives
    // 333.33 and is marked, 54000 gives 1500 and is not.
    a.Approchee = milliemes - std::floor(milliemes) > 0.0001;
    a.HeureMinuteSeconde = TexteHeureMinuteSeconde(AValeur);
    a.TropGrande = AValeur > LimitesSaisiePonderation().ValeurMax;
    return a;
}

} // namespace orv
