#pragma once
// TCibleExportTxt: the export target of separated text: an optional header line of the column
// titles, then one line per tuple, values joined by the separator. A value holding the separator,
// the quote character or a line break is written between quote characters with its quote
// characters doubled (internal/ValeursSeparees.h), so that the source reads it back whole. The
// quote character is the double quote, or a space with SupprimeQuoteChar (the header always uses
// the double quote). A tuple whose values cannot all be had is not written at all.

#include "exchange/moteur/CibleExport.h"
#include "exchange/texte/TextStreamWriter.h"
#include "platform/rtl/Possede.h"

#include <QChar>

namespace orv {

class TStream;

class TCibleExportTxt : public TCibleExport
{
public:
    // AStream and AOptionsFormat are lent: they must outlive the target.
    TCibleExportTxt(TStream& AStream, const TEncodage& AEncoding, QChar ASeparateurChamps,
                    TOptionsFormatImportExport& AOptionsFormat);
    ~TCibleExportTxt() override;

    void InitialiserCible(TCorrespondanceExport& ACorrespondance) override;
    void ExporterTuple(TCorrespondanceExport& ACorrespondance) override;
    TOptionsFormatImportExport* GetOptionsFormat() const override { return FOptionsFormat; }

    QChar SeparateurChamps() const { return FSeparateurChamps; }
    // A header line of column titles; false at first.
    bool AvecEntete() const { return FAvecEntete; }
    void SetAvecEntete(bool AValeur) { FAvecEntete = AValeur; }
    // Values are quoted with a space instead of the double quote; false at first.
    bool SupprimeQuoteChar() const { return FSupprimeQuoteChar; }
    void SetSupprimeQuoteChar(bool AValeur) { FSupprimeQuoteChar = AValeur; }

protected:
    // Over a stream the target owns (the clipboard's text).
    TCibleExportTxt(Possede<TStream> AStream, const TEncodage& AEncoding, QChar ASeparateurChamps,
                    TOptionsFormatImportExport& AOptionsFormat);

    Possede<TStream> FStreamPossede;
    Possede<TTextStreamWriter> FWriter;
    QChar FSeparateurChamps;
    bool FAvecEntete = false;
    bool FSupprimeQuoteChar = false;
    TOptionsFormatImportExport* FOptionsFormat;
};

} // namespace orv
