#pragma once
// Public holidays of the school year, as ranges of dates (first and last day). Two holidays
// never start at the same date-time.

#include "data/xi/XiClientServeurType.h"
#include "platform/rtl/DateTime.h"

namespace orv {

struct TypeJourFerie
{
    uint32_t Ident = 0;
    TDateTime DateDebut;
    TDateTime DateFin;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeJourFerie, TXiClientServeur_>;
extern template class TXiClientServeur<TypeJourFerie>;
class TXiJourFerie_Base : public TXiClientServeur<TypeJourFerie>
{
public:
    ORV_TABLE_XI(TXiJourFerie_Base, TXiClientServeur<TypeJourFerie>)

    // The holiday that starts exactly at that date-time, 0 when none.
    uint32_t NumeroArticleDeDateDebut(const TDateTime& ADateDebut);

    TIndexComparaison<TypeJourFerie>* FIndexParDateDebut = CreerIndex(true, {QStringLiteral("DateDebut")});
    TIndexComparaison<TypeJourFerie>* FIndexParDateFin = CreerIndex(false, {QStringLiteral("DateFin")});
};

class TXiJourFerie : public TXiJourFerie_Base
{
public:
    ORV_TABLE_XI(TXiJourFerie, TXiJourFerie_Base)
};

} // namespace orv
