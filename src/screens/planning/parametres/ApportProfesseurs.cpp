/*
 * Applies one entered value to the selected teachers and reports those refused. AppliquerApport
 * first looks at the current tab, then takes one of two paths: a single grouped call without the
 * follow-up, or one call per teacher with it. Its result feeds MessageProfesseursNonModifies,
 * which builds the text to show.
 */
#include "screens/planning/parametres/ApportProfesseurs.h"

#include "values/temps/CustomTime.h"

#include <QStringList>

#include <algorithm>
#include <cstdint>

namespace orv {

namespace {

const QString OngletProfesseurs = QStringLiteral("PROFESSEURS");
const QString OngletModulesCursus = QStringLiteral("MODULESCURSUS");

// The stored value of an entered one: centi-hours, months as they are, a weekly quota over
// the weeks of the teacher's status.
int32_t ValeurStockee(const IMondeApport& AEnvironnement, TypeGenreSaisie AGenre, uint32_t AProfesseur,
                      int32_t AValeur)
{
    // Only the weekly quota depends on the teacher: 90 minutes a week over 36 weeks make 3240
    // minutes, stored as 54 hours.
    switch (AGenre) {
    case TypeGenreSaisie::GS_NbMoisProfesseur: return AValeur;
    case TypeGenreSaisie::GS_QuotiteHebdoProfesseur: {
        // Multiplied in 64 bits and capped, so a large entry cannot overflow the 32-bit argument.
        const int64_t minutes = int64_t(AValeur) * AEnvironnement.NombreSemainesStatut(AProfesseur);
        return TCustomTime::MinuteToCentihour(int32_t(std::min<int64_t>(minutes, INT32_MAX)));
    }
    default: return TCustomTime::MinuteToCentihour(AValeur);
    }
}

} // namespace

TypeResultatApport AppliquerApport(IMondeApport& AEnvironnement, TypeGenreSaisie AGenre, int32_t AValeur)
{
    TypeResultatApport resultat;
    const QString onglet = AEnvironnement.OngletCourant();
    if (onglet != OngletProfesseurs) {
        // Outside the teachers' tab no teacher is changed, and Applique stays false.
        if (onglet == OngletModulesCursus)
            AEnvironnement.RafraichirListeCourante();
        return resultat;
    }
    // Says that the teachers' tab was handled, not that a change succeeded: it is true even for an
    // empty selection.
    resultat.Applique = true;
    if (!AEnvironnement.CFAActive()) {
        // Without the follow-up only the annual contribution exists, whatever the kind asked.
        AEnvironnement.AfficherPatience(AEnvironnement.Traduire(u"SupConstTraitement_en_cours_...7"));
        std::vector<uint32_t> professeurs;
        for (uint32_t relation : AEnvironnement.RelationsSelectionnees())
            if (const uint32_t p = AEnvironnement.ProfesseurDeRelation(relation))
                professeurs.push_back(p);
        if (!professeurs.empty())
            if (const TStatut s =
                    AEnvironnement.ModifierApportAnnuelDuTableau(professeurs, TCustomTime::MinuteToCentihour(AValeur));
                !s) {
                // One call gives one status, so a failure names the whole selection.
                resultat.NonModifies = professeurs;
                resultat.Raison = s.Message();
            }
        AEnvironnement.MasquerPatience();
    } else if (AGenre != TypeGenreSaisie::GS_DureeApportModule) {
        for (uint32_t relation : AEnvironnement.RelationsSelectionnees()) {
            const uint32_t p = AEnvironnement.ProfesseurDeRelation(relation);
            if (p == 0)
                continue;
            if (const TStatut s = AEnvironnement.ModifierQuotite(AGenre, p, ValeurStockee(AEnvironnement, AGenre, p, AValeur));
                !s) {
                resultat.NonModifies.push_back(p);
                // Later refusals add their teacher but keep the first reason.
                if (resultat.Raison.isEmpty())
                    resultat.Raison = s.Message();
            }
        }
    }
    // The lists are sorted after refusals too, since other teachers may have changed.
    AEnvironnement.TrierListes();
    return resultat;
}

QString MessageProfesseursNonModifies(const IMondeApport& AEnvironnement,
                                      const std::vector<uint32_t>& ANonModifies, const QString& ARaison)
{
    // Without refused teachers the message is empty, even if a reason is passed.
    if (ANonModifies.empty())
        return QString();
    QStringList noms;
    for (uint32_t p : ANonModifies)
        noms << AEnvironnement.NomProfesseur(p);
    QString message =
        QStringLiteral("Les enseignants suivants n'ont pas été modifiés :\n%1").arg(noms.join(QLatin1Char('\n')));
    if (!ARaison.isEmpty())
        message += QLatin1Char('\n') + ARaison;
    return message;
}

} // namespace orv
