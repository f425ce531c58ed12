#pragma once
// The editing service an option wrapper asks for a new value (the developer options screen
// implements it).

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "core/proprietes/Proprietes.h"

#include <QString>
#include <QStringList>

class QObject;

namespace orv {

struct IOptionSaisiesDiverses : virtual IInterface
{
    ORV_INTERFACE("{32DF87D5-B3FE-4235-A270-3162E2EDA608}")
    // Shows AValeur for editing under the title ATitre (AListeEnum: the enumeration's value
    // names, or the set's member names). True, with AValeur holding the new value, when the
    // user confirmed; false leaves AValeur as it was.
    virtual bool SaisirUneValeurPropriete(TypeValeurProp& AValeur, const QString& ATitre,
                                          const QStringList& AListeEnum, QObject* AParent) = 0;
};

} // namespace orv
