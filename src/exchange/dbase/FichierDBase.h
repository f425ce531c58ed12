#pragma once
// TFichierDBase: a dBase III table (TypesDBase.h gives its bytes): the header, the field
// descriptors and one record buffer, with the stream written or read. It writes the header, the
// records and the end of file; it also opens an existing file and reads its header, its fields
// and its records. A file built in memory is a flow (IFluxImportExport) named after the file.
//
// Writing, in order:
//
//   IPtr<TFichierDBase> f = CreerPartage<TFichierDBase>(u"OZM_SALLE.dbf"_qs);
//   TChampDBaseChaine* nom = f->AjouterChampChaine(u"NOM"_qs, 30);
//   f->EcrireEntete(flux);                     // the header says 0 records
//   f->ViderArticleDB(); nom->EcrireChaine(u"B12"_qs, true); f->EcrireArticleDB(flux);
//   f->Finaliser(flux);                        // 0x1A, then the header again with the count
//
// Reading back:
//
//   IPtr<TFichierDBase> l = TFichierDBase::OpenFile(chemin, &erreur);   // none, and why, on failure
//   while (l->LireArticleDB(*l->GetStream())) l->GetChampDuNom(u"NOM"_qs, true)->LireValeur(true);
//
// Every count a file read back gives is checked against the file's size before it is used: a
// file that is not such a table is refused with the reason (EDBError), never read past its end.
// Threads: one caller at a time, on the user-interface thread.
//
// `exchange/dbase` writes and reads dBase III tables byte for byte (docs/formats.md): the file
// model `TFichierDBase` (header, descriptors, one record buffer; texts through code page 850 by the
// program's named encoding, Qt's converter), its field classes behind the write interfaces
// `IChampExportChaine` … `IChampExportMemo`, the dBase target of the export runs
// (`TCibleExportDBase`, which keeps names unique and widths within the format, and reports a number
// that does not fit as its line's error, code 22), the builder of a named file in memory
// (`IExportDBase`) and the flows of an export that produces several files with their collection
// (`ICollectionFluxImportExport`, names unique without regard to case). Every count a file read
// back gives is checked against its size (`fuzz/FichierDBase_fuzz.cpp`); the tests have every file
// they write read back by Debian's python3-dbfread.

#include "core/objet/ObjetInterfacable.h"
#include "exchange/dbase/EncodageDBase.h"
#include "exchange/dbase/FluxImportExport.h"
#include "exchange/dbase/InfoChampDBase.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutOu.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TStream;
class TFichierDBase;

// A step of RemplirContenu, given the file; only the record action's answer is used (true:
// finished, that record is not written).
using TypeActionDBase = std::function<bool(TFichierDBase& AFichier)>;

class TFichierDBase : public TObjetInterfacable, public virtual IFluxImportExport
{
public:
    ORV_INTERFACES(TObjetInterfacable, IFluxImportExport)

    // An empty table bearing that name: no field, no record, no stream.
    explicit TFichierDBase(const QString& ANom = QString());
    ~TFichierDBase() override;

    // Reads the header and the fields of the table AStream holds (from its start), and keeps the
    // stream at the first record. Raises EDBError naming the file and the reason when it is not
    // a dBase III table whose counts its size holds.
    static IPtr<TFichierDBase> CreateFromStream(const QString& ANomComplet, Possede<TStream> AStream);
    // The same from a file; or the reason it cannot be opened or read.
    static TStatutOu<IPtr<TFichierDBase>> OpenFile(const QString& ANomComplet);

    // Declare a field at the end of the record (its name cut to its first 10 Windows-1252 bytes)
    // and answer it; numbers with their decimals, the other kinds without. Raises EDBError for
    // a length outside 1 to 255, a record beyond 65,535 bytes or a header beyond what 16 bits
    // count.
    TChampDBaseDate* AjouterChampDate(const QString& ANom, const QString& ADescription = QString());
    TChampDBaseBool* AjouterChampBool(const QString& ANom, const QString& ADescription = QString());
    TChampDBaseMemo* AjouterChampMemo(const QString& ANom, const QString& ADescription = QString());
    TChampDBaseChaine* AjouterChampChaine(const QString& ANom, int32_t ATaille, const QString& ADescription = QString());
    TChampDBaseNum* AjouterChampNum(const QString& ANom, int32_t ATaille, const QString& ADescription = QString(),
                                    int32_t ADont = 0);
    TInfoChampDBase* DefinirChamp(const QString& ANom, TypeChampDBase AGenre, int32_t ATaille, int32_t ADont,
                                  const QString& ADescription);

    // The header, the descriptors and 0x0D 0x00, at the stream's position.
    void EcrireEntete(TStream& AStream) const;
    // The whole record buffer to spaces.
    void ViderArticleDB();
    // Appends the record buffer and counts it.
    void EcrireArticleDB(TStream& AStream);
    // 0x1A at the position, then the header again at the stream's start with the final count.
    void Finaliser(TStream& AStream) const;
    // The next record into the buffer; true when a whole record was read.
    bool LireArticleDB(TStream& AStream);

    // The field of that full name (exact comparison); none when absent, or EDBError with
    // DBase_RS_ChampManquant_SS when ALeverSiAbsent.
    TInfoChampDBase* GetChampDuNom(const QString& ANom, bool ALeverSiAbsent);
    // The field of that name when it is of that kind; none when absent; EDBError saying the
    // conversion is impossible when it is of another kind.
    TInfoChampDBase* GetChampDuNomDeType(const QString& ANom, TypeChampDBase AGenre);

    // Builds the content in a new memory stream: the header, APreAction once, then records while
    // AAction answers false, the end, then APostAction; answers the file as a flow.
    IPtr<IFluxImportExport> RemplirContenu(const TypeActionDBase& APreAction, const TypeActionDBase& AAction,
                                           const TypeActionDBase& APostAction);
    // Replaces the stream (owned).
    void SetStream(Possede<TStream> AStream);

    int32_t NombreArticles() const { return FNombreArticles; }
    uint32_t OffsetArticles() const { return FOffsetArticles; }
    uint32_t TailleArticle() const { return FTailleArticle; }
    int32_t NombreChamps() const { return int32_t(FListeChamps.size()); }
    TInfoChampDBase* Champ(int32_t APosition) const { return FListeChamps[size_t(APosition)].get(); }
    // The current record (TailleArticle bytes), which the fields read and write.
    QByteArray& Article() { return FArticle; }
    const QByteArray& Article() const { return FArticle; }
    const TEncodageDBase& Encodeur() const { return FEncodeur; }
    const QString& Nom() const { return FNom; }
    // The 32 bytes of the header as written now.
    QByteArray OctetsEntete() const;

    // IFluxImportExport
    QString GetDescription() override;
    QString GetNom() override { return FNom; }
    TStream* GetStream() override { return FStream.get(); }
    double GetValeur() override { return 0; }

private:
    template <class T>
    T* Declarer(const QString& ANom, TypeChampDBase AGenre, int32_t ATaille, int32_t ADont, const QString& ADescription);
    // The field class of a kind, made at that offset.
    Possede<TInfoChampDBase> CreerChamp(TypeChampDBase AGenre, const TypeInfoDBChamp& AInfo, uint32_t AOffset);
    void Ecrire(TStream& AStream, const void* AOctets, int64_t ANombre) const;

    int32_t FNombreArticles = 0;
    uint32_t FOffsetArticles;
    uint32_t FTailleArticle = 1;
    std::vector<Possede<TInfoChampDBase>> FListeChamps;
    // Names already looked up, with their field or with none.
    QHash<QString, TInfoChampDBase*> FCacheLookup;
    TEncodageDBase FEncodeur;
    QByteArray FArticle;
    QString FNom;
    Possede<TStream> FStream;
};

} // namespace orv
