/*
 * Gives each refusal class its text, registers the classes by name and defines their meta-classes.
 * A service creates a refusal and raises it; whoever receives it calls GetStrMessage through the
 * base class and gets the text of the concrete class. The objects carry no text of their own, so
 * the class name alone is enough to rebuild the message on the other side of the client-server
 * boundary. That works only once InitialiserUnite_ResultatsBaseOV has run. A new refusal needs an
 * entry in each of the three groups here: message, registration and meta-class.
 */
#include "services/base/ResultatsBaseOV.h"

#include "core/objet/MetaInfo.h"
#include "runtime/traduction/Dictionnaire.h"
#include "services/base/Messages.h"

namespace orv {

// The text is fetched at each call and returned by value; nothing is kept in the object, so two
// instances of one class answer alike.
QString TResultatBaseArticleProtege::GetStrMessage() { return servicesbase::MsgArticleProtege(); }
// This class also implements IResultatDoublon, so code can recognise a duplicate by that interface
// instead of comparing message texts.
QString TResultatBaseIdentifiantDejaAffecte::GetStrMessage() { return servicesbase::MsgIdentifiantDejaAffecte(); }
QString TResultatBaseCreationTDOuOptionSansPartition::GetStrMessage() { return servicesbase::MsgCreationTDOuOptionSansPartition(); }
QString TResultatBaseMatiereExisteDansCursus::GetStrMessage() { return servicesbase::MsgMatiereExisteDansCursus(); }
QString TResultatBaseLibelleMatiereExisteDansCursus::GetStrMessage() { return servicesbase::MsgLibelleMatiereExisteDansCursus(); }
QString TResultatBaseLiensPartieEntreClasseEtTDOption::GetStrMessage() { return servicesbase::MsgLienPartieEntreClasseEtTDOption(); }
QString TResultatBaseIncompatibiliteAffiliationLiensPartie::GetStrMessage() { return servicesbase::MsgIncompatibiliteAffiliationLiensPartie(); }
QString TResultatBaseIncompatibiliteOzmLiensPartie::GetStrMessage() { return servicesbase::MsgIncompatibiliteOzmLiensPartie(); }
QString TResultatBaseElementAffecteAAutreElement::GetStrMessage() { return servicesbase::MsgElementAffecteAAutreElement(); }
// Same text as the class above on purpose of behaviour, not identity: what differs is
// GetEstAnnulation, which answers true here. Changing the wording in the shared message function
// changes both.
QString TResultatBaseAnnulationElementAffecteAAutreElement::GetStrMessage() { return servicesbase::MsgElementAffecteAAutreElement(); }
QString TResultatBaseModificationHorsDomaine::GetStrMessage() { return servicesbase::MsgModificationHorsDomaine(); }
QString TResultatBaseCompactageImpossible::GetStrMessage() { return servicesbase::MsgCompactageImpossible(); }
QString TResultatBaseFractionnementImpossible::GetStrMessage() { return servicesbase::MsgFractionnementImpossible(); }
// The text comes straight from the dictionary by its key, without a function of servicesbase in
// between, so the key must stay identical to the dictionary entry.
QString TResultatBaseModifArticleParDefautFamilles::GetStrMessage() { return Txt_(u"ModificationGenreFamilleArticleParDefautInterdit"); }
QString TResultatBaseSMSimpossibleSansNoTelephone::GetStrMessage() { return servicesbase::MsgSMSInterditSansNumeroTelephone(); }
QString TResultatBaseReceptionEmailimpossibleSansEmail::GetStrMessage() { return servicesbase::MsgReceptionEmailInterditSansEmail(); }
QString TResultatBaseAffectationSiteParDefaut::GetStrMessage() { return servicesbase::MsgAffectationSiteParDefaut(); }
// This message and the next two concern a typed value, but the classes have no field for it, so
// the text cannot quote what the user entered.
QString TResultatBaseNomObligatoire::GetStrMessage() { return servicesbase::MsgNomObligatoire(); }
QString TResultatBaseEmailInvalide::GetStrMessage() { return servicesbase::MsgEmailInvalide(); }
QString TResultatBaseDateNaissanceInvalide::GetStrMessage() { return servicesbase::MsgDateNaissanceInvalide(); }

// Must run before a refusal is looked up by its class name. The calls do not depend on one
// another, so their order is free.
void InitialiserUnite_ResultatsBaseOV()
{
    EnregistrerClasse<TResultatBaseArticleProtege>();
    EnregistrerClasse<TResultatBaseIdentifiantDejaAffecte>();
    EnregistrerClasse<TResultatBaseCreationTDOuOptionSansPartition>();
    EnregistrerClasse<TResultatBaseMatiereExisteDansCursus>();
    EnregistrerClasse<TResultatBaseLibelleMatiereExisteDansCursus>();
    EnregistrerClasse<TResultatBaseLiensPartieEntreClasseEtTDOption>();
    EnregistrerClasse<TResultatBaseIncompatibiliteAffiliationLiensPartie>();
    EnregistrerClasse<TResultatBaseIncompatibiliteOzmLiensPartie>();
    EnregistrerClasse<TResultatBaseElementAffecteAAutreElement>();
    // Registered separately although it shares its message with the class before it: the name is
    // what lets the receiver rebuild the one that counts as a cancellation.
    EnregistrerClasse<TResultatBaseAnnulationElementAffecteAAutreElement>();
    EnregistrerClasse<TResultatBaseModificationHorsDomaine>();
    EnregistrerClasse<TResultatBaseCompactageImpossible>();
    EnregistrerClasse<TResultatBaseFractionnementImpossible>();
    // This class and the next two have TResultatBaseArticleParDefaut as parent. The registration
    // names only the class itself; the parent is given in the meta-class definition below and must
    // match the one declared in the header.
    EnregistrerClasse<TResultatBaseModifArticleParDefautFamilles>();
    EnregistrerClasse<TResultatBaseSMSimpossibleSansNoTelephone>();
    EnregistrerClasse<TResultatBaseReceptionEmailimpossibleSansEmail>();
    EnregistrerClasse<TResultatBaseAffectationSiteParDefaut>();
    EnregistrerClasse<TResultatBaseNomObligatoire>();
    EnregistrerClasse<TResultatBaseEmailInvalide>();
    EnregistrerClasse<TResultatBaseDateNaissanceInvalide>();
}

// The meta-classes of the classes of ResultatsBaseOV.h, made here once.
ORV_META_CLASSE_DEFINIE(TResultatBaseArticleProtege, TResultatBase)
ORV_META_CLASSE_DEFINIE(TResultatBaseIdentifiantDejaAffecte, TResultatBase)
ORV_META_CLASSE_DEFINIE(TResultatBaseCreationTDOuOptionSansPartition, TResultatBase)
ORV_META_CLASSE_DEFINIE(TResultatBaseMatiereExisteDansCursus, TResultatBase)
ORV_META_CLASSE_DEFINIE(TResultatBaseLibelleMatiereExisteDansCursus, TResultatBase)
ORV_META_CLASSE_DEFINIE(TResultatBaseLiensPartieEntreClasseEtTDOption, TResultatBase)
ORV_META_CLASSE_DEFINIE(TResultatBaseIncompatibiliteAffiliationLiensPartie, TResultatBase)
ORV_META_CLASSE_DEFINIE(TResultatBaseIncompatibiliteOzmLiensPartie, TResultatBase)
ORV_META_CLASSE_DEFINIE(TResultatBaseElementAffecteAAutreElement, TResultatBase)
ORV_META_CLASSE_DEFINIE(TResultatBaseAnnulationElementAffecteAAutreElement, TResultatBase)
ORV_META_CLASSE_DEFINIE(TResultatBaseModificationHorsDomaine, TResultatBase)
ORV_META_CLASSE_DEFINIE(TResultatBaseCompactageImpossible, TResultatBase)
ORV_META_CLASSE_DEFINIE(TResultatBaseFractionnementImpossible, TResultatBase)
ORV_META_CLASSE_DEFINIE(TResultatBaseModifArticleParDefautFamilles, TResultatBaseArticleParDefaut)
ORV_META_CLASSE_DEFINIE(TResultatBaseSMSimpossibleSansNoTelephone, TResultatBaseArticleParDefaut)
ORV_META_CLASSE_DEFINIE(TResultatBaseReceptionEmailimpossibleSansEmail, TResultatBaseArticleParDefaut)
ORV_META_CLASSE_DEFINIE(TResultatBaseAffectationSiteParDefaut, TResultatBase)
ORV_META_CLASSE_DEFINIE(TResultatBaseNomObligatoire, TResultatBase)
ORV_META_CLASSE_DEFINIE(TResultatBaseEmailInvalide, TResultatBase)
ORV_META_CLASSE_DEFINIE(TResultatBaseDateNaissanceInvalide, TResultatBase)

} // namespace orv
