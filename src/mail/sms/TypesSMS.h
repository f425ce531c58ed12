#pragma once
// The records the SMS gateway's client, the SMS jobs and the status updates share: the header of
// a request (who sends, from which product and template) and the table of at most 10,000 SMS of
// one job, addressed from 1 as the gateway's client counts them.
//
//   TypeTabSMS tab;
//   tab[1].ID = CreerPNSMID();  tab[1].Telephone = "0612345678";  tab[1].MessageSMS = "Cours annulé";
//
// Threads: plain values; any thread.

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct TypeEnteteSMS
{
    // The establishment's customer number with the maker.
    QString NoClient;
    // The establishment's national number.
    QString NoEtablissement;
    QString Produit = QStringLiteral("ORVANEL");
    uint32_t Version = 0;
    uint32_t SousVersion = 0;
    uint32_t Release = 0;
    int32_t SousRelease = 0;
    uint32_t IdentUtilConnecte = 0;
    QString NomUtilConnecte;
    // The template used for the job (either may be empty).
    QString NomCategorieSMSType;
    QString LibelleSMSType;
    // The first IP address of the local host.
    QString IpLocale;
};

// The status of an SMS handed to the gateway, and of one refused before it was sent.
constexpr int32_t KStatutSMSTransmis = -1;
constexpr int32_t KStatutSMSRefuseLocalement = 100;

struct TypeSMS
{
    // Sent to the gateway as PNSMID.
    QString ID;
    // Already formatted.
    QString Telephone;
    // Only its first 160 characters are sent.
    QString MessageSMS;
    int32_t GenreRessourceInt = 0;
    QString GenreRessourceStr;
    QString NomRessource;
    QString ClasseCible;
    QString NomCible;
    // KStatutSMSTransmis, KStatutSMSRefuseLocalement, or the gateway's status.
    int32_t CodeStatut = 0;
    QString Erreur;
    double Cout = 0.0;
    QString NomCategorieSMSType;
    QString LibelleSMSType;
};

// A fixed table of 10,000 SMS, positions from 1. A position outside 1 to 10,000 is a caller's
// fault: it is refused by an assertion, never written beyond the table.
class TypeTabSMS
{
public:
    static constexpr int32_t Capacite = 10000;

    TypeTabSMS() : FSMS(size_t(Capacite)) {}

    TypeSMS& operator[](int32_t APosition);
    const TypeSMS& operator[](int32_t APosition) const;

private:
    std::vector<TypeSMS> FSMS;
};

// The longest text sent in one SMS.
constexpr int32_t KLongueurMaxSMS = 160;

} // namespace orv
