#pragma once
// The fields of a dBase file (TFichierDBase): TInfoChampDBase holds what every kind shares (its
// descriptor, its offset in the record, its full name and description, the file that owns it)
// and reads and writes its bytes of the file's current record; one class a kind answers its kind
// and the writes of its interface (InterfacesChampExport.h).
//
// A field belongs to its file, which declares, owns and frees it.

#include "exchange/dbase/InterfacesChampExport.h"
#include "exchange/dbase/TypesDBase.h"

#include <QString>

#include <cstdint>

namespace orv {

class TFichierDBase;

class TInfoChampDBase
{
public:
    // A field read from a file: its descriptor and its offset in the record.
    TInfoChampDBase(TFichierDBase& AFichier, const TypeInfoDBChamp& AInfoChamp, uint32_t AOffsetDansArticle);
    // A field declared: its full name (the descriptor keeps its first 10 Windows-1252 bytes), its
    // description (kept for the flow's description, not written), its offset, decimals, length.
    TInfoChampDBase(TFichierDBase& AFichier, const QString& ANomChamp, const QString& ADescription,
                    uint32_t AOffsetDansArticle, uint8_t ADont, uint8_t ATailleChamp, char ALettre);
    virtual ~TInfoChampDBase();
    TInfoChampDBase(const TInfoChampDBase&) = delete;
    TInfoChampDBase& operator=(const TInfoChampDBase&) = delete;

    virtual TypeChampDBase GenreChamp() const = 0;

    // Writes ATexte (AEcriture) or reads the field into it.
    void TransfererValeur(bool AEcriture, QString& ATexte, bool AConversion);
    // The text padded on the right with spaces to the field's length, then its first length
    // characters stored: through code page 850 with AConversion, else Windows-1252.
    void EcrireValeur(const QString& ATexte, bool AConversion);
    // The field's bytes decoded the same way, without the trailing characters of code 32 or less
    // (a character field loses its leading ones too).
    QString LireValeur(bool AConversion) const;

    const TypeInfoDBChamp& InfoChamp() const { return FInfoChamp; }
    uint32_t OffsetDansArticle() const { return FOffsetDansArticle; }
    const QString& NomChamp() const { return FNomChamp; }
    const QString& Description() const { return FDescription; }
    uint8_t TailleChamp() const { return FInfoChamp.TailleChamp; }
    uint8_t Dont() const { return FInfoChamp.Dont; }
    TFichierDBase& Fichier() const { return FFichier; }

protected:
    // Stores exactly TailleChamp bytes at the field's offset.
    void StockerOctets(const QByteArray& AOctets);

private:
    uint32_t FOffsetDansArticle;
    TypeInfoDBChamp FInfoChamp;
    QString FNomChamp;
    QString FDescription;
    TFichierDBase& FFichier;
};

class TChampDBaseChaine : public TInfoChampDBase, public IChampExportChaine
{
public:
    using TInfoChampDBase::TInfoChampDBase;
    TypeChampDBase GenreChamp() const override { return TypeChampDBase::DBCHAINE; }
    void EcrireChaine(const QString& ATexte, bool AConversion) override { EcrireValeur(ATexte, AConversion); }
    QString LireChaine(bool AConversion) const { return LireValeur(AConversion); }
};

class TChampDBaseNum : public TInfoChampDBase, public IChampExportNum
{
public:
    using TInfoChampDBase::TInfoChampDBase;
    TypeChampDBase GenreChamp() const override { return TypeChampDBase::DBNUM; }
    bool EcrireNum(double AValeur) override;
    // The text EcrireNum writes for AValeur in a field of that length and decimals (before the
    // padding); the overflow mark when even the integer part does not fit.
    static QString TexteNombre(double AValeur, int32_t ATaille, int32_t ADont, bool* ATient = nullptr);
};

class TChampDBaseDate : public TInfoChampDBase, public IChampExportDate
{
public:
    using TInfoChampDBase::TInfoChampDBase;
    TypeChampDBase GenreChamp() const override { return TypeChampDBase::DBDATE; }
    void EcrireDate(const TDateTime& ADate) override;
};

class TChampDBaseBool : public TInfoChampDBase, public IChampExportBool
{
public:
    using TInfoChampDBase::TInfoChampDBase;
    TypeChampDBase GenreChamp() const override { return TypeChampDBase::DBBOOL; }
};

class TChampDBaseMemo : public TInfoChampDBase, public IChampExportMemo
{
public:
    using TInfoChampDBase::TInfoChampDBase;
    TypeChampDBase GenreChamp() const override { return TypeChampDBase::DBMEMO; }
};

} // namespace orv
