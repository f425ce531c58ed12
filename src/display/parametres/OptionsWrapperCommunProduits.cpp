#include "display/parametres/OptionsWrapperCommunProduits.h"

#include "core/serialisation/TypeInfo.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace orv {

namespace {

using TOCP = TypeOptionsCommunProduits;

// A field of a record: its name, descriptor and offset, and its description when it is an
// option (null when it is none).
struct TChampCommun
{
    const char* Nom;
    const TTypeInfo* Type;
    std::size_t Offset;
    const char* Description;
};

TTypeInfo Record(const QString& ANom, std::size_t ATaille, std::initializer_list<TChampCommun> AChamps,
                 std::optional<DeclNomOptions> ANomOptions = std::nullopt)
{
    TTypeInfo t;
    t.Kind = TTypeKind::tkRecord;
    t.Nom = ANom;
    t.Taille = int32_t(ATaille);
    std::vector<TAttributDeclarationsOptions::TDeclarationChamp> declarations;
    for (const TChampCommun& c : AChamps) {
        const QString nom = QString::fromUtf8(c.Nom);
        t.Champs.push_back({nom, c.Type, int32_t(c.Offset), c.Type->Taille});
        if (c.Description)
            declarations.push_back({nom, DeclOption(QString::fromUtf8(c.Description))});
    }
    t.Attributs.push_back(
        std::make_shared<const TAttributDeclarationsOptions>(std::move(declarations), std::move(ANomOptions)));
    return t;
}

#define ORV_SECTION(Section) decltype(TOCP::Section)
#define ORV_OPTION(S, Membre, Type, Description) TChampCommun{#Membre, (Type), offsetof(S, Membre), (Description)}

const TTypeInfo* TypeInfoDemandeExportSts()
{
    using S = ORV_SECTION(demandeexportsts);
    static const TTypeInfo ti = Record(
        QStringLiteral("demandeexportsts"), sizeof(S),
        {ORV_OPTION(S, urltestactive, TypeInfoBoolean(), "activation url de test de demande d'export OZM vers STS"),
         ORV_OPTION(S, urltest, TypeInfoString(), "url de test de demande d'export OZM vers STS")});
    return &ti;
}

const TTypeInfo* TypeInfoDemandeExportEnt()
{
    using S = ORV_SECTION(demandeexportent);
    static const TTypeInfo ti = Record(QStringLiteral("demandeexportent"), sizeof(S),
                                       {ORV_OPTION(S, urltestactive, TypeInfoBoolean(), nullptr),
                                        ORV_OPTION(S, urltest, TypeInfoString(), nullptr)});
    return &ti;
}

const TTypeInfo* TypeInfoMajAutoServiceWeb()
{
    using S = ORV_SECTION(majautoserviceweb);
    static const TTypeInfo ti = Record(
        QStringLiteral("majautoserviceweb"), sizeof(S),
        {ORV_OPTION(S, actif, TypeInfoBoolean(), "activation de la MAJ Auto par service web (Si =False, alors RozAraDAR)"),
         ORV_OPTION(S, testserveurmaj, TypeInfoBoolean(), "activation du serveur-test d'install des MAJ"),
         ORV_OPTION(S, urltestactive, TypeInfoBoolean(), "activation url de test du service web de MAJ Automatique"),
         ORV_OPTION(S, urltest, TypeInfoString(), "url de test du service web de MAJ Automatique"),
         ORV_OPTION(S, timersleep, TypeInfoCardinal(), "Temps (en ms) que l'application va mettre pour quitter")});
    return &ti;
}

const TTypeInfo* TypeInfoGestionTransfertFlux()
{
    using S = ORV_SECTION(GestionTransfertFlux);
    static const TTypeInfo ti = Record(
        QStringLiteral("GestionTransfertFlux"), sizeof(S),
        {ORV_OPTION(S, AncienTransfertDeFlux, TypeInfoBoolean(), "active le nouveau code de transfert de flux"),
         ORV_OPTION(S, CalculEmpreinteFluxComplet, TypeInfoBoolean(), "Calcule une empreinte du flux complet côté serveur")});
    return &ti;
}

const TTypeInfo* TypeInfoOptionsSMS()
{
    using S = TypeOptionsSMS;
    static const TTypeInfo ti = Record(
        QStringLiteral("TypeOptionsSMS"), sizeof(S),
        {ORV_OPTION(S, Envoyer, TypeInfoBoolean(), "Désactiver cette option pour tests"),
         ORV_OPTION(S, UtiliserWinInet, TypeInfoBoolean(), "Utiliser Wininet.dll (sinon envoi avec ICS)"),
         ORV_OPTION(S, TracerEnvoi, TypeInfoBoolean(), "Tracer la requête émise"),
         ORV_OPTION(S, TracerReponse, TypeInfoBoolean(), "Tracer la réponse"),
         ORV_OPTION(S, ModeTest, TypeInfoBoolean(), "Utiliser le serveur sms de test"),
         ORV_OPTION(S, NomServeur, TypeInfoString(), "Nom du Serveur SMS"),
         ORV_OPTION(S, NomServeurTest, TypeInfoString(), "Nom du Serveur SMS de test"),
         ORV_OPTION(S, PortServeurTest, TypeInfoInteger(), "Port du Serveur SMS de test"),
         ORV_OPTION(S, VersionGestionnaireSMS, TypeInfoInteger(),
                    "Numero de version du gestionnaire de SMS (par défaut 30 = 3.0)")});
    return &ti;
}

const TTypeInfo* TypeInfoNotifiantReseau()
{
    using S = ORV_SECTION(NotifiantReseau);
    static const TTypeInfo ti = Record(
        QStringLiteral("NotifiantReseau"), sizeof(S),
        {ORV_OPTION(S, Seuil, TypeInfoInteger(), "Seuil de déclenchement d'envoi des notifications"),
         ORV_OPTION(S, NbNotifications, TypeInfoInteger(), "Nombre de notifications simultanné")});
    return &ti;
}

} // namespace

const TTypeInfo* TypeInfoOptionsCommunProduits()
{
    using S = TOCP;
    static const TTypeInfo ti = Record(
        QStringLiteral("TypeOptionsCommunProduits"), sizeof(S),
        {ORV_OPTION(S, debug, TypeInfoBoolean(), "active le mode de debug"),
         ORV_OPTION(S, autoriser_mdpZIR_vide, TypeInfoBoolean(), "autorise un mot de passe vide pour ZIR"),
         ORV_OPTION(S, tracetachecompactage, TypeInfoBoolean(),
                    "active les traces de la tache de compactage dans le journal d'événements"),
         ORV_OPTION(S, autoriser_motdepasseadminvide, TypeInfoBoolean(),
                    "supprime le contrôle sur la taille du mot de passe administrateur"),
         ORV_OPTION(S, demandeexportsts, TypeInfoDemandeExportSts(), nullptr),
         ORV_OPTION(S, demandeexportent, TypeInfoDemandeExportEnt(), nullptr),
         ORV_OPTION(S, majautoserviceweb, TypeInfoMajAutoServiceWeb(), nullptr),
         ORV_OPTION(S, GestionTransfertFlux, TypeInfoGestionTransfertFlux(), nullptr),
         ORV_OPTION(S, SMS, TypeInfoOptionsSMS(), nullptr),
         ORV_OPTION(S, VerifRegistreMenuSarvex, TypeInfoBoolean(),
                    "vérifie le réglage de la machine avant de montrer le menu développeur"),
         ORV_OPTION(S, NotifiantReseau, TypeInfoNotifiantReseau(), nullptr)},
        DeclNomOptions(QStringLiteral("Options CommunProduits")));
    return &ti;
}

#undef ORV_OPTION
#undef ORV_SECTION

TOptionsWrapperCommunProduits::TOptionsWrapperCommunProduits()
    : TOptionsWrapperRTTI<TypeOptionsCommunProduits>(OptionsCommunProduits(), TypeOptionsCommunProduits(),
                                                     TypeInfoOptionsCommunProduits())
{
}

} // namespace orv
