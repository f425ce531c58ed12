/*
 * Ties each request state to its check box, in both directions: a set of states ticks the boxes,
 * and clicks on the boxes update a set. Both directions walk EtatsDesCases and find the box
 * through Case, so a new state has to be added to both. The four boxes must be set before either
 * is used.
 */
#include "screens/demandes/commun/CasesEtatsDemande.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "runtime/traduction/Dictionnaire.h"

namespace orv {

TSXSkinCheckBox* TCasesEtatsDemande::Case(TypeEtatDemandeReservation AEtat) const
{
    switch (AEtat) {
    case TypeEtatDemandeReservation::tdrDemandeValidee:
        return Validees;
    case TypeEtatDemandeReservation::tdrDemandeAnnulee:
        return Annulees;
    case TypeEtatDemandeReservation::tdrDemandeAttente:
        return EnAttente;
    case TypeEtatDemandeReservation::tdrDemandeRefusee:
        return Refusees;
    }
    // Reached only by a value outside the four states.
    return nullptr;
}

void TCasesEtatsDemande::Cocher(const TypeEnsembleEtatDemandeReservation& AEtats) const
{
    for (TypeEtatDemandeReservation etat : EtatsDesCases)
        Case(etat)->InitialiserChecked(AEtats.Contient(etat));
}

void TCasesEtatsDemande::SuivreDans(TypeEnsembleEtatDemandeReservation& AEtats) const
{
    // The handler keeps a reference to the caller's set but a copy of the state, as the loop
    // variable is gone by the time of a click. It replaces any OnClick set earlier.
    for (TypeEtatDemandeReservation etat : EtatsDesCases)
        Case(etat)->OnClick = [&AEtats, etat](TSXCustomCBRB& ACase) {
            if (ACase.Checked())
                AEtats.Inclure(etat);
            else
                AEtats.Exclure(etat);
        };
}

TCasesEtatsDemande
CreerCasesEtatsDialogue(const std::function<TSXSkinCheckBox*(const char* ANom, const QString& ALibelle)>& ACreer)
{
    TCasesEtatsDemande r;
    r.Validees = ACreer("SXSkinCheckBoxValidees", Txt_(u"EcrListeDemandeReservationValidee"));
    r.Annulees = ACreer("SXSkinCheckBoxAnnulees", Txt_(u"EcrListeDemandeReservationAnnulee"));
    r.EnAttente = ACreer("SXSkinCheckBoxEnAttente", Txt_(u"EcrListeDemandeReservationEnAttente"));
    r.Refusees = ACreer("SXSkinCheckBoxRefusee", Txt_(u"EcrListeDemandeReservationEnAttenteRefusee"));
    return r;
}

} // namespace orv
