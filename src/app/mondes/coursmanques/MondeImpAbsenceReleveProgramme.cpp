/*
 * Answers the questions of the absence statements' print dialog from the absence report's world,
 * held by reference, and from the timetable print world reached through Emploi(). Students and
 * counts come from that world's lists and read as empty when it has none. The period joins the
 * absence rows' display weeks with the two day boxes of the display in view. For mailing, one
 * method builds the target from the print world's services and another lets the program's dialog
 * set the options.
 */
#include "app/mondes/coursmanques/MondeImpAbsenceReleveProgramme.h"

#include "app/mondes/impression/MondeImpressionEmploiProgramme.h"
#include "app/mondes/impressionlistes/ListeEcranCourant.h"
#include "domain/temps/SemaineEtPlace.h"
#include "printing/cibleemail/DialogueEmailImp.h"
#include "printing/communs/DecompteRessourcesImp.h"
#include "printing/communs/ListeImp.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "screens/absences/MondeListeAbsenceEleve.h"
#include "screens/coursmanques/releve/FicheAffichageReleveAbsences.h"
#include "screens/coursmanques/releve/IFicheAffichageReleveAbsences.h"
#include "screens/impression/absences/CibleMailImprimanteReleveAbsence.h"
#include "screens/periode/PeriodeComboDate.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"

#include <QApplication>

namespace orv {

TMondeImpAbsenceReleveProgramme::TMondeImpAbsenceReleveProgramme(TMondeReleveAbsences& AReleve,
                                                                 std::function<TMondeImpressionEmploiProgramme*()> AEmploi)
    : TMondeImpressionSurEmploiProgramme(std::move(AEmploi)),
      Affichage(&AffichageEnVue<IFicheAffichageReleveAbsences>), FReleve(AReleve),
      FContenu(AReleve.Absences, AReleve.Base, AReleve.Parametres)
{
}

TMondeImpAbsenceReleveProgramme::~TMondeImpAbsenceReleveProgramme() = default;

bool TMondeImpAbsenceReleveProgramme::Disponible() const
{
    // The callback may be unset, it may answer null between bases, and its world may have no
    // lists; && stops at the first of these, so nothing null is followed. The other methods call
    // Emploi() without such a test, so ask this first.
    return FEmploi && FEmploi() && FEmploi()->Listes();
}

std::vector<uint32_t> TMondeImpAbsenceReleveProgramme::Eleves(TypeChoixDonneesImp AChoix)
{
    IListesImpression* listes = Emploi().Listes();
    if (!listes)
        return {};
    return TListeImp(*listes).ConstruireListeDEleve(AChoix, TypeTriPourListeImpression::trimpAffichage, false);
}

TypeDecompteDonneesImp TMondeImpAbsenceReleveProgramme::Decompte()
{
    IListesImpression* listes = Emploi().Listes();
    if (!listes)
        return {};
    return TDecompteImp(FReleve.Base, *listes).CompterRessources(TypeGenreListe::GL_Eleve);
}

std::optional<TPeriodeReleveAbsences> TMondeImpAbsenceReleveProgramme::Periode()
{
    IFicheAffichageReleveAbsences* fiche = Affichage ? Affichage() : nullptr;
    // A display not in view, or one lacking either day box, gives no period at all rather than one
    // with default places.
    if (!fiche || !fiche->GetComboDateDebut() || !fiche->GetComboDateFin())
        return std::nullopt;
    const TypeDomaine semaines = FReleve.Absences.DomaineAffichage();
    // Both bounds are sought within these weeks, so an empty set ends here, before the boxes are
    // read.
    if (semaines.EstVide())
        return std::nullopt;
    TypeSemaineEtPlace debut;
    TypeSemaineEtPlace fin;
    DonnerDebutPeriodeComboDate(*fiche->GetComboDateDebut(), FReleve.Absences.ContextePositions(), semaines, debut);
    DonnerFinPeriodeComboDate(*fiche->GetComboDateFin(), FReleve.Absences.ContextePositions(), semaines, fin);
    return TPeriodeReleveAbsences{semaines, int32_t(debut.Place), int32_t(fin.Place)};
}

Possede<TCibleMailImprimanteReleveAbsence> TMondeImpAbsenceReleveProgramme::CreerCibleEmail(TRapport& ARapport)
{
    TMondeImpressionEmploiProgramme& e = Emploi();
    auto mail = FairePossede<TCibleMailImprimanteReleveAbsence>(ARapport, e.Imprimante(), FReleve.Base, e.EnvoiCourriels(),
                                                                 e.Imprimantes(), e.Dialogues());
    // The address book is not among the constructor's arguments; it is set before the target
    // passes to the caller, who owns it.
    mail->SetCarnetAdresses(e.CarnetAdresses());
    return mail;
}

bool TMondeImpAbsenceReleveProgramme::DialogueEmail(TOptionsEmailOV& AOptions)
{
    // The program's "Imprimer/Mailer", as the other mailed prints ask it; without one (a world
    // made before the mail screens) the mailing goes on with the saved options.
    IDialogueEmailImp* dialogue = Emploi().DialogueEmail();
    if (!dialogue)
        return true;
    // The request says what the dialog may offer, while the choices themselves go into AOptions.
    // Offering paper follows the user's print right.
    TDemandeEmailImp demande;
    demande.ImpressionPermise = Droits().ActivationImpressions;
    demande.AvecOptionTexteImpression = false;
    demande.Carnet = &Emploi().OptionsCommunes().OptionsEmail();
    return dialogue->Choisir(AOptions, demande, QApplication::activeWindow());
}

} // namespace orv
