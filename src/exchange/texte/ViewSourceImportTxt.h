#pragma once
// TViewSourceImportTxt: the settings of a separated-text or clipboard source in the import
// dialogs: the separator, whether the text begins with header lines and how many. The header
// lines are skipped only when the view says there is a header.

#include "exchange/vues/ViewImportSource.h"
#include "platform/rtl/Encodage.h"
#include "platform/rtl/Possede.h"

#include <QChar>

#include <cstdint>

namespace orv {

class TOptionsFormatImportExport;
class TSourceImportClipboard;
class TSourceImportTxt;
class TStream;

class TViewSourceImportTxt : public TViewImportSource
{
public:
    // ",", a header of 1 line.
    TViewSourceImportTxt();
    ~TViewSourceImportTxt() override;

    // The source lent to the view as a text source; none for another source.
    TSourceImportTxt* SourceTxt() const;

    // The lines the source skips: the header lines with a header, none without.
    int32_t NbLignesAIgnorer() const { return FAvecEntete ? FNePasImporterXPremieresLignes : 0; }
    // A text source over AStream, or over the clipboard, with the view's separator and header
    // (AStream and AOptions lent: they must outlive the source).
    [[nodiscard]] Possede<TSourceImportTxt> CreerSourceTexte(TStream& AStream, TOptionsFormatImportExport& AOptions,
                                                             const TEncodage& AEncodingSiPasBOM = TEncodage::ANSI()) const;
    [[nodiscard]] Possede<TSourceImportClipboard> CreerSourceClipboard(TOptionsFormatImportExport& AOptions) const;

    QChar Separateur() const { return FSeparateurChamps; }
    void SetSeparateur(QChar AValeur) { FSeparateurChamps = AValeur; }
    bool AvecEntete() const { return FAvecEntete; }
    void SetAvecEntete(bool AValeur) { FAvecEntete = AValeur; }
    int32_t NePasImporterXPremieresLignes() const { return FNePasImporterXPremieresLignes; }
    void SetNePasImporterXPremieresLignes(int32_t AValeur) { FNePasImporterXPremieresLignes = AValeur; }

protected:
    QChar FSeparateurChamps = QLatin1Char(',');
    bool FAvecEntete = true;
    int32_t FNePasImporterXPremieresLignes = 1;
};

} // namespace orv
