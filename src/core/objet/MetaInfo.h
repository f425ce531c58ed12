#pragma once
// The meta-information registry: the process-wide table binding the names written in streams to
// what they stand for. Each entry (IMetaInfo) has a name and a GUID; class entries
// (IMetaInfoClasse) also carry the class and the parent class's entry, and hold the class's
// instantiators as extensions. Names are looked up ignoring case (Unicode upper-casing); a class
// entry is named by its class name in capitals, which is what writers put in streams.
//
//   class TMonObjet : public TObjetSerialisable            // any class with a meta-class
//   { public: ORV_META_CLASSE(TMonObjet, TObjetSerialisable) };
//   EnregistrerClasse<TMonObjet>();      // in a module initialiser: entry + instantiators
//   // Writing: the name of the object's class entry.
//   IPtr<IMetaInfoClasse> mi = TSingletonMetaInfo::GetMetaInfoClasse(&objet.ClassType());
//   ecrire(mi->GetNom());                                          // "TMONOBJET"
//   // Reading: from the name back to a new instance, under the registry's lock.
//   TVerrouMetaInfo verrou;
//   IPtr<IMetaInfo> e = TSingletonMetaInfo::GetMetaInfoParNom(nomLu);   // nothing if unknown
//   IPtr<IInstanciateur> fab = Supports<IInstanciateur>(e);           // nothing if none
//   Possede<TObject> o = fab ? fab->Instancier() : nullptr;   // owned by the reader
//
// Value types register fixed entries with GetMetaInfo(guid, name, aliases) (MetaInfoTypes.h).
// Every operation takes the registry's lock (recursive) itself; callers that chain several
// operations take it around the chain with TVerrouMetaInfo. Entries are never removed while the
// program runs; the registry is released by the finalisation of class-level singletons.
//
// Threads: TSingletonMetaInfo may be used from any thread; the entries it answers may be held,
// copied and released from several threads at once (their counts are atomic), and their names,
// classes and parents never change once registered. Attaching extensions to an entry and
// assigning its GUID happen under the registry's lock. A TListeMetaInfo of one's own belongs to
// one thread at a time.

#include "core/objet/ClasseFinalisable.h"
#include "core/objet/IPtr.h"
#include "core/objet/MetaClasse.h"
#include "core/objet/MetaClasseHorsLigne.h"
#include "core/objet/ObjetInterfacable.h"
#include "core/objet/SectionCritiqueDifferee.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace orv {

struct IMetaInfo : virtual IInterfaceExtensible
{
    ORV_INTERFACE("{BD0B6898-ECD0-4D46-A6B3-E849B318AFCF}")
    // The entry's name as registered (class entries: the class name in capitals).
    virtual QString GetNom() = 0;
};

struct IMetaInfoClasse : virtual IMetaInfo
{
    ORV_INTERFACE("{1032C9E9-1AF3-4EB9-BB34-476839E930CA}")
    virtual TClasse GetClasse() = 0;
    // The parent class's entry, nothing for the root class.
    virtual IPtr<IMetaInfoClasse> GetMetaInfoClasseMere() = 0;
};

// Offered by the objects a formatter may write: the entry of the object's class.
struct IAvecMetaInfoClasse : virtual IInterface
{
    ORV_INTERFACE("{754F21B9-99BF-4CA4-99E3-26A933E11CAA}")
    virtual IPtr<IMetaInfoClasse> GetMetaInfoClasse() = 0;
};

struct ICacheGuid : virtual IInterface
{
    ORV_INTERFACE("{47298CCE-EEB3-4DE8-9E02-82E05759F2D2}")
    virtual TGUID GetGuid() = 0;
    virtual void SetGuid(const TGUID& AGuid) = 0;
    virtual bool GetGuidAffecte() = 0;
    virtual void SetGuidAffecte(bool AGuidAffecte) = 0;
};

// An entry, counted (CreerPartage): the registry's tables hold references.
class TMetaInfo : public TObjetInterfacableExtensible,
                  public virtual ICacheGuid,
                  public virtual IAvecMetaInfoClasse,
                  public virtual IMetaInfo
{
public:
    ORV_META_CLASSE_DECLAREE(TMetaInfo, TObjetInterfacableExtensible)
    TMetaInfo(const TGUID& AGuid, bool AGuidAffecte, const QString& ANom);
    ORV_INTERFACES(TObjetInterfacableExtensible, ICacheGuid, IAvecMetaInfoClasse, IMetaInfo)

    QString GetNom() override { return FNom; }
    TGUID GetGuid() override { return FGuid; }
    void SetGuid(const TGUID& AGuid) override { FGuid = AGuid; }
    bool GetGuidAffecte() override { return FGuidAffecte; }
    void SetGuidAffecte(bool AGuidAffecte) override { FGuidAffecte = AGuidAffecte; }
    // An entry describes itself like any other object: the entry of its own class.
    IPtr<IMetaInfoClasse> GetMetaInfoClasse() override;

private:
    TGUID FGuid;
    bool FGuidAffecte;
    QString FNom;
};

class TMetaInfoClasse : public TMetaInfo, public virtual IMetaInfoClasse
{
public:
    ORV_META_CLASSE_DECLAREE(TMetaInfoClasse, TMetaInfo)
    TMetaInfoClasse(const QString& ANom, TClasse AClasse, const IPtr<IMetaInfoClasse>& AMetaInfoClasseMere);
    ORV_INTERFACES(TMetaInfo, IMetaInfoClasse)

    TClasse GetClasse() override { return FClasse; }
    IPtr<IMetaInfoClasse> GetMetaInfoClasseMere() override { return FMetaInfoClasseMere; }

private:
    TClasse FClasse;
    IPtr<IMetaInfoClasse> FMetaInfoClasseMere;
};

// The table itself. TSingletonMetaInfo is the process-wide one; tests may build their own.
class TListeMetaInfo : public TObject
{
public:
    TListeMetaInfo() = default;
    ~TListeMetaInfo() override;
    TListeMetaInfo(const TListeMetaInfo&) = delete;
    TListeMetaInfo& operator=(const TListeMetaInfo&) = delete;

    // The entry registered under AGuid, registered first (under ANom and then each alias) when
    // the GUID is new. A GUID already known answers its entry; the name given is then ignored.
    IPtr<IMetaInfo> GetMetaInfo(const TGUID& AGuid, const QString& ANom, const QStringList& AAlias = {});
    // The class's entry, created with those of its ancestors on first use; nothing for no class.
    IPtr<IMetaInfoClasse> GetMetaInfoClasse(TClasse AClasse);
    // The single entry registered under the name (case ignored); nothing when the name is
    // unknown or ambiguous. A lookup never changes the table.
    IPtr<IMetaInfo> GetMetaInfoParNom(const QString& ANom) const;
    // The entry's GUID, a new random one assigned first when it has none.
    TGUID GetGuidMetaInfo(IMetaInfo* AMetaInfo);

    // The number of entries registered under the name (case ignored).
    int32_t NombreEntreesNom(const QString& ANom) const;
    int32_t NombreNoms() const { return static_cast<int32_t>(FAssocStringInterface.size()); }

    static QString NormaliserNom(const QString& ANom) { return ANom.toUpper(); }

private:
    QHash<QString, QList<IPtr<IMetaInfo>>> FAssocStringInterface;
    QHash<TGUID, IPtr<IMetaInfo>> FAssocGuidInterface;
    // Class entries by class: the same answers as walking the name lists, without the walk.
    QHash<TClasse, IPtr<IMetaInfoClasse>> FParClasse;
};

// Class-level facade over the process-wide table and its lock.
class TSingletonMetaInfo : public TClasseFinalisable
{
public:
    static IPtr<IMetaInfo> GetMetaInfo(const TGUID& AGuid, const QString& ANom, const QStringList& AAlias = {});
    static IPtr<IMetaInfoClasse> GetMetaInfoClasse(TClasse AClasse);
    static IPtr<IMetaInfo> GetMetaInfoParNom(const QString& ANom);
    static TGUID GetGuidMetaInfo(IMetaInfo* AMetaInfo);

    // The class entry with its instantiators: when the entry does not answer IInstanciateur yet,
    // the class's DeclarerInstanciateurs (if it has one) attaches them. Any number of calls.
    static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse(TClasse AClasse);

    static void EntrerSectionCritique();
    static void SortirSectionCritique();
    static void FinaliserSectionCritique();

    // Releases the table at shutdown (class-level finalisation).
    static void FinaliserClasse();
};

// Holds the registry's lock for the duration of a scope.
class TVerrouMetaInfo
{
public:
    TVerrouMetaInfo() { TSingletonMetaInfo::EntrerSectionCritique(); }
    ~TVerrouMetaInfo() { TSingletonMetaInfo::SortirSectionCritique(); }
    TVerrouMetaInfo(const TVerrouMetaInfo&) = delete;
    TVerrouMetaInfo& operator=(const TVerrouMetaInfo&) = delete;
};

// Registers class T from a module initialiser: its entry (and those of its ancestors) and, when
// T has a DeclarerInstanciateurs, its instantiators.
template <class T>
IPtr<IMetaInfoClasse> EnregistrerClasse()
{
    return TSingletonMetaInfo::DeclarerMetaInfoClasse(MetaClasseDe<T>());
}

} // namespace orv
