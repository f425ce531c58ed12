#pragma once
// The list of open bases: the process can hold several bases at once (the working base, the
// users base, bases opened for comparison or import), each under a small number, its rank. For
// each rank the list keeps the pair (database object, in-memory base), creates it through an
// instantiator the first time the rank is asked for, keeps the program's table variables up to
// date (TMajGlobalesTablesXi) and publishes the arrival and departure of bases on a one-word
// topic: "ELB_AjoutCreation", "ELB_AjoutManuel", "ELB_Suppression" (argument: the pair).
//
//   INetBase* n = DonnerNetBase(0);      // created by the default instantiator if needed
//   TBaseXi* b = DonnerBaseXiCourante(); // the base of the current rank
//   LibererNetBase(0);
//
// Threads: the list, its bases and its publisher belong to the user-interface thread, which
// opens and frees bases; nothing is locked. Only the rank of the current base
// (DefinirRangBaseCourante, RangBaseCourante) may be read and set from any thread (an atomic
// value); the base it names still belongs to the user-interface thread.

#include "core/objet/ClasseFinalisable.h"
#include "core/trace/Publisher.h"
#include "data/basexi/BaseXi.h"
#include "data/basexi/MajGlobalesTablesXi.h"
#include "platform/rtl/Possede.h"

#include <memory>
#include <vector>

namespace orv {

// The database object of a base as the list of open bases sees it.
class INetBase
{
public:
    virtual ~INetBase() = default;
    // Attaches (or, with none, detaches) the in-memory base.
    virtual void SetBaseXi(TBaseXi* ABaseXi) = 0;
    virtual bool GetEstChargee() const = 0;
    virtual bool GetEstModifiee() const = 0;
    // The base file's full name.
    virtual QString NomFichier() const = 0;
};

struct TypeCoupleBaseXiNetBase
{
    Possede<INetBase> NetBase;
    Possede<TBaseXi> BaseXi;
};

struct IInstanciateurBase : virtual IInterface
{
    ORV_INTERFACE("{D9932445-4E34-403A-9C67-890805B603A6}")
    // Makes the two objects of the base of that rank.
    virtual void Instancier(uint32_t ARang, Possede<TBaseXi>& ABaseXi, Possede<INetBase>& ANetBase) = 0;
    virtual INetBase* GetNetBasePubliee() = 0;
    virtual void SetNetBasePubliee(INetBase* ANetBase) = 0;
};

enum class TypeEvenementListeBase : uint8_t { ELB_AjoutCreation, ELB_AjoutManuel, ELB_Suppression };

class TPublisherListeBases : public TPublisher
{
public:
    static QString MotEvenement(TypeEvenementListeBase AEvenement);
    // The event of a topic word; false for a word that names none.
    static bool QuelEvenementListeBases(const QString& AMot, TypeEvenementListeBase& AEvenement);
    void Publier(TypeEvenementListeBase AEvenement, TypeCoupleBaseXiNetBase* ACouple);
};

class TListeNetBases
{
public:
    TListeNetBases();
    // Frees every base (Vider), then the publisher.
    ~TListeNetBases();
    TListeNetBases(const TListeNetBases&) = delete;
    TListeNetBases& operator=(const TListeNetBases&) = delete;

    // With the default instantiator.
    INetBase* GetNetBase(uint32_t ARang);
    // Grows the list to the rank; when the rank is empty and an instantiator is given, makes
    // the base, attaches its in-memory base, updates the program's variables and publishes
    // ELB_AjoutCreation. The database object of the rank, none when empty.
    INetBase* GetNetBase(uint32_t ARang, IInstanciateurBase* AInstanciateur);
    // None for a rank beyond the list.
    TBaseXi* GetBaseXi(uint32_t ARang) const;
    // When the rank is assigned: the variables cleared, ELB_Suppression published, the in-memory
    // base detached, the database object then the base freed; the rank becomes empty.
    void FreeNetBase(uint32_t ARang);
    // The rank of a database object, -1 for none or an unknown one.
    int32_t RangNetBase(const INetBase* ANetBase) const;
    bool NetBaseAssignee(uint32_t ARang) const;
    bool NetBaseChargee(uint32_t ARang) const;
    bool NetBaseModifiee(uint32_t ARang) const;
    // The base file's name without folder, and its folder with the final separator, when the
    // base is loaded; else empty.
    QString NomFichierNetBase(uint32_t ARang) const;
    QString RepertoireNetBase(uint32_t ARang) const;
    // The lowest empty rank, else the list's length.
    uint32_t RangLibre() const;
    // Frees every base and empties the list (no event, no variable update).
    void Vider();
    INetBase* GetNetBasePubliee() const;

    uint32_t Longueur() const { return static_cast<uint32_t>(FCouplesBases.size()); }
    void DefinirInstanciateurBase(const IPtr<IInstanciateurBase>& AInstanciateur) { FInstanciateurBase = AInstanciateur; }
    void DefinirMajGlobalesTablesXi(const IPtr<IMajGlobalesTablesXi>& AMaj) { FMajGlobalesTablesXi = AMaj; }
    TPublisherListeBases* Publisher() const { return FPublisher.get(); }

private:
    std::vector<Possede<TypeCoupleBaseXiNetBase>> FCouplesBases;
    IPtr<IInstanciateurBase> FInstanciateurBase;
    Possede<TPublisherListeBases> FPublisher;
    IPtr<IMajGlobalesTablesXi> FMajGlobalesTablesXi;
};

// The process-wide list, made at its first use and freed at program end.
class TSingletonListeNetBases : public TClasseFinalisable
{
public:
    static TListeNetBases& GetListeNetBases();
    static void FinaliserClasse();
};

TListeNetBases& DonnerListeNetBases();
INetBase* DonnerNetBase(uint32_t ARang);
INetBase* DonnerNetBaseCourante();
TBaseXi* DonnerBaseXiCourante();
void LibererNetBase(uint32_t ARang);
bool EstNetBaseAssignee(uint32_t ARang);
bool EstNetBaseChargee(uint32_t ARang);
QString DonnerNomFichierNetBase(uint32_t ARang);
QString DonnerRepertoireNetBase(uint32_t ARang);
// The rank the current-base accessors use (0 at start).
void DefinirRangBaseCourante(uint32_t ARang);
uint32_t RangBaseCourante();

// The database object of a base in hand: the list's at that base's rank, when the list still
// holds that very base there; else none (a base freed or replaced, a base never listed). It
// makes nothing.
INetBase* NetBaseDeLaBase(const TBaseXi& ABase);
// The same, as the kind of database object the caller knows (none when it is another kind):
//   auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(Base());
template <class TNet>
TNet* NetBaseDeLaBaseEn(const TBaseXi& ABase)
{
    return dynamic_cast<TNet*>(NetBaseDeLaBase(ABase));
}
// And for a base that may be missing (none for no base).
template <class TNet>
TNet* NetBaseDeLaBaseEn(const TBaseXi* ABase)
{
    return ABase ? NetBaseDeLaBaseEn<TNet>(*ABase) : nullptr;
}

} // namespace orv
