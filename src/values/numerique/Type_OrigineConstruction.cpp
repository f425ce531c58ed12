#include "values/numerique/Type_OrigineConstruction.h"

namespace orv {

void OrigineConstructionEnChaine(TypeOrigineConstruction AOrigine, QString& AChaine)
{
    switch (AOrigine) {
    case TypeOrigineConstruction::OC_NouvelleBase:
        AChaine = QStringLiteral("NouvelleBase");
        break;
    case TypeOrigineConstruction::OC_AUTRE:
        AChaine = QStringLiteral("Autre");
        break;
    }
}

const TTypeInfo* TypeInfoOrigineConstruction()
{
    static const TTypeInfo ti = TTypeInfo::Enumeration(QStringLiteral("TypeOrigineConstruction"),
                                                       {QStringLiteral("OC_NouvelleBase"), QStringLiteral("OC_AUTRE")}, 1);
    return &ti;
}

} // namespace orv
