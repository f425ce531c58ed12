/*
 * Builds import sources from the view's current separator and number of lines to skip. The caller
 * owns the result; FSource is not changed here.
 */
#include "exchange/texte/ViewSourceImportTxt.h"

#include "exchange/texte/SourceImportClipboard.h"

namespace orv {

TViewSourceImportTxt::TViewSourceImportTxt() = default;

TViewSourceImportTxt::~TViewSourceImportTxt() = default;

// Null when the view's source is absent or of another kind, so callers must test it.
TSourceImportTxt* TViewSourceImportTxt::SourceTxt() const { return dynamic_cast<TSourceImportTxt*>(FSource); }

Possede<TSourceImportTxt> TViewSourceImportTxt::CreerSourceTexte(TStream& AStream, TOptionsFormatImportExport& AOptions,
                                                                 const TEncodage& AEncodingSiPasBOM) const
{
    return FairePossede<TSourceImportTxt>(AStream, FSeparateurChamps, NbLignesAIgnorer(), AOptions, AEncodingSiPasBOM);
}

Possede<TSourceImportClipboard> TViewSourceImportTxt::CreerSourceClipboard(TOptionsFormatImportExport& AOptions) const
{
    return FairePossede<TSourceImportClipboard>(FSeparateurChamps, NbLignesAIgnorer(), AOptions);
}

} // namespace orv
