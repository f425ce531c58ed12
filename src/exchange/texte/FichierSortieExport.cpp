#include "exchange/texte/FichierSortieExport.h"

#include "core/serialisation/Stream.h"
#include "exchange/texte/Messages.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"

#include <QSaveFile>

namespace orv {

TFichierSortieExport::TFichierSortieExport(const QString& AChemin)
    : FChemin(AChemin), FFlux(FairePossede<TMemoryStream>())
{
}

TFichierSortieExport::~TFichierSortieExport() = default;

TStream& TFichierSortieExport::Flux() { return *FFlux; }

void TFichierSortieExport::Valider()
{
    const QByteArray octets = FFlux->LireTout();
    QSaveFile fichier(FChemin);
    if (!fichier.open(QIODevice::WriteOnly))
        throw EFCreateError(Format(QString::fromUtf8(MessagesTexteImportExport::CreationFichier),
                                   {FChemin, fichier.errorString()}));
    if (fichier.write(octets) != octets.size() || !fichier.flush()) {
        const QString raison = fichier.errorString();
        fichier.cancelWriting();
        throw EWriteError(Format(QString::fromUtf8(MessagesTexteImportExport::EcritureFichier), {FChemin, raison}));
    }
    if (!fichier.commit())
        throw EWriteError(Format(QString::fromUtf8(MessagesTexteImportExport::EcritureFichier),
                                 {FChemin, fichier.errorString()}));
}

} // namespace orv
