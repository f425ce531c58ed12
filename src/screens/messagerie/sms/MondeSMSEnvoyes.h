#pragma once
// IMondeSMSEnvoyes: what the page of SMS sent and the invoice window ask of the program beside
// the host: the school year's dates, the product's name and the installation's customer number,
// the current tab, the colours of the current work group, whether a gateway is set and its page
// addresses (shown inside the screens), the main establishment's national number. The program
// answers it over the open base (app/mondes/sms); tests with TMondeSMSEnvoyesEssai (testing/).
//
// Threads: the user-interface thread only.

#include "screens/hote/HoteEcran.h"

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>

namespace orv {

class TFicheFacturesSMS;

// What the statistics page's address is made of.
struct TDemandePageSMSEnvoyes
{
    // The product's name; empty for every product of the maker.
    QString Produit;
    QString NumeroClient;
    QDate Debut;
    QDate Fin;
    // 100 teachers, 101 parents, 102 students, 0 any.
    int32_t Genre = 0;
    int32_t Hauteur = 0;
    std::array<uint32_t, 7> Couleurs{};
};

struct IMondeSMSEnvoyes : IHoteEcran
{
    virtual QDate PremiereDate() = 0;
    virtual QDate DerniereDate() = 0;
    // The product's name as the application gives it.
    virtual QString NomProduit() = 0;
    virtual QString NumeroClient() = 0;
    // The identifier of the current tab ("PROFESSEURS", "ETUDIANTS", "PARENTS"...).
    virtual QString IdentifiantOngletCourant() = 0;
    // The seven colours of the current work group's colour set (the default set without one).
    virtual std::array<uint32_t, 7> CouleursGroupeCourant() = 0;

    // A gateway's host is set (the test server's in test mode).
    virtual bool PasserelleDefinie() = 0;
    // The gateway's pages; empty without a gateway.
    virtual QString URLPourEtats(const TDemandePageSMSEnvoyes& ADemande) = 0;
    virtual QString URLPourFacture(const QString& ANumeroEtablissement) = 0;
    // The main establishment's national number, as stored.
    virtual QString NumeroEtablissementPrincipal() = 0;

    // The invoice window shown modally.
    virtual void MontrerFacturesSMS(TFicheFacturesSMS& AFiche) = 0;
};

} // namespace orv
