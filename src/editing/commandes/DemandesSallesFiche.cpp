/*
 * Opens the room selection for the course sheet and applies what was chosen, either by answering
 * an existing room request or by adding rooms and creating requests for the protected ones.
 * ChoisirRessourcePourCommande prepares the shared state, opens the dialog and, once it is
 * validated, passes control on according to the mode. The two commands that follow read the chosen
 * rows back from the selection, check rights, ask for confirmation, call the services under the
 * waiting box, then reselect the sheet's courses. Refusals are told only after the waiting box is
 * gone.
 */
#include "editing/commandes/DemandesSallesFiche.h"

#include "domain/cours/Cours.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/reservations/EnumerationsDemandeReservation.h"
#include "domain/temps/ParametresTemps.h"
#include "editing/commandes/EnveloppesDemandesFiche.h"
#include "editing/commandes/RemplacementRessourcesFiche.h"
#include "rules/fiche/ChoixRessourcesFiche.h"
#include "operations/cours/ContexteOperationsCours.h"
#include "operations/cours/SelectionFicheCours.h"
#include "operations/fiche/FicheCours.h"
#include "operations/fiche/ListesCoursFiche.h"
#include "platform/rtl/FormatTraduit.h"
#include "platform/rtl/RefusCumules.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesDemandeReservation.h"

#include <utility>

namespace orv {

namespace {

// Empties the weeks of the request being answered on every path out of the command.
class TSemainesDemandeEnCours
{
public:
    // Emptied on entry as well, so a command without a request never sees weeks left by an earlier
    // one.
    explicit TSemainesDemandeEnCours(TEtatCommandesFiche& AEtat) : FEtat(AEtat) { FEtat.SemainesDemandeEnCours = DomaineVide; }
    ~TSemainesDemandeEnCours() { FEtat.SemainesDemandeEnCours = DomaineVide; }
    TSemainesDemandeEnCours(const TSemainesDemandeEnCours&) = delete;
    TSemainesDemandeEnCours& operator=(const TSemainesDemandeEnCours&) = delete;

private:
    TEtatCommandesFiche& FEtat;
};

QString TexteProteges(int32_t ANbProteges)
{
    // The trailing space lets the caller put its question straight after; with no protected course
    // the prefix is empty.
    return ANbProteges > 0 ? Txt_(u"SupEditeAccesProtegesPourCertainsCours") + QLatin1Char(' ') : QString();
}

} // namespace

// Picks the confirmation sentence from the two counts, since the wording changes for none, one and
// several. For example, 2 rooms to add and 1 request give the sentence with "des 2 salles" and
// "d'une demande". Both counts at zero would fall into the plural addition sentence, but
// AjouterSallesEtCreerDemandes returns before that when nothing is chosen.
QString TexteAjoutSallesEtDemandes(int32_t ANbAjouts, int32_t ANbDemandes)
{
    if (ANbDemandes == 0)
        return ANbAjouts == 1 ? QStringLiteral("Confirmez-vous l'ajout de la ressource à la sélection ?")
                              : QStringLiteral("Confirmez-vous l'ajout des ressources à la sélection ?");
    if (ANbDemandes == 1) {
        if (ANbAjouts == 0)
            return QStringLiteral("Confirmez-vous la demande de salle ?");
        if (ANbAjouts == 1)
            return QStringLiteral("Confirmez-vous l'ajout d'une salle et la création d'une demande de salle pour la "
                                  "sélection ?");
        return FormatTraduit(QStringLiteral("Confirmez-vous l'ajout des %0:d salles et la création d'une demande de "
                                            "salle pour la sélection ?"),
                             {ANbAjouts});
    }
    // From here on there are at least two requests.
    if (ANbAjouts == 0)
        return FormatTraduit(QStringLiteral("Confirmez-vous les %0:d demandes de salle ?"), {ANbDemandes});
    if (ANbAjouts == 1)
        return FormatTraduit(QStringLiteral("Confirmez-vous l'ajout d'une salle et la création de %0:d demandes de "
                                            "salle pour la sélection ?"),
                             {ANbDemandes});
    // The placeholders are numbered by position in the list: 0 is the additions, 1 the requests.
    return FormatTraduit(QStringLiteral("Confirmez-vous l'ajout des %0:d salles et la création de %1:d demandes de "
                                        "salle pour la sélection ?"),
                         {ANbAjouts, ANbDemandes});
}

// Modes 0 and 2 allow several rows and lead to additions and requests, mode 1 applies the
// selection to the sheet's courses, and mode 3 answers ADemande. The request is checked before the
// dialog opens, so one that cannot be modified or is already covered costs the user no choice.
void ChoisirRessourcePourCommande(TContexteCommandesFiche& AContexte, int32_t AMode, uint32_t ADemande,
                                  TypeParamProtections AAffichable, TypeParamProtections ASelectionnable)
{
    TContexteOperationsCours& ops = AContexte.Operations;
    const bool plusieurs = AMode == 0 || AMode == 2;
    // Lives until the function returns, so the weeks set below stay readable while the dialog is
    // open and while the choice is applied.
    TSemainesDemandeEnCours semainesDemande(AContexte.Etat);
    TBaseXiOV* base = ops.Fiche ? &ops.Fiche->Base() : nullptr;

    TypeDemandeReservation demande;
    if (ADemande != 0 && base && base->XiDemandeReservation()->TryGet(ADemande, demande)) {
        AContexte.Edition.GenreRessourceEdite = TypeGenreRessource::Salle;
        AContexte.Edition.GenreRubriqueEdite = TypeGenreRubrique::RubSalle;
        if (!AContexte.Acces.DemandeModifiable(ADemande))
            return;
        // No uncovered week means that a room is already assigned on all the requested weeks.
        if (base->RequetesDemandeReservation()->DomaineNonCouverture(ADemande).EstVide()) {
            ops.Dialogues.Information(
                QStringLiteral("Cette salle a déjà été confirmée mais la demande n'est pas encore validée."),
                QStringLiteral("Confirmation Impossible"));
            return;
        }
        const TParametresTemps* temps = base->ParametresTemps();
        TypeDomaine w = demande.DomaineDemande;
        if (temps)
            w = TypeDomaine(w.Masquee() & ~temps->DomaineVerrouillage().Masquee());
        const TypeDomaine lecons = ops.Parametres.DomaineTraitement();
        // The question comes last in the condition, so it is asked only when some requested week
        // lies outside the processed weeks and that planning screen is shown. Answering no does
        // not stop the command. The extension is a union, so weeks already displayed are kept.
        if ((w.Masquee() & ~lecons.Masquee()) != 0 && ops.Ecrans.IdentifiantNiveau2() == QStringLiteral("PLANNINGHEBDONG") &&
            ops.Dialogues.QuestionOuiNon(QStringLiteral("Voulez-vous étendre la période active pour qu'elle inclut la "
                                                        "période de la demande ?")) == 6)
            AContexte.Acces.EtendreDomaineAffichage(TypeDomaine(ops.Parametres.DomaineAffichage().Masquee() | w.Masquee()));
        AContexte.Etat.SemainesDemandeEnCours = w;
        AContexte.Edition.RessourceARemplacer = 0;
        // The set holds the single number 0, matching RessourceARemplacer, so no earlier selection
        // is taken for a resource to replace.
        AContexte.Etat.SelectionRessource = {0};
    }

    TParametresOuvertureFiche p;
    p.Genre = AContexte.Edition.GenreRessourceEdite;
    p.Plusieurs = plusieurs;
    // Without a sheet the dialog still opens, with a count of zero.
    p.NombreCoursFiche = ops.Fiche ? uint32_t(ops.Fiche->Cours.size()) : 0;
    p.Affichable = AAffichable;
    p.Selectionnable = ASelectionnable;
    if (AContexte.Selection.Ouvrir(p) != 1)
        return;
    if (AMode == 1)
        (void)AppliquerSelectionAuxCoursFiche(AContexte, false);
    else if (AMode == 3)
        (void)RepondreDemandeAvecSalleChoisie(AContexte, ADemande);
    else
        AjouterSallesEtCreerDemandes(AContexte);
}

// Returns KCodeAbandon when nothing was attempted (no sheet, no right, unknown request, no room,
// confirmation declined), KCodeRefusOuSansEffet when the access check or the service refuses, and
// KCodeModifie once the room is added.
uint8_t RepondreDemandeAvecSalleChoisie(TContexteCommandesFiche& AContexte, uint32_t ADemande)
{
    TContexteOperationsCours& ops = AContexte.Operations;
    if (!ops.Fiche || !AContexte.Acces.ModificationsAutorisees())
        return KCodeAbandon;
    TBaseXiOV& base = ops.Fiche->Base();
    if (!base.XiDemandeReservation()->Existe(ADemande))
        return KCodeAbandon;
    const std::vector<uint32_t> salles = ListerRessourcesChoisies(AContexte, false);
    if (salles.empty())
        return KCodeAbandon;
    int32_t proteges = 0;
    // Runs before the question because it also counts the protected courses that the question
    // mentions.
    if (!VerifierAccesCoursFiche(AContexte, salles, proteges))
        return KCodeRefusOuSansEffet;
    const QString texte = TexteProteges(proteges) + Txt_(u"SupConstVoulez-vous2") +
                          QStringLiteral(" ajouter cette salle au cours pour répondre à la demande ?");
    if (!ops.Fiche->ContientAuMoinsUnCours())
        return KCodeAbandon;
    if (ops.Parametres.ConfirmerMessages() && ops.Dialogues.Confirmation(texte) != 6)
        return KCodeAbandon;
    // Declared outside the block so that the result outlives the waiting box, which must be hidden
    // before the refresh and any message.
    TStatut ajoute;
    {
        TPatienceCommande patience(AContexte.Patience, Txt_(u"SupConstTraitement_en_cours_...7"));
        // The weeks come from the base for this request, within the processed weeks, rather than
        // from the shared SemainesDemandeEnCours.
        const TypeDomaine semaines =
            base.RequetesDemandeReservation()->GetDomaineAffectationSalle(ops.Parametres.DomaineTraitement(), ADemande);
        // Only the first room is used; mode 3 opens the dialog for a single choice.
        ajoute = AjouterSalleDansCoursAssocieViaService(base, ADemande, salles.front(), semaines,
                                                        AffectationPartielleSelonFiche(AContexte));
    }
    // Done on refusal as well as on success, so the sheet shows the actual state of the base.
    SelectionnerCoursDansFicheCours(ops, ListerCoursFicheSansFilsRedondants(*ops.Fiche), true, true);
    ops.Ecrans.RafraichirAffichageCourant(1, 1, 1, 0);
    if (!ajoute)
        ops.Dialogues.Information(TexteAvecRaison(MsgSalleNonAjouteeALaDemande(), ajoute), Txt_(u"SupEditeModificationImpossible"));
    return ajoute ? KCodeModifie : KCodeRefusOuSansEffet;
}

// Splits the chosen rooms in two: those the user may use are added to the courses, the protected
// ones become requests. With three rooms chosen, one of them protected, two are added and one is
// requested.
void AjouterSallesEtCreerDemandes(TContexteCommandesFiche& AContexte)
{
    TContexteOperationsCours& ops = AContexte.Operations;
    if (!ops.Fiche || !AContexte.Acces.ModificationsAutorisees())
        return;
    const std::vector<uint32_t> choisies = ListerRessourcesChoisies(AContexte, true);
    if (choisies.empty())
        return;
    std::vector<uint32_t> ajouts, demandes;
    for (uint32_t r : choisies)
        (AContexte.Acces.RessourceProtegee(r) ? demandes : ajouts).push_back(r);
    const QString texte = TexteAjoutSallesEtDemandes(int32_t(ajouts.size()), int32_t(demandes.size()));
    if (!ops.Fiche->ContientAuMoinsUnCours())
        return;
    if (ops.Parametres.ConfirmerMessages() && ops.Dialogues.Confirmation(texte) != 6)
        return;

    TBaseXiOV& base = ops.Fiche->Base();
    const TypeDomaine lecons = ops.Parametres.DomaineTraitement();
    // Listed before any change; the same list serves the requests and the final reselection.
    const std::vector<uint32_t> cours = ListerCoursFicheSansFilsRedondants(*ops.Fiche);
    std::set<uint32_t> creees;
    // The first refusal of the service and how many requests it refused, told once at the end.
    TStatut refus;
    int32_t refusees = 0;
    {
        TPatienceCommande patience(AContexte.Patience, Txt_(u"SupConstTraitement_en_cours_...7"));
        int32_t proteges = 0;
        // This check guards the additions alone: when it fails, the requests below are still
        // created.
        if (!ajouts.empty() && VerifierAccesCoursFiche(AContexte, ajouts, proteges))
            (void)RemplacerRessourceDesCoursDeLaFiche(AContexte, ajouts, 0, AffectationPartielleSelonFiche(AContexte),
                                                      true, true, lecons);
        const std::vector<uint32_t> familles = AContexte.Selection.FamillesChoisies(TypeGenreRessource::Salle);
        // One request per course and room: 2 courses and 3 protected rooms make 6 calls, each
        // limited to the course's own useful weeks within the processed ones.
        for (uint32_t c : cours)
            for (uint32_t s : demandes) {
                const TypeDomaine semaines = base.XiCours()->GetDomaineUtileDuCours(c) & lecons;
                if (TStatutOu<uint32_t> d = CreerDemandeAvecCoursViaService(
                        base, AContexte.Acces.NumeroCopieUtilisateur(), c, semaines, s, familles))
                    creees.insert(d.Valeur());
                else if (++refusees == 1)
                    refus = std::move(d).Statut();
            }
    }
    if (refusees > 0)
        ops.Dialogues.Information(TexteAvecRaison(MsgDemandesNonCreees(refusees), refus), Txt_(u"SupEditeModificationImpossible"));
    SelectionnerCoursDansFicheCours(ops, cours, true, true);
    // On the requests screen with a primary list, the new requests are selected at once. Otherwise
    // they are stored for later, and an empty result replaces the earlier set too.
    if (!creees.empty() && ops.Ecrans.IdentifiantNiveau1() == QStringLiteral("DEMANDE") && ops.Ecrans.AvecListePrimaire())
        ops.Ecrans.SelectionnerDansListePrimaire(creees);
    else
        AContexte.Etat.DemandesSelectionnees = creees;
}

} // namespace orv
