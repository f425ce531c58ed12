#pragma once
// The identifiers of SMS (PNSMID): the date and time to the second, "yymmddhhnnss", then a
// counter, on three digits in protocol 2.0 and on ten in 3.0. The counter runs on for the whole
// process, so two jobs of one second never share an identifier; in 2.0, whose three digits
// would come round again, the next second's stamp is taken once a second has given out its
// thousand, and an identifier the caller already holds (the sent-SMS table) is never issued.
//
//   const QString id = CreerPNSMID([&](const QString& A) { return envoyes.contains(A); });
//   const QDateTime quand = DateDePNSMID(id);     // the second it was made; null for a non-identifier
//
// Threads: any (the counter is guarded).

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>
#include <mutex>

namespace orv {

using TIdentifiantSMSExiste = std::function<bool(const QString& AIdentifiant)>;

class TGenerateurPNSMID
{
public:
    // AMaintenant gives the current time (the system's when empty).
    explicit TGenerateurPNSMID(std::function<QDateTime()> AMaintenant = {});

    // A new identifier of that protocol version (20 or 30) never answered before by this
    // generator nor known to AExiste.
    QString Creer(int32_t AVersion, const TIdentifiantSMSExiste& AExiste = {});

private:
    std::function<QDateTime()> FMaintenant;
    std::mutex FVerrou;
    uint64_t FCompteur = 0;
    QDateTime FSeconde;
    int32_t FEmisDansLaSeconde = 0;
};

// The process's generator, for the version of the options' VersionGestionnaireSMS.
QString CreerPNSMID(const TIdentifiantSMSExiste& AExiste = {});

// The second an identifier was made; a null date for a text that is not one.
QDateTime DateDePNSMID(const QString& AIdentifiant);

} // namespace orv
