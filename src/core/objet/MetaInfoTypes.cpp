#include "core/objet/MetaInfoTypes.h"

#include "core/objet/MetaInfo.h"

namespace orv {

const QList<TMetaInfoFixe>& MetaInfosFixes()
{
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
        TSingletonMetaInfo::GetMetaInfo(f.Guid, QString::fromUtf8(f.Nom), f.Alias);
}

} // namespace orv
