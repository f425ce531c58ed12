/*
 * Encodes text and passes it to a borrowed stream, with both public writes and the initial mark
 * going through EcrireOctets, where a short write becomes an exception.
 */
#include "exchange/texte/TextStreamWriter.h"

#include "core/serialisation/Stream.h"
#include "exchange/texte/Messages.h"
#include "platform/rtl/Exception.h"

namespace orv {

TTextStreamWriter::TTextStreamWriter(TStream& AStream, const TEncodage& AEncodage)
    : FStream(AStream), FEncodage(AEncodage)
{
    // On a stream already advanced, no mark is written in the middle of its content.
    if (FStream.GetPosition() == 0)
        EcrireOctets(FEncodage.Preambule());
}

void TTextStreamWriter::EcrireOctets(const QByteArray& AOctets)
{
    if (AOctets.isEmpty())
        return;
    if (FStream.Write(AOctets.constData(), AOctets.size()) != AOctets.size())
        throw EWriteError(QString::fromUtf8(MessagesTexteImportExport::EcritureFlux));
}

void TTextStreamWriter::Ecrire(const QString& ATexte) { EcrireOctets(FEncodage.Encoder(ATexte)); }

// Text and break are encoded together and leave in one write.
void TTextStreamWriter::EcrireLigne(const QString& ATexte)
{
    QString ligne;
    ligne.reserve(ATexte.size() + 2);
    ligne += ATexte;
    ligne += QLatin1String("\r\n");
    EcrireOctets(FEncodage.Encoder(ligne));
}

} // namespace orv
