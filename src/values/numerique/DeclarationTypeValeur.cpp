#include "values/numerique/DeclarationTypeValeur.h"

#include "core/serialisation/BaseComparer.h"
#include "core/serialisation/BaseSerializer.h"
#include "core/serialisation/BaseStringRepr.h"

namespace orv {

void DeclarerTypeValeur(const TTypeInfo* AInfos)
{
    TInfosGlobalesComparateurs::GetInfo(AInfos, AInfos->Taille);
    TInfosGlobalesSerialiseurs::GetInfo(AInfos, AInfos->Taille);
    TInfosGlobalesStringRepr::GetInfo(AInfos, AInfos->Taille);
}

TTypeInfo EnregistrementTypeValeur(const QString& ANom, int32_t ATaille,
                                   std::vector<std::shared_ptr<const TCustomAttribute>> AAttributs)
{
    TTypeInfo t;
    t.Kind = TTypeKind::tkRecord;
    t.Nom = ANom;
    t.Taille = ATaille;
    t.Attributs = std::move(AAttributs);
    return t;
}

} // namespace orv
