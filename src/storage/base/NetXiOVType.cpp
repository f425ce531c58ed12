/*
 * Builds the text that TNetXiOVTypeAncien throws when asked to write an article.
 */
#include "storage/base/NetXiOVType.h"

#include "platform/rtl/Format.h"
#include "storage/base/Messages.h"

namespace orv {

QString MessageEcritureAncienneDisposition(const QString& ANomTable)
{
    return Format(stockagebase::MsgEcritureAncienneDisposition, {ANomTable});
}

} // namespace orv
