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
    bool Envoyer = true;
    bool UtiliserWinInet = true;
    bool TracerEnvoi = false;
    bool TracerReponse = false;
    bool ModeTest = false;
    QString NomServeurTest = QStringLiteral("sms-test.invalid");
    int32_t PortServeurTest = 80;
    int32_t VersionGestionnaireSMS = 30;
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
