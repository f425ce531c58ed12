/*
 * Supplies the defaults a parameter block inherits, turns a setter's value into an unnamed command
 * parameter and hands changes to the publisher.
 */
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

IPtr<ICustomParametre> TParametresBaseOV::ParametreValeur(bool AValeur)
{
    return MakeBoolean(AValeur, QString());
}

IPtr<ICustomParametre> TParametresBaseOV::ParametreValeur(int32_t AValeur)
{
    return MakeInteger(AValeur, QString());
}

// Overload resolution on the field's type picks the kind: a uint32_t such as 30 travels as a
// cardinal, and the replay reads it back with GetCardinal.
IPtr<ICustomParametre> TParametresBaseOV::ParametreValeur(uint32_t AValeur)
{
    return MakeCardinal(AValeur, QString());
}

IPtr<ICustomParametre> TParametresBaseOV::ParametreValeur(const QString& AValeur)
{
    return MakeChaine(AValeur, QString());
}

IPtr<ICustomParametre> TParametresBaseOV::ParametreValeur(TDateTime AValeur)
{
    return MakeDateTime(AValeur, QString());
}

IPtr<ICustomParametre> TParametresBaseOV::ParametreValeur(const TypeDomaine& AValeur)
{
    return MakeDomaine(AValeur, QString());
}

// AValeur is passed on as a bare address without a type, so a subscriber needs the block and AClef
// to know how to read it.
void TParametresBaseOV::PublierApresModification(const QString& AClef, void* AValeur)
{
    if (TPublisherParametresBase* p = Publisher())
        p->NotifierParametreBase(this, TypeOperation::cNotifApresModification, AClef, AValeur);
}

// The meta-classes of the classes of ParametresBaseOV.h, made here once.
ORV_META_CLASSE_DEFINIE(TParametresBaseOV, TParametresBase)

} // namespace orv
