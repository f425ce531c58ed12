/*
 * Opens the presence dialog on a value, has the rules store the choice, then passes their report
 * to TerminerReport, which tells the information and offers to carry the value over to the
 * courses. Both entry points follow this path; they differ in what they check first and in what
 * true means. The value is stored before the question is put, so a No, or a refusal on the
 * courses, leaves the types changed.
 */
#include "screens/parametres/typologies/AppelObligatoireConfirme.h"

#include "domain/enums/Enumerations.h"
#include "runtime/application/Dialogues.h"
#include "runtime/traduction/Dictionnaire.h"

namespace orv {

namespace {

void Informer(IDialoguesApplication& ADialogues, const QString& ATexte)
{
    (void)ADialogues.OzmMessage(ATexte, QString(), TOzMMsgDlgType::MDTInformation, MDBOK);
}

// What the rules left to tell and ask once the value was stored.
void TerminerReport(TBaseXiOV& ABase, IDialoguesApplication& ADialogues, const TypeReportAppelObligatoire& AReport)
{
    // The count of the types left unchanged, then the service's reasons, told once.
    if (!AReport.Information.isEmpty())
        Informer(ADialogues, AReport.Refus ? AReport.Information
                                           : AReport.Information + QLatin1Char('\n') + AReport.Refus.Message());
    if (AReport.Question.isEmpty())
        return;
    // Only mrYes goes on: any other result leaves the courses as they are.
    if (ADialogues.OzmMessage(AReport.Question, QString(), TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo) != mrYes)
        return;
    // The courses the service refused are counted, its reason told with the count.
    if (const TStatut s = ReporterAppelObligatoireSurCours(ABase, AReport); !s)
        (void)ADialogues.OzmMessage(s.Message(), QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

} // namespace

bool EditerAppelObligatoireTypologieCours(TBaseXiOV& ABase, IDialoguesApplication& ADialogues, uint32_t ATypologie,
                                          const TSaisieAppelObligatoire& ASaisir)
{
    if (!TypologieCoursModifiable(ABase, ATypologie)) {
        Informer(ADialogues, Txt_(u"EcrEtatModifImpossibleDefaut"));
        return false;
    }
    TypeAppelObligTypologieCours valeur = AppelObligatoireInitial(ABase, {ATypologie});
    if (!ASaisir || !ASaisir(valeur))
        return false;
    const TypeReportAppelObligatoire report = ModifierAppelObligatoireAvecReport(ABase, ATypologie, valeur);
    // No type changed, so there is nothing to carry over; the reason goes out as an alert and the
    // caller gets false.
    if (report.Modifies.empty()) {
        if (!report.Refus)
            (void)ADialogues.OzmMessage(report.Refus.Message(), QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
        return false;
    }
    TerminerReport(ABase, ADialogues, report);
    return true;
}

bool ChoisirAppelObligatoireTypologiesCours(TBaseXiOV& ABase, IDialoguesApplication& ADialogues,
                                            const TNumerosTypologie& ATypologies, const TSaisieAppelObligatoire& ASaisir)
{
    if (ATypologies.empty() || !ASaisir)
        return false;
    TypeAppelObligTypologieCours valeur = AppelObligatoireInitial(ABase, ATypologies);
    if (!ASaisir(valeur))
        return false;
    // The report is passed on without a look at its changed types: true here means the dialog was
    // validated, even if each type was refused.
    TerminerReport(ABase, ADialogues, ModifierAppelObligatoireAvecReport(ABase, ATypologies, valeur));
    return true;
}

} // namespace orv
