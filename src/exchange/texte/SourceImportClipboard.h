#pragma once
// TSourceImportClipboard: the separated-text source over what the user copied (cells copied from
// a spreadsheet come as lines of values separated by tabs). The clipboard's text is taken when
// the source is made; no text gives an empty source.

#include "exchange/texte/SourceImportTxt.h"

namespace orv {

class TSourceImportClipboard : public TSourceImportTxt
{
public:
    // AOptionsFormat is lent: it must outlive the source.
    TSourceImportClipboard(QChar ASeparateurChamps, int32_t ANbLignesIgnorees, TOptionsFormatImportExport& AOptionsFormat);
    ~TSourceImportClipboard() override;
};

} // namespace orv
