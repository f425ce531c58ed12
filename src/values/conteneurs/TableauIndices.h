#pragma once
// TTableauIndices: a table of article numbers (unsigned 32-bit) addressed by 1-based positions,
// whose capacity moves by pages (16 values unless told otherwise). Sorted operations keep it
// ascending in unsigned order; those whose names say so use it unsorted.
//
// Serialised form: the count as an integer, then each element as a cardinal; neither the page
// size nor the capacity is written. Readers make tables by class name through the instantiator
// the class declares (page size 16).

#include "core/objet/Instanciateur.h"
#include "core/objet/Interface.h"
#include "core/objet/MetaClasseHorsLigne.h"
#include "core/serialisation/ObjetSerialisable.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace orv {

class TTableauIndices;

// Called for each element of a walk; answering true stops the walk.
using TypeMethodeParcoursIndice =
    std::function<bool(TTableauIndices* ASender, uint32_t AIndice, TObject* AParametre)>;

class TTableauIndices : public TObjetSerialisable
{
public:
    ORV_META_CLASSE_DECLAREE(TTableauIndices, TObjetSerialisable)
    static constexpr int32_t TaillePageDefaut = 16;

    // The virtual constructor of serialisable objects: no page size until the table is read
    // (it then grows by 16 values, as it would if it grew before).
    TTableauIndices();
    explicit TTableauIndices(int32_t ATaillePage);
    // Page size 16, then a copy of the source when there is one.
    explicit TTableauIndices(const TTableauIndices* ATableauSrc);
    ~TTableauIndices() override;

    int32_t NombreElements() const { return FNombreElements; }
    int32_t NombreMaxElements() const { return FNombreMaxElements; }
    int32_t TaillePage() const { return FTaillePage; }

    void Vider();

    // 1-based position of the first element not below AIndice (count + 1 when all are below).
    int32_t RangIndice(uint32_t AIndice) const;
    bool TrouverIndice(uint32_t AIndice, int32_t& APositionTrouvee) const;
    bool TrouverIndice(uint32_t AIndice) const;
    // Linear search, first match; APositionTrouvee is left alone when absent.
    bool TrouverIndiceNonTrie(uint32_t AIndice, int32_t& APositionTrouvee) const;

    bool AjouterUnIndice(uint32_t AIndice);
    bool AjouterUnIndiceAvecDoublon(uint32_t AIndice);
    bool AjouterUnIndiceNonTrie(uint32_t AIndice);
    // Beyond the count, the slots in between become 0; position 0 does nothing (false).
    bool AjouterEnIemePosition(uint32_t AIndice, int32_t APosition);
    void SupprimerIemeElement(int32_t APosition);
    bool SupprimerUnIndice(uint32_t AIndice);
    bool SupprimerUnIndiceNonTrie(uint32_t AIndice);
    // Keeps the first occurrence of each value, in the order of first occurrence.
    virtual void SupprimerDoublons();

    void Assign(const TTableauIndices* ASrc);
    void Add(const TTableauIndices* ASrc);
    void Sub(const TTableauIndices* ASrc);
    void AddNonTries(const TTableauIndices* ASrc);
    void Sommer(const TTableauIndices* ASrc);

    bool Parcourir(TObject* AParametre, int32_t& ARetour, const TypeMethodeParcoursIndice& ATraitement);

    void TrierRapidement();
    void TrierABulle();

    bool EstInclusDans(const TTableauIndices* ASrc) const;
    bool AUnIndiceEnCommun(const TTableauIndices* ASrc) const;
    // The values common to both sorted tables, in a new table with the source's page size.
    Possede<TTableauIndices> Intersection(const TTableauIndices* ASrc) const;

    void AjouterIndices(std::initializer_list<uint32_t> AValeurs);
    void AjouterIndices(const std::vector<uint32_t>& AValeurs);
    std::vector<uint32_t> Items() const;
    uint32_t GetIndice(int32_t APosition) const { return FTable[static_cast<size_t>(APosition - 1)]; }

    void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    // Reads the whole table before taking it: a damaged stream raises the formatter's read
    // error and leaves the table as it was.
    void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

    static void DeclarerInstanciateurs(TClasse AClasse, IMetaInfoClasse* AMetaInfoClasse);

private:
    int32_t FNombreMaxElements = 0;
    int32_t FNombreElements = 0;
    int32_t FTaillePage = TaillePageDefaut;
    std::vector<uint32_t> FTable; // FNombreMaxElements slots

    uint32_t& At(int32_t APosition) { return FTable[static_cast<size_t>(APosition - 1)]; }
    void Reallouer(int32_t ACapacite);
    void InsererEnPosition(uint32_t AIndice, int32_t APosition);
    void TriRapide(int32_t APremier, int32_t ADernier);
    int32_t Pas() const { return FTaillePage > 0 ? FTaillePage : TaillePageDefaut; }
};

// Makes the tables a reader asks for by class name: page size 16.
class TInstanciateurTableauIndices : public TCustomInstanciateur
{
public:
    explicit TInstanciateurTableauIndices(TClasse AClasse) : TCustomInstanciateur(AClasse) {}
    Possede<TObject> Instancier() override;
};

} // namespace orv
