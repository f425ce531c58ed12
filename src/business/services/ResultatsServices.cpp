/*
 * Gives the service results their message texts, builds the three partial-result objects for array
 * operations and registers result classes at start-up. Texts come from the services message
 * functions when GetStrMessage is called, so no wording is held here. The factories hand results
 * out through an interface, which keeps callers independent of the concrete classes. Registration
 * runs from InitialiserModule_business_services, after the initialisers of the data base and
 * relations modules.
 */
#include "business/services/ResultatsServices.h"

#include "business/services/Messages.h"
#include "core/objet/MetaInfo.h"

namespace orv {

QString TResultatBaseAnnulationTraitementAvecErreur::GetStrMessage() { return services::MsgAnnulationTraitementAvecErreur(); }
// Its meta-class names TResultat as parent, where the variant with an error names TResultatBase.
// Code that tests for TResultatBase through the meta-classes therefore tells the two apart.
QString TResultatBaseAnnulationTraitementSansErreur::GetStrMessage() { return services::MsgAnnulationTraitementSansErreur(); }
// Declared below as a child of the cancellation with error, so insufficient rights are a special
// case of it that replaces the text.
QString TResultatBaseDroitsInsuffisants::GetStrMessage() { return services::MsgDroitsInsuffisants(); }
QString TResultatBaseSuppressionElementImpossible::GetStrMessage() { return services::MsgSuppressionElementImpossible(); }
QString TResultatBaseModificationElementImpossible::GetStrMessage() { return services::MsgModificationElementImpossible(); }
QString TResultatBaseModificationElementParDefautImpossible::GetStrMessage()
{
    return services::MsgModificationElementParDefautImpossible();
}
QString TResultatLettreOriginaleInexistante::GetStrMessage() { return services::MsgLettreOriginaleInexistante(); }
QString TResultatRepertoireLettresOriginalesInexistant::GetStrMessage()
{
    return services::MsgRepertoireLettresOriginalesInexistant();
}
// This and the element results above have no factory in this unit, unlike the three array results
// that follow.
QString TResultatBaseLoginDejaUtilise::GetStrMessage() { return services::MsgLoginDejaUtilise(); }
QString TResultatBaseSuppressionTableauPartielle::GetStrMessage() { return services::MsgSuppressionTableauPartielle(); }
QString TResultatBaseModificationTableauPartielle::GetStrMessage() { return services::MsgModificationTableauPartielle(); }
QString TResultatBaseCreationTableauPartielle::GetStrMessage() { return services::MsgCreationTableauPartielle(); }

// Returns a new object on each call, held by the interface pointer, so two partial deletions do
// not share a result. The concrete type is named only inside the factory; the other two work the
// same way.
IPtr<IEditionResultatOperationTableau> CreerResultatSuppressionTableauPartielle()
{
    return CreerPartage<TResultatBaseSuppressionTableauPartielle>();
}
IPtr<IEditionResultatOperationTableau> CreerResultatModificationTableauPartielle()
{
    return CreerPartage<TResultatBaseModificationTableauPartielle>();
}
IPtr<IEditionResultatOperationTableau> CreerResultatCreationTableauPartielle()
{
    return CreerPartage<TResultatBaseCreationTableauPartielle>();
}

// Has no guard of its own: running once is ensured by the static flag in
// InitialiserModule_business_services, which is set before any initialiser is called.
void InitialiserUnite_ResultatsServices()
{
    // Registration makes a class known by name, so renaming one of these classes also changes what
    // a lookup by name must ask for. A result class added to this unit is not picked up by itself;
    // it needs its own line here as well as its meta-class definition below.
    EnregistrerClasse<TResultatBaseSuppressionTableauPartielle>();
    EnregistrerClasse<TResultatBaseModificationTableauPartielle>();
    EnregistrerClasse<TResultatBaseCreationTableauPartielle>();
    EnregistrerClasse<TResultatBaseDroitsInsuffisants>();
    EnregistrerClasse<TResultatBaseSuppressionElementImpossible>();
    EnregistrerClasse<TResultatBaseModificationElementImpossible>();
    EnregistrerClasse<TResultatBaseModificationElementParDefautImpossible>();
    EnregistrerClasse<TResultatBaseAnnulationTraitementAvecErreur>();
    EnregistrerClasse<TResultatBaseAnnulationTraitementSansErreur>();
    EnregistrerClasse<TResultatBaseLoginDejaUtilise>();
}

// The meta-classes of the classes of ResultatsServices.h, made here once.
ORV_META_CLASSE_DEFINIE(TResultatBaseAnnulationTraitementAvecErreur, TResultatBase)
ORV_META_CLASSE_DEFINIE(TResultatBaseAnnulationTraitementSansErreur, TResultat)
ORV_META_CLASSE_DEFINIE(TResultatBaseDroitsInsuffisants, TResultatBaseAnnulationTraitementAvecErreur)
ORV_META_CLASSE_DEFINIE(TResultatBaseSuppressionElementImpossible, TResultatBase)
ORV_META_CLASSE_DEFINIE(TResultatBaseModificationElementImpossible, TResultatBase)
ORV_META_CLASSE_DEFINIE(TResultatBaseModificationElementParDefautImpossible, TResultatBase)
ORV_META_CLASSE_DEFINIE(TResultatBaseLoginDejaUtilise, TResultatBase)
ORV_META_CLASSE_DEFINIE(TResultatBaseSuppressionTableauPartielle, TResultatOperationTableau)
ORV_META_CLASSE_DEFINIE(TResultatBaseModificationTableauPartielle, TResultatOperationTableau)
ORV_META_CLASSE_DEFINIE(TResultatBaseCreationTableauPartielle, TResultatOperationTableau)

} // namespace orv
