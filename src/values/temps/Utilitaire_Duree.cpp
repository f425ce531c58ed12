/*
 * Splits the text at its first hour sign and converts each side by itself, so a bad part does not
 * spoil the other.
 */
#include "values/temps/Utilitaire_Duree.h"

#include "values/temps/Messages.h"

namespace orv {

void DecomposerHeureMinutes(const QString& AChaine, int32_t& AHeures, int32_t& AMinutes)
{
    const QString signe = QString::fromUtf8(RS_Const_h);
    const qsizetype position = AChaine.indexOf(signe);
    QString heures = AChaine;
    QString minutes = QStringLiteral("0");
    if (position >= 0) {
        heures = AChaine.left(position);
        // Skips the sign by its length; "8h" leaves nothing here, so minutes become 0.
        minutes = AChaine.mid(position + signe.size());
        if (minutes.isEmpty())
            minutes = QStringLiteral("0");
    }
    bool ok = false;
    AHeures = heures.trimmed().toInt(&ok, 10);
    if (!ok)
        AHeures = 0;
    AMinutes = minutes.trimmed().toInt(&ok, 10);
    if (!ok)
        AMinutes = 0;
}

} // namespace orv
