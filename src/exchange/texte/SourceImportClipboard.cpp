/*
 * Encodes the clipboard's text into a memory stream and leaves all the reading to
 * TSourceImportTxt.
 */
#include "exchange/texte/SourceImportClipboard.h"

#include "core/serialisation/Stream.h"
#include "exchange/texte/internal/PressePapiers.h"

namespace orv {

namespace {

// The clipboard's text as UTF-16 little endian, without byte-order mark.
Possede<TStream> FluxPressePapiers()
{
    return FairePossede<TMemoryStream>(TEncodage::Unicode().Encoder(LireTextePressePapiers()));
}

} // namespace

// The stream carries no byte-order mark, so the encoding passed as the fallback must be the one
// FluxPressePapiers encodes with.
TSourceImportClipboard::TSourceImportClipboard(QChar ASeparateurChamps, int32_t ANbLignesIgnorees,
                                               TOptionsFormatImportExport& AOptionsFormat)
    : TSourceImportTxt(FluxPressePapiers(), ASeparateurChamps, ANbLignesIgnorees, AOptionsFormat, TEncodage::Unicode())
{
}

TSourceImportClipboard::~TSourceImportClipboard() = default;

} // namespace orv
