/*
 * Keeps one entry per class or GUID and finds it again by class, GUID or upper-cased name.
 * TListeMetaInfo holds three hash tables over the same shared entries and takes no lock itself.
 * The static methods of TSingletonMetaInfo take GVerrou, then pass the call to the process-wide
 * table that Liste() creates on demand. FinaliserClasse releases that table, and a later lookup
 * starts a new, empty one.
 */
#include "core/objet/MetaInfo.h"

#include "core/objet/Instanciateur.h"

namespace orv {

TMetaInfo::TMetaInfo(const TGUID& AGuid, bool AGuidAffecte, const QString& ANom)
    : FGuid(AGuid), FGuidAffecte(AGuidAffecte), FNom(ANom)
{
}

IPtr<IMetaInfoClasse> TMetaInfo::GetMetaInfoClasse()
{
    // ClassType() is virtual, so a class entry gets the entry of TMetaInfoClasse, not of
    // TMetaInfo. The answer comes from the process-wide table even when this entry belongs to
    // another TListeMetaInfo.
    return TSingletonMetaInfo::GetMetaInfoClasse(&ClassType());
}

// Starts with a null GUID marked as unassigned; GetGuidMetaInfo replaces both on the first
// request.
TMetaInfoClasse::TMetaInfoClasse(const QString& ANom, TClasse AClasse,
                                 const IPtr<IMetaInfoClasse>& AMetaInfoClasseMere)
    : TMetaInfo(TGUID{}, false, ANom), FClasse(AClasse), FMetaInfoClasseMere(AMetaInfoClasseMere)
{
}

TListeMetaInfo::~TListeMetaInfo()
{
    // The GUID table first, then the names, whose lists hold the last references.
    FParClasse.clear();
    FAssocGuidInterface.clear();
    FAssocStringInterface.clear();
}

namespace {
void AjouterSousNom(QList<IPtr<IMetaInfo>>& AListe, const IPtr<IMetaInfo>& AEntree)
{
    // An alias that normalises to a name already given must not make the name look ambiguous.
    if (!AListe.contains(AEntree))
        AListe.append(AEntree);
}
} // namespace

IPtr<IMetaInfo> TListeMetaInfo::GetMetaInfo(const TGUID& AGuid, const QString& ANom, const QStringList& AAlias)
{
    const auto it = FAssocGuidInterface.constFind(AGuid);
    if (it != FAssocGuidInterface.constEnd())
        return it.value();
    // The entry keeps ANom as written and only the keys are normalised: "TDateTime" is filed under
    // "TDATETIME" but GetNom() still answers "TDateTime".
    IPtr<IMetaInfo> entree(CreerPartage<TMetaInfo>(AGuid, true, ANom));
    FAssocGuidInterface.insert(AGuid, entree);
    AjouterSousNom(FAssocStringInterface[NormaliserNom(ANom)], entree);
    for (const QString& alias : AAlias)
        AjouterSousNom(FAssocStringInterface[NormaliserNom(alias)], entree);
    return entree;
}

IPtr<IMetaInfoClasse> TListeMetaInfo::GetMetaInfoClasse(TClasse AClasse)
{
    if (!AClasse)
        return {};
    const auto it = FParClasse.constFind(AClasse);
    if (it != FParClasse.constEnd())
        return it.value();
    // The recursion ends at the root class, whose null parent gives an empty entry above. Parents
    // are therefore filed before their children: a first request for a class C deriving from B,
    // itself deriving from the root A, files A, B, then C.
    const IPtr<IMetaInfoClasse> mere = GetMetaInfoClasse(AClasse->Mere());
    const QString nom = NormaliserNom(AClasse->Nom());
    IPtr<IMetaInfoClasse> entree(CreerPartage<TMetaInfoClasse>(nom, AClasse, mere));
    // Class entries get a GUID only when one is asked for (GetGuidMetaInfo).
    FAssocStringInterface[nom].append(IPtr<IMetaInfo>(entree));
    // Without this insert the next request would append a second entry under the same name, and
    // the name would become ambiguous.
    FParClasse.insert(AClasse, entree);
    return entree;
}

IPtr<IMetaInfo> TListeMetaInfo::GetMetaInfoParNom(const QString& ANom) const
{
    // Never inserts: reading garbage names must not grow the table.
    const auto it = FAssocStringInterface.constFind(NormaliserNom(ANom));
    // Two classes with the same name in different namespaces make a list of size 2, so neither is
    // found by name, though both remain reachable by class.
    if (it == FAssocStringInterface.constEnd() || it.value().size() != 1)
        return {};
    return it.value().first();
}

int32_t TListeMetaInfo::NombreEntreesNom(const QString& ANom) const
{
    const auto it = FAssocStringInterface.constFind(NormaliserNom(ANom));
    return it == FAssocStringInterface.constEnd() ? 0 : static_cast<int32_t>(it.value().size());
}

TGUID TListeMetaInfo::GetGuidMetaInfo(IMetaInfo* AMetaInfo)
{
    const IPtr<ICacheGuid> cache = Supports<ICacheGuid>(AMetaInfo);
    if (!cache)
        return TGUID{};
    if (cache->GetGuidAffecte())
        return cache->GetGuid();
    const TGUID guid = TGUID::Nouveau();
    // Filing the entry under its new GUID lets GetMetaInfo find it later instead of registering
    // another one.
    FAssocGuidInterface.insert(guid, IPtr<IMetaInfo>(AMetaInfo));
    cache->SetGuid(guid);
    cache->SetGuidAffecte(true);
    return guid;
}

namespace {
// Absent until first use; plain pointer and constant-initialised lock, so that neither depends
// on the order of static construction or destruction.
TListeMetaInfo* GListe = nullptr;
constinit TypeSectionCritiqueDifferee GVerrou;

// Call with GVerrou held: the test and the creation of GListe are not protected here.
TListeMetaInfo& Liste()
{
    if (!GListe) {
        GListe = new TListeMetaInfo;
        // Repeated for each new table, so that one created after a finalisation is registered for
        // release too.
        TClasseFinalisable::AjouterClasse<TSingletonMetaInfo>();
    }
    return *GListe;
}
} // namespace

IPtr<IMetaInfo> TSingletonMetaInfo::GetMetaInfo(const TGUID& AGuid, const QString& ANom, const QStringList& AAlias)
{
    TVerrouSectionDifferee verrou(GVerrou);
    return Liste().GetMetaInfo(AGuid, ANom, AAlias);
}

IPtr<IMetaInfoClasse> TSingletonMetaInfo::GetMetaInfoClasse(TClasse AClasse)
{
    TVerrouSectionDifferee verrou(GVerrou);
    return Liste().GetMetaInfoClasse(AClasse);
}

IPtr<IMetaInfo> TSingletonMetaInfo::GetMetaInfoParNom(const QString& ANom)
{
    TVerrouSectionDifferee verrou(GVerrou);
    return Liste().GetMetaInfoParNom(ANom);
}

TGUID TSingletonMetaInfo::GetGuidMetaInfo(IMetaInfo* AMetaInfo)
{
    TVerrouSectionDifferee verrou(GVerrou);
    return Liste().GetGuidMetaInfo(AMetaInfo);
}

IPtr<IMetaInfoClasse> TSingletonMetaInfo::DeclarerMetaInfoClasse(TClasse AClasse)
{
    TVerrouSectionDifferee verrou(GVerrou);
    IPtr<IMetaInfoClasse> entree = Liste().GetMetaInfoClasse(AClasse);
    // A null AClasse gives a null entry, which keeps AClasse from being dereferenced below. The
    // declarer runs under the lock and may call the registry again, since the lock is recursive.
    if (entree && !Supports<IInstanciateur>(entree))
        if (TMetaClasse::TDeclarerInstanciateurs declarer = AClasse->DeclarerInstanciateurs())
            declarer(AClasse, entree.get());
    return entree;
}

void TSingletonMetaInfo::EntrerSectionCritique()
{
    GVerrou.Entrer();
}

void TSingletonMetaInfo::SortirSectionCritique()
{
    GVerrou.Sortir();
}

void TSingletonMetaInfo::FinaliserSectionCritique()
{
    GVerrou.Finaliser();
}

void TSingletonMetaInfo::FinaliserClasse()
{
    TListeMetaInfo* liste = nullptr;
    {
        TVerrouSectionDifferee verrou(GVerrou);
        // Detaches the table under the lock but destroys it after the inner scope; that scope must
        // also end before the lock itself is finalised.
        liste = std::exchange(GListe, nullptr);
    }
    delete liste;
    FinaliserSectionCritique();
}

// The meta-classes of the classes of MetaInfo.h, made here once.
ORV_META_CLASSE_DEFINIE(TMetaInfo, TObjetInterfacableExtensible)
ORV_META_CLASSE_DEFINIE(TMetaInfoClasse, TMetaInfo)

} // namespace orv
