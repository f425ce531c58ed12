/*
 * Turns article numbers into texts to display, with a fallback text rather than a failure when an
 * article is missing. The two label lookups for letter models share one body: the boolean form
 * only picks the fallback. A model's file name takes two steps, from the model to its external
 * file number, then to that file's name.
 */
#include "timetable/requetes/RequetesMessageCP.h"

#include "runtime/traduction/ResourceString.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "domain/messages/LettreEnvoyee.h"
#include "domain/messages/LettreType.h"
#include "domain/messages/SMSType.h"
#include "timetable/requetes/Messages.h"

namespace orv {

TRequetesMessageCP::TRequetesMessageCP(TXiFichierExterne* AXiFichierExterne,
    TXiLettreType* AXiLettreType,
    TXiLettreEnvoyee* AXiLettreEnvoyee,
    TXiSMSType* AXiSMSType)
    : FTableFichierExterne(AXiFichierExterne),
      FTableLettreType(AXiLettreType),
      FTableLettreEnvoyee(AXiLettreEnvoyee),
      FTableSMSType(AXiSMSType)
{
}

QString TRequetesMessageCP::NomFichierFichierExterneNumero(uint32_t ANumero) const
{
    return FTableFichierExterne->NomFichier(ANumero);
}

QString TRequetesMessageCP::LibelleLettreTypeNumero(uint32_t ANumero, const QString& ATexteSiVide) const
{
    // The fallback is for a missing model, not for a blank label: a model that exists with an
    // empty label gives the empty text.
    TypeLettreType lettre;
    return FTableLettreType->TryGet(ANumero, lettre) ? lettre.Libelle : ATexteSiVide;
}

QString TRequetesMessageCP::LibelleLettreTypeNumero(uint32_t ANumero, bool AAvecTexteSiVide) const
{
    // The second argument is a QString, so this reaches the other overload and does not call
    // itself.
    return LibelleLettreTypeNumero(ANumero,
                                   AAvecTexteSiVide ? LoadResString(RequetesCP_Message_RS_ModeleSupprime) : QString());
}

QString TRequetesMessageCP::NomFichierLettreTypeNumero(uint32_t ANumero) const
{
    TypeLettreType lettre;
    return FTableLettreType->TryGet(ANumero, lettre) ? NomFichierFichierExterneNumero(lettre.NumeroFichierExterne)
                                                     : QString();
}

QString TRequetesMessageCP::LibelleLettreEnvoyeeNumero(uint32_t ANumero) const
{
    TypeLettreEnvoyee lettre;
    // The label is read from the sent letter's own record, so it can differ from the label the
    // model has now.
    return FTableLettreEnvoyee->TryGet(ANumero, lettre) ? lettre.LibelleLettreType : QString();
}

QString TRequetesMessageCP::LibelleSMSTypeNumero(uint32_t ANumero) const
{
    TypeSMSType sms;
    return FTableSMSType->TryGet(ANumero, sms) ? sms.Libelle : QString();
}

} // namespace orv
