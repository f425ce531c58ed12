#pragma once
// TCibleExportTxtColonnesFixes: the export target of fixed-width text: each value cut to its
// column's width and padded on the right with spaces, without separator; an optional header line
// of the titles laid out the same way. A column's width is that of its field in the width table
// (by path), or else that of the nearest enclosing field that has one; a field without any is
// written whole, unpadded, rather than lost.

#include "exchange/moteur/CibleExport.h"
#include "exchange/texte/TextStreamWriter.h"
#include "exchange/vues/TypesViewImportExport.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <vector>

namespace orv {

class TChampImportExport;
class TStream;

class TCibleExportTxtColonnesFixes : public TCibleExport
{
public:
    // AStream and AOptionsFormat are lent: they must outlive the target.
    TCibleExportTxtColonnesFixes(TStream& AStream, const TEncodage& AEncoding, TOptionsFormatImportExport& AOptionsFormat);
    ~TCibleExportTxtColonnesFixes() override;

    // Prepares the columns and their widths, and writes the header when asked.
    void InitialiserCible(TCorrespondanceExport& ACorrespondance) override;
    void ExporterTuple(TCorrespondanceExport& ACorrespondance) override;
    TOptionsFormatImportExport* GetOptionsFormat() const override { return FOptionsFormat; }

    // The field's width in characters; -1 when neither it nor a field holding it has one.
    virtual int32_t GetTailleFixe(const TChampImportExport* AChamp) const;

    bool AvecEntete() const { return FAvecEntete; }
    void SetAvecEntete(bool AValeur) { FAvecEntete = AValeur; }
    // The widths, by field path (NomRef) and width (TailleFixe).
    void SetTableLongueur(TListeViewImportExportChampsComplet ATable) { FTableLongueur = std::move(ATable); }

private:
    Possede<TTextStreamWriter> FWriter;
    bool FAvecEntete = false;
    TOptionsFormatImportExport* FOptionsFormat;
    TListeViewImportExportChampsComplet FTableLongueur;
    // The width of each column of the run, in order.
    std::vector<int32_t> FLargeurs;
};

} // namespace orv
