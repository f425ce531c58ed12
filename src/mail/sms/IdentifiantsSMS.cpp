#include "mail/sms/IdentifiantsSMS.h"

#include "display/parametres/OptionsCommunProduits.h"

namespace orv {

namespace {

constexpr int32_t KIdentifiantsParSecondeV20 = 1000;
constexpr uint64_t KModuloV30 = 10000000000ull;

QString Horodatage(const QDateTime& A)
{
    return A.toString(QStringLiteral("yyMMddHHmmss"));
}

} // namespace

TGenerateurPNSMID::TGenerateurPNSMID(std::function<QDateTime()> AMaintenant) : FMaintenant(std::move(AMaintenant)) {}

QString TGenerateurPNSMID::Creer(int32_t AVersion, const TIdentifiantSMSExiste& AExiste)
{
    std::lock_guard<std::mutex> verrou(FVerrou);
    QDateTime maintenant = FMaintenant ? FMaintenant() : QDateTime::currentDateTime();
    maintenant = maintenant.addMSecs(-maintenant.time().msec());
    // The stamps never go back, even when the clock does.
    QDateTime seconde = FSeconde.isValid() && FSeconde > maintenant ? FSeconde : maintenant;
    for (;;) {
        if (seconde != FSeconde) {
            FSeconde = seconde;
            FEmisDansLaSeconde = 0;
        }
        if (AVersion == 20 && FEmisDansLaSeconde >= KIdentifiantsParSecondeV20) {
            seconde = seconde.addSecs(1);
            continue;
        }
        const uint64_t n = FCompteur++;
        ++FEmisDansLaSeconde;
        const QString id = AVersion == 20
                               ? Horodatage(seconde) + QStringLiteral("%1").arg(n % 1000, 3, 10, QLatin1Char('0'))
                               : Horodatage(seconde) + QStringLiteral("%1").arg(n % KModuloV30, 10, 10, QLatin1Char('0'));
        if (!AExiste || !AExiste(id))
            return id;
        // Three digits come round soon: a known identifier moves 2.0 on to the next second.
        if (AVersion == 20)
            seconde = seconde.addSecs(1);
    }
}

QString CreerPNSMID(const TIdentifiantSMSExiste& AExiste)
{
    static TGenerateurPNSMID generateur;
    return generateur.Creer(OptionsCommunProduits().SMS.VersionGestionnaireSMS, AExiste);
}

QDateTime DateDePNSMID(const QString& AIdentifiant)
{
    if (AIdentifiant.size() < 12)
        return {};
    for (qsizetype i = 0; i < 12; ++i)
        if (!AIdentifiant[i].isDigit())
            return {};
    const auto nombre = [&](int APosition) { return AIdentifiant.mid(APosition, 2).toInt(); };
    const QDate date(2000 + nombre(0), nombre(2), nombre(4));
    const QTime heure(nombre(6), nombre(8), nombre(10));
    if (!date.isValid() || !heure.isValid())
        return {};
    return QDateTime(date, heure);
}

} // namespace orv
