/*
 * Builds the notice from the raw text length, unless a known tag makes that length meaningless.
 */
#include "screens/messagerie/modeles/LimitationCaracteresSMS.h"

#include "mail/rubriques/BaliseIgnore.h"
#include "platform/rtl/Format.h"
#include "runtime/traduction/Dictionnaire.h"

namespace orv {

bool ContientBaliseSMS(const QString& ATexte, const TBaliseIgnore& ABalises)
{
    // An opening guillemet that starts no known tag is passed over and the search resumes one
    // character later, so a tag further on is still found.
    for (int i = ATexte.indexOf(QChar(0x00AB)); i >= 0; i = ATexte.indexOf(QChar(0x00AB), i + 1))
        if (ABalises.ExecuteIgnore(ATexte, i) > 0)
            return true;
    return false;
}

QString InfosLimitationCaracteresSMS(const QString& ATexte, const TBaliseIgnore* ABalises, bool& ATropLong)
{
    ATropLong = false;
    QString r = Format(Txt_(u"SupAffSMSTypeInfosLimitationCaractereMemo"), {LongueurMaxSMS});
    if (ABalises && ContientBaliseSMS(ATexte, *ABalises))
        return r;
    const int32_t longueur = int32_t(ATexte.size());
    // Exactly 160 characters still fit and show 0 left; 161 show 1 in excess.
    if (longueur <= LongueurMaxSMS)
        return r + Format(Txt_(u"SupAffSMSTypeResteNCaracteres"), {LongueurMaxSMS - longueur});
    ATropLong = true;
    return r + Format(Txt_(u"SupAffSMSTypeNCaracteresEnTrop"), {longueur - LongueurMaxSMS});
}

} // namespace orv
