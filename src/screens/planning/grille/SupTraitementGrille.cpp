/*
 * Carries out what the user does to a course on the grid: placing, moving, creating, resizing,
 * rearranging, swapping, or replacing one of its resources. An operation checks protections and
 * rights, usually asks a question, has the change made through IMondeTraitementGrille, then
 * refreshes the card or list of courses; refusals are told in a message box. Placement takes the
 * longest path: TraiterPlacementCours has Confirmer narrow the weeks to those accepted, extends
 * the course if needed, then places it through PlacerAvecAttente. Nothing is remembered here
 * between two calls: lasting state, settings included, is reached through AMonde.
 */
#include "screens/planning/grille/SupTraitementGrille.h"

#include "platform/rtl/Possede.h"
#include "platform/rtl/Statut.h"
#include "runtime/application/Dialogues.h"
#include "runtime/application/PatienceVisible.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <memory>
#include <utility>

namespace orv {

namespace {

const QString CRLF = QStringLiteral("\r\n");

// Looks up a translated text by its key and hands over the French text as the default; the default
// is decoded as UTF-8, so this file must stay in that encoding for the accents to come out right.
QString T(QStringView ACle, const char* ADefaut)
{
    return TxtOuDefaut(ACle, QString::fromUtf8(ADefaut));
}

// Shows one box and returns the button pressed. Plain notices keep the single OK button and ignore
// the result; questions pass MDBYes | MDBNo and compare the result with mrYes, so closing the box
// any other way counts as a no.
int32_t Message(const QString& ATexte, const QString& ATitre, TOzMMsgDlgType AType,
                TOzMMsgDlgButtons ABoutons = MDBOK)
{
    return DonnerDialoguesApplication().OzmMessage(ATexte, ATitre, AType, ABoutons);
}

QString TitrePlacementImpossible()
{
    return T(u"SupConstPlacementImpossible", "Placement impossible");
}

// Locked means the state Impose and nothing else here. PermuterDeuxCours does not use this test:
// it goes by the set of states in the user's settings.
bool EstVerrouilleTraitement(const TypeCours& ACours)
{
    return ACours.Etat == TypeEtatCours::Impose;
}

// A locked course is also a placed one, so both states count. PlacerAvecAttente relies on this to
// recognise a leftover course that has no place.
bool EstPlaceTraitement(const TypeCours& ACours)
{
    return ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose;
}

// A ⊆ B over the weeks of the year.
bool InclusTraitement(const TypeDomaine& A, const TypeDomaine& B)
{
    // No week of A may remain once those of B are removed: weeks 3 and 4 are included in 3 to 5,
    // but 3 and 6 are not. An empty A is included in any B, even an empty one.
    return (A.Masquee() & ~B.Masquee()) == 0;
}

// The weeks of A that are not in B: 1 to 5 minus 4 to 8 leaves 1 to 3. Weeks found only in B have
// no effect.
TypeDomaine MoinsTraitement(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.Masquee() & ~B.Masquee());
}

// The qualifier of the weeks a placement takes: blocking, holiday, tolerated, possible.
QString QualificatifSemaines(IMondeTraitementGrille& AMonde, bool AUne, bool ABloquant, bool AFerie, bool ATolere,
                             uint32_t APlace, const TypeDomaine& ADomaine)
{
    // True when the settings allow placing on holidays and at least one of the weeks is a holiday
    // for that day. It is tested after AFerie, so it describes the mixed case: weeks 5 to 8 with
    // only week 6 a holiday read "possibles ou fériées".
    const bool surFerie = AMonde.Reglages().PlacementSurJourFerie
                          && !(ADomaine & AMonde.DomaineFerieDuJour(APlace)).EstVide();
    // The order of the tests sets the priority when several kinds cover the weeks: blocking, then
    // holiday, then tolerated. A single ordinary week gets no qualifier, while several ordinary
    // weeks are called "possibles".
    if (AUne) {
        if (ABloquant)
            return T(u"SupGrillSurBloquant", "bloquante");
        if (AFerie)
            return T(u"SupGrillSurFerie", "fériée");
        if (ATolere)
            return T(u"SupGrillSurTolere", "tolérée");
        if (surFerie)
            return T(u"SupGrillSurPossibleOuFerie", "possible ou fériée");
        return QString();
    }
    if (ABloquant)
        return T(u"SupGrillSurBloquants", "bloquantes");
    if (AFerie)
        return T(u"SupGrillSurFeries", "fériées");
    if (ATolere)
        return T(u"SupGrillSurTolere", "tolérée");
    if (surFerie)
        return T(u"SupGrillSurPossiblesOuFeries", "possibles ou fériées");
    return T(u"SupGrillSurPossibles", "possibles");
}

// Decides whether the operation may go on, and on which weeks. W enters with the weeks asked for
// and leaves with the weeks accepted by DomainePlacement; AResultat collects the side answers
// (template, leftover lessons, whether to place at all). False covers both a refusal and a user
// who says no. The order counts: the cheap checks come first, then the computed weeks, and the
// question is built last because its wording depends on them.
bool Confirmer(IMondeTraitementGrille& AMonde, uint32_t ANumeroCours, uint32_t APlace, TypeOperationGrille K,
               const TypeDomaine& AUneSemaine, const TypeDomaine& APeriodeActive, TypeDomaine& W,
               TResultatConfirmationPlacement& AResultat, bool AImpose)
{
    using O = TypeOperationGrille;
    // Reset before the first return, so a caller that reuses the structure never reads the answers
    // of an earlier operation.
    AResultat = TResultatConfirmationPlacement{};
    TypeCours c;
    if (!AMonde.LireCours(ANumeroCours, c))
        return false;
    // Keeps the weeks as asked, because W is overwritten below; the imposed check and the wording
    // for a booking request compare the two.
    const TypeDomaine W0 = W;
    // The course must end within the week: with 100 places, a course of 4 fits at place 96 (96 + 4
    // = 100) but not at 97. The sum is made on 64 bits so that a very large place cannot wrap
    // round and pass the test.
    if (uint64_t(APlace) + c.Duree > AMonde.PlacesParSemaine())
        return false;
    // Refused only when every course on the card is protected; one unprotected course is enough to
    // go on. An empty card skips the check, as 0 protected out of 0 would otherwise count as all
    // of them.
    if (AMonde.NbCoursFiche() > 0 && AMonde.NbCoursProteges() == AMonde.NbCoursFiche()) {
        Message(T(u"SupGrillAccesProtegeAuCoursInterditChangerDePlace",
                  "L'accès protégé au cours interdit de le changer de place."),
                TitrePlacementImpossible(), TOzMMsgDlgType::MDTInformation);
        return false;
    }
    if (!AMonde.DroitModificationCours()) {
        Message(T(u"SupRessourceSuppressionImpossibleDroitUtilisateur",
                  "Vos droits ne vous permettent pas cette opération."),
                TitrePlacementImpossible(), TOzMMsgDlgType::MDTInformation);
        return false;
    }

    // In imposed mode the single week is replaced by an empty domain, so the answer depends on the
    // weeks asked for and the active period alone.
    const TypeReponseDomainePlacement rep =
        AMonde.DomainePlacement(ANumeroCours, AImpose ? W0 : W, APlace, c.Duree, AImpose ? TypeDomaine() : AUneSemaine,
                                APeriodeActive, AImpose);
    const TypeDomaine R = rep.Domaine;
    // W is replaced before the refusals below, so the caller finds the computed weeks in it even
    // when the function returns false.
    W = R;
    const uint32_t nbR = R.NombreSemaines();

    // Dropped on its own place with nothing new to take: nothing to say.
    if (c.Place <= AMonde.PlacesParSemaine() - 1 && c.Place == APlace
        && (R.EstVide() || MoinsTraitement(R, MoinsTraitement(c.DomaineCours, AMonde.DomaineVerrouillage())).EstVide()))
        return false;
    // An imposed placement or move is all or nothing: 10 weeks asked for and 9 accepted stop it
    // here. This comes before the refusal code is looked at, so a partial answer gets this message
    // and not the one for the code.
    if (AImpose && (K == O::ogPlacement || K == O::ogDeplacement) && W0.NombreSemaines() != nbR) {
        Message(QStringLiteral("Il faut pourvoir placer toutes les semaines"), TitrePlacementImpossible(),
                TOzMMsgDlgType::MDTInformation);
        return false;
    }
    if (rep.Code != 0) {
        AfficherRefusPlacement(rep.Code);
        return false;
    }

    const TypeDiagnosticPlace d = AMonde.DiagnosticPlace(APlace);
    const bool H = InclusTraitement(R, d.Feries);
    const bool L = InclusTraitement(R, d.Bloquants);
    const bool Tol = InclusTraitement(R, d.Toleres);
    // One kind has to cover all the accepted weeks by itself. With weeks 5 and 6 accepted, week 5
    // a holiday and week 6 blocking, neither domain includes both and the result is false unless
    // the placement is imposed.
    AResultat.ToutesSemainesSpeciales = AImpose || H || L || Tol;

    QString motTitre, verbe;
    switch (K) {
    case O::ogCreationEtPlacement:
        motTitre = T(u"SupGrillPlacement", "placement");
        verbe = T(u"SupGrillCreationCoursEtPlacement", "la création et le placement de ce cours");
        break;
    case O::ogPlacement:
        motTitre = T(u"SupGrillPlacement", "placement");
        verbe = T(u"SupGrillCePlacement", "ce placement");
        break;
    case O::ogDeplacement:
        motTitre = T(u"SupGrillDeplacement", "déplacement");
        verbe = T(u"SupGrillCeDeplacement", "ce déplacement");
        break;
    case O::ogCreationDemande:
        motTitre = T(u"SupGrillPlacement", "placement");
        // Accepted weeks that differ from those asked for mean the question speaks of creating the
        // request only; when they are the same it speaks of creating and placing it.
        verbe = R != W0 ? T(u"SupGrillCreationDemande", "la création de la demande de réservation")
                        : T(u"SupGrillCreationPlacementDemande",
                            "la création et le placement de la demande de réservation");
        break;
    }

    QString M;
    if (rep.DepositionnementNecessaire && EstVerrouilleTraitement(c))
        M = QStringLiteral("Attention, ce cours est verrouillé, son placement va provoquer le dépositionnement "
                           "d'autres cours !")
            + CRLF;
    else if (EstVerrouilleTraitement(c))
        M = T(u"SupConstAttention,_ce_cours_est_verrouillé_!9", "Attention, ce cours est verrouillé !") + CRLF;
    else if (rep.DepositionnementNecessaire)
        M = M + QStringLiteral(" ") + T(u"SupGrillAttention", "Attention, ce") + QStringLiteral(" ") + motTitre
            + QStringLiteral(" ")
            + T(u"SupGrillProvoquerDepositionnement", "va provoquer le dépositionnement d'autres cours !") + CRLF + CRLF;
    M = M + QStringLiteral(" ") + T(u"SupGrillConfirmer", "Confirmez-vous") + QStringLiteral(" ") + verbe;

    TypeChoixCreation choix;
    switch (K) {
    case O::ogCreationEtPlacement: {
        // A creation builds its own question, so the text assembled above is dropped here.
        M.clear();
        // The weeks of the course that find no place. A course of 30 weeks with 28 accepted gives
        // N = 2 and offers "Créer aussi les séances non placées (2)". The subtraction is signed,
        // so accepted weeks in excess give a negative N and no offer, instead of a huge count.
        const int64_t N = int64_t(c.NombreSemaines) - int64_t(nbR);
        if (N > 0) {
            M = nbR == 1 ? QStringLiteral("Seule une séance sera créée placée")
                         : QStringLiteral("Seules ") + QString::number(nbR)
                               + QStringLiteral(" séances seront créés placées. ");
            if (N == 1) {
                choix.ChoixAvecResidus = QStringLiteral("Créer aussi une séance non placée");
                choix.ChoixSansResidus = QStringLiteral("Ne pas créer la séances non placées");
            } else {
                choix.ChoixAvecResidus = QStringLiteral("Créer aussi les séances non placées (%1)").arg(N);
                choix.ChoixSansResidus = QStringLiteral("Ne pas créer les séances non placées");
            }
        }
        M = M + QStringLiteral("Confirmez-vous cette création");
        break;
    }
    case O::ogPlacement:
    case O::ogDeplacement:
        // The weeks are mentioned only when the operation covers part of the course: 12 accepted
        // out of 30 add "sur les 12 semaines" and their qualifier, whereas a full placement asks
        // the bare question.
        if (nbR < c.NombreSemaines) {
            const bool une = nbR == 1;
            if (une)
                M = M + QStringLiteral(" ") + T(u"SupGrillSurCette", "sur cette") + QStringLiteral(" ")
                    + T(u"SupConstSemaine2", "semaine");
            else
                M = M + QStringLiteral(" ") + T(u"SupGrillSurLes", "sur les") + QStringLiteral(" ")
                    + QString::number(nbR) + QStringLiteral(" ") + T(u"SupConstSemaines", "semaines");
            M = M + QStringLiteral(" ") + QualificatifSemaines(AMonde, une, L, H, Tol, APlace, R);
        }
        break;
    case O::ogCreationDemande:
        if (nbR < c.NombreSemaines) {
            M = M + QStringLiteral(" ")
                + (c.NombreSemaines == 1 ? T(u"SupGrillSurCette", "sur cette") + QStringLiteral(" ")
                                               + T(u"SupConstSemaine2", "semaine")
                                         : T(u"SupGrillSurLes", "sur les") + QStringLiteral(" ")
                                               + QString::number(c.NombreSemaines) + QStringLiteral(" ")
                                               + T(u"SupConstSemaines", "semaines"))
                + QStringLiteral(" ");
            // With part of the weeks missing, the request is created but not placed:
            // TraiterPlacementCours tests this flag before it calls PlacerAvecAttente.
            AResultat.APlacer = false;
        }
        break;
    }
    choix.Question = M + QStringLiteral(" ?");

    // Creations go through their own dialogue, which also returns a template and the choice about
    // leftover lessons; that choice starts from the one remembered in the settings.
    if (K == O::ogCreationEtPlacement || K == O::ogCreationDemande) {
        bool avecResidus = AMonde.Reglages().ChoixCreationCoursAvecResidus;
        uint32_t modele = 0;
        const bool oui = AMonde.ConfirmerCreation(choix, modele, avecResidus);
        // The texts are filled in only when there are leftover lessons, so an empty one means the
        // question was not put. The remembered choice is then left alone, and ResidusProposes lets
        // the caller tell "declined" from "not asked".
        if (!choix.ChoixAvecResidus.isEmpty()) {
            AMonde.Reglages().ChoixCreationCoursAvecResidus = avecResidus;
            AResultat.CreerResidus = avecResidus;
            AResultat.ResidusProposes = true;
        }
        // A template picked before answering no is discarded; 0 stands for no template.
        AResultat.ModeleCours = oui ? modele : 0;
        return oui;
    }
    return AMonde.ConfirmerOuiNon(choix.Question, rep.DepositionnementNecessaire);
}

// The placing behind its waiting box; ARefus says whether the course service refused it (the
// course then stays as it was and the planner has been told why).
uint32_t PlacerAvecAttente(IMondeTraitementGrille& AMonde, uint32_t ANumeroCours, uint32_t APlace,
                           const TypeDomaine& ADomaine, bool ACreerResidus, uint32_t& ACoursHorsPlacement, bool AImpose,
                           TStatut& ARefus)
{
    ACoursHorsPlacement = 0;
    // A placing the service refused leaves the course as it was; the planner is told why once
    // the waiting box is gone.
    ARefus = TStatut::Succes();
    uint32_t resultat = 0;
    {
        // The waiting box of the service call, hidden on every way out.
        const TPatienceVisible attente(DonnerDialoguesApplication().CreerFichePatience(
            T(u"SupConstTraitement_en_cours_...7", "Traitement en cours..."), QString(), false, false, true));
        const TStatutOu<TypeCoursPlaces> places =
            AMonde.ModifierPlaceSurDomaine(ANumeroCours, APlace, ACreerResidus, ADomaine, AImpose);
        if (places) {
            resultat = places.Valeur().Cours;
            ACoursHorsPlacement = places.Valeur().HorsPlacement;
        } else {
            // After a refusal the original number is kept, so the steps below bring the unchanged
            // course back to the card and the list.
            ARefus = places.Statut();
            resultat = ANumeroCours;
        }
        // An imposed placement may leave part of the course in a second course. If that one can be
        // read and has no place, it becomes the result and is the course put on the card, in front
        // of the user.
        TypeCours hors;
        if (AImpose && ACoursHorsPlacement != 0 && AMonde.LireCours(ACoursHorsPlacement, hors) &&
            !EstPlaceTraitement(hors))
            resultat = ACoursHorsPlacement;
        // The change may end on another course number; the selection has to follow it before the
        // card and the list are rebuilt, or it would still point at the old course.
        if (resultat != ANumeroCours)
            AMonde.RemplacerDansSelection(ANumeroCours, resultat);
        AMonde.AjouterCoursFiche(resultat, AMonde.Reglages().DomaineAffichage, true);
        AMonde.SelectionnerCoursFiche();
        AMonde.RafraichirListeCourante();
    }
    if (!ARefus)
        Message(T(u"SupLibreImpossibleDePlacerLeCoursALaPlaceChoisie", "Impossible de placer le cours à la place choisie.")
                    + CRLF + ARefus.Message(),
                QString(), TOzMMsgDlgType::MDTInformation);
    return resultat;
}

} // namespace

// Tells the user why a placement was refused. A code without a case shows nothing, yet Confirmer
// still stops on it, since it tests the whole code against 0.
void AfficherRefusPlacement(uint32_t ACode)
{
    const QString impossible = T(u"SupBlocShapeDeplacementImpossible", "Déplacement impossible");
    // Only the low seven bits choose the message, so 0x83 gives the same text as 3.
    switch (ACode & 0x7F) {
    case 1:
        Message(T(u"SupGrillPresenceCoursVerrOuProtege", "Présence de cours verrouillés ou protégés à cette place."),
                QString(), TOzMMsgDlgType::MDTInformation);
        break;
    case 2:
        Message(T(u"SupGrillPasAssezSallesLibresPourGroupe",
                  "Il n'y a pas assez de salles libres dans le groupe de salles")
                    + CRLF + T(u"SupGrillACettePlaceHorairePourPlacerCours", "à cette place horaire pour placer le cours."),
                TitrePlacementImpossible(), TOzMMsgDlgType::MDTInformation);
        break;
    case 3:
        Message(T(u"SupGrillPeriodeCoursNonCompriseDansFiltreTravail",
                  "La période du cours n'est pas comprise dans le filtre de travail."),
                TitrePlacementImpossible(), TOzMMsgDlgType::MDTAlerte);
        break;
    case 4:
        Message(T(u"SupGrillPeriodeCoursVerrouilleNonModifiable",
                  "La période du cours est verrouillée, elle n'est pas modifiable."),
                QString(), TOzMMsgDlgType::MDTAlerte);
        break;
    case 5:
        Message(T(u"SupBlocShapeDeplacementImpossibleAjouterSeance",
                  "Les semaines fixées rencontrent celles du cours : impossible d'ajouter une séance."),
                impossible, TOzMMsgDlgType::MDTInformation);
        break;
    case 6:
        Message(T(u"SupTraitementGrilleDeposionnerSeanceAvant", "Dépositionnez la séance avant de la déplacer."),
                impossible, TOzMMsgDlgType::MDTInformation);
        break;
    default:
        break;
    }
}

// ADomaine goes in with the weeks asked for and comes out with the weeks accepted, which may be
// fewer.
bool ConfirmerPlacementCours(IMondeTraitementGrille& AMonde, uint32_t ANumeroCours, uint32_t APlace,
                             TypeOperationGrille AOperation, const TypeDomaine& AUneSemaine,
                             const TypeDomaine& APeriodeActive, TypeDomaine& ADomaine,
                             TResultatConfirmationPlacement& AResultat)
{
    return Confirmer(AMonde, ANumeroCours, APlace, AOperation, AUneSemaine, APeriodeActive, ADomaine, AResultat, false);
}

// The imposed variant requires all the weeks asked for when placing or moving, takes no account of
// AUneSemaine, and reports ToutesSemainesSpeciales as true once the weeks are accepted.
bool ConfirmerPlacementImposeCours(IMondeTraitementGrille& AMonde, uint32_t ANumeroCours, uint32_t APlace,
                                   TypeOperationGrille AOperation, const TypeDomaine& AUneSemaine,
                                   const TypeDomaine& APeriodeActive, TypeDomaine& ADomaine,
                                   TResultatConfirmationPlacement& AResultat)
{
    return Confirmer(AMonde, ANumeroCours, APlace, AOperation, AUneSemaine, APeriodeActive, ADomaine, AResultat, true);
}

// Runs a placement from the question to the placed course. Returns the number of the resulting
// course, which may differ from ANumeroCours, or 0 when the user declines, the course is gone, or
// the extension or the placing is refused. AModeleCours receives the template chosen during a
// creation, 0 without one.
uint32_t TraiterPlacementCours(IMondeTraitementGrille& AMonde, uint32_t ANumeroCours, uint32_t APlace,
                               TypeOperationGrille AOperation, uint32_t& AModeleCours, bool AEtendre, bool AImpose,
                               const TypeDomaine& ADomaineCible, const TypeDomaine& ADomaineSource)
{
    AModeleCours = 0;
    // A single week is passed on only when one week is moved onto one week: from week 12 to week
    // 14 gives U = 14. If either side has several weeks, U stays empty.
    const TypeDomaine U = ADomaineCible.NombreSemaines() == 1 && ADomaineSource.NombreSemaines() == 1 ? ADomaineCible
                                                                                                      : TypeDomaine();
    // Confirmer judges protection from the counts of the card, so the course has to be on it
    // beforehand.
    if (!AMonde.FicheContientCours(ANumeroCours))
        AMonde.AjouterCoursFiche(ANumeroCours, AMonde.Reglages().DomaineAffichage, false);
    // An imposed placement starts from the target weeks, an ordinary one from the source weeks;
    // the confirmation then cuts W down to what is accepted.
    TypeDomaine W = AImpose ? ADomaineCible : ADomaineSource;
    TResultatConfirmationPlacement r;
    const TypeDomaine periode = AMonde.DomainePeriodeActive();
    const bool oui = AImpose ? ConfirmerPlacementImposeCours(AMonde, ANumeroCours, APlace, AOperation, U, periode, W, r)
                             : ConfirmerPlacementCours(AMonde, ANumeroCours, APlace, AOperation, U, periode, W, r);
    // The course is looked up again because a dialogue has been open since the last reading, and
    // the steps below need a course that still exists.
    if (!oui || !AMonde.CoursExiste(ANumeroCours))
        return 0;
    AModeleCours = r.ModeleCours;
    uint32_t c = ANumeroCours;
    TypeCours cours;
    // The extension is needed only when W reaches beyond the potential weeks of the course: with a
    // potential of 1 to 20 and W = 18 to 22, weeks 21 and 22 are missing.
    if (AEtendre && W != ADomaineSource && AMonde.LireCours(c, cours) && !MoinsTraitement(W, cours.DomainePotentiel).EstVide()) {
        // Only a mobile course has the missing weeks added to its potential; for others the added
        // part is empty, and EtendreDomaineCours still receives W as the target.
        const TypeDomaine ajoute = cours.CoursMobile ? MoinsTraitement(W, cours.DomainePotentiel) : TypeDomaine();
        // The extension may give another course number, used from here on, or 0 after a refusal; 0
        // skips all the steps below and is returned as it is.
        c = EtendreDomaineCours(AMonde, c, APlace, ajoute, W, ADomaineSource);
    }
    // Done whether or not the request gets placed, so the option is switched on even when APlacer
    // is false.
    if (AOperation == TypeOperationGrille::ogCreationDemande && c != 0)
        AMonde.Reglages().CoursAAfficherRessourceLiee.Inclure(TypeCoursAAfficherRessourceLiee::carl_SalleAvecDemande);
    if (c != 0 && r.APlacer) {
        uint32_t hors = 0;
        // The part of the course outside W is dropped only when the planner declined the residual
        // lessons of a creation; a moved or placed course keeps its other weeks.
        const bool garderHors = r.CreerResidus || !r.ResidusProposes;
        TStatut refus;
        c = PlacerAvecAttente(AMonde, c, APlace, W, garderHors, hors, AImpose, refus);
        // A refused placing is a failed operation: the caller undoes what it made for it (a course
        // drawn by hand, a booking request) instead of keeping it unplaced.
        if (!refus)
            return 0;
    }
    // The course stays placed when its template is refused: the planner is told why.
    if (c != 0 && r.ModeleCours != 0)
        if (const TStatut s = AMonde.AppliquerModeleCours(c, r.ModeleCours, ADomaineSource); !s)
            Message(QStringLiteral("Le modèle de cours n'a pas pu être appliqué.") + CRLF + s.Message(),
                    T(u"SupEditeModificationImpossible", "Modification impossible"), TOzMMsgDlgType::MDTInformation);
    return c;
}

// Returns the course that carries the extended weeks, or 0 once the refusal has been shown.
// Callers have only to test for 0 and must not show a second message.
uint32_t EtendreDomaineCours(IMondeTraitementGrille& AMonde, uint32_t ANumeroCours, uint32_t APlace,
                             const TypeDomaine& APotentielAjoute, const TypeDomaine& ADomaineCible,
                             const TypeDomaine& ADomaineSource)
{
    const TStatutOu<uint32_t> c = AMonde.EtendreDomaine(ANumeroCours, APlace, APotentielAjoute, ADomaineCible, ADomaineSource);
    // The placement stops here: the planner reads why, once.
    if (!c) {
        Message(c.Message(), TitrePlacementImpossible(), TOzMMsgDlgType::MDTAlerte);
        return 0;
    }
    return c.Valeur();
}

uint32_t PlacerCoursAvecAttente(IMondeTraitementGrille& AMonde, uint32_t ANumeroCours, uint32_t APlace,
                                const TypeDomaine& ADomaine, bool ACreerResidus, uint32_t& ACoursHorsPlacement,
                                bool AImpose, bool /*AToutesSemainesSpeciales*/)
{
    TStatut refus;
    // The refusal status is dropped because the user has already been told; the number returned is
    // then that of the unchanged course.
    return PlacerAvecAttente(AMonde, ANumeroCours, APlace, ADomaine, ACreerResidus, ACoursHorsPlacement, AImpose, refus);
}

// Returns ANumeroCours when the duration has changed, and 0 when the course is protected or
// unreadable, the user declines, or the service refuses.
uint32_t ChangerDureeCours(IMondeTraitementGrille& AMonde, uint32_t ANumeroCours, uint32_t ADuree, bool ADebutDeplace,
                           const TypeDomaine& ADomaine)
{
    // The destructor invalidates the lists of the card on every way out, refusals included. As the
    // object is declared first, this happens after the final refresh of the current list.
    struct TInvalidation
    {
        IMondeTraitementGrille& M;
        ~TInvalidation() { M.InvaliderListesFiche(); }
    } invalidation{AMonde};
    if (AMonde.CoursProtegePourUtilisateur(ANumeroCours)) {
        Message(T(u"SupGrillLAccesProtegeAuCours", "L'accès à ce cours est protégé."), QString(),
                TOzMMsgDlgType::MDTInformation);
        return 0;
    }
    TypeCours c;
    if (!AMonde.LireCours(ANumeroCours, c))
        return 0;
    const QString question =
        (EstVerrouilleTraitement(c) ? T(u"SupConstAttention,_ce_cours_est_verrouillé_!9", "Attention, ce cours est verrouillé !") + CRLF
                          : QString())
        + T(u"SupGrillNouvelleDureeCours", "Confirmez-vous la nouvelle durée du cours ?");
    if (!AMonde.ConfirmerOuiNon(question, false))
        return 0;
    if (const TStatut statut = AMonde.ChangerDuree(ANumeroCours, ADebutDeplace, ADuree, ADomaine); !statut) {
        // The course keeps its duration: the planner reads why, once.
        Message(statut.Message(), T(u"SupTraitementModificationDuree", "Modification de la durée"),
                TOzMMsgDlgType::MDTAlerte);
        return 0;
    }
    AMonde.RafraichirListeCourante();
    return ANumeroCours;
}

// Places a course by moving those in its way. The checks run from the course itself to the place
// aimed at, and the first that fails ends the operation with its own message, before any question
// is put.
void PlacerEtAmenagerCours(IMondeTraitementGrille& AMonde, uint32_t ANumeroCours, uint32_t APlace,
                           uint32_t& ACoursResultat)
{
    ACoursResultat = 0;
    const QString titre = T(u"SupConstPlacerEtAmenager", "Placer et aménager");
    TypeCours c;
    if (!AMonde.LireCours(ANumeroCours, c))
        return;
    if (AMonde.NbCoursFiche() > 0 && AMonde.NbCoursProteges() == AMonde.NbCoursFiche()) {
        Message(T(u"SupGrillAccesProtegeAuCoursInterditChangerDePlace",
                  "L'accès protégé au cours interdit de le changer de place."),
                TitrePlacementImpossible(), TOzMMsgDlgType::MDTInformation);
        return;
    }
    // One course with a protected resource is enough to refuse, unlike the check above, which
    // needs all the courses of the card to be protected.
    if (AMonde.NbCoursAvecRessourcesProtegees() > 0) {
        Message(T(u"SupGrillPresenceRessProtegeeDansCours", "Présence de ressources protégées dans le cours."),
                TitrePlacementImpossible(), TOzMMsgDlgType::MDTInformation);
        return;
    }
    // The test covers the whole length of the course, not just its first place: at place 10 with a
    // duration of 4, a locked course at place 12 blocks it too.
    if (AMonde.PresenceCoursVerrouillesOuProteges(APlace, c.Duree)) {
        Message(T(u"SupGrillPresenceCoursVerrOuProtege", "Présence de cours verrouillés ou protégés à cette place."),
                TitrePlacementImpossible(), TOzMMsgDlgType::MDTInformation);
        return;
    }
    const QString question =
        T(u"SupGrillConfirmationPlacerEtAmenager", "Le cours va être placé ici en déplaçant les cours qui le gênent.")
        + CRLF + T(u"SupGrillConfirmationPlacerEtAmenager2", "Confirmez-vous ?");
    if (Message(question, titre, TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo) != mrYes)
        return;
    // Set as soon as the user agrees, before the search: a value other than 0 means the search was
    // started, not that it succeeded.
    ACoursResultat = ANumeroCours;
    bool interrompu = false;
    const bool succes = AMonde.PlacerEtAmenager(ANumeroCours, APlace, interrompu);
    // Refreshed whatever the outcome, and before the message, so that the list is up to date while
    // the box is open.
    AMonde.RafraichirListeCourante();
    if (succes)
        Message(T(u"SupGrillPlacementEffectueAvecSucces", "Le placement a été effectué avec succès."), titre,
                TOzMMsgDlgType::MDTInformation);
    else if (!interrompu)
        Message(T(u"SupGrillPasSolutionCoursPasPlace", "Aucune solution n'a été trouvée.") + CRLF
                    + T(u"SupGrillPasSolutionCoursPasPlace2", "Le cours n'a pas été placé."),
                titre, TOzMMsgDlgType::MDTInformation);
}

// True when a course drawn on these resources has to become a booking request: requests must be in
// use, the user must have the right to create them, and at least one room must be protected for
// that user. A teacher with a protected room gives true; a protected teacher with a free room
// gives false, and so does an empty list.
bool CreationParDemandeReservation(IMondeTraitementGrille& AMonde, const std::vector<TypeRessourceEx>& ARessources)
{
    if (!AMonde.GestionDemandeReservation() || !AMonde.DroitCreationDemandeReservation())
        return false;
    for (const TypeRessourceEx& r : ARessources)
        if (r.Genre == TypeGenreRessourceEx::SalleEx && AMonde.RessourceProtegeePourUtilisateur(r))
            return true;
    return false;
}

// Returns false only when the new resource is protected for the user. ACoursSimule is a course to
// add to the card after a successful replacement; 0 means there is none.
bool RemplacerRessourceCours(IMondeTraitementGrille& AMonde, uint32_t ANumeroCours, uint32_t ACoursSimule,
                             const TypeRessourceEx& ARemplacee, const TypeDomaine& ADomaine,
                             const TypeRessourceEx& ANouvelle)
{
    if (AMonde.RessourceProtegeePourUtilisateur(ANouvelle)) {
        Message(T(u"SupRemplacementRessourceAccesSalleLimite", "Votre accès à cette ressource est limité."),
                T(u"SupEditeModificationImpossible", "Modification impossible"), TOzMMsgDlgType::MDTInformation);
        return false;
    }
    // A refused replacement is told once, with the service's reason; the grid goes on with the
    // course as it is.
    if (const TStatut s = AMonde.RemplacerRessource(ANumeroCours, ARemplacee, ADomaine, ANouvelle); !s)
        Message(s.Message(), T(u"SupEditeModificationImpossible", "Modification impossible"),
                TOzMMsgDlgType::MDTInformation);
    else if (ACoursSimule != 0 && AMonde.CoursExiste(ACoursSimule))
        AMonde.AjouterCoursFiche(ACoursSimule, ADomaine, false);
    return true;
}

// Swaps two courses, or two lessons when ACommeCours is false; that flag changes the wording only.
// ACours and APremierCours are written after the user has agreed, so a refusal or a no before that
// leaves the caller's values as they were.
bool PermuterDeuxCours(IMondeTraitementGrille& AMonde, uint32_t ACours1, uint32_t ACours2, const TypeDomaine& ADomaine,
                       std::vector<uint32_t>& ACours, uint32_t& APremierCours, bool ACommeCours)
{
    // The service's reason, when it gave one, follows on its own line.
    const auto refuser = [&](const TStatut& AStatut = TStatut::Succes()) {
        // Returns false after the message so that callers can end with "return refuser(...)". A
        // success status, the default, means there is no reason to add.
        Message((ACommeCours ? QStringLiteral("Impossible de permuter ces 2 cours.")
                             : QStringLiteral("Impossible de permuter ces 2 séances."))
                    + (AStatut ? QString() : CRLF + AStatut.Message()),
                QString(), TOzMMsgDlgType::MDTInformation);
        return false;
    };
    // This flag does not prevent the swap: it adds a warning about constraints to the question,
    // whereas a false answer from the check ends the operation.
    bool pbMatiere = false;
    if (!AMonde.LesCoursSontPermutables(ACours1, ACours2, ADomaine, pbMatiere))
        return refuser();
    // A course is locked in the states the user's settings lock for a single selection, the
    // same states the service's swap is given.
    const TypeEnsembleEtatCours& verrou = AMonde.Reglages().EtatsOuLeVerrouillageEstActif;
    TypeCours c1, c2;
    // Each course counts for 0 or 1, and the state is looked at only after the course has been
    // read, so an unreadable course counts as not locked. The total picks the warning: two locked,
    // one locked, or none.
    const int verrouilles = int(AMonde.LireCours(ACours1, c1) && verrou.Contient(c1.Etat))
                            + int(AMonde.LireCours(ACours2, c2) && verrou.Contient(c2.Etat));
    QString M;
    if (verrouilles == 2)
        M = QStringLiteral("Attention, ces cours sont verrouillés.") + CRLF;
    else if (verrouilles == 1)
        M = QStringLiteral("Attention, un des cours est verrouillé.") + CRLF;
    if (pbMatiere)
        M += QStringLiteral("Cette permutation engendre la violation de certaines contraintes.") + CRLF;
    M += CRLF
         + (ACommeCours ? QStringLiteral("Confirmez-vous la permutation de ces 2 cours ?")
                        : QStringLiteral("Confirmez-vous la permutation de ces 2 séances ?"));
    if (Message(M, QString(), TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo) != mrYes)
        return false;
    ACours.clear();
    APremierCours = 0;
    if (const TStatut s = AMonde.Permuter(ACours1, ACours2, ADomaine, APremierCours, ACours); !s)
        return refuser(s);
    // The first course is put on the card by itself, then the loop adds the others and skips it,
    // so that it is not added a second time.
    AMonde.AjouterCoursFiche(APremierCours, AMonde.Reglages().DomaineAffichage, true);
    for (uint32_t c : ACours)
        if (c != APremierCours)
            AMonde.AjouterCoursFiche(c, AMonde.Reglages().DomaineAffichage, false);
    return true;
}

} // namespace orv
