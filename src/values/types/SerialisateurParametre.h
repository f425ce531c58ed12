#pragma once
// The serialisers of parameter values, one class per kind of type: fixed-size raw values,
// strings, wide strings, interfaces, objects, records, dynamic arrays, open arrays and
// fixed-size arrays. Records and arrays hold the descriptions of their fields or elements.
//
//   IPtr<ISerialisateurParametre> entier(Creer<TSerialisateurParametreRaw>(4));
//   IPtr<ISerialisateurParametre> texte(Creer<TSerialisateurParametreString>());
//   auto* rec = Creer<TSerialisateurParametreRecord>(int32_t(sizeof(TypeArticle)));
//   rec->AjouterChamp("Nom", offsetof(TypeArticle, Nom), texte.get());
//
// With TBinaryFormatter the bytes are exactly the formatter's: a raw value is its bytes, a
// string its count and bytes, a record its fields one after the other.
//
// Threads: serialisers are counted, immutable once described, and may be shared between
// threads; the containers and frames they fill belong to one thread at a time.

#include "core/objet/MetaClasseHorsLigne.h"
#include "platform/rtl/Possede.h"
#include "values/types/ParametreServiceInvocable.h"

namespace orv {

class TSerialisateurParametre : public TObjetSerialisable,
                                public virtual IFSTraceInfoInvocation,
                                public virtual ISerialisateurParametre
{
public:
    ORV_META_CLASSE_DECLAREE(TSerialisateurParametre, TObjetSerialisable)
    TSerialisateurParametre() = default;
    ORV_INTERFACES(TObjetSerialisable, IFSTraceInfoInvocation, ISerialisateurParametre)

    TInfoParametreServiceInvocable* GetInfoSousParametreDeNom(const QString&) override { return nullptr; }
    void Enregistrer(TInfosParametresParNomComplet&) override {}
    void LierParametres(TInfosParametresParNomComplet&) override {}
    Possede<TConteneurParametre> CreerConteneur(TGestionnaireConteneurs& AGestionnaire, const QString& ANom) override;
    void ViderConteneur(TConteneurParametre* AConteneur, bool ALibererValeur) override;
    void LireAutresParametresSurPile(void*, int32_t, TConteneurParametre*) override {}
    void EcrireAutresParametresSurPile(void*, int32_t, TConteneurParametre*) override {}
    void TracerInfoInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
};

class TSerialisateurParametreRaw : public TSerialisateurParametre
{
public:
    ORV_META_CLASSE_DECLAREE(TSerialisateurParametreRaw, TSerialisateurParametre)
    TSerialisateurParametreRaw() = default;
    explicit TSerialisateurParametreRaw(int32_t ATaille) : FTaille(ATaille) {}

    void CopierMemoire(const void* S, void* D, bool) override;
    void ReinitialiserMemoire(void* V, bool) override;
    void ConteneurVersFormateur(TConteneurParametre* C, IFormatter* F, bool) override;
    void FormateurVersConteneur(TConteneurParametre* C, IFormatter* F, bool) override;
    int32_t TailleMemoire() override { return FTaille; }
    void ConstruireMemoire(void* V) override;
    void DetruireMemoire(void*) override {}
    void SerialiserTout(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserTout(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
    void TracerInfoInvocation(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;

    int32_t FTaille = 0;
};

// QString values.
class TSerialisateurParametreString : public TSerialisateurParametre
{
public:
    ORV_META_CLASSE_DECLAREE(TSerialisateurParametreString, TSerialisateurParametre)
    TSerialisateurParametreString() = default;

    void CopierMemoire(const void* S, void* D, bool) override;
    void ReinitialiserMemoire(void* V, bool) override;
    void ConteneurVersFormateur(TConteneurParametre* C, IFormatter* F, bool) override;
    void FormateurVersConteneur(TConteneurParametre* C, IFormatter* F, bool) override;
    int32_t TailleMemoire() override { return int32_t(sizeof(QString)); }
    void ConstruireMemoire(void* V) override;
    void DetruireMemoire(void* V) override;
};

// Wide (UTF-16 system) strings: QString as well here; written and read as strings.
class TSerialisateurParametreWideString : public TSerialisateurParametreString
{
public:
    ORV_META_CLASSE_DECLAREE(TSerialisateurParametreWideString, TSerialisateurParametreString)
    TSerialisateurParametreWideString() = default;
};

// IPtr<IInterface> values; a value read is kept only when it answers FGuid.
class TSerialisateurParametreInterface : public TSerialisateurParametre
{
public:
    ORV_META_CLASSE_DECLAREE(TSerialisateurParametreInterface, TSerialisateurParametre)
    TSerialisateurParametreInterface() = default;
    explicit TSerialisateurParametreInterface(const TGUID& AGuid) : FGuid(AGuid) {}

    void CopierMemoire(const void* S, void* D, bool) override;
    void ReinitialiserMemoire(void* V, bool) override;
    void ConteneurVersFormateur(TConteneurParametre* C, IFormatter* F, bool ASurPlace) override;
    void FormateurVersConteneur(TConteneurParametre* C, IFormatter* F, bool ASurPlace) override;
    int32_t TailleMemoire() override { return int32_t(sizeof(IPtr<IInterface>)); }
    void ConstruireMemoire(void* V) override;
    void DetruireMemoire(void* V) override;
    void SerialiserTout(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserTout(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
    void TracerInfoInvocation(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;

    TGUID FGuid;
};

// TObject* values; "free" deletes the object.
class TSerialisateurParametreObject : public TSerialisateurParametre
{
public:
    ORV_META_CLASSE_DECLAREE(TSerialisateurParametreObject, TSerialisateurParametre)
    TSerialisateurParametreObject() = default;

    void CopierMemoire(const void* S, void* D, bool ALibererDestination) override;
    void ReinitialiserMemoire(void* V, bool ALibererValeur) override;
    void ConteneurVersFormateur(TConteneurParametre* C, IFormatter* F, bool ASurPlace) override;
    void FormateurVersConteneur(TConteneurParametre* C, IFormatter* F, bool ASurPlace) override;
    int32_t TailleMemoire() override { return int32_t(sizeof(TObject*)); }
    void ConstruireMemoire(void* V) override;
    void DetruireMemoire(void*) override {}
};

class TConteneurParametreRecord : public TConteneurParametre
{
public:
    using TConteneurParametre::TConteneurParametre;
    std::vector<TConteneurParametre*> FConteneursChamps; // owned by the manager
};

// A record of FTaille bytes in memory whose fields are described by FInfoChamps.
class TSerialisateurParametreRecord : public TSerialisateurParametre
{
public:
    ORV_META_CLASSE_DECLAREE(TSerialisateurParametreRecord, TSerialisateurParametre)
    TSerialisateurParametreRecord();
    explicit TSerialisateurParametreRecord(int32_t ATaille);
    ~TSerialisateurParametreRecord() override;

    // Appends a field description named AOwnerNom.ANom once the record's own full name is known
    // (SetNomComplet); the record keeps it.
    TInfoParametreServiceInvocable* AjouterChamp(const QString& ANom, size_t AOffset, ISerialisateurParametre* ASerialisateur);
    // Sets the full names of the fields below AProprietaire ("Article" -> "Article.Nom").
    void SetNomComplet(const QString& AProprietaire);
    TListeInfoParametresServiceInvocable* InfoChamps() const { return FInfoChamps.get(); }

    TInfoParametreServiceInvocable* GetInfoSousParametreDeNom(const QString& ANom) override;
    void Enregistrer(TInfosParametresParNomComplet& ADictionnaire) override;
    Possede<TConteneurParametre> CreerConteneur(TGestionnaireConteneurs& AGestionnaire, const QString& ANom) override;
    void ViderConteneur(TConteneurParametre* C, bool ALibererValeur) override;
    void LireAutresParametresSurPile(void* P, int32_t T, TConteneurParametre* C) override;
    void EcrireAutresParametresSurPile(void* P, int32_t T, TConteneurParametre* C) override;
    void CopierMemoire(const void* S, void* D, bool ALibererDestination) override;
    void ReinitialiserMemoire(void* V, bool ALibererValeur) override;
    void ConteneurVersFormateur(TConteneurParametre* C, IFormatter* F, bool ASurPlace) override;
    void FormateurVersConteneur(TConteneurParametre* C, IFormatter* F, bool ASurPlace) override;
    int32_t TailleMemoire() override { return FTaille; }
    void ConstruireMemoire(void* V) override;
    void DetruireMemoire(void* V) override;
    void SerialiserTout(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserTout(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
    void TracerInfoInvocation(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;

    int32_t FTaille = 0;

private:
    Possede<TListeInfoParametresServiceInvocable> FInfoChamps;
};

// Base of the array serialisers: the description of the elements, named "Elements".
class TSerialisateurParametreTableau : public TSerialisateurParametre
{
public:
    TSerialisateurParametreTableau();
    ~TSerialisateurParametreTableau() override;

    ISerialisateurParametre* GetSerialisateurElements() const { return FSousParametreElements->Serialisateur(); }
    void SetSerialisateurElements(ISerialisateurParametre* A) { FSousParametreElements->SetSerialisateur(A); }
    TInfoParametreServiceInvocable* SousParametreElements() const { return FSousParametreElements.get(); }
    void SetNomComplet(const QString& AProprietaire);

    virtual TConteneurParametre* ConteneurElement(TConteneurParametre* AConteneur) = 0;

    TInfoParametreServiceInvocable* GetInfoSousParametreDeNom(const QString& ANom) override;
    void Enregistrer(TInfosParametresParNomComplet& ADictionnaire) override;
    void LireAutresParametresSurPile(void* P, int32_t T, TConteneurParametre* C) override;
    void EcrireAutresParametresSurPile(void* P, int32_t T, TConteneurParametre* C) override;
    void SerialiserTout(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserTout(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
    void TracerInfoInvocation(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;

protected:
    int32_t TailleElement() { return FSousParametreElements->TailleMemoireEx(); }
    // A count read from a stream: never negative nor above the bytes left.
    static void VerifierNombreLu(IFormatter* F, int64_t ANombre);

    Possede<TInfoParametreServiceInvocable> FSousParametreElements;
};

class TConteneurParametreTableau : public TConteneurParametre
{
public:
    using TConteneurParametre::TConteneurParametre;
    TConteneurParametre* FConteneurElement = nullptr; // owned by the manager
};

// A shared block: two 32-bit words (reference count, element count) before the elements; the
// value is the address of the first element, or none for an empty array.
class TSerialisateurParametreTableauDynamique : public TSerialisateurParametreTableau
{
public:
    ORV_META_CLASSE_DECLAREE(TSerialisateurParametreTableauDynamique, TSerialisateurParametre)
    TSerialisateurParametreTableauDynamique() = default;

    // A new block of ANombre constructed elements (none for 0), reference count 1.
    void* Allouer(int32_t ANombre);
    // Takes (+1) or drops (-1) a reference; the last one resets the elements and frees the block.
    void Liberer(void* ATableau, int32_t ADelta, bool ALibererValeurs);
    static int32_t Longueur(const void* ATableau);
    static int32_t CompteurReferences(const void* ATableau);

    Possede<TConteneurParametre> CreerConteneur(TGestionnaireConteneurs& AGestionnaire, const QString& ANom) override;
    TConteneurParametre* ConteneurElement(TConteneurParametre* C) override;
    void ViderConteneur(TConteneurParametre* C, bool ALibererValeur) override;
    void CopierMemoire(const void* S, void* D, bool ALibererDestination) override;
    void ReinitialiserMemoire(void* V, bool ALibererValeur) override;
    void ConteneurVersFormateur(TConteneurParametre* C, IFormatter* F, bool ASurPlace) override;
    void FormateurVersConteneur(TConteneurParametre* C, IFormatter* F, bool ASurPlace) override;
    int32_t TailleMemoire() override { return int32_t(sizeof(void*)); }
    void ConstruireMemoire(void* V) override;
    void DetruireMemoire(void* V) override;
};

struct TypeTableauOuvert
{
    void* PtrValeurs = nullptr;
    int32_t TailleMoinsUn = -1;
};

class TConteneurParametreTableauOuvert : public TConteneurParametreTableau
{
public:
    TConteneurParametreTableauOuvert(const QString& ANom, ISerialisateurParametre* AS, ISerialisateurParametre* AElements)
        : TConteneurParametreTableau(ANom, AS), FSerialisateurElements(AElements) {}
    ~TConteneurParametreTableauOuvert() override { LibererStockage(); }
    void AllouerStockage(int32_t ANombre);
    void LibererStockage();

    std::unique_ptr<std::max_align_t[]> FStockage;
    int32_t FNombreStockes = 0;

private:
    IPtr<ISerialisateurParametre> FSerialisateurElements;
};

class TSerialisateurParametreTableauOuvert : public TSerialisateurParametreTableau
{
public:
    ORV_META_CLASSE_DECLAREE(TSerialisateurParametreTableauOuvert, TSerialisateurParametre)
    TSerialisateurParametreTableauOuvert() = default;

    Possede<TConteneurParametre> CreerConteneur(TGestionnaireConteneurs& AGestionnaire, const QString& ANom) override;
    TConteneurParametre* ConteneurElement(TConteneurParametre* C) override;
    void ViderConteneur(TConteneurParametre* C, bool ALibererValeur) override;
    void CopierMemoire(const void* S, void* D, bool) override;
    void ReinitialiserMemoire(void* V, bool ALibererValeur) override;
    void ConteneurVersFormateur(TConteneurParametre* C, IFormatter* F, bool ASurPlace) override;
    void FormateurVersConteneur(TConteneurParametre* C, IFormatter* F, bool ASurPlace) override;
    int32_t TailleMemoire() override { return int32_t(sizeof(TypeTableauOuvert)); }
    void ConstruireMemoire(void* V) override;
    void DetruireMemoire(void*) override {}
};

class TSerialisateurParametreTableauTailleFixe : public TSerialisateurParametreTableau
{
public:
    ORV_META_CLASSE_DECLAREE(TSerialisateurParametreTableauTailleFixe, TSerialisateurParametre)
    TSerialisateurParametreTableauTailleFixe() = default;
    TSerialisateurParametreTableauTailleFixe(ISerialisateurParametre* AElements, int32_t ANombre);

    Possede<TConteneurParametre> CreerConteneur(TGestionnaireConteneurs& AGestionnaire, const QString& ANom) override;
    TConteneurParametre* ConteneurElement(TConteneurParametre* C) override;
    void ViderConteneur(TConteneurParametre* C, bool ALibererValeur) override;
    void CopierMemoire(const void* S, void* D, bool ALibererDestination) override;
    void ReinitialiserMemoire(void* V, bool ALibererValeur) override;
    void ConteneurVersFormateur(TConteneurParametre* C, IFormatter* F, bool ASurPlace) override;
    void FormateurVersConteneur(TConteneurParametre* C, IFormatter* F, bool ASurPlace) override;
    int32_t TailleMemoire() override { return TailleElement() * FNombreElements; }
    void ConstruireMemoire(void* V) override;
    void DetruireMemoire(void* V) override;
    void SerialiserTout(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserTout(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
    void TracerInfoInvocation(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;

    int32_t FNombreElements = 0;
};

// Declares every serialiser and description class in the registry (readers make them by name).
void DeclarerClassesSerialisateursParametre();

} // namespace orv
