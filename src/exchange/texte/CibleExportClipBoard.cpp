/*
 * Lets the base class write tab-separated text into a memory stream it owns, then hands that text
 * to the clipboard on destruction.
 */
#include "exchange/texte/CibleExportClipBoard.h"

#include "core/serialisation/Stream.h"
#include "exchange/texte/internal/PressePapiers.h"

namespace orv {

TCibleExportClipBoard::TCibleExportClipBoard(TOptionsFormatImportExport& AOptionsFormat)
    : TCibleExportTxt(FairePossede<TMemoryStream>(), TEncodage::Unicode(), QChar(u'\t'), AOptionsFormat)
{
    FAvecEntete = true;
    FSupprimeQuoteChar = false;
}

// This body runs before the base's members are destroyed, so the stream is still there to read.
TCibleExportClipBoard::~TCibleExportClipBoard()
{
    // The text without its byte-order mark.
    const QByteArray octets = FStreamPossede->LireTout();
    const qsizetype marque = TEncodage::Unicode().Preambule().size();
    EcrireTextePressePapiers(TEncodage::Unicode().Decoder(octets.mid(marque)));
}

} // namespace orv
