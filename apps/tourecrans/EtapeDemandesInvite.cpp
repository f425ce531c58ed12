/*
 * Turns the open base's first booking request into one made by the connected user, then sets that
 * user's list filters wide enough to show it. Both early returns come before the first write, so a
 * failure leaves the base and the parameters as they were.
 */
#include "EtapeDemandesInvite.h"

#include "data/base/NetBaseTrans.h"
#include "data/basexi/ListeNetBases.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/reservations/DemandeReservation.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

namespace {

// Every request state shown (bit n for state n).
constexpr uint8_t KTousLesEtats = 0x0F;

} // namespace

QStringList DonnerDemandeAInvite()
{
    auto* net = dynamic_cast<TNetBaseTrans*>(DonnerNetBase(0));
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    if (!net || !base || !parametres || !base->XiDemandeReservation() || !base->XiCopieUtilisateur())
        return {QStringLiteral("!! DEMANDES : pas de base ouverte")};
    const std::vector<uint32_t> demandes = base->XiDemandeReservation()->NumerosArticles();
    const uint32_t moi = base->XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte();
    // This test must stay ahead of front(), which is undefined on an empty vector; number 0 counts
    // as no connected user.
    if (demandes.empty() || moi == 0)
        return {QStringLiteral("!! DEMANDES : la copie n'a ni demande de réservation ni utilisateur connecté")};
    const uint32_t demande = demandes.front();
    {
        IPtr<ITransactionBase> t = net->CreerTransaction(false);
        // The whole record is read, changed and written back, so the fields not set here keep
        // their values.
        TypeDemandeReservation d = base->XiDemandeReservation()->Get(demande);
        d.GenreDemandeur = TypeDemandeurDemandeReservation::ddrUtilisateur;
        d.NumeroDemandeur = moi;
        d.EstExtrait = true;
        base->XiDemandeReservation()->ModifierCS(demande, d);
        t->Commit();
    }
    // The request is marked twice: by EstExtrait in the record and by its number in the user's own
    // extraction.
    parametres->MesDemandesExtraites.Ajouter(demande);
    parametres->SetAffichageEtatListeDemandeReservation(KTousLesEtats);
    parametres->SetAffichageDestinataireDemandeReservation(TypeAffichageDestinataireDemandeReservation::add_Toutes);
    return {};
}

} // namespace orv
