/*
 * Builds the French wording of the parents' screens: a function hands TxtOuDefaut a string key and
 * a default text and returns what comes back. The functions keep no state and don't call one
 * another, so they can be called in any order. Those with a level pick between two keys, one per
 * parent, and those with a count fill the %1 of the text once it has been looked up. The key and
 * its default stand side by side, so a change of meaning has to be made in the default here and in
 * whatever is stored under the key.
 */
#include "screens/personnes/parents/TextesParents.h"

#include "runtime/traduction/TxtOuDefaut.h"

namespace orv::parents {

QString MsgIdentificationParent()
{
    return TxtOuDefaut(u"EcrListeChoixResponsablesTitre", QStringLiteral("Identification du parent"));
}
QString MsgCochezParent()
{
    return TxtOuDefaut(u"EcrListeChoixResponsablesCochez",
                       QStringLiteral("Cochez le parent correspondant à votre saisie."));
}
QString MsgNouveauParent() { return TxtOuDefaut(u"EcrListeChoixResponsablesNouveau", QStringLiteral("Nouveau parent")); }
QString MsgEtudiantsAssocies()
{
    return TxtOuDefaut(u"EcrListeChoixResponsablesEtudiantsAssocies", QStringLiteral("Étudiants associés :"));
}

// Any level other than 1 gives the text of parent 2: 0 or 3 would also answer "Identité du parent
// 2". Callers must therefore pass 1 or 2.
QString MsgIdentiteParent(uint32_t ANiveau)
{
    return ANiveau == 1 ? TxtOuDefaut(u"EcrResponsableIdentiteParent1", QStringLiteral("Identité du parent 1"))
                        : TxtOuDefaut(u"EcrResponsableIdentiteParent2", QStringLiteral("Identité du parent 2"));
}
QString MsgSaisieObligatoire()
{
    return TxtOuDefaut(u"EcrResponsableSaisieObligatoire", QStringLiteral("(*) Saisie Obligatoire"));
}
// The adjacent literals are joined into one string before the program runs, so the space that ends
// the first piece is what separates "pouvoir" from "valider".
QString MsgHintSaisieObligatoire()
{
    return TxtOuDefaut(u"EcrResponsableHintSaisieObligatoire",
                       QStringLiteral("Vous devez saisir au moins le nom et le prénom du parent pour pouvoir "
                                      "valider les changements."));
}
QString MsgCivilite() { return TxtOuDefaut(u"EcrResponsableCivilite", QStringLiteral("Civilité :")); }
// The asterisk belongs to the text: it ties this label and MsgPrenom's to the legend of
// MsgSaisieObligatoire, and MsgHintSaisieObligatoire names the same two fields. If another field
// becomes mandatory, its label and the hint change together.
QString MsgNom() { return TxtOuDefaut(u"EcrResponsableNom", QStringLiteral("* Nom :")); }
QString MsgPrenom() { return TxtOuDefaut(u"EcrResponsablePrenom", QStringLiteral("* Prénom :")); }
QString MsgLienParente()
{
    return TxtOuDefaut(u"EcrResponsableLienParente", QStringLiteral("Lien de parenté avec l'étudiant :"));
}
QString MsgProfession() { return TxtOuDefaut(u"EcrResponsableProfession", QStringLiteral("Profession :")); }
QString MsgSituation()
{
    return TxtOuDefaut(u"EcrResponsableSituation", QStringLiteral("Situation professionnelle :"));
}
QString MsgEmail() { return TxtOuDefaut(u"EcrResponsableEmail", QStringLiteral("Email :")); }
QString MsgDestinataireCourriers()
{
    return TxtOuDefaut(u"EcrResponsableDestinataire", QStringLiteral("Destinataire des courriers liés aux absences"));
}
QString MsgRecopierNom()
{
    return TxtOuDefaut(u"EcrResponsableRecopierNom", QStringLiteral("Recopie le nom de l'autre parent de cet étudiant."));
}
QString MsgRecopierAdresse()
{
    return TxtOuDefaut(u"EcrResponsableRecopierAdresse",
                       QStringLiteral("Recopie l'adresse de l'autre parent de cet étudiant."));
}
QString MsgEnregistrementRefuse()
{
    return TxtOuDefaut(u"EcrResponsableEnregistrementRefuse",
                       QStringLiteral("Les changements de ce parent n'ont pas pu être enregistrés."));
}

QString MsgEnvoyerEMailParent()
{
    return TxtOuDefaut(u"EcrIdentiteResponsableEnvoyerEMail", QStringLiteral("Envoyer un e-mail à ce parent"));
}

// As in MsgIdentiteParent, a level that isn't 1 counts as parent 2.
QString MsgParent(uint32_t ANiveau)
{
    return ANiveau == 1 ? TxtOuDefaut(u"EcrAffInfosEleveRespParent1", QStringLiteral("Parent 1"))
                        : TxtOuDefaut(u"EcrAffInfosEleveRespParent2", QStringLiteral("Parent 2"));
}
QString MsgParentConcernes(uint32_t ANiveau, int ANombre)
{
    // The sentence is chosen first and the count put in afterwards, so both variants share one arg
    // call. A text stored under either key has to keep %1, otherwise the count has no place to go.
    const QString format =
        ANiveau == 1 ? TxtOuDefaut(u"EcrAffInfosEleveRespParent1Concernes",
                                   QStringLiteral("Parent 1 (%1 étudiants concernés) :"))
                     : TxtOuDefaut(u"EcrAffInfosEleveRespParent2Concernes",
                                   QStringLiteral("Parent 2 (%1 étudiants concernés) :"));
    // For level 1 and 3 students this gives "Parent 1 (3 étudiants concernés) :". The plural is
    // fixed in the text, so a count of 1 also reads "étudiants".
    return format.arg(ANombre);
}
QString MsgPasDeParent() { return TxtOuDefaut(u"EcrAffInfosEleveRespPasDeParent", QStringLiteral("Pas de parent défini.")); }
QString MsgDoubleCliquezAjouter()
{
    return TxtOuDefaut(u"EcrAffInfosEleveRespDoubleCliquez",
                       QStringLiteral("Double-cliquez pour ajouter un parent à cet étudiant"));
}
QString MsgModifierParent()
{
    return TxtOuDefaut(u"EcrAffInfosEleveRespModifier", QStringLiteral("Modifier les coordonnées de ce parent"));
}
QString MsgAjouterParent()
{
    return TxtOuDefaut(u"EcrAffInfosEleveRespAjouter", QStringLiteral("Ajouter un parent à cet étudiant"));
}
QString MsgSupprimerParent()
{
    return TxtOuDefaut(u"EcrAffInfosEleveRespSupprimer", QStringLiteral("Supprimer ce parent pour cet étudiant"));
}
// Takes the level of the parent to copy from, not that of the parent being added: adding parent 1
// from parent 2 means passing 2. The test is the reverse of MsgParent's, so here a value other
// than 2 falls back to parent 1.
QString MsgAjouterMemeNom(uint32_t AAutreNiveau)
{
    return AAutreNiveau == 2
               ? TxtOuDefaut(u"EcrAffInfosEleveRespMemeNomParent2",
                             QStringLiteral("Ajouter un parent, ayant le même nom et la même adresse que le parent 2 "
                                            "de cet étudiant"))
               : TxtOuDefaut(u"EcrAffInfosEleveRespMemeNomParent1",
                             QStringLiteral("Ajouter un parent, ayant le même nom et la même adresse que le parent 1 "
                                            "de cet étudiant"));
}
// A predicate without a subject, hence the lower case: it reads as a sentence only beside a text
// that names the parents. The same holds for MsgDestinatairesCourriers, whose key and wording
// differ from the singular MsgDestinataireCourriers.
QString MsgAcceptentSMSParents()
{
    return TxtOuDefaut(u"EcrAffInfosEleveRespAcceptentSMS", QStringLiteral("acceptent de recevoir des SMS"));
}
QString MsgDestinatairesCourriers()
{
    return TxtOuDefaut(u"EcrAffInfosEleveRespDestinataires",
                       QStringLiteral("destinataires des courriers liés aux absences"));
}
QString MsgConfirmerSuppressionParent()
{
    return TxtOuDefaut(u"EcrAffInfosEleveRespConfirmerSuppression",
                       QStringLiteral("Confirmez-vous la suppression de ce parent ?"));
}
// The count replaces %1 on the second line of the question: 4 gives "4 fiches concernées". The
// single deletion has its own key, without a placeholder.
QString MsgConfirmerSuppressionParents(int ANombre)
{
    return TxtOuDefaut(u"EcrAffInfosEleveRespConfirmerSuppressions",
                       QStringLiteral("Confirmez-vous la suppression de ces parents ?\n%1 fiches concernées"))
        .arg(ANombre);
}
QString MsgRefusSuppression()
{
    return TxtOuDefaut(u"EcrAffInfosEleveRespRefusSuppression",
                       QStringLiteral("Le parent n'a pas pu être détaché de tous les étudiants."));
}
// Worded for a group: it says that not all parents took the change, which stays true when some of
// them did.
QString MsgRefusSMS()
{
    return TxtOuDefaut(u"EcrAffInfosEleveRespRefusSMS",
                       QStringLiteral("L'autorisation des SMS n'a pas pu être enregistrée pour tous les parents."));
}
QString MsgRefusCourriers()
{
    return TxtOuDefaut(u"EcrAffInfosEleveRespRefusCourriers",
                       QStringLiteral("Le choix des destinataires des courriers n'a pas pu être enregistré pour tous "
                                      "les parents."));
}

} // namespace orv::parents
