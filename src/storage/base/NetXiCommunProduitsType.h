#pragma once
// The stored tables that the maker's products share (letters, mails, SMS, external files): the
// same reading and writing as TNetXiOVType, but an ident read above the table's counter only
// raises the counter, without the warning the timetable's own tables give. A shared table
// declares its relational structure itself.
//
//   class TNetMailType : public TNetXiCommunProduitsType<TypeMailType, TypeNetMailType> { ... };

#include "storage/base/NetXiOVType.h"

namespace orv {

template <class TypeX, class TypeNetX>
class TNetXiCommunProduitsType : public TNetXiOVType<TypeX, TypeNetX>
{
public:
    using TMere = TNetXiOVType<TypeX, TypeNetX>;
    ORV_META_CLASSE(TNetXiCommunProduitsType, TMere)
    using TMere::TMere;

    bool AvertirDesynchronisationIdent() override { return false; }
};

// The old layouts of the shared tables: read only, without the warning either.
template <class TypeX, class TypeNetXAvant>
class TNetXiCommunProduitsTypeAncien : public TNetXiOVTypeAncien<TypeX, TypeNetXAvant>
{
public:
    using TMere = TNetXiOVTypeAncien<TypeX, TypeNetXAvant>;
    ORV_META_CLASSE(TNetXiCommunProduitsTypeAncien, TMere)
    using TMere::TMere;

    bool AvertirDesynchronisationIdent() override { return false; }
};

} // namespace orv
