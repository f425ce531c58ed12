/*
 * Answers the course creation dialog's requests by passing each one to the program's own boxes,
 * settings and choosers over the open base. The function at the end builds this world on the stack
 * inside a cursus context, runs the dialog on it and hands back the modal result. Refusals come
 * back as false or as an empty optional.
 */
#include "app/mondes/creationcursus/MondeCreationCoursDuCursusProgramme.h"

#include "app/mondes/cours/ContexteCursusProgramme.h"
#include "business/services/MobiliteCours.h"
#include "controls/socle/MessageOzm.h"
#include "data/basexi/ListeNetBases.h"
#include "editing/semaines/CalendriersUtilisateurConnecte.h"
#include "editing/semaines/LiaisonCalendriersObjetDomaine.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "screens/cours/creation/ChoixProprietesPlacement.h"
#include "presentation/confirmations/EcrConfi.h"
#include "screens/selection/ChoixFicheSelection.h"
#include "runtime/application/ProceduresAttente.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/dialogues/FenetreSaisie.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/creation/EcrLstCreationCoursDuCursus.h"
#include "screens/cursus/creation/SupSelectionModeleCours.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

namespace {

// Yes from the message box and OK from the number window are different values, so the two
// constants cannot be swapped.
constexpr int32_t ReponseOui = 6;
constexpr int32_t ReponseOk = 1;

} // namespace

// ADialogue is kept by reference too, so it must outlive the world like the base and the cursus;
// ASelection is moved in and may be empty.
TMondeCreationCoursDuCursusProgramme::TMondeCreationCoursDuCursusProgramme(TBaseXiOV& ABase,
                                                                           const TContexteCursus& ACursus,
                                                                           TSelectionCoursCrees ASelection, TFicheSelection& ADialogue)
    : THoteEcranProgramme(ABase), FBase(ABase), FFicheSelection(ADialogue), FCursus(ACursus), FSelection(std::move(ASelection))
{
    // Calendars need both the visibilities and the user's settings. If either is absent
    // FCalendriers stays empty, which LierCalendriers tests.
    const auto* net = NetBaseDeLaBaseEn<const TSupNetBaseUtilisateur>(ABase);
    const TVisibilites* visibilites = net ? net->Visibilites() : nullptr;
    if (TParametresUtilisateur* utilisateur = ParametresUtilisateurDeLaBase(&ABase); visibilites && utilisateur)
        FCalendriers = FairePossede<TCalendriersUtilisateurConnecte>(*visibilites, *utilisateur);
}

// Defined here, where the calendar class is complete, because the header only forward-declares the
// interface that FCalendriers owns.
TMondeCreationCoursDuCursusProgramme::~TMondeCreationCoursDuCursusProgramme() = default;

uint32_t TMondeCreationCoursDuCursusProgramme::IdentModeleCoursCourant()
{
    // The orv:: prefix is needed: the member of the same name hides the free function, and the
    // call would not compile without it.
    return orv::IdentModeleCoursCourant(&FBase);
}

bool TMondeCreationCoursDuCursusProgramme::ConfirmerMessages()
{
    return orv::ConfirmerMessages(&FBase);
}

void TMondeCreationCoursDuCursusProgramme::Information(const QString& AMessage, const QString& ATitre)
{
    (void)OzmMessage(true, AMessage, ATitre, TOzMMsgDlgType::MDTInformation, MDBOK);
}

bool TMondeCreationCoursDuCursusProgramme::QuestionOuiNonAnnuler(const QString& AMessage)
{
    // No and Cancel both give false, so the caller cannot tell them apart.
    return OzmMessage(true, AMessage, QString(), TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo | MDBCancel)
           == ReponseOui;
}

std::optional<int32_t> TMondeCreationCoursDuCursusProgramme::SaisirNombre(const QString& ATitre,
                                                                          const QString& ALibelle, int32_t AMin,
                                                                          int32_t AMax)
{
    int32_t valeur = 0;
    // An empty optional means the window was not accepted, which keeps a typed 0 distinct from a
    // refusal.
    if (SaisirNombreDansFenetre(ATitre, ALibelle, valeur, false, false, AMin, AMax) != ReponseOk)
        return std::nullopt;
    return valeur;
}

std::optional<int32_t> TMondeCreationCoursDuCursusProgramme::ChoisirDuree(QWidget* AControle)
{
    uint32_t duree = 0;
    // The time settings are tested first because the same condition dereferences them; without
    // them no chooser opens and the answer is empty.
    if (!FBase.ParametresTemps() || !ChoisirDureeDansFicheSelection(FFicheSelection, AControle, duree, *FBase.ParametresTemps()))
        return std::nullopt;
    return int32_t(duree);
}

bool TMondeCreationCoursDuCursusProgramme::ChoisirProprietesPlacement(bool& AVariable, int32_t& AMobilite)
{
    // The dialog edits copies, so a refusal leaves both of the caller's values as they were.
    bool variable = AVariable;
    TypeMobiliteCours mobilite = TypeMobiliteCours(AMobilite);
    const TypeSetMobiliteCours toutes{TypeMobiliteCours::Determine, TypeMobiliteCours::Mobile,
                                      TypeMobiliteCours::Cumulable};
    if (!orv::ChoisirProprietesPlacement(true, toutes, variable, mobilite))
        return false;
    AVariable = variable;
    AMobilite = int32_t(mobilite);
    return true;
}

bool TMondeCreationCoursDuCursusProgramme::ChoisirModeleCours(uint32_t& ANumeroModele)
{
    // The user copy is 0 when the base has no object for user copies. The lambda offers the
    // chooser a test of each template against the visibility filter.
    const uint32_t copie =
        FBase.XiCopieUtilisateur() ? FBase.XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte() : 0;
    return orv::ChoisirModeleCours(FBase, copie, [this](uint32_t m) { return ModeleCoursEstVisibleSelonFiltrage(FBase, m); },
                                   ANumeroModele);
}

void TMondeCreationCoursDuCursusProgramme::ExecuterAvecAttente(const std::function<void()>& ATravail)
{
    orv::ExecuterAvecAttente(ATravail);
}

void TMondeCreationCoursDuCursusProgramme::SelectionnerCours(const std::vector<uint32_t>& ACours)
{
    // The opening function's default selection is empty, and calling an empty std::function
    // throws.
    if (FSelection)
        FSelection(ACours);
}

void TMondeCreationCoursDuCursusProgramme::LierCalendriers(TSXSkinObjetDomaine& AEditeur, bool ALier)
{
    // FCalendriers is set only in the constructor, so without it nothing was ever linked and there
    // is nothing to unlink either.
    if (!FCalendriers)
        return;
    if (ALier)
        LierCalendriersObjetDomaine(AEditeur, FBase, *FCalendriers);
    else
        DelierCalendriersObjetDomaine(AEditeur);
}

int32_t OuvrirCreationCoursDuCursus(TBaseXiOV& ABase, TFicheSelection& ADialogue, uint32_t ARessource,
                                    const TSelectionCoursCrees& ASelection)
{
    // Cancel is the starting value and stands whenever the context does not run the lambda.
    int32_t resultat = ResultatCreationCoursAnnule;
    SurContexteCursusProgramme(ABase, [&](const TContexteCursus& ACursus) {
        TMondeCreationCoursDuCursusProgramme monde(ACursus.Base, ACursus, ASelection, ADialogue);
        TypeRessource r;
        QString nom;
        // If the resource is not found the dialog still opens, its caption ending after the label
        // and a space.
        if (ACursus.Base.XiRessource()->TryGet(ARessource, r))
            nom = r.Nom;
        resultat = AfficherCreationCoursDuCursus(monde, ARessource,
                                                 Txt_(u"EcrAffApportMatiereCreerCoursDuCursus") + QLatin1Char(' ') + nom);
    });
    return resultat;
}

} // namespace orv
