#include "domain/parametres/ParametresBaseOV.h"

namespace orv {

bool TParametresBaseOV::GetInfosStructure(TAssociationStringObject&, TStructureTable*)
{
    return false;
}

void TParametresBaseOV::GetValeursStructure(TDictionnaireStructureChamp&, int32_t) {}

int32_t TParametresBaseOV::NombreEnregistrements()
{
    return 1;
}

void TParametresBaseOV::PublierApresModification(const QString& AClef, void* AValeur)
{
    if (TPublisherParametresBase* p = Publisher())
        p->NotifierParametreBase(this, TypeOperation::cNotifApresModification, AClef, AValeur);
}

} // namespace orv
