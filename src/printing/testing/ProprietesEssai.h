#pragma once
// For tests of the print settings: a tree written out as one line of "key=value" entries in
// path order, to compare what two option objects persist.

#include "core/proprietes/Proprietes.h"

#include <QString>
#include <QStringList>

namespace orv::test {

inline QString EmpreinteProprietes(const TProprietes& AProps)
{
    QStringList entrees;
    for (auto e = AProps.GetEnumerator(); e.MoveNext();) {
        const TypeCoupleEnumere c = e.Current();
        const TypeValeurProp& v = c.ValeurProp;
        QString valeur;
        switch (v.TypeProp) {
        case TypeTypeProp::tvInteger: valeur = QString::number(v.VInteger); break;
        case TypeTypeProp::tvExtended: valeur = QString::number(double(v.VExtended), 'g', 15); break;
        case TypeTypeProp::tvString: valeur = QLatin1Char('"') + v.EnChaine() + QLatin1Char('"'); break;
        case TypeTypeProp::tvBoolean: valeur = v.VBoolean ? QStringLiteral("true") : QStringLiteral("false"); break;
        case TypeTypeProp::tvSet: valeur = QStringLiteral("set:") + QString::number(v.VSet.Octets[0]); break;
        case TypeTypeProp::tvProprietes: valeur = QStringLiteral("{}"); break;
        default: valeur = QStringLiteral("type ") + QString::number(int(v.TypeProp)); break;
        }
        entrees << c.PathProp + QLatin1Char('=') + valeur;
    }
    return entrees.join(QLatin1Char(';'));
}

} // namespace orv::test
