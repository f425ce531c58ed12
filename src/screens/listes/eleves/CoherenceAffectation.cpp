/*
 * Checks the students that parts of classes have in common, then reports the courses and groups
 * the check changed. The two public checks both go through ExecuterFicheElevesEnCommun, which
 * fills one report object that is then shown. The run over the whole base adds a waiting box and,
 * when no dialog was shown, a change of links. Turning management by students off is a separate
 * path that uses the same dialogs and alert helper.
 */
#include "screens/listes/eleves/CoherenceAffectation.h"

#include "business/textes/AffichageEleve.h"
#include "data/acces/EnveloppesEleve.h"
#include "data/acces/Enveloppes.h"
#include "data/acces/ServiceRessource.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutException.h"
#include "screens/selection/PartieElevesEnCommun.h"
#include "rules/ressources/ClientsMatieres.h"
#include "rules/ressources/ElevesEnCommunRegles.h"
#include "runtime/application/AvecPatience.h"
#include "runtime/application/Dialogues.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/eleves/ContexteElevesListes.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

// Every student of the base, whatever his extraction.
constexpr int32_t KModeTousLesEleves = 0;

// One line of the report: "    - 2 cours modifiés".
QString LigneBilan(uint32_t ANombre, QStringView ACleSingulier, QStringView AClePluriel)
{
    // Only exactly 1 takes the singular key.
    return QStringLiteral("    - ") + QString::number(ANombre) + QLatin1Char(' ') +
           Txt_(ANombre == 1 ? ACleSingulier : AClePluriel) + QStringLiteral("\r\n");
}

Possede<IFicheElevesEnCommuns> CreerFiche(TBaseXiOV& ABase, const TCreationFicheElevesEnCommun& ACreation)
{
    return ACreation ? ACreation() : CreerFichePartieElevesEnCommun(ABase);
}

// Silent on success, so callers can pass any status without testing it first.
void AlerterRefus(const TStatut& AStatut)
{
    if (!AStatut)
        (void)DonnerDialoguesApplication().OzmMessage(AStatut.Message(), QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

} // namespace

// When all three counters are zero, both output strings are left untouched. With 2 courses taken
// out, 1 changed and no group, the text gets two lines under the title and the label names courses
// only.
bool TexteBilanCoherenceAffectation(const TypeBilanElevesEnCommun& B, QString& ATexte, QString& ACase)
{
    if (B.NbCoursDepositionnes == 0 && B.NbGroupesModifies == 0 && B.NbCoursModifies == 0)
        return false;
    ATexte = Txt_(u"SupAffEleveCoherenceAffectation") + QStringLiteral("\r\n\r\n");
    if (B.NbCoursDepositionnes != 0)
        ATexte += LigneBilan(B.NbCoursDepositionnes, u"SupAffEleveNbCoursDepositionne", u"SupAffEleveNbCoursDepositionnes");
    if (B.NbCoursModifies != 0)
        ATexte += LigneBilan(B.NbCoursModifies, u"SupAffEleveNbCoursModifie", u"SupAffEleveNbCoursModifies");
    if (B.NbGroupesModifies != 0)
        ATexte += LigneBilan(B.NbGroupesModifies, u"SupAffEleveNbGroupeModifie", u"SupAffEleveNbGroupesModifies");
    // The early return has ruled out three zeros, so no changed group means that at least one
    // course counter is set.
    if (B.NbGroupesModifies == 0)
        ACase = Txt_(u"SupAffEleveExtraireCoursConcernes");
    else if (B.NbCoursDepositionnes != 0 || B.NbCoursModifies != 0)
        ACase = Txt_(u"SupAffEleveExtraireCoursEtGroupesConcernes");
    else
        ACase = Txt_(u"SupAffEleveExtraireGroupesConcernes");
    return true;
}

void AfficherBilanCoherenceAffectation(const TContexteElevesListes& AContexte, const TypeBilanElevesEnCommun& ABilan)
{
    QString texte, libelleCase;
    if (!TexteBilanCoherenceAffectation(ABilan, texte, libelleCase))
        return;
    // Without the callback there is no check box, so the text is shown alone and nothing is
    // extracted.
    if (!AContexte.ConfirmerAvecCase) {
        (void)DonnerDialoguesApplication().OzmMessage(texte, QString(), TOzMMsgDlgType::MDTInformation, MDBOK);
        return;
    }
    // The answer of the box is ignored; the tick alone decides on the extraction.
    bool cochee = false;
    (void)AContexte.ConfirmerAvecCase(texte, libelleCase, false, cochee);
    if (cochee && AContexte.ExtraireConcernes)
        AContexte.ExtraireConcernes(ABilan.LstCoursAExt, ABilan.LstGroupeAExt);
}

bool ExecuterFicheElevesEnCommun(TBaseXiOV& ABase, const std::vector<uint32_t>& AClasses, bool AToutesClasses,
                                 TypeBilanElevesEnCommun& ABilan, const TCreationFicheElevesEnCommun& ACreation)
{
    if (AClasses.empty())
        return false;
    Possede<IFicheElevesEnCommuns> fiche = CreerFiche(ABase, ACreation);
    // The third argument is the index of the last class, 2 for three classes; the test for an
    // empty list keeps it from being -1. The dialog is lent as a plain pointer and lives until
    // this function returns.
    return VerifierElevesEnCommun(ABase, AClasses, int32_t(AClasses.size()) - 1, AToutesClasses, ABilan, fiche.get(),
                                  AvecPatienceDes(DonnerDialoguesApplication()));
}

bool TraiterElevesEnCommunDeToutesLesClasses(TBaseXiOV& ABase, TypeBilanElevesEnCommun& ABilan,
                                             const TCreationFicheElevesEnCommun& ACreation)
{
    // A base without students leaves here, before the links are touched.
    if (NombreEleves(ABase, KModeTousLesEleves) == 0)
        return false;
    const std::vector<uint32_t> classes =
        ABase.XiRessource()->NumerosArticlesDeGenre(TypeGenreRessource::Classe, false, false);
    // False also comes back for an empty class list, and the links are then still made mandatory.
    if (ExecuterFicheElevesEnCommun(ABase, classes, false, ABilan, ACreation))
        return true;
    // A refusal is shown to the user but does not change the result, which only tells whether the
    // dialog was shown.
    AlerterRefus(StatutDeAppel(MsgEchecSansRaison(), [&] {
        enveloppes::ServiceDe<IServiceRessource>(ABase)->TransformerLiensFacultatifsEnObligatoirePourPartiesAvecElevesCommuns();
        return TStatut::Succes();
    }));
    return false;
}

bool VerifierCoherenceAffectationToutesClasses(TBaseXiOV& ABase, const TContexteElevesListes& AContexte,
                                               const TCreationFicheElevesEnCommun& ACreation, bool* AProblemeTrouve)
{
    TypeBilanElevesEnCommun bilan;
    bool trouve = false;
    // The lambda fills bilan and trouve by reference and both are read just below, so the work
    // must be finished when this call returns.
    ExecuterSousPatience(AvecPatienceDes(DonnerDialoguesApplication()), Txt_(u"SupConstTraitement_en_cours_...7"),
                         [&] { trouve = TraiterElevesEnCommunDeToutesLesClasses(ABase, bilan, ACreation); });
    if (AProblemeTrouve)
        *AProblemeTrouve = trouve;
    // The report is attempted after a cancellation too: changes already counted are shown before
    // false is returned.
    AfficherBilanCoherenceAffectation(AContexte, bilan);
    return !bilan.Annule;
}

bool VerifierCoherenceAffectationDesClasses(TBaseXiOV& ABase, const TContexteElevesListes& AContexte,
                                            const std::vector<uint32_t>& AClasses,
                                            const TCreationFicheElevesEnCommun& ACreation)
{
    TypeBilanElevesEnCommun bilan;
    (void)ExecuterFicheElevesEnCommun(ABase, AClasses, true, bilan, ACreation);
    AfficherBilanCoherenceAffectation(AContexte, bilan);
    return !bilan.Annule;
}

bool AbandonnerGestionParEleves(TBaseXiOV& ABase, const TContexteElevesListes& AContexte)
{
    if (!ABase.XiEleve())
        return true;
    bool supprimer = false;
    // The callback is tested first because calling an empty std::function throws. Without it
    // nobody can confirm, so nothing changes and the result is false.
    if (!AContexte.ConfirmerAvecCase ||
        AContexte.ConfirmerAvecCase(Txt_(u"SupEleveAbandonDefinitif"), Txt_(u"SupEleveSupprimerEleves"), true,
                                    supprimer) != mrYes)
        return false;
    // Answering no here does not cancel the whole action: the students stay and control falls
    // through to the links, which become optional.
    if (supprimer && DonnerDialoguesApplication().OzmMessage(Txt_(u"SupEleveConfirmersuppressionTousEleves"), QString(),
                                                             TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo) == mrYes) {
        AlerterRefus(TEnveloppesEleve::SupprimerTous(ABase));
        return true;
    }
    TStatut statut = TStatut::Succes();
    ExecuterSousPatience(AvecPatienceDes(DonnerDialoguesApplication()), Txt_(u"SupConstTraitement_en_cours_...7"),
                         [&] { statut = TransformerLiensObligatoiresEnFacultatifs(ABase); });
    // The result is true even after a refusal, since it stands for the user's confirmation.
    AlerterRefus(statut);
    return true;
}

} // namespace orv
