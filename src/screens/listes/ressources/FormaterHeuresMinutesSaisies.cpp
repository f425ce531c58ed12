/*
 * Parses the typed text into minutes, lowers them to the cap if needed, then writes them back with
 * the translated hour separator and two-digit minutes.
 */
#include "screens/listes/ressources/FormaterHeuresMinutesSaisies.h"

#include "runtime/traduction/Dictionnaire.h"
#include "timetable/parametres/LibelleHeure.h"
#include "values/temps/CustomTime.h"

#include <algorithm>

namespace orv {

QString FormaterHeuresMinutesSaisies(const QString& ATexte, bool AFormatHeures, int32_t AMinutesMaximum)
{
    const int32_t minutes = std::min(TexteHeureEnMinutes(ATexte), AMinutesMaximum);
    // Widened before the multiplication: a cap above 35,791,394 minutes would overflow 32 bits
    // once turned into seconds.
    return TCustomTime::FormaterHeure(int64_t(minutes) * 60, TCustomTime::TypeFormatHeure::FH_HeuresMinutes,
                                      Txt_(u"SupConstH"), AFormatHeures ? QStringLiteral("#0") : QStringLiteral("0"),
                                      QStringLiteral("00"));
}

} // namespace orv
