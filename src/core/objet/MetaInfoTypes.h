#pragma once
// The fixed entries of the meta-information registry: value types that typed parameters name in
// streams, and the modification commands of base files. Their names and GUIDs are part of the
// stored formats: never change them. Names are stored as written here; lookups ignore case.

#include "core/objet/IPtr.h"
#include "platform/rtl/Guid.h"

#include <QStringList>

namespace orv {

struct IMetaInfo;

inline constexpr TGUID GuidMetaInfoBoolean = TGUID::Parse("{D5381AE6-CC50-4DE4-A078-91796D74706F}");
inline constexpr TGUID GuidMetaInfoCardinal = TGUID::Parse("{D4B4E294-DF27-413D-9616-D75D69765B60}");
inline constexpr TGUID GuidMetaInfoInteger = TGUID::Parse("{E1964C5D-A1DE-4C43-B074-B4E5071FCDA2}");
inline constexpr TGUID GuidMetaInfoInt64 = TGUID::Parse("{D15B85B0-D6DE-4430-BC7C-300B6B69116C}");
inline constexpr TGUID GuidMetaInfoReal = TGUID::Parse("{D7216D02-09B3-4B38-9C83-F7435A77B025}");
inline constexpr TGUID GuidMetaInfoSingle = TGUID::Parse("{0201C41D-0A02-4722-A7D9-EC276EA5E949}");
inline constexpr TGUID GuidMetaInfoString = TGUID::Parse("{D1A6AC12-502B-45F7-ACB9-66CBE41680B7}");
inline constexpr TGUID GuidMetaInfoTDateTime = TGUID::Parse("{C975B4F3-007D-4FC7-BC86-0EF14028FD5D}");
inline constexpr TGUID GuidMetaInfoTClass = TGUID::Parse("{D4EC16E9-4D1B-450B-901E-77AB44827CED}");
inline constexpr TGUID GuidMetaInfoIInterface = IID_IInterface;
inline constexpr TGUID GuidMetaInfoTypeDomaine = TGUID::Parse("{B4FD8BFA-4CC8-44D2-94F4-409DEE7B6160}");
inline constexpr TGUID GuidMetaInfoTypeDuree = TGUID::Parse("{A826BDB1-A2DC-4F9F-8691-1B72E32AE392}");
// Modification commands of base files: parameter block ("MP") and article ("MA").
inline constexpr TGUID GuidMetaInfoModifParametres = TGUID::Parse("{D3580BD0-AD6B-4EFC-9406-D80C72135C16}");
inline constexpr TGUID GuidMetaInfoModifArticle = TGUID::Parse("{51FE3DCF-49BA-482C-843B-55AB0950D83A}");

struct TMetaInfoFixe
{
    TGUID Guid;
    const char* Nom;
    QStringList Alias;
};

// The fixed entries in the order they are registered.
const QList<TMetaInfoFixe>& MetaInfosFixes();

// Registers every fixed entry (GetMetaInfo with its GUID, name and aliases); called by the
// module initialiser, harmless to call again.
void DeclarerMetaInfosFixes();

// The name of the fixed entry of AGuid ("BOOLEAN", "TDateTime"...); empty for another GUID.
QString NomMetaInfoFixe(const TGUID& AGuid);
// The registry's entry of the fixed entry of AGuid, registered first when it is not yet;
// nothing for another GUID.
IPtr<IMetaInfo> DeclarerMetaInfoFixe(const TGUID& AGuid);

} // namespace orv
