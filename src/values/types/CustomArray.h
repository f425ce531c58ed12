#pragma once
// TCustomArray: the settings, sorting, duplicate checks, serialised form, trace and
// meta-information shared by the typed arrays (ARRAY_Classe, ArrayOf*.h). Arrays count from 0.
//
//   Possede<TArrayOfNumero> a(Creer<TArrayOfNumero>(false, true)); // no duplicates, sorted
//   a->AjouterElement(5); a->AjouterElement(3); a->AjouterElement(5);   // (3, 5)
//
// Ownership: with LibererElements an element leaving the array is released (objects are
// deleted). A copy (Assign, Dupliquer) never owns its elements, so that no object has two
// owners; Assign checks the source's class before it changes anything.
//
// Threads: an array belongs to one thread at a time.

#include "core/objet/Instanciateur.h"
#include "core/objet/MetaClasse.h"
#include "core/objet/MetaClasseHorsLigne.h"
#include "core/serialisation/ObjetSerialisable.h"
#include "core/trace/Tracable.h"
#include "platform/rtl/Possede.h"
#include "values/types/Parametre.h"

namespace orv {

struct IInstanciateurArray : virtual IInterface
{
    ORV_INTERFACE("{6E0C3A27-41B8-4F0A-9C55-0A4E3C1D7B21}")
    // A new array owned by the caller.
    [[nodiscard]] virtual Possede<TObject> InstancierTableau(int32_t ATaille, int32_t AIncrementTaille) = 0;
};

struct IAvecMetaInfoTypeElements : virtual IInterface
{
    ORV_INTERFACE("{2B7F9E14-6A3D-4C58-8E21-93D4F0A6B5C7}")
    virtual IPtr<IMetaInfo> GetMetaInfoTypeElements() = 0;
};

struct IAvecClasseArray : virtual IInterface
{
    ORV_INTERFACE("{8D51C0E2-3F7A-4B96-A4E8-1C6B2D9F0E53}")
    virtual IPtr<IMetaInfoClasse> GetMetaInfoClasseArray() = 0;
    virtual void SetMetaInfoClasseArray(IMetaInfoClasse* AMetaInfoClasse) = 0;
};

class TCustomArray : public TObjetSerialisable, public virtual ITracable
{
public:
    ORV_META_CLASSE_DECLAREE(TCustomArray, TObjetSerialisable)
    TCustomArray() = default;
    ORV_INTERFACES(TObjetSerialisable, ITracable)

    // Per element type.
    virtual int32_t GetNombreElements() const = 0;
    virtual void SetNombreElements(int32_t ANombre) = 0;
    virtual int32_t GetTaille() const = 0;
    virtual void SetTaille(int32_t ATaille) = 0;
    virtual void LibererElement(int32_t AIndice) = 0;
    virtual int32_t ComparerElements(int32_t AIndice1, int32_t AIndice2, TObject* AParam, int32_t AMode) = 0;
    virtual QString TracerElement(int32_t AIndice, bool AComplet, TCustomTraceur* ATraceur) = 0;
    virtual void SerialiserElement(int32_t AIndice, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void DeserialiserElement(int32_t AIndice, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void ExtraireElement(int32_t AIndice) = 0;
    virtual bool EstValeurNulle(int32_t AIndice) = 0;
    // Raises EInvalidCast, nothing changed, for an array of another class.
    virtual void Assign(TCustomArray* ATableau);
    // A new array of the same class (capacity 0, increment 100) holding a copy; the caller owns it.
    [[nodiscard]] virtual Possede<TCustomArray> Dupliquer();
    virtual void Ajouter(TCustomArray* ATableau) = 0;
    virtual void Enlever(TCustomArray* ATableau) = 0;
    virtual void EchangerElements(int32_t AIndice1, int32_t AIndice2) = 0;
    virtual void DeplacerElement(int32_t AIndiceSrc, int32_t AIndiceDst) = 0;
    // Through a typed parameter of the element type's class (else EInvalidCast).
    virtual void GetElementParam(int32_t AIndice, TCustomParametre* AValeur) = 0;
    virtual void SetElementParam(int32_t AIndice, TCustomParametre* AValeur) = 0;
    virtual void InsererElementParam(TCustomParametre* AValeur, int32_t AIndice) = 0;
    virtual int32_t AjouterElementParam(TCustomParametre* AValeur) = 0;
    virtual int32_t SupprimerValeurParam(TCustomParametre* AValeur, int32_t AMaxElementsASupprimer) = 0;
    virtual bool ChercherElementParam(TCustomParametre* AValeur, int32_t AMode, TObject* AParam,
                                      int32_t& AIndiceTrouve, int32_t AIndiceDepart, bool ACroissant) = 0;
    virtual IPtr<IMetaInfo> DeclarerMetaInfoTypeElements() const = 0;

    void Vider();
    void Compacter() { SetTaille(GetNombreElements()); }
    void Trier(int32_t AMode, TObject* AParam);
    void Trier() { Trier(FModeComparaison, FParamComparaison); }
    bool IlYADesDoublons(int32_t AMode, TObject* AParam);
    bool IlYADesDoublons() { return IlYADesDoublons(FModeComparaison, FParamComparaison); }
    bool SupprimerElementParam(TCustomParametre* AValeur) { return SupprimerValeurParam(AValeur, -1) > 0; }
    bool ChercherElementParam(TCustomParametre* AValeur, int32_t& AIndiceTrouve, int32_t AIndiceDepart, bool ACroissant)
    {
        return ChercherElementParam(AValeur, FModeComparaison, FParamComparaison, AIndiceTrouve, AIndiceDepart, ACroissant);
    }
    bool ElementParamExiste(TCustomParametre* AValeur)
    {
        int32_t i = 0;
        return ChercherElementParam(AValeur, i, 0, true);
    }

    int32_t NombreElements() const { return GetNombreElements(); }
    int32_t Taille() const { return GetTaille(); }
    int32_t IncrementTaille() const { return FIncrementTaille; }
    void SetIncrementTaille(int32_t A) { FIncrementTaille = A < 1 ? 1 : A; }
    bool LibererElements() const { return FLibererElements; }
    void SetLibererElements(bool A) { FLibererElements = A; }
    bool Trie() const { return FTrie; }
    void SetTrie(bool A) { FTrie = A; }
    int32_t ModeComparaison() const { return FModeComparaison; }
    void SetModeComparaison(int32_t AMode);
    TObject* ParamComparaison() const { return FParamComparaison; }
    void SetParamComparaison(TObject* AParam);
    bool ToujoursTrie() const { return FToujoursTrie; }
    void SetToujoursTrie(bool A);
    bool DoublonsAutorises() const { return FDoublonsAutorises; }
    void SetDoublonsAutorises(bool A);

    void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

    // ITracable
    bool GetTraceActive() override { return FTraceActive; }
    void SetTraceActive(bool A) override { FTraceActive = A; }
    QString TracerAttributs(TCustomTraceur* ATraceur) override;
    QString TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
    QString Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
    QString TraceDebug() override;

    // Class-level: two TInstanciateurArray (IInstanciateur, IInstanciateurArray).
    static void DeclarerInstanciateurs(TClasse AClasse, IMetaInfoClasse* AMetaInfoClasse);
    // Class-level: the entry, the element type it holds, and the element type's link to its
    // first array class.
    static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasseArray(TClasse AClasse, IMetaInfo* ATypeElements);

protected:
    // Whether ATableau is of this array's element class (the instances answer).
    virtual bool MemeClasseElements(TCustomArray* ATableau) const = 0;
    // Copies count and elements of a source known to be compatible.
    virtual void CopierElements(TCustomArray* ATableau) = 0;
    bool TrieSelon(int32_t AMode, TObject* AParam) const
    {
        return FTrie && AMode == FModeComparaison && AParam == FParamComparaison;
    }
    static void VerifierMemeClasse(bool AOk)
    {
        if (!AOk)
            throw EInvalidCast(QStringLiteral("Transtypage de classe invalide"));
    }

    int32_t FIncrementTaille = 100;
    bool FLibererElements = false;
    bool FTrie = true;
    int32_t FModeComparaison = 0;
    TObject* FParamComparaison = nullptr;
    // The comparison parameter read from a stream, owned by the array (FParamComparaison points
    // to it until another parameter is set).
    Possede<TObject> FParamComparaisonLu;
    bool FToujoursTrie = false;
    bool FDoublonsAutorises = true;
    bool FTraceActive = true;

private:
    void TrierPlage(int32_t ABas, int32_t AHaut);
};

class TInstanciateurArray : public TCustomInstanciateur, public virtual IInstanciateurArray
{
public:
    explicit TInstanciateurArray(TClasse AClasse) : TCustomInstanciateur(AClasse) {}
    ORV_INTERFACES(TCustomInstanciateur, IInstanciateurArray)
    Possede<TObject> Instancier() override { return InstancierTableau(0, 100); }
    Possede<TObject> InstancierTableau(int32_t ATaille, int32_t AIncrementTaille) override;
};

class TAvecMetaInfoTypeElements : public TObjetInterfacable, public virtual IAvecMetaInfoTypeElements
{
public:
    TAvecMetaInfoTypeElements(IMetaInfo* AMetaInfo, IMetaInfoClasse* AEntreeArray)
        : FMetaInfoTypeElements(AMetaInfo), FEntreeArray(AEntreeArray) {}
    ~TAvecMetaInfoTypeElements() override;
    ORV_INTERFACES(TObjetInterfacable, IAvecMetaInfoTypeElements)
    IPtr<IMetaInfo> GetMetaInfoTypeElements() override { return FMetaInfoTypeElements; }

private:
    IPtr<IMetaInfo> FMetaInfoTypeElements;
    IMetaInfoClasse* FEntreeArray;
};

class TAvecClasseArray : public TObjetInterfacable, public virtual IAvecClasseArray
{
public:
    explicit TAvecClasseArray(IMetaInfoClasse* A) : FMetaInfoClasseArray(A) {}
    ORV_INTERFACES(TObjetInterfacable, IAvecClasseArray)
    IPtr<IMetaInfoClasse> GetMetaInfoClasseArray() override { return FMetaInfoClasseArray; }
    void SetMetaInfoClasseArray(IMetaInfoClasse* A) override { FMetaInfoClasseArray = A; }
    IMetaInfoClasse* ClasseBrute() const { return FMetaInfoClasseArray; }

private:
    IMetaInfoClasse* FMetaInfoClasseArray; // not counted
};

} // namespace orv
