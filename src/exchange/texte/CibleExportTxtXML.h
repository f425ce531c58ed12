#pragma once
// TCibleExportTxtXML: the export target of XML. The file is one table of records:
//
//   <?xml version="1.0" encoding="UTF-8" standalone="yes"?><TABLE nom="Salles_et_labos">
//   <Salles_et_labos numero="1">
//   <Nom>B 204</Nom>
//   <Adresse>
//   <Ville>Lyon</Ville>
//   </Adresse>
//   <Remarque/>
//   </Salles_et_labos>
//
//   ...
//   </TABLE>
//
// Element names are made from the table's name and the column titles by NomBaliseXML; the
// declaration names the writer's encoding (UTF-16, windows-1252 for the ANSI code page, UTF-8
// otherwise). A record is written whole or not at all.

#include "exchange/moteur/CibleExport.h"
#include "exchange/texte/TextStreamWriter.h"
#include "platform/rtl/Possede.h"

#include <QHash>
#include <QString>

#include <cstdint>

namespace orv {

class TChampImportExport;
class TStream;

// A valid XML element name made from a text: written in plain ASCII (accents dropped, characters
// without an equivalent as "?"), spaces as "_", "(" and ")" removed, then every character a name
// cannot hold as "_", and a "_" before a name that would start with a digit, "-" or ".".
QString NomBaliseXML(const QString& ATexte);

class TCibleExportTxtXML : public TCibleExport
{
public:
    // AStream and AOptionsFormat are lent: they must outlive the target.
    TCibleExportTxtXML(TStream& AStream, const TEncodage& AEncoding, TOptionsFormatImportExport& AOptionsFormat);
    ~TCibleExportTxtXML() override;

    // The declaration and the opening of the table.
    void InitialiserCible(TCorrespondanceExport& ACorrespondance) override;
    void ExporterTuple(TCorrespondanceExport& ACorrespondance) override;
    // The closing of the table.
    void FinaliserCible() override;
    TOptionsFormatImportExport* GetOptionsFormat() const override { return FOptionsFormat; }

    // The number of the next record, from 1.
    int32_t NumeroData() const { return FNumeroData; }

private:
    void EcrireChampXML(TChampImportExport& AChamp, QString& ATexte);
    const QString& NomBalise(const TChampImportExport& AChamp);

    Possede<TTextStreamWriter> FWriter;
    TOptionsFormatImportExport* FOptionsFormat;
    int32_t FNumeroData = 1;
    QString FNomRacine;
    // The element name of each field met, made once.
    QHash<const TChampImportExport*, QString> FNomsBalises;
};

} // namespace orv
