#pragma once
// TViewExportCible: the target an export dialog writes to, with its settings: the kind of target,
// whether a header line of column titles is written, the separator and the encoding. A product
// view makes the engine's target from them (InitCibleExport). Saved in the target's settings (the
// "GENERAL" section of a format):
//
//   TYPECIBLE    integer: TypeCibleExport's ordinal (1, separated text, when absent or unknown)
//   AVECENTETE   Boolean (true when absent)
//   SEPARATEUR   integer: the separator's character code (9, the tab, when absent)
//   ENCODAGE     integer: TypeEncodageExport's ordinal (1, UTF-16, when absent or unknown)

#include "core/objet/Interface.h"
#include "exchange/vues/TypesViewImportExport.h"
#include "platform/rtl/Encodage.h"
#include "platform/rtl/Possede.h"

#include <QChar>
#include <QString>

namespace orv {

class TCibleExport;
class TProprietes;
class TStream;
class TViewImportExportTable;

// The encoding of text exports of that kind: UTF-8, UTF-16 little endian, or the ANSI code page
// (Windows-1252).
TEncodage EncodageDe(TypeEncodageExport AEncodage);

class TViewExportCible : public TObject
{
public:
    // ";", a header line, separated text, UTF-16.
    TViewExportCible();
    ~TViewExportCible() override;
    TViewExportCible(const TViewExportCible&) = delete;
    TViewExportCible& operator=(const TViewExportCible&) = delete;

    // A new engine target writing to AStream (lent) for the table's chosen fields; for the
    // preview when APourApercu.
    virtual Possede<TCibleExport> InitCibleExport(TStream* AStream, const TViewImportExportTable& ATable,
                                                  bool APourApercu) = 0;
    // The file extension and the file-dialog filter of the target; empty here.
    virtual QString GetExtensionCible() const;
    virtual QString GetFiltreCible() const;
    virtual void LireOptions(const TProprietes& AProprietes);
    virtual void EcrireOptions(TProprietes& AProprietes) const;

    QChar Separateur() const { return FSeparateur; }
    void SetSeparateur(QChar AValeur) { FSeparateur = AValeur; }
    bool AvecEntete() const { return FAvecEntete; }
    void SetAvecEntete(bool AValeur) { FAvecEntete = AValeur; }
    TypeCibleExport TypeCible() const { return FTypeCible; }
    void SetTypeCible(TypeCibleExport AValeur) { FTypeCible = AValeur; }
    TypeEncodageExport Encodage() const { return FEncodage; }
    void SetEncodage(TypeEncodageExport AValeur) { FEncodage = AValeur; }

protected:
    QChar FSeparateur = QLatin1Char(';');
    bool FAvecEntete = true;
    TypeCibleExport FTypeCible = TypeCibleExport::tceTexteAvecSeparateur;
    TypeEncodageExport FEncodage = TypeEncodageExport::teeUnicode;
};

} // namespace orv
