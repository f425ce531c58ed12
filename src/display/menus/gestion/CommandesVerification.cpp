/*
 * Runs the checks and repairs of the base, the checks of courses and the developers' tools, by
 * calling functions of the verification context and telling the user the outcome. The base command
 * is a chain in which each step depends on the one before: verify, ask, repair, finish, offer to
 * extract the repaired courses, refresh. The other commands are independent of each other. The
 * class stores only references to its contexts, so these must outlive it, and a command whose
 * required functions are empty is signalled as unavailable before it starts work.
 */
#include "display/menus/gestion/CommandesVerification.h"

#include "controls/socle/MessageOzm.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QDir>

namespace orv {

namespace {

// Callers pass true for AToujours, or a value built on AvecConfirmation() for messages that depend
// on that setting. The result is the button chosen, compared with mrYes where a question is asked.
int32_t Message(bool AToujours, const QString& ATexte, const QString& ATitre, TOzMMsgDlgType AType, TOzMMsgDlgButtons ABoutons)
{
    return OzmMessage(AToujours, ATexte, ATitre, AType, ABoutons);
}

// The main window comes back at the end of the service tests, also after an error.
class TRetourFenetre
{
public:
    // Hides the window at once; an empty function makes both the hiding and the return do nothing.
    explicit TRetourFenetre(const std::function<void(bool)>& AAfficher) : FAfficher(AAfficher)
    {
        if (FAfficher)
            FAfficher(false);
    }
    ~TRetourFenetre()
    {
        if (FAfficher)
            FAfficher(true);
    }
    // A copy would run the destructor a second time and show the window while the tests are still
    // running.
    TRetourFenetre(const TRetourFenetre&) = delete;
    TRetourFenetre& operator=(const TRetourFenetre&) = delete;

private:
    // A reference, not a copy: the function must outlive this object, as the context's member does
    // in TestsServices.
    const std::function<void(bool)>& FAfficher;
};

} // namespace

void TCommandesVerification::VerifierBase() const
{
    // The repair function is required before verifying, so that the user is not asked about a
    // repair that cannot be run.
    if (!FV.VerifierBase || !FV.ReparerBase) {
        SignalerCommandeIndisponible();
        return;
    }
    // A verification that could not be made is told, never read as "no defect".
    const TStatutOu<bool> defauts = FV.VerifierBase();
    // This tests whether the verification could be made, not its answer. The answer is in
    // Valeur(), where false means that no defect was found.
    if (!defauts) {
        Message(true, Txt_(u"EcrMenusVerificationInterrompue") + u'\n' + defauts.Message(), QString(),
                TOzMMsgDlgType::MDTAlerte, MDBOK);
        return;
    }
    if (!defauts.Valeur()) {
        Message(FMonde.AvecConfirmation(), Txt_(u"EcrMenusAucunDefautsDetectes"), QString(), TOzMMsgDlgType::MDTInformation, MDBOK);
        return;
    }
    // Any answer other than Yes leaves the base unrepaired.
    if (Message(FMonde.AvecConfirmation(), Txt_(u"EcrMenusDefautsDetectes") + u'\n' + Txt_(u"EcrMenusVoulezVousReparerBase"), QString(),
                TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo) != mrYes)
        return;
    const TResultatReparation reparation = FV.ReparerBase();
    if (!reparation.Statut) {
        Message(true, Txt_(u"EcrMenusVerificationInterrompue") + u'\n' + reparation.Statut.Message(), QString(),
                TOzMMsgDlgType::MDTAlerte, MDBOK);
        return;
    }
    // Nothing repaired: the services refuse only inside a repair, so nothing is left to tell.
    if (!reparation.Repare)
        return;
    if (FV.TerminerReparation)
        FV.TerminerReparation();
    // A repair the services refused is told once, on its own line after the command's text.
    QString effectuee = Txt_(u"EcrMenusReparationEffectuee");
    // A TStatut is true on success, so the negation means that a refusal exists and its reason is
    // added to the text.
    if (!reparation.Refus)
        effectuee += u'\n' + reparation.Refus.Message();
    // A refusal forces the message: with AvecConfirmation() false and a refused repair, toujours
    // is still true.
    const bool toujours = FMonde.AvecConfirmation() || !reparation.Refus;
    // With repaired courses, the closing message becomes a question and keeps the confirmation
    // type even after a refusal. Without them, a refusal turns the information into an alert.
    if (!reparation.CoursRepares.empty()) {
        if (Message(toujours, effectuee + u'\n' + Txt_(u"EcrMenusExtraireCoursRepares"), QString(),
                    TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo) == mrYes &&
            FV.ExtraireCours)
            FV.ExtraireCours(reparation.CoursRepares);
    } else {
        Message(toujours, effectuee, QString(), reparation.Refus ? TOzMMsgDlgType::MDTInformation : TOzMMsgDlgType::MDTAlerte,
                MDBOK);
    }
    // Refreshes after the possible extraction, which can change what the lists have to show.
    if (FMonde.RafraichirAffichageCourant)
        FMonde.RafraichirAffichageCourant();
}

void TCommandesVerification::VerifierCoursSelectionnes() const
{
    if (!FV.VerifierCoursFiche) {
        SignalerCommandeIndisponible();
        return;
    }
    const std::optional<bool> sain = FV.VerifierCoursFiche();
    // No answer means that there was no course to check, so nothing is said. It must be tested
    // before *sain, which reads the value.
    if (!sain)
        return;
    Message(FMonde.AvecConfirmation(), Txt_(*sain ? u"EcrMenusAucunProblèmedétecté/Cours" : u"EcrMenusProblèmeIntégritéCours"), QString(),
            TOzMMsgDlgType::MDTInformation, MDBOK);
}

// The selection is tested before the function, so an empty selection gets its own message even
// where the check is unavailable. Unlike VerifierCoursSelectionnes, this passes the list's
// selected courses to the check.
void TCommandesVerification::VerifierCoursSelectionnesSarvex() const
{
    const std::vector<uint32_t> cours = FMonde.SelectionDe(TypeGenreListe::GL_Cours);
    if (cours.empty()) {
        Message(true, QStringLiteral("Il n'y a pas de cours sélectionnés."), QString(), TOzMMsgDlgType::MDTInformation, MDBOK);
        return;
    }
    if (!FV.VerifierCoherenceCours) {
        SignalerCommandeIndisponible();
        return;
    }
    if (FV.VerifierCoherenceCours(cours))
        Message(true, QStringLiteral("Il n'y a pas d'erreurs sur les cours sélectionnés."),
                QStringLiteral("Vérification terminée !"), TOzMMsgDlgType::MDTInformation, MDBOK);
    else
        Message(true, QStringLiteral("Il y a des erreurs sur les cours sélectionnés."), QStringLiteral("Erreur !"),
                TOzMMsgDlgType::MDTInformation, MDBOK);
}

void TCommandesVerification::InfoInvocationServices() const
{
    if (!FV.EcrireTraceInvocations || !FV.RepertoireTravail) {
        SignalerCommandeIndisponible();
        return;
    }
    // The file name is fixed, so successive traces in the same working directory use the same
    // path.
    const QString fichier = QDir(FV.RepertoireTravail()).filePath(QStringLiteral("TraceInvocationServices.xml"));
    if (!FV.EcrireTraceInvocations(fichier)) {
        Message(true, QStringLiteral("Le fichier « %1 » n'a pas pu être écrit.").arg(QDir::toNativeSeparators(fichier)),
                QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
        return;
    }
    if (FV.OuvrirFichier)
        FV.OuvrirFichier(fichier);
}

void TCommandesVerification::TestsServices() const
{
    QString dossier;
    // The option's presence chooses the mode, and the call also fills dossier with its value. An
    // empty ValeurParametre means the graphical mode.
    const bool sansUtilisateur = FV.ValeurParametre && FV.ValeurParametre(QStringLiteral("OutputPathTestXML"), dossier);
    if (sansUtilisateur ? !FV.LancerTestsServicesXML : !FV.LancerTestsServicesGraphiques) {
        SignalerCommandeIndisponible();
        return;
    }
    // Created after the availability test, so an unavailable command does not hide the window. It
    // must stay a named local: its destructor shows the window again on each return below,
    // including a cancelled preparation.
    TRetourFenetre retour(FV.AfficherFenetrePrincipale);
    if (FV.PreparerTestsServices && !FV.PreparerTestsServices())
        return;
    if (!sansUtilisateur) {
        FV.LancerTestsServicesGraphiques();
        return;
    }
    if (FV.InitialiserTestsSansUtilisateur)
        FV.InitialiserTestsSansUtilisateur();
    const TBilanTests bilan = FV.LancerTestsServicesXML(QDir(dossier).filePath(QStringLiteral("TestServicesInvocables.XML")));
    // The exit code grows by the number of problems: 2 errors, 3 failures and an unwritten report
    // add 6, while a clean run adds 0.
    if (FV.AjouterCodeSortie)
        FV.AjouterCodeSortie(bilan.Erreurs + bilan.Echecs + (bilan.RapportNonEcrit ? 1 : 0));
}

// Writes one heading line per selected course, then an indented line for each pair returned. A
// course without pairs leaves only its heading, and an empty selection writes nothing.
void TCommandesVerification::DumpGenantsDirectsPlace4() const
{
    if (!FV.GenantsDirects || !FV.EcrireTrace) {
        SignalerCommandeIndisponible();
        return;
    }
    constexpr uint32_t place = 4;
    for (const uint32_t cours : FMonde.SelectionDe(TypeGenreListe::GL_Cours)) {
        const auto genants = FV.GenantsDirects(cours, place);
        FV.EcrireTrace(QStringLiteral("COURS %1 PLACE %2 :").arg(cours).arg(place));
        for (const auto& [numero, semaines] : genants)
            FV.EcrireTrace(QStringLiteral("     %1 sur %2").arg(numero).arg(semaines));
    }
}

void TCommandesVerification::BasculerCompactage() const
{
    // All three functions are required, because the direction is known only after the state has
    // been read.
    if (!FV.CompactageVerrouille || !FV.VerrouillerCompactage || !FV.DeverrouillerCompactage) {
        SignalerCommandeIndisponible();
        return;
    }
    // The lock state is asked for at each call and not kept here, so the toggle follows changes
    // made elsewhere.
    if (FV.CompactageVerrouille()) {
        FV.DeverrouillerCompactage();
        Message(true, QStringLiteral("compactage déverrouillé"), QString(), TOzMMsgDlgType::MDTInformation, MDBOK);
    } else {
        FV.VerrouillerCompactage();
        Message(true, QStringLiteral("compactage verrouillé"), QString(), TOzMMsgDlgType::MDTInformation, MDBOK);
    }
}

} // namespace orv
