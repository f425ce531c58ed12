/*
 * Answers the screen's questions by handing each to the program's service, dialog or setting with
 * the open base added, so the screen itself needs no base. It keeps no copy of the students: the
 * selection is read at each request, and the lists of students and resources then come back as
 * arguments. The service's TStatut is returned unchanged, and nothing is refreshed after a change
 * unless the caller asks for it through MettreAJourLignesEleves.
 */
#include "app/mondes/parties/MondeAffLstPartiesProgramme.h"

#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "display/moteur/RafraichirAffichage.h"
#include "domain/temps/ParametresTemps.h"
#include "presentation/confirmations/EcrConfi.h"
#include "rules/ressources/ClientsServiceEleve.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/application/ProceduresAttente.h"
#include "screens/listes/dialogues/FicheSelectionPromoEtudiant.h"
#include "screens/listes/dialogues/MondeSelectionPromoEtudiantBase.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

TMondeAffLstPartiesProgramme::TMondeAffLstPartiesProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres)
    : THoteEcranProgramme(ABase, AParametres), FBase(ABase), FParametres(AParametres), FClient(ClientParametresUtilisateur(AParametres))
{
}

TMondeAffLstPartiesProgramme::~TMondeAffLstPartiesProgramme() = default;

std::vector<uint32_t> TMondeAffLstPartiesProgramme::ElevesSelectionnes()
{
    return InfosListes()[size_t(TypeGenreListe::GL_Eleve)].Selection.CopierVersTableau();
}

bool TMondeAffLstPartiesProgramme::DroitModificationEleve()
{
    return DroitUtilisateurModificationDeEleve(FBase);
}

const IParametresUtilisateurClient& TMondeAffLstPartiesProgramme::ParametresClient()
{
    return *FClient;
}

TDateTime TMondeAffLstPartiesProgramme::DateDuJourDansAnnee()
{
    // Today is brought within the school year only when the base has time parameters; without them
    // the plain current date and time is returned and may lie outside the year.
    return FBase.ParametresTemps() ? FBase.ParametresTemps()->NowEntrePremiereEtDerniereDate() : Now();
}

bool TMondeAffLstPartiesProgramme::ConfirmerSortie(TDateTime& ADate, bool& ASortir)
{
    // Only mrYes counts as consent: any other way of closing the question returns false, so the
    // result must be tested before the date or ASortir is used.
    return ConfirmerSortiePromotion(FBase, ADate, ASortir, QString()) == mrYes;
}

void TMondeAffLstPartiesProgramme::Alerte(const QString& AMessage)
{
    (void)OzmMessage(true, AMessage, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

void TMondeAffLstPartiesProgramme::ExecuterSousAttente(const std::function<void()>& ATravail)
{
    ExecuterAvecAttente(ATravail);
}

TStatut TMondeAffLstPartiesProgramme::SortirElevesALaDate(const std::vector<uint32_t>& AEleves, TDateTime ADate,
                                                          const std::vector<uint32_t>& ARessources)
{
    return SortirElevesDesRessourcesALaDate(FBase, AEleves, ADate, ARessources);
}

TStatut TMondeAffLstPartiesProgramme::RetirerEleves(const std::vector<uint32_t>& AEleves,
                                                    const std::vector<uint32_t>& ARessources)
{
    return RetirerElevesDesRessources(FBase, AEleves, ARessources);
}

void TMondeAffLstPartiesProgramme::OuvrirSelectionPromoEtudiant(const std::vector<uint32_t>& AEleves)
{
    // The dialog's world lives on the stack for this one call. confirme stays local, so the caller
    // cannot tell a confirmed dialog from a cancelled one.
    TMondeSelectionPromoEtudiantBase monde(FBase, &FParametres);
    bool confirme = false;
    // The orv:: prefix is needed: unqualified, the name would find this one-argument method, which
    // hides the function of the namespace.
    orv::OuvrirSelectionPromoEtudiant(monde, AEleves, confirme);
}

void TMondeAffLstPartiesProgramme::MettreAJourLignesEleves()
{
    orv::RafraichirAffichageCourant(true, true);
}

} // namespace orv
