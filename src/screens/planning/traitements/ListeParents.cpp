/*
 * Turns a request to delete what is selected on the current tab into calls on the screens, and
 * settles the two sort columns of the parents list. The dispatch reads the tab name and hands most
 * tabs to a deletion of the screens interface, while the parents tab goes through question,
 * waiting box, deletion and alert here. Rows leave the parents list only after a deletion that
 * succeeded. The sort choice is separate: it works on plain values and touches no screen.
 */
#include "screens/planning/traitements/ListeParents.h"

#include "screens/planning/traitements/EcransSuppressionSelection.h"

#include "data/acces/Enveloppes.h"
#include "data/acces/ServicesPersonnes.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutException.h"
#include "runtime/application/Dialogues.h"
#include "runtime/application/PatienceVisible.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>
#include <memory>

namespace orv {

namespace {

// The position a sort field names, without its high bit.
constexpr uint32_t PositionChampTri(uint32_t AChamp)
{
    // Keeps the low seven bits, so a stored 0x82 names position 2.
    return AChamp & 0x7Fu;
}

// Only the field is masked: the shown columns must already be bare positions.
bool EstAffichee(const std::vector<uint32_t>& AColonnes, uint32_t AChamp)
{
    return std::find(AColonnes.begin(), AColonnes.end(), PositionChampTri(AChamp)) != AColonnes.end();
}

} // namespace

TTriListeParents ChoisirTriParents(const std::vector<uint32_t>& AColonnesAffichees, const TTriListeParents& AActuel)
{
    TTriListeParents t = AActuel;
    // The replacement is a bare position, so a high bit on the hidden field goes with it. This
    // comes first because the search for a second column compares with the final Champ1.
    if (!EstAffichee(AColonnesAffichees, t.Champ1))
        t.Champ1 = KColParentsNom;
    if (EstAffichee(AColonnesAffichees, t.Champ2))
        return t;
    // Tested before the first name: with {3} shown and fields 3 and 1, the dummy 0 is chosen,
    // where the next branch would sort on 3 twice.
    if (AColonnesAffichees.size() == 1)
        t.Champ2 = KColParentsBidon;
    else if (EstAffichee(AColonnesAffichees, KColParentsPrenom))
        t.Champ2 = KColParentsPrenom;
    else
        for (uint32_t c : AColonnesAffichees)
            if (c != PositionChampTri(t.Champ1)) {
                // With {1, 2, 4} shown and Champ1 at 2, column 1 is taken. If no column is shown,
                // the loop finds nothing and Champ2 stays as it was.
                t.Champ2 = c;
                break;
            }
    return t;
}

bool ConfirmerSupprimerParents(IEcransSuppressionSelection& AEcrans, const std::vector<uint32_t>& AParents)
{
    return ConfirmerSupprimerParents([&AEcrans](const std::vector<uint32_t>& AListe) { return AEcrans.SupprimerParents(AListe); },
                                     AParents);
}

bool ConfirmerSupprimerParents(const std::function<TStatut(const std::vector<uint32_t>&)>& ASupprimer,
                               const std::vector<uint32_t>& AParents)
{
    if (AParents.empty())
        return false;
    const QString question = TxtOuDefaut(u"SupConstVoulez-vous_supprimer3", QStringLiteral("Voulez-vous supprimer"))
                             + QStringLiteral(" ")
                             + (AParents.size() == 1 ? QStringLiteral("le parent sélectionné")
                                                     : QStringLiteral("les parents sélectionnés"))
                             + QStringLiteral(" ?");
    IDialoguesApplication& dialogues = DonnerDialoguesApplication();
    // Any answer other than mrYes counts as a no.
    if (dialogues.OzmMessage(question, QString(), TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo) != mrYes)
        return false;
    TStatut supprimes = TStatut::Succes();
    {
        // The inner block ends the box's life before the alert, so a refusal is never shown behind
        // it; the status is declared outside to outlive it.
        const TPatienceVisible patience(dialogues.CreerFichePatience(
            TxtOuDefaut(u"SupConstTraitement_en_cours_...7", QStringLiteral("Traitement en cours...")), QString(),
            false, false, true));
        // An exception becomes a failed status here, so answered and raised refusals share the
        // alert below.
        supprimes = StatutDeAppel(MsgEchecSansRaison(), [&] { return ASupprimer(AParents); });
    }
    // A refusal of the service leaves the rows as they are and is told with its reason.
    if (!supprimes)
        dialogues.OzmMessage(supprimes.Message(), QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
    return supprimes.EstSucces();
}

TStatut SupprimerParentsParService(TBaseXiOV& ABase, const std::vector<uint32_t>& AParents)
{
    if (AParents.empty())
        return TStatut::Succes();
    return enveloppes::Modifier<IServiceResponsable>(ABase, [&](IServiceResponsable& AService) {
        return AService.SupprimerTableau(AParents, enveloppes::KOptionTableau);
    });
}

void SupprimerParentsSelectionnes(IEcransSuppressionSelection& AEcrans)
{
    // One copy serves both the deletion and the row removal, so both act on the same parents.
    const std::vector<uint32_t> parents = AEcrans.ParentsSelectionnes();
    if (ConfirmerSupprimerParents(AEcrans, parents))
        AEcrans.RetirerParentsDesLignes(parents);
}

void SupprimerSelectionAffichage(IEcransSuppressionSelection& AEcrans)
{
    const QString onglet = AEcrans.IdentifiantOngletCourant();
    if (onglet == QStringLiteral("MATIERES"))
        AEcrans.SupprimerMatieres();
    else if (onglet == QStringLiteral("COURS")) {
        AEcrans.SupprimerCoursFiche();
        AEcrans.ActualiserAffichageCourant(true);
    } else if (onglet == QStringLiteral("ETUDIANTS"))
        AEcrans.SupprimerEleves();
    else if (onglet == QStringLiteral("MODULESCURSUS")) {
        if (AEcrans.ListeCouranteEstModules())
            AEcrans.SupprimerModules();
        else
            AEcrans.SupprimerCursus();
        AEcrans.ActualiserAffichageCourant(false);
    } else if (onglet == QStringLiteral("DEMANDE"))
        AEcrans.SupprimerDemandes();
    else if (onglet == QStringLiteral("CLASSES") && AEcrans.AvecListePrimaire())
        AEcrans.SupprimerSelectionListePrimaire();
    else if (onglet == QStringLiteral("PARENTS"))
        SupprimerParentsSelectionnes(AEcrans);
    else {
        // Also reached by the classes tab when it has no primary list.
        AEcrans.SupprimerRessourcesSelectionnees();
        AEcrans.ActualiserAffichageCourant(true);
    }
}

} // namespace orv
