#pragma once
// TCibleExportClipBoard: the separated-text export that ends on the clipboard, ready to be pasted
// into a spreadsheet: a header line, then tab-separated lines. The text is kept in memory and
// placed on the clipboard when the target is freed.

#include "exchange/texte/CibleExportTxt.h"

namespace orv {

class TCibleExportClipBoard : public TCibleExportTxt
{
public:
    // AOptionsFormat is lent: it must outlive the target.
    explicit TCibleExportClipBoard(TOptionsFormatImportExport& AOptionsFormat);
    // Places the text written on the clipboard.
    ~TCibleExportClipBoard() override;
};

} // namespace orv
