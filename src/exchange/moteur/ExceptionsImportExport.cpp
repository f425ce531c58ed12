/*
 * Builds the two exceptions that carry a column or field name: the wrapper passes on the message
 * it receives unchanged, while the other formats its own message around the name.
 */
#include "exchange/moteur/ExceptionsImportExport.h"

#include "exchange/moteur/Messages.h"
#include "platform/rtl/Format.h"

namespace orv {

EWrappeurExceptionChampImportExport::EWrappeurExceptionChampImportExport(const QString& AChampSource,
                                                                         const QString& AMessage)
    : EExceptionImportExport(AMessage), FChampSource(AChampSource)
{
}

EChampExportVide::EChampExportVide(const QString& AChampSource)
    : EExceptionImportExport(Format(QString::fromUtf8(MessagesMoteurImportExport::ChampExportVide), {AChampSource})),
      FChampSource(AChampSource)
{
}

} // namespace orv
