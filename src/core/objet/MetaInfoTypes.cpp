/*
 * Holds the constant list of value types and modification commands and registers them in the
 * process-wide registry, all at once or one by one by GUID. Both ways read the same list, so an
 * entry gets the same name and aliases whichever runs first.
 */
#include "core/objet/MetaInfoTypes.h"

#include "core/objet/MetaInfo.h"

namespace orv {

const QList<TMetaInfoFixe>& MetaInfosFixes()
{
    // Built on the first call and never changed, so pointers to its elements, as MetaInfoFixeDe
    // returns, stay valid. CARDINAL with its three aliases gives four names leading to one entry.
    static const QList<TMetaInfoFixe> fixes = {
        {GuidMetaInfoBoolean, "BOOLEAN", {}},
        {GuidMetaInfoCardinal, "CARDINAL", {"LONGWORD", "LONGCARD", "UINT32"}},
        {GuidMetaInfoInteger, "INTEGER", {"LONGINT"}},
        {GuidMetaInfoInt64, "INT64", {}},
        {GuidMetaInfoReal, "REAL", {"DOUBLE"}},
        {GuidMetaInfoSingle, "SINGLE", {}},
        {GuidMetaInfoString, "STRING", {}},
        {GuidMetaInfoTDateTime, "TDateTime", {}},
        {GuidMetaInfoTClass, "TCLASS", {}},
        {GuidMetaInfoIInterface, "IINTERFACE", {}},
        {GuidMetaInfoTypeDomaine, "TypeDomaine", {}},
        {GuidMetaInfoTypeDuree, "TypeDuree", {}},
        {GuidMetaInfoModifParametres, "MP", {}},
        {GuidMetaInfoModifArticle, "MA", {}},
    };
    return fixes;
}

void DeclarerMetaInfosFixes()
{
    for (const TMetaInfoFixe& f : MetaInfosFixes())
        (void)TSingletonMetaInfo::GetMetaInfo(f.Guid, QString::fromUtf8(f.Nom), f.Alias);
}

namespace {
const TMetaInfoFixe* MetaInfoFixeDe(const TGUID& AGuid)
{
    for (const TMetaInfoFixe& f : MetaInfosFixes())
        if (f.Guid == AGuid)
            return &f;
    return nullptr;
}
} // namespace

QString NomMetaInfoFixe(const TGUID& AGuid)
{
    const TMetaInfoFixe* f = MetaInfoFixeDe(AGuid);
    return f ? QString::fromUtf8(f->Nom) : QString();
}

IPtr<IMetaInfo> DeclarerMetaInfoFixe(const TGUID& AGuid)
{
    const TMetaInfoFixe* f = MetaInfoFixeDe(AGuid);
    // An unknown GUID stops here, so nothing is registered for it.
    if (!f)
        return {};
    return TSingletonMetaInfo::GetMetaInfo(f->Guid, QString::fromUtf8(f->Nom), f->Alias);
}

} // namespace orv
