#pragma once
// For tests: the world of the SMS dialog over SMS templates held in memory (TModelesSMSEssai),
// a host fake, an establishment number, absences with their counters, and a sending that keeps
// what it was asked and answers as scripted; and recipients of a merge held in memory
// (TDestinataireSMSEssai), each with its number and the absences it is about.
//
//   test::TMondeSMSEssai M;
//   M.Compteurs = {{7, 0}};
//   M.ResultatEnvoi = {true, 2, {}};                // every SMS shares the outcome
//   M.ResultatEnvoi = {false, 1, {true, false}};   // the gateway took the first SMS only
//
// Service calls go to Journal ("EnvoyerSMS:<n>", "Compteur:<absence>:<value>") after the host's
// entries and the template calls.

#include "mail/publipostage/Destinataire.h"
#include "screens/messagerie/modeles/testing/ModelesSMSEssai.h"
#include "screens/messagerie/sms/MondeSMS.h"
#include "screens/testing/HoteEcranEssai.h"

#include <map>
#include <vector>

namespace orv::test {

class TMondeSMSEssai : public TModelesSMSEssai<THoteEcranEssai<IMondeSMS>>
{
public:
    bool DroitModeles() override { return Droit; }
    TContexteRubriques ContexteRubriques() override { return TContexteRubriques{BaseOuverte, {}, {}}; }
    QString NumeroEtablissementPrincipal() override { return RNE; }
    QString IdentifiantAffichage(int32_t ANiveau) override { return ANiveau == 1 ? Onglet : Affichage; }
    TResultatEnvoiSMS EnvoyerSMS(const TDemandeEnvoiSMS& ADemande) override
    {
        Journal << QStringLiteral("EnvoyerSMS:%1").arg(ADemande.Destinataires.size());
        Envois.push_back(ADemande);
        TResultatEnvoiSMS r = ResultatEnvoi;
        // Unscripted, every SMS shares the sending's outcome.
        if (r.Acceptes.empty())
            r.Acceptes.assign(ADemande.Destinataires.size(), r.Succes);
        return r;
    }
    std::optional<uint32_t> CompteurSMSAbsence(uint32_t AAbsence) override
    {
        const auto it = Compteurs.find(AAbsence);
        return it == Compteurs.end() ? std::nullopt : std::optional<uint32_t>(it->second);
    }
    TStatut ModifierCompteurSMSAbsence(uint32_t AAbsence, uint32_t ACompteur) override
    {
        Journal << QStringLiteral("Compteur:%1:%2").arg(AAbsence).arg(ACompteur);
        Compteurs[AAbsence] = ACompteur;
        return TStatut::Succes();
    }

    bool Droit = true;
    QString RNE = QStringLiteral("0751234A");
    QString Onglet = QStringLiteral("ETUDIANTS");
    QString Affichage = QStringLiteral("LISTE");
    std::map<uint32_t, uint32_t> Compteurs;
    TResultatEnvoiSMS ResultatEnvoi{true, 1, {}};
    std::vector<TDemandeEnvoiSMS> Envois;
};

// A merge's recipient of a kind with a mobile number (empty: none).
class TDestinataireSMSEssai : public TDestinataire
{
public:
    TDestinataireSMSEssai(TInfosPublipostage* AInfos, TypeGenreIndividuMessage AGenre, QString ANumero, QString ANom)
        : TDestinataire(AInfos), FGenre(AGenre), FNumero(std::move(ANumero)), FNom(std::move(ANom))
    {
    }
    Possede<TDestinataire> Copier() const override
    {
        Possede<TDestinataire> c = FairePossede<TDestinataireSMSEssai>(InfosPublipostage(), FGenre, FNumero, FNom);
        CopierDans(*c);
        return c;
    }
    QString EMail() const override { return {}; }
    QString TelSMSIndicatif() const override { return QStringLiteral("+33"); }
    QString TelSMSNumero() const override { return FNumero; }
    bool AccepteSMS() const override { return true; }
    uint32_t RangAffichage() const override { return 0; }
    QString Nom() const override { return FNom; }
    TypeGenreIndividuMessage GenreDestinataireMessageConverti() const override { return FGenre; }

private:
    TypeGenreIndividuMessage FGenre;
    QString FNumero;
    QString FNom;
};

} // namespace orv::test
