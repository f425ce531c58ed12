/*
 * Converts between a zone's local time and UTC by carrying bare calendar fields in QDateTime
 * values marked UTC, so that Qt adjusts nothing on its own. Going to UTC, the candidate instants
 * are computed from the offsets around the time and kept if they convert back to the same fields.
 * The strict conversion wants exactly one, while the lenient one takes the first or falls back on
 * the earlier offset. The raising forms wrap the Try forms and turn a refusal into a translated
 * message.
 */
#include "printing/ical/MethodesFuseauHoraire.h"

#include "printing/ical/Messages.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <vector>

namespace orv {

namespace {

// An identifier Qt does not know falls through to the system's zone just as an empty one does, so
// callers get no sign of the replacement.
QTimeZone Fuseau(const QByteArray& AFuseauHoraire)
{
    if (!AFuseauHoraire.isEmpty()) {
        QTimeZone z(AFuseauHoraire);
        if (z.isValid())
            return z;
    }
    return QTimeZone::systemTimeZone();
}

// Calendar fields only: a QDateTime's own conversions would move a time of the gap silently.
QDateTime EnUtc(TDateTime ATemps)
{
    return QDateTime(ATemps.VersQDate(), ATemps.VersQTime(), QTimeZone::utc());
}

TDateTime DepuisChamps(const QDateTime& ADateHeure)
{
    // Day and time of day are converted apart and added, which drops the zone the QDateTime
    // carries.
    return TDateTime(TDateTime::DepuisQDate(ADateHeure.date()).Valeur() +
                     TDateTime::DepuisQTime(ADateHeure.time()).Valeur());
}

QString TexteTemps(TDateTime ATemps)
{
    return EnUtc(ATemps).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

// The instants whose local time in the zone is ALocal (its fields read as UTC), earliest first;
// AAvantChangement gets the offset in force half a day before.
std::vector<QDateTime> InstantsDeHeureLocale(const QTimeZone& AFuseau, const QDateTime& ALocal, int& AAvantChangement)
{
    // Every instant whose local time this is lies at one of the zone's offsets around it; offsets
    // half a day on each side cover any change.
    AAvantChangement = AFuseau.offsetFromUtc(ALocal.addSecs(-12 * 3600));
    const int apres = AFuseau.offsetFromUtc(ALocal.addSecs(12 * 3600));
    std::vector<QDateTime> r;
    // The larger offset gives the earlier instant, hence the order. In Paris, 02:30 on 25 October
    // 2026 tries +2 h (00:30 UTC), then +1 h (01:30 UTC), and both are kept.
    for (const int decalage : {std::max(AAvantChangement, apres), std::min(AAvantChangement, apres)}) {
        // With the same offset on both sides the second pass would add the same instant again, and
        // an ordinary time would look repeated.
        if (!r.empty() && AAvantChangement == apres)
            break;
        const QDateTime instant = ALocal.addSecs(-decalage);
        const QDateTime retour = instant.toTimeZone(AFuseau);
        // A skipped time fails here for both offsets: 02:30 on 28 March 2027 in Paris comes back
        // as 01:30 or 03:30.
        if (retour.date() == ALocal.date() && retour.time() == ALocal.time())
            r.push_back(instant);
    }
    return r;
}

} // namespace

bool TMethodesFuseauHoraire::TryTempsEnTempsUtc(const QByteArray& AFuseauHoraire, TDateTime ATemps,
                                                TDateTime& ATempsUtc)
{
    const QTimeZone fuseau = Fuseau(AFuseauHoraire);
    const QDateTime champs = EnUtc(ATemps);
    if (!fuseau.isValid() || !champs.isValid())
        return false;
    int avant = 0;
    const std::vector<QDateTime> instants = InstantsDeHeureLocale(fuseau, champs, avant);
    // None means a skipped time, two a repeated one; ATempsUtc is left as it was.
    if (instants.size() != 1)
        return false;
    ATempsUtc = DepuisChamps(instants.front());
    return true;
}

TDateTime TMethodesFuseauHoraire::TempsEnTempsUtcSouple(const QByteArray& AFuseauHoraire, TDateTime ATemps)
{
    const QTimeZone fuseau = Fuseau(AFuseauHoraire);
    const QDateTime champs = EnUtc(ATemps);
    if (!fuseau.isValid() || !champs.isValid())
        return ATemps;
    int avant = 0;
    const std::vector<QDateTime> instants = InstantsDeHeureLocale(fuseau, champs, avant);
    // For the skipped 02:30 above, the earlier offset of +1 h gives 01:30 UTC, which reads 03:30
    // in Paris.
    return DepuisChamps(instants.empty() ? champs.addSecs(-avant) : instants.front());
}

bool TMethodesFuseauHoraire::TryTempsUtcEnTemps(const QByteArray& AFuseauHoraire, TDateTime ATempsUtc,
                                                TDateTime& ATemps)
{
    const QTimeZone fuseau = Fuseau(AFuseauHoraire);
    const QDateTime utc = EnUtc(ATempsUtc);
    if (!fuseau.isValid() || !utc.isValid())
        return false;
    // An instant has one local time in a zone, so this direction needs no search; two instants may
    // still give the same result at the change back.
    ATemps = DepuisChamps(utc.toTimeZone(fuseau));
    return true;
}

TDateTime TMethodesFuseauHoraire::TempsEnTempsUtc(const QByteArray& AFuseauHoraire, TDateTime ATemps)
{
    TDateTime r;
    if (!TryTempsEnTempsUtc(AFuseauHoraire, ATemps, r))
        throw EExceptionFuseauHoraire(
            LoadResString(FuseauHoraire_RS_HeureInvalide).arg(TexteTemps(ATemps), NomFuseauHoraire(AFuseauHoraire)));
    return r;
}

TDateTime TMethodesFuseauHoraire::TempsUtcEnTemps(const QByteArray& AFuseauHoraire, TDateTime ATempsUtc)
{
    TDateTime r;
    if (!TryTempsUtcEnTemps(AFuseauHoraire, ATempsUtc, r))
        throw EExceptionFuseauHoraire(LoadResString(FuseauHoraire_RS_HeureInvalide)
                                          .arg(TexteTemps(ATempsUtc), NomFuseauHoraire(AFuseauHoraire)));
    return r;
}

QString TMethodesFuseauHoraire::NomFuseauHoraire(const QByteArray& AFuseauHoraire)
{
    // Names the zone really used: for an unknown identifier, the system's and not the text
    // received.
    return QString::fromUtf8(Fuseau(AFuseauHoraire).id());
}

} // namespace orv
