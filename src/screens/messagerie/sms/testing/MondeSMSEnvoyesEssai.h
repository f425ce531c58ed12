#pragma once
// For tests: the world of the page of SMS sent over a year, a product and a customer number
// set by the test, on a host fake; the addresses are made from the request's fields, and every
// address handed to the opener is kept (Ouverts), refused when RefuserOuverture is set.
//
//   test::TMondeSMSEnvoyesEssai M;
//   M.Premiere = QDate(2026, 9, 3);
//   fiche.BtnOuvrirPageClick();   // M.Ouverts.back() == the page's address

#include "screens/messagerie/sms/FicheFacturesSMS.h"
#include "screens/messagerie/sms/MondeSMSEnvoyes.h"
#include "screens/testing/HoteEcranEssai.h"

#include <QStringList>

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
    QString URLPourEtats(const TDemandePageSMSEnvoyes& D) override
    {
        Demandes.push_back(D);
        return QStringLiteral("http://passerelle/etats?produit=%1&client=%2&du=%3&au=%4&genre=%5&hauteur=%6")
            .arg(D.Produit, D.NumeroClient, D.Debut.toString(Qt::ISODate), D.Fin.toString(Qt::ISODate))
            .arg(D.Genre)
            .arg(D.Hauteur);
    }
    QString URLPourFacture(const QString& ARNE) override { return QStringLiteral("http://passerelle/factures?rne=") + ARNE; }
    QString NumeroEtablissementPrincipal() override { return RNE; }
    bool OuvrirURL(const QString& AURL) override
    {
        Journal << QStringLiteral("Ouvrir ") + AURL;
        Ouverts << AURL;
        return !RefuserOuverture;
    }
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
    bool RefuserOuverture = false;
    std::vector<TDemandePageSMSEnvoyes> Demandes;
    QStringList Ouverts;
    QStringList FacturesAffichees;
};

} // namespace orv::test
