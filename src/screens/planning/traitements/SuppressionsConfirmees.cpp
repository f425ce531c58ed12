/*
 * Puts a confirmation dialog in front of deletions. The Supprimer functions first answer false for
 * an empty selection, then have a rule function build a message from it: a text, whether it is a
 * question, and the idents that may go. That message becomes a TypeDemandeSuppression, which
 * ConfirmerSuppression shows before running the deletion passed as a lambda. The order matters:
 * the message is computed before the dialog, and the lambda deletes the idents it kept, not the
 * raw selection.
 */
#include "screens/planning/traitements/SuppressionsConfirmees.h"

#include "business/calendriers/Calendriers.h"
#include "business/civilites/EnveloppesCivilites.h"
#include "business/familles/Familles.h"
#include "platform/rtl/Possede.h"
#include "presentation/ponderations/Ponderations.h"
#include "presentation/typologies/TypologiesCours.h"
#include "rules/ressources/ClientsMatieres.h"
#include "rules/ressources/SousFamilles.h"
#include "rules/ressources/StatutsProfesseur.h"
#include "rules/ressources/SuppressionCursus.h"
#include "rules/selection/MatieresSelection.h"
#include "runtime/application/Dialogues.h"
#include "runtime/application/PatienceVisible.h"
#include "runtime/traduction/Dictionnaire.h"

#include <memory>

namespace orv {

// Three outcomes: an alert or a No answers false with ASupprimer never called; a Yes calls it once
// and answers true whether it succeeded or not. An exception from ASupprimer passes through to the
// caller.
bool ConfirmerSuppression(IDialoguesApplication& ADialogues, const TypeDemandeSuppression& ADemande,
                          const std::function<TStatut()>& ASupprimer)
{
    if (!ADemande.Question) {
        ADialogues.OzmMessage(ADemande.Texte, ADemande.TitreAlerte, ADemande.TypeAlerte, MDBOK);
        return false;
    }
    if (ADialogues.OzmMessage(ADemande.Texte, QString(), TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo) != mrYes)
        return false;
    // Declared outside the block below so that the result outlives the waiting box.
    TStatut s = TStatut::Succes();
    {
        // Hidden before the refusal is told, and over a deletion that raised (the caller's frame
        // handles that).
        const TPatienceVisible patience(ADemande.Patience ? ADialogues.CreerFichePatience(
                                                                Txt_(u"SupConstTraitement_en_cours_...7"), QString(),
                                                                false, false, false)
                                                          : nullptr);
        s = ASupprimer();
    }
    // The user said yes: a refusal is told, with its reason, not left looking done.
    if (!s)
        ADialogues.OzmMessage(s.Message(), ADemande.TitreRefus, ADemande.TypeRefus, MDBOK);
    // True means the user confirmed, not that all went well: a deletion refused midway may have
    // removed some items, so the caller still has to refresh.
    return true;
}

bool SupprimerStatutsAvecConfirmation(TBaseXiOV& ABase, IDialoguesApplication& ADialogues, const std::vector<uint32_t>& AStatuts)
{
    if (AStatuts.empty())
        return false;
    const TypeMessageSuppressionStatuts m = MessageSuppressionStatuts(ABase, AStatuts);
    // The lambda captures m by reference, which holds because ConfirmerSuppression runs it before
    // returning; storing it for later would leave it dangling.
    return ConfirmerSuppression(ADialogues, TypeDemandeSuppression::De(m.Texte, m.Question),
                                [&] { return SupprimerStatuts(ABase, m.ASupprimer); });
}

bool SupprimerSousFamillesAvecConfirmation(TBaseXiOV& ABase, IDialoguesApplication& ADialogues,
                                           const std::vector<uint32_t>& ASousFamilles)
{
    if (ASousFamilles.empty())
        return false;
    const TypeMessageSuppressionSousFamilles m = MessageSuppressionSousFamilles(ABase, ASousFamilles);
    // The trailing true asks for the waiting box while the deletion runs.
    return ConfirmerSuppression(ADialogues, TypeDemandeSuppression::De(m.Texte, m.Question, true),
                                [&] { return SupprimerSousFamilles(ABase, m.ASupprimer); });
}

bool SupprimerCalendriersAvecConfirmation(TBaseXiOV& ABase, IDialoguesApplication& ADialogues,
                                          const std::vector<uint32_t>& ACalendriers)
{
    if (ACalendriers.empty())
        return false;
    const TypeMessageSuppressionCalendriers m = MessageSuppressionCalendriers(ABase, ACalendriers);
    return ConfirmerSuppression(ADialogues, TypeDemandeSuppression::De(m.Texte, m.Question),
                                [&] { return SupprimerCalendriers(ABase, m.ASupprimer); });
}

bool SupprimerFamillesAvecConfirmation(TBaseXiOV& ABase, IDialoguesApplication& ADialogues,
                                       const std::vector<uint32_t>& AFamilles)
{
    if (AFamilles.empty())
        return false;
    const TypeMessageSuppressionFamilles m = MessageSuppressionFamilles(ABase, AFamilles);
    // AlerteDite only matters when m.Question is false; a question is shown as a confirmation
    // whatever the type given here.
    const TypeDemandeSuppression demande =
        TypeDemandeSuppression::De(m.Texte, m.Question, true).AlerteDite(TOzMMsgDlgType::MDTInformation);
    return ConfirmerSuppression(ADialogues, demande, [&] { return SupprimerFamilles(ABase, m.ASupprimer); });
}

bool SupprimerPonderationsAvecConfirmation(TBaseXiOV& ABase, IDialoguesApplication& ADialogues,
                                           const std::vector<uint32_t>& APonderations)
{
    if (APonderations.empty())
        return false;
    const TypeMessageSuppressionPonderations m = MessageSuppressionPonderations(ABase, APonderations);
    // m.Titre heads the alert only: ConfirmerSuppression gives the question an empty title, and a
    // refusal uses TitreRefus, left empty here.
    const TypeDemandeSuppression demande =
        TypeDemandeSuppression::De(m.Texte, m.Question).AlerteDite(TOzMMsgDlgType::MDTAlerte, m.Titre);
    return ConfirmerSuppression(ADialogues, demande, [&] { return SupprimerPonderations(ABase, m.ASupprimer); });
}

bool SupprimerCivilitesAvecConfirmation(TBaseXiOV& ABase, IDialoguesApplication& ADialogues,
                                        const std::vector<uint32_t>& ACivilites)
{
    if (ACivilites.empty())
        return false;
    const TypeMessageSuppressionCivilites m = MessageSuppressionCivilites(ABase, ACivilites);
    return ConfirmerSuppression(ADialogues, TypeDemandeSuppression::De(m.Texte, m.Question),
                                [&] { return SupprimerCivilites(ABase, m.ASupprimer); });
}

bool SupprimerTypologiesCoursAvecConfirmation(TBaseXiOV& ABase, IDialoguesApplication& ADialogues,
                                              const std::vector<uint32_t>& ATypologies)
{
    if (ATypologies.empty())
        return false;
    const TypeMessageSuppressionTypologiesCours m = MessageSuppressionTypologiesCours(ABase, ATypologies);
    // Same path as the weightings, but the text that does not ask is told as an information; a
    // refused deletion still comes as an alert, the default of TypeRefus.
    const TypeDemandeSuppression demande =
        TypeDemandeSuppression::De(m.Texte, m.Question).AlerteDite(TOzMMsgDlgType::MDTInformation, m.Titre);
    return ConfirmerSuppression(ADialogues, demande, [&] { return SupprimerTypologiesCours(ABase, m.ASupprimer); });
}

bool SupprimerMatieresAvecConfirmation(TBaseXiOV& ABase, IDialoguesApplication& ADialogues, const std::vector<uint32_t>& AMatieres,
                                       const std::function<void(const std::vector<uint32_t>&)>& AMettreAJourLignes)
{
    if (AMatieres.empty())
        return false;
    const TypeMessageSuppressionMatieres m = MessageSuppressionMatieres(ABase, AMatieres);
    // The result is kept rather than returned at once, because the rows may need updating whatever
    // the user answered.
    const bool fait = ConfirmerSuppression(ADialogues, TypeDemandeSuppression::De(m.Texte, m.Question, true),
                                           [&] { return SupprimerMatieres(ABase, m.ASupprimer); });
    // MatiereDisparue comes from the message, computed before the dialog, so the callback may run
    // even when false is returned. It gets the whole selection, and the test on the callback is
    // needed because calling an empty std::function throws.
    if (m.MatiereDisparue && AMettreAJourLignes)
        AMettreAJourLignes(AMatieres);
    return fait;
}

bool SupprimerCursusAvecConfirmation(TBaseXiOV& ABase, IDialoguesApplication& ADialogues, const std::vector<uint32_t>& ACursus,
                                     const std::function<void()>& AActualiser)
{
    if (ACursus.empty())
        return false;
    const TypeMessageSuppressionCursus m = MessageSuppressionCursus(ABase, ACursus);
    const TypeDemandeSuppression demande = TypeDemandeSuppression::De(m.Texte, m.Question)
                                               .RefusDit(TitreEchecSuppressionCursus(), TOzMMsgDlgType::MDTInformation);
    const bool fait = ConfirmerSuppression(ADialogues, demande, [&] { return SupprimerCursus(ABase, m.ASupprimer); });
    // As with the subjects, this does not depend on fait: a display still listing cursus that have
    // gone needs refreshing even though nothing was deleted.
    if (m.TousDisparus && AActualiser)
        AActualiser();
    return fait;
}

bool EnleverDesCursusAvecConfirmation(TBaseXiOV& ABase, IDialoguesApplication& ADialogues, const std::vector<uint32_t>& ACursus,
                                      const std::vector<uint32_t>& AModules,
                                      const std::vector<uint32_t>& AMatieresCursus,
                                      const std::vector<uint32_t>& ALibelles)
{
    // ACursus takes no part in the question: cursus {3} with the three other lists empty gives no
    // text, and the function stops there.
    const QString question = QuestionRetraitDesCursus(AModules, AMatieresCursus, ALibelles);
    if (question.isEmpty())
        return false;
    // Question is fixed to true, so the alert branch cannot be reached from here.
    const TypeDemandeSuppression demande =
        TypeDemandeSuppression::De(question, true).RefusDit(QString(), TOzMMsgDlgType::MDTInformation);
    return ConfirmerSuppression(ADialogues, demande,
                                [&] { return EnleverDesCursus(ABase, ACursus, AModules, AMatieresCursus, ALibelles); });
}

} // namespace orv
