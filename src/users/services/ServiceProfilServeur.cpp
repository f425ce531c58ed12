#include "users/services/ServiceProfilServeur.h"

#include "platform/rtl/Exception.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiProfilServeur.h"
#include "users/services/ChangementsBaseUtilisateurs.h"
#include "users/services/Messages.h"

#include <algorithm>
#include <cstring>

namespace orv {

namespace {

namespace msgp = servicesutilisateurs;

constexpr std::size_t TailleAdresseHote = 16;

// The IPv4 address of a socket address (bytes 4 to 7), 0 when none is set.
uint32_t AdresseIPv4(const std::vector<uint8_t>& AAdresse)
{
    uint32_t a = 0;
    if (AAdresse.size() >= 8)
        std::memcpy(&a, AAdresse.data() + 4, sizeof a);
    return a;
}

// No host yet: family, port and address all zero.
bool SansHote(const std::vector<uint8_t>& AAdresse)
{
    return std::all_of(AAdresse.begin(), AAdresse.begin() + std::ptrdiff_t(std::min<std::size_t>(AAdresse.size(), 8)),
                       [](uint8_t o) { return o == 0; });
}

} // namespace

template <class F>
void TServiceProfilServeur::Modifier(uint32_t ANumero, F AChangement)
{
    TXiProfilServeur* t = FBaseXiUTI->FXiProfilServeur;
    TypeProfilServeur p = t->Get(ANumero);
    if (!AChangement(p))
        return;
    t->ModifierCS(ANumero, p);
    FChangements->ProfilsServeurs.Notifier(TypeChangementArticle::Modification, p.Ident, t);
}

void TServiceProfilServeur::Creer(const QString& ANom, const QString& APortTcp, uint32_t& ANumeroCree)
{
    TXiProfilServeur* t = FBaseXiUTI->FXiProfilServeur;
    if (t->FMonoProfil && t->NombreArticles() > 0)
        throw Exception(msgp::MsgPlusieursProfilsEnMono());
    TypeProfilServeur p;
    p.Nom = ANom;
    p.PortTcpEcoute = APortTcp;
    ANumeroCree = t->CreerCS(p);
    TypeProfilServeur cree;
    if (t->TryGet(ANumeroCree, cree)) {
        if (t->FMonoProfil)
            t->FNumeroMonoProfil = ANumeroCree;
        FChangements->ProfilsServeurs.Notifier(TypeChangementArticle::Creation, cree.Ident, t);
    }
}

void TServiceProfilServeur::ModifierNom(uint32_t ANumeroProfilServeur, const QString& ANom)
{
    Modifier(ANumeroProfilServeur, [&](TypeProfilServeur& P) {
        P.Nom = ANom;
        return true;
    });
}

void TServiceProfilServeur::ModifierPortTcp(uint32_t ANumeroProfilServeur, const QString& APortTcp)
{
    Modifier(ANumeroProfilServeur, [&](TypeProfilServeur& P) {
        P.PortTcpEcoute = APortTcp;
        return true;
    });
}

void TServiceProfilServeur::SupprimerAssociationPosteHote(uint32_t ANumeroProfilServeur)
{
    Modifier(ANumeroProfilServeur, [&](TypeProfilServeur& P) {
        if (P.Charge)
            throw Exception(msgp::MsgViderAssociationPlanningCharge());
        P.PosteHote.clear();
        P.AdresseHote.assign(TailleAdresseHote, 0);
        return true;
    });
}

void TServiceProfilServeur::ModifierBaseAssociee(uint32_t ANumeroProfilServeur, int32_t, const QString& ANomBase,
                                                 bool APourCopiePlanning)
{
    Modifier(ANumeroProfilServeur, [&](TypeProfilServeur& P) {
        if (ANomBase.compare(P.BaseAssociee, Qt::CaseInsensitive) == 0)
            return false;
        if (!APourCopiePlanning) {
            if (!P.Charge)
                throw Exception(msgp::MsgBaseAssocieeSansPlanningCharge());
            // The sender would have to be the profile's host: no sender is known here.
            throw Exception(msgp::MsgBaseAssocieeDepuisCePoste());
        }
        P.BaseAssociee = ANomBase;
        return true;
    });
}

void TServiceProfilServeur::ModifierPlanningCharge(uint32_t ANumeroProfilServeur, int32_t AIdentConnexion,
                                                   bool ACharge, const QString& ANomPosteHote)
{
    Modifier(ANumeroProfilServeur, [&](TypeProfilServeur& P) {
        if (ACharge == P.Charge)
            return false;
        if (AIdentConnexion != IdentConnexionLocale)
            throw Exception(msgp::MsgEmetteurInconnu());
        if (P.Charge) {
            P.EnService = false;
        } else {
            // The local caller's socket address is all zero: it takes a profile without host, or
            // one whose host address is zero.
            const uint32_t adresseEmetteur = 0;
            if (adresseEmetteur != AdresseIPv4(P.AdresseHote) && !SansHote(P.AdresseHote))
                throw Exception(msgp::MsgChargerDepuisCePoste());
            P.AdresseHote.assign(TailleAdresseHote, 0);
            if (!ANomPosteHote.isEmpty())
                P.PosteHote = ANomPosteHote;
        }
        P.Charge = ACharge;
        return true;
    });
}

void TServiceProfilServeur::ModifierPlanningEnService(uint32_t ANumeroProfilServeur, int32_t, bool AEnService)
{
    Modifier(ANumeroProfilServeur, [&](TypeProfilServeur& P) {
        if (AEnService == P.EnService)
            return false;
        // Putting in service asks the sender's identity even of the local caller.
        throw Exception(msgp::MsgEmetteurInconnu());
        return true;
    });
}

void TServiceProfilServeur::Supprimer(uint32_t ANumeroProfilServeur)
{
    TXiProfilServeur* t = FBaseXiUTI->FXiProfilServeur;
    // The whole deletion in one transaction, as for a user or a group: a failure half-way puts
    // back the assignments already deleted.
    DansTransaction([&] {
        const TypeProfilServeur p = t->Get(ANumeroProfilServeur);
        for (uint32_t a : FBaseXiUTI->FXiAffectationUtilisateur->NumerosArticlesDeProfilServeurNumero(ANumeroProfilServeur))
            DonnerServiceAffectationUtilisateur(FListeProxies)->Supprimer(a);
        t->DetruireCS(ANumeroProfilServeur);
        if (t->FNumeroMonoProfil == ANumeroProfilServeur)
            t->FNumeroMonoProfil = 0;
        FChangements->ProfilsServeurs.Notifier(TypeChangementArticle::Suppression, p.Ident, t);
    });
}

} // namespace orv
