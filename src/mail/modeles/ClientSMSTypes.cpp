#include "mail/modeles/ClientSMSTypes.h"

#include "data/acces/Enveloppes.h"
#include "storage/messages/ServicesMessages.h"

namespace orv {

namespace {
const QString KTableSMSType = QStringLiteral("TXiSMSType");
} // namespace

TStatut CreerSMSType(TypeOrigineCreationSMSType AOrigineCreation, TypeGenreIndividuMessage AGenreDestinataire,
                     TypeCategorieMessage ACategorie, const QString& ALibelle, const QString& ATexte,
                     const TypeOptionsVisibiliteMessage& AOptionsVisibilite, uint32_t& ANumeroCree)
{
    return enveloppes::Creer<IServiceSMSTypeOV>(KTableSMSType, ANumeroCree, [&](IServiceSMSTypeOV& s, uint32_t& n) {
        s.Creer(AOrigineCreation, AGenreDestinataire, ACategorie, ALibelle, ATexte, AOptionsVisibilite, n);
    });
}

TStatut ModifierLibelleSMSType(uint32_t ANumeroSMSType, const QString& ALibelle)
{
    return enveloppes::Modifier<IServiceSMSTypeOV>([&](IServiceSMSTypeOV& s) { s.ModifierLibelle(ANumeroSMSType, ALibelle); });
}

TStatut ModifierTexteSMSType(uint32_t ANumeroSMSType, const QString& ATexte)
{
    return enveloppes::Modifier<IServiceSMSTypeOV>([&](IServiceSMSTypeOV& s) { s.ModifierTexte(ANumeroSMSType, ATexte); });
}

TStatut ModifierProposeParDefautSMSType(uint32_t ANumeroSMSType, bool AProposeParDefaut)
{
    return enveloppes::Modifier<IServiceSMSTypeOV>(
        [&](IServiceSMSTypeOV& s) { s.ModifierProposeParDefaut(ANumeroSMSType, AProposeParDefaut); });
}

TStatut ModifierProposeParDefautSMSTypes(const std::vector<uint32_t>& ANumerosSMSTypes, bool AProposeParDefaut)
{
    return enveloppes::Tableau<IServiceSMSTypeOV>(ANumerosSMSTypes, [&](IServiceSMSTypeOV& s, TypeOptionOperationTableau AOption) {
        return s.ModifierProposeParDefautTableau(ANumerosSMSTypes, AProposeParDefaut, AOption);
    });
}

TStatut SupprimerSMSTypeService(uint32_t ANumeroSMSType)
{
    return enveloppes::Modifier<IServiceSMSTypeOV>([&](IServiceSMSTypeOV& s) { s.Supprimer(ANumeroSMSType); });
}

} // namespace orv
