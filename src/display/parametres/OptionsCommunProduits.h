#pragma once
// The developer options common to the maker's programs: one process-wide record the code reads
// directly, its defaults those of a new record, edited in the developer options window through
// TOptionsWrapperCommunProduits (OptionsWrapperCommunProduits.h) and kept in its option file.
// Tests set fields and put the record back.
//
//   if (!OptionsCommunProduits().VerifRegistreMenuSarvex) ...
//
// The test addresses are deployment values: their defaults here name no real server.

#include <QString>

#include <cstdint>

namespace orv {

// The SMS gateway client's switches, read on every use by the mail floor's SMS client.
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
    QString NomServeurTest = QStringLiteral("sms-test.invalid");
    // Outside 1 to 65,535 the client refuses to send.
    int32_t PortServeurTest = 80;
    // 20 or 30: the protocol version of the clients made.
    int32_t VersionGestionnaireSMS = 30;
    // The gateway's host, on port 80; empty, sending is refused with its reason.
    QString NomServeur;
};

struct TypeOptionsCommunProduits
{
    bool debug = false;
    bool autoriser_mdpZIR_vide = false;
    bool tracetachecompactage = false;
    bool autoriser_motdepasseadminvide = false;
    struct
    {
        bool urltestactive = false;
        QString urltest = QStringLiteral("https://export-sts-test.invalid/demande");
    } demandeexportsts;
    // Kept with the record but no option of the window.
    struct
    {
        bool urltestactive = false;
        QString urltest = QStringLiteral("https://export-ent-test.invalid/demande");
    } demandeexportent;
    struct
    {
        bool actif = true;
        bool testserveurmaj = false;
        bool urltestactive = false;
        QString urltest = QStringLiteral("https://maj-test.invalid/service");
        uint32_t timersleep = 0;
    } majautoserviceweb;
    struct
    {
        bool AncienTransfertDeFlux = false;
        bool CalculEmpreinteFluxComplet = false;
    } GestionTransfertFlux;
    TypeOptionsSMS SMS;
    // The developer entries also need the internal-use setting of the machine.
    bool VerifRegistreMenuSarvex = true;
    struct
    {
        int32_t Seuil = 20;
        int32_t NbNotifications = 10;
    } NotifiantReseau;
};

TypeOptionsCommunProduits& OptionsCommunProduits();

} // namespace orv
