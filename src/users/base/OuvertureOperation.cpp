/*
 * Turns a user operation on the courses into a notifier object and into a label for display.
 * Opening with the connected user first looks up his copy in the base, then goes through the
 * general opening, which builds the shared notifier; whoever holds the returned pointer decides
 * how long the operation stays open. Labels are independent of this: four operations have a text
 * of their own, and the others go through a table of translation keys indexed by the operation's
 * number.
 */
#include "users/base/OuvertureOperation.h"

#include "domain/cours/NotifieurDebutFinOperationCours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "runtime/traduction/Dictionnaire.h"
#include "users/base/Messages.h"

#include <array>

namespace orv {

IPtr<INotifieurDebutFinOperationCours> TOuvertureOperation::SetOperation(TypeOperationUtilisateur AOperation,
                                                                         TXiCours* ACours, uint32_t ANumeroModifiant,
                                                                         TypeGenreModifiant AGenreModifiant)
{
    // The notifier's constructor takes the kind of modifier before his number, the reverse of this
    // method's parameters.
    return CreerPartage<TNotifieurDebutFinOperationCours>(ACours, AOperation, AGenreModifiant, ANumeroModifiant);
}

IPtr<INotifieurDebutFinOperationCours>
TOuvertureOperation::SetOperationUtilisateurConnecte(TypeOperationUtilisateur AOperation, TXiCours* ACours,
                                                     TXiCopieUtilisateur* ACopies)
{
    // With no copies table the modifier is 0, and the operation is opened all the same.
    const uint32_t copie = ACopies ? ACopies->GetCopieUtilisateurDUtilisateurConnecte() : 0;
    return SetOperation(AOperation, ACours, copie, TypeGenreModifiant::dmUtilisateur);
}

QString TOuvertureOperation::IntituleOperation(TypeOperationUtilisateur AOperation)
{
    // The translation keys by operation number; empty: the text is the program's own (below).
    static const std::array<const char16_t*, 49> cles = {
        u"SupTraitementInconnu", u"SupTraitementInconnu", u"SupTraitementChangementVersion",
        u"SupTraitementCreation", u"SupTraitementDuplication", u"SupTraitementModification",
        u"SupTraitementModificationPonderation", u"SupTraitementModificationPonderationT2",
        u"SupTraitementModificationType", u"SupTraitementFractionnement", u"SupTraitementModifDroitsAcces",
        u"SupTraitementModificationMemo", u"SupTraitementModificationMatiere", u"SupTraitementModificationDuree",
        u"SupTraitementPlacement", u"SupTraitementModificationMobilite", u"SupTraitementModificationEffectif",
        u"SupTraitementModificationNoGroupe", u"SupTraitementGenerationNoGroupe", u"SupTraitementModifStatutPlace",
        u"SupTraitementModificationSite", u"SupTraitementDepositionnement", u"SupTraitementVerrouillage",
        u"SupTraitementDeverrouillage", u"SupTraitementRenduPlacable", u"SupTraitementRenduNonPlacable",
        u"SupTraitementVerrouillageSouple", u"SupTraitementSuppression", u"SupTraitementCompactage",
        u"SupTraitementAjoutRessources", u"SupTraitementRemplacementRessources", u"SupTraitementRetraitRessources",
        u"SupTraitementModifPresenceRessources", u"SupTraitementPlacamentAutomatique",
        u"SupTraitementResolutionEchecs", u"SupTraitementModificationPeriode",
        u"SupTraitementModifVerificationBase", u"SupTraitementModifIndispo",
        u"SupTraitementModificationPeriodeRessource", u"SupTraitementPermutationsPossibles",
        u"SupTraitementModificationExportLumerel", u"SupTraitementPlacerAmenager", u"SupTraitementRespecterPauses",
        u"", u"", u"SupTraitementGenererSalles", u"SupTraitementInconnu", u"", u""};
    using O = TypeOperationUtilisateur;
    // These four are answered before the table is read, because an empty entry there would be
    // passed to Txt_ as a key. An operation added with an empty entry needs its case here too.
    switch (AOperation) {
    case O::TO_CoursAppelOblig:
        return utilisateursbase::MsgOperationAppelOblig();
    case O::TO_CoursCursusAssocies:
        return utilisateursbase::MsgOperationCursusAssocies();
    case O::TO_CoursFusion:
        return utilisateursbase::MsgOperationFusion();
    case O::TO_CoursFamille:
        return utilisateursbase::MsgOperationFamille();
    default:
        break;
    }
    // The table's order must follow the enumeration's values: 5 gives SupTraitementModification
    // and 12 SupTraitementModificationMatiere. A value of 49 or more, such as 200, fails the bound
    // test and takes the unknown operation's key instead of reading past the array.
    const size_t n = size_t(AOperation);
    return Txt_(n < cles.size() ? QStringView(cles[n]) : QStringView(u"SupTraitementInconnu"));
}

} // namespace orv
