#include "users/services/ServiceProfilServeur.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiProfilServeur.h"
#include "users/services/AdressesPosteLocal.h"
#include "users/services/ChangementsBaseUtilisateurs.h"
#include "users/services/Messages.h"
#include "users/services/RegistreConnexions.h"

#include <algorithm>

namespace orv {

namespace {

namespace msgp = servicesutilisateurs;

constexpr std::size_t TailleAdresseHote = 16;

// The parts of an IPv4 socket address: the family (bytes 0 and 1), the port (bytes 2 and 3) and
// the address (bytes 4 to 7), both in network order. Missing bytes count as zero.
uint8_t Octet(const std::vector<uint8_t>& AAdresse, std::size_t AIndice)
{
    return AIndice < AAdresse.size() ? AAdresse[AIndice] : 0;
}

uint16_t Port(const std::vector<uint8_t>& AAdresse)
{
    return uint16_t(Octet(AAdresse, 2) << 8 | Octet(AAdresse, 3));
}

// The IPv4 address in host order (127.0.0.1 is 0x7F000001).
uint32_t AdresseIPv4(const std::vector<uint8_t>& AAdresse)
{
    return uint32_t(Octet(AAdresse, 4)) << 24 | uint32_t(Octet(AAdresse, 5)) << 16 | uint32_t(Octet(AAdresse, 6)) << 8 |
           uint32_t(Octet(AAdresse, 7));
}

void DefinirAdresseIPv4(std::vector<uint8_t>& AAdresse, uint32_t AValeur)
{
    AAdresse.resize(std::max(AAdresse.size(), TailleAdresseHote), 0);
    for (std::size_t i = 0; i < 4; ++i)
        AAdresse[4 + i] = uint8_t(AValeur >> (24 - 8 * i));
}

bool EstBouclage(uint32_t AAdresse)
{
    return AAdresse >> 24 == 127;
}

// No host yet: family, port and address all zero.
bool SansHote(const std::vector<uint8_t>& AAdresse)
{
    for (std::size_t i = 0; i < 8; ++i) {
        if (Octet(AAdresse, i) != 0)
            return false;
    }
    return true;
}

} // namespace

template <class F, class G>
void TServiceProfilServeur::Modifier(uint32_t ANumero, F AChangement, G AApresEcriture)
{
    TXiProfilServeur* t = FBaseXiUTI->FXiProfilServeur;
    TypeProfilServeur p = t->Get(ANumero);
    if (!AChangement(p))
        return;
    t->ModifierCS(ANumero, p);
    AApresEcriture(p);
    FChangements->ProfilsServeurs.Notifier(TypeChangementArticle::Modification, p.Ident, t);
}

template <class F>
void TServiceProfilServeur::Modifier(uint32_t ANumero, F AChangement)
{
    Modifier(ANumero, AChangement, [](const TypeProfilServeur&) {});
}

bool TServiceProfilServeur::IdentifierEmetteur(int32_t AIdentConnexion, std::vector<uint8_t>& AAdresse)
{
    const IPtr<IRegistreConnexions> registre = DonnerRegistreConnexions();
    std::vector<uint8_t> adresse;
    // An answer that is not a whole socket address identifies nobody.
    if (!registre || !registre->AdresseConnexion(AIdentConnexion, adresse) || adresse.size() != TailleAdresseHote)
        return false;
    AAdresse = std::move(adresse);
    return true;
}

uint32_t TServiceProfilServeur::AdresseReelle(uint32_t AAdresse) const
{
    if (!EstBouclage(AAdresse))
        return AAdresse;
    const std::vector<uint32_t> locales = FAdressesPosteLocal ? FAdressesPosteLocal() : AdressesIPv4PosteLocal();
    return locales.empty() ? AAdresse : locales.front();
}

bool TServiceProfilServeur::EstHote(const std::vector<uint8_t>& AEmetteur, const TypeProfilServeur& AProfil) const
{
    if (Port(AEmetteur) != Port(AProfil.AdresseHote))
        return false;
    const uint32_t hote = AdresseIPv4(AProfil.AdresseHote);
    const uint32_t emetteur = AdresseIPv4(AEmetteur);
    if (emetteur == hote)
        return true;
    if (!EstBouclage(emetteur))
        return false;
    const std::vector<uint32_t> locales = FAdressesPosteLocal ? FAdressesPosteLocal() : AdressesIPv4PosteLocal();
    return std::find(locales.begin(), locales.end(), hote) != locales.end();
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

void TServiceProfilServeur::ModifierBaseAssociee(uint32_t ANumeroProfilServeur, int32_t AIdentConnexion,
                                                 const QString& ANomBase, bool APourCopiePlanning)
{
    Modifier(ANumeroProfilServeur, [&](TypeProfilServeur& P) {
        if (ANomBase.compare(P.BaseAssociee, Qt::CaseInsensitive) == 0)
            return false;
        if (!APourCopiePlanning) {
            if (!P.Charge)
                throw Exception(msgp::MsgBaseAssocieeSansPlanningCharge());
            // Only the host changes the base of its planning; the local caller too must be
            // identified.
            std::vector<uint8_t> emetteur;
            if (!IdentifierEmetteur(AIdentConnexion, emetteur) || !EstHote(emetteur, P))
                throw Exception(msgp::MsgBaseAssocieeDepuisCePoste());
        }
        P.BaseAssociee = ANomBase;
        return true;
    });
}

void TServiceProfilServeur::ModifierPlanningCharge(uint32_t ANumeroProfilServeur, int32_t AIdentConnexion,
                                                   bool ACharge, const QString& ANomPosteHote)
{
    const bool local = AIdentConnexion == IdentConnexionLocale;
    Modifier(
        ANumeroProfilServeur,
        [&](TypeProfilServeur& P) {
            if (ACharge == P.Charge)
                return false;
            // The local caller is not identified: its socket address is all zero.
            std::vector<uint8_t> emetteur(TailleAdresseHote, 0);
            if (!local && !IdentifierEmetteur(AIdentConnexion, emetteur))
                throw Exception(msgp::MsgEmetteurInconnu());
            if (P.Charge) {
                if (!local && !EstHote(emetteur, P))
                    throw Exception(msgp::MsgDechargerDepuisCePoste());
                P.EnService = false;
            } else {
                // The sender takes the host's place when it is the host's machine, or when the
                // profile has no host yet; the host keeps the machine's real address.
                const uint32_t adresse = AdresseReelle(AdresseIPv4(emetteur));
                if (adresse != AdresseIPv4(P.AdresseHote) && !SansHote(P.AdresseHote))
                    throw Exception(msgp::MsgChargerDepuisCePoste());
                DefinirAdresseIPv4(emetteur, adresse);
                P.AdresseHote = emetteur;
                if (!ANomPosteHote.isEmpty())
                    P.PosteHote = ANomPosteHote;
            }
            P.Charge = ACharge;
            return true;
        },
        [&](const TypeProfilServeur& P) {
            // Told once the loading is written, so that a refused write is not reported.
            if (!ACharge)
                return;
            if (const IPtr<IRegistreConnexions> registre = DonnerRegistreConnexions())
                registre->ProfilCharge(AIdentConnexion, P.Ident);
        });
}

void TServiceProfilServeur::ModifierPlanningEnService(uint32_t ANumeroProfilServeur, int32_t AIdentConnexion,
                                                      bool AEnService)
{
    bool modifie = false;
    uint32_t ident = 0;
    Modifier(
        ANumeroProfilServeur,
        [&](TypeProfilServeur& P) {
            if (AEnService == P.EnService)
                return false;
            // No exception for the local caller here: it must be identified as well.
            std::vector<uint8_t> emetteur;
            if (!IdentifierEmetteur(AIdentConnexion, emetteur))
                throw Exception(msgp::MsgEmetteurInconnu());
            if (P.Charge && !EstHote(emetteur, P))
                throw Exception(msgp::MsgMiseEnServiceDepuisCePoste());
            P.EnService = AEnService;
            if (AEnService)
                P.DateReservee = Now(); // the time the profile was put in service
            return true;
        },
        [&](const TypeProfilServeur& P) {
            modifie = true;
            ident = P.Ident;
        });
    // The registry hears of the change after its notice.
    if (modifie) {
        if (const IPtr<IRegistreConnexions> registre = DonnerRegistreConnexions())
            registre->EtatServiceProfilModifie(ident);
    }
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
