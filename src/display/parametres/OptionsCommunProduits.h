#pragma once
// The options common to the maker's programs that these windows read, as the developer options
// dialog edits them. Until that dialog lands the program keeps the defaults; tests set them and
// put them back.

#include <QString>

#include <cstdint>

namespace orv {

// How the program talks to the SMS gateway. Read on every use by the gateway's client.
struct TypeOptionsSMS
{
    // Off: nothing is posted; every sending counts as accepted and the contract ends in 30 days.
    bool Envoyer = true;
    // Posts through the system's proxy settings; off, through the program's own proxy settings.
    bool UtiliserWinInet = true;
    // Each request, and each reply, saved as an XML file in the program's folder.
    bool TracerEnvoi = false;
    bool TracerReponse = false;
    // New clients talk to the test server below instead of the gateway.
    bool ModeTest = false;
    QString NomServeurTest;
    uint16_t PortServeurTest = 80;
    // 20 or 30: the protocol version of the clients made.
    int32_t VersionGestionnaireSMS = 30;
    // The gateway's host, on port 80; empty, sending is refused with its reason.
    QString NomServeur;
};

struct TypeOptionsCommunProduits
{
    // The developer entries also need the internal-use setting of the machine.
    bool VerifRegistreMenuSarvex = true;
    TypeOptionsSMS SMS;
};

TypeOptionsCommunProduits& OptionsCommunProduits();

} // namespace orv
