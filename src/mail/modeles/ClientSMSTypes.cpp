/*
 * Carries the SMS-template operations to one service interface, with the wrapper chosen by whether
 * the call yields a number, handles one template or handles an array. Unlike an e-mail template,
 * an SMS template receives its text and visibility options at creation. Nothing is stored here,
 * and the captured arguments are needed only during the call.
 */
#include "mail/modeles/ClientSMSTypes.h"

#include "data/acces/Enveloppes.h"
#include "storage/messages/ServicesMessages.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

TStatutOu<uint32_t> CreerSMSType(TBaseXiOV& ABase, TypeOrigineCreationSMSType AOrigineCreation, TypeGenreIndividuMessage AGenreDestinataire,
                     TypeCategorieMessage ACategorie, const QString& ALibelle, const QString& ATexte,
                     const TypeOptionsVisibiliteMessage& AOptionsVisibilite)
{
    // The text may be empty at creation and set later with ModifierTexteSMSType.
    return enveloppes::Creer<IServiceSMSTypeOV>(ABase, [&](IServiceSMSTypeOV& s, uint32_t& n) {
        s.Creer(AOrigineCreation, AGenreDestinataire, ACategorie, ALibelle, ATexte, AOptionsVisibilite, n);
    });
}

TStatut ModifierLibelleSMSType(TBaseXiOV& ABase, uint32_t ANumeroSMSType, const QString& ALibelle)
{
    // The service can refuse the label: one already used for the same recipient kind comes back as
    // a failed status and the old label stays.
    return enveloppes::Modifier<IServiceSMSTypeOV>(ABase, [&](IServiceSMSTypeOV& s) { s.ModifierLibelle(ANumeroSMSType, ALibelle); });
}

TStatut ModifierTexteSMSType(TBaseXiOV& ABase, uint32_t ANumeroSMSType, const QString& ATexte)
{
    return enveloppes::Modifier<IServiceSMSTypeOV>(ABase, [&](IServiceSMSTypeOV& s) { s.ModifierTexte(ANumeroSMSType, ATexte); });
}

TStatut ModifierProposeParDefautSMSType(TBaseXiOV& ABase, uint32_t ANumeroSMSType, bool AProposeParDefaut)
{
    return enveloppes::Modifier<IServiceSMSTypeOV>(ABase,
        [&](IServiceSMSTypeOV& s) { s.ModifierProposeParDefaut(ANumeroSMSType, AProposeParDefaut); });
}

TStatut ModifierProposeParDefautSMSTypes(TBaseXiOV& ABase, const std::vector<uint32_t>& ANumerosSMSTypes, bool AProposeParDefaut)
{
    // An empty array succeeds even when the base has no service list, whereas the single-template
    // routine has to find its service first.
    return enveloppes::Tableau<IServiceSMSTypeOV>(ABase, ANumerosSMSTypes, [&](IServiceSMSTypeOV& s, TypeOptionOperationTableau AOption) {
        return s.ModifierProposeParDefautTableau(ANumerosSMSTypes, AProposeParDefaut, AOption);
    });
}

TStatut SupprimerSMSTypeService(TBaseXiOV& ABase, uint32_t ANumeroSMSType)
{
    return enveloppes::Modifier<IServiceSMSTypeOV>(ABase, [&](IServiceSMSTypeOV& s) { s.Supprimer(ANumeroSMSType); });
}

} // namespace orv
