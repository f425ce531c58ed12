/*
 * Gathers an export in memory, then hands all its bytes to the disk in a single call whose failed
 * status becomes an exception.
 */
#include "exchange/texte/FichierSortieExport.h"

#include "core/serialisation/Stream.h"
#include "exchange/texte/Messages.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "platform/system/FichierEntier.h"


namespace orv {

TFichierSortieExport::TFichierSortieExport(const QString& AChemin)
    : FChemin(AChemin), FFlux(FairePossede<TMemoryStream>())
{
}

// Defined here because the header only forward-declares TMemoryStream, and destroying it needs the
// complete type.
TFichierSortieExport::~TFichierSortieExport() = default;

TStream& TFichierSortieExport::Flux() { return *FFlux; }

void TFichierSortieExport::Valider()
{
    const QByteArray octets = FFlux->LireTout();
    if (TStatut s = EnregistrerFichierEntier(FChemin, octets); !s)
        throw EWriteError(Format(QString::fromUtf8(MessagesTexteImportExport::EcritureFichier), {FChemin, s.Message()}));
}

} // namespace orv
