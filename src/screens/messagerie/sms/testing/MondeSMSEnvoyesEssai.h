#pragma once
// For tests: the world of the page of SMS sent over a year, a product and a customer number
// set by the test, on a host fake; the addresses are made by the function the test sets
// (Adresses: empty without a gateway, Passerelle false), every request kept (Demandes).
//
//   test::TMondeSMSEnvoyesEssai M;
//   M.Premiere = QDate(2026, 9, 3);
//   M.Adresses = [](const TDemandePageSMSEnvoyes& D) { return ...; };

#include "screens/messagerie/sms/FicheFacturesSMS.h"
#include "screens/messagerie/sms/MondeSMSEnvoyes.h"
#include "screens/testing/HoteEcranEssai.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace orv::test {

class TMondeSMSEnvoyesEssai : public THoteEcranEssai<IMondeSMSEnvoyes>
{
public:
    QDate PremiereDate() override { return Premiere; }
    QDate DerniereDate() override { return Derniere; }
    QString NomProduit() override { return Produit; }
    QString NumeroClient() override { return Client; }
    QString IdentifiantOngletCourant() override { return Onglet; }
    std::array<uint32_t, 7> CouleursGroupeCourant() override { return Couleurs; }
    bool PasserelleDefinie() override { return Passerelle; }
    QString URLPourEtats(const TDemandePageSMSEnvoyes& D) override
    {
        Demandes.push_back(D);
        return Passerelle && Adresses ? Adresses(D) : QString();
    }
    QString URLPourFacture(const QString& ARNE) override
    {
        Journal << QStringLiteral("Factures de ") + ARNE;
        return Passerelle && AdresseFactures ? AdresseFactures(ARNE) : QString();
    }
    QString NumeroEtablissementPrincipal() override { return RNE; }
    void MontrerFacturesSMS(TFicheFacturesSMS& AFiche) override
    {
        Journal << QStringLiteral("Factures ") + AFiche.NumeroEtab();
        FacturesAffichees << AFiche.AdresseAffichee();
    }

    QDate Premiere{2026, 9, 3};
    QDate Derniere{2027, 7, 15};
    QString Produit = QStringLiteral("Orvanel");
    QString Client = QStringLiteral("C42");
    QString Onglet = QStringLiteral("ETUDIANTS");
    std::array<uint32_t, 7> Couleurs{};
    QString RNE = QStringLiteral("0751234A");
    bool Passerelle = true;
    std::function<QString(const TDemandePageSMSEnvoyes&)> Adresses;
    std::function<QString(const QString&)> AdresseFactures;
    std::vector<TDemandePageSMSEnvoyes> Demandes;
    QStringList FacturesAffichees;
};

} // namespace orv::test
