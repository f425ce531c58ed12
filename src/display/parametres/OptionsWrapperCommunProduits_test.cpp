#include "display/parametres/OptionsWrapperCommunProduits.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <iterator>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The record, the options folder and the unattended mode are process-wide: each test starts
// from the start values and puts them back.
class OptionsWrapperCommunProduitsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDossier.isValid());
        OptionsCommunProduits() = {};
        DefinirRepertoireOptions(FDossier.path());
        DefinirExecutionSansSurveillance(true);
    }
    void TearDown() override
    {
        OptionsCommunProduits() = {};
        DefinirRepertoireOptions(QString());
        DefinirExecutionSansSurveillance(std::nullopt);
    }

    QTemporaryDir FDossier;
};

int Numero(const TOptionsWrapper& AWrapper, const char* AChemin)
{
    for (int i = 0; i < AWrapper.NbOptions(); ++i)
        if (AWrapper.CheminOption(i) == QLatin1String(AChemin))
            return i;
    return -1;
}

// Every option of the record, in the window's order (the trees' name order, case ignored); the
// test addresses are deployment values, only their kind is checked.
TEST_F(OptionsWrapperCommunProduitsTest, ChaqueOptionAvecSonTypeSonDefautEtSaDescription)
{
    TOptionsWrapperCommunProduits w;
    EXPECT_EQ(w.NomOptions(), QStringLiteral("Options CommunProduits"));
    EXPECT_EQ(QFileInfo(w.FichierSauvegarde()).fileName(), QStringLiteral("Options CommunProduits.xml"));
    w.Initialiser();
    struct Cas
    {
        const char* Chemin;
        const char* Type;
        const char* Defaut; // null: a deployment address
        const char* Description;
    };
    const Cas cas[] = {
        {"autoriser_mdpZIR_vide", "Boolean", "FALSE", "autorise un mot de passe vide pour ZIR"},
        {"autoriser_motdepasseadminvide", "Boolean", "FALSE",
         "supprime le contrôle sur la taille du mot de passe administrateur"},
        {"debug", "Boolean", "FALSE", "active le mode de debug"},
        {"demandeexportsts.urltest", "STRING", nullptr, "url de test de demande d'export OZM vers STS"},
        {"demandeexportsts.urltestactive", "Boolean", "FALSE", "activation url de test de demande d'export OZM vers STS"},
        {"GestionTransfertFlux.AncienTransfertDeFlux", "Boolean", "FALSE", "active le nouveau code de transfert de flux"},
        {"GestionTransfertFlux.CalculEmpreinteFluxComplet", "Boolean", "FALSE",
         "Calcule une empreinte du flux complet côté serveur"},
        {"majautoserviceweb.actif", "Boolean", "TRUE",
         "activation de la MAJ Auto par service web (Si =False, alors RozAraDAR)"},
        {"majautoserviceweb.testserveurmaj", "Boolean", "FALSE", "activation du serveur-test d'install des MAJ"},
        {"majautoserviceweb.timersleep", "Cardinal", "0", "Temps (en ms) que l'application va mettre pour quitter"},
        {"majautoserviceweb.urltest", "STRING", nullptr, "url de test du service web de MAJ Automatique"},
        {"majautoserviceweb.urltestactive", "Boolean", "FALSE", "activation url de test du service web de MAJ Automatique"},
        {"NotifiantReseau.NbNotifications", "Integer", "10", "Nombre de notifications simultanné"},
        {"NotifiantReseau.Seuil", "Integer", "20", "Seuil de déclenchement d'envoi des notifications"},
        {"SMS.Envoyer", "Boolean", "TRUE", "Désactiver cette option pour tests"},
        {"SMS.ModeTest", "Boolean", "FALSE", "Utiliser le serveur sms de test"},
        {"SMS.NomServeur", "STRING", "", "Nom du Serveur SMS"},
        {"SMS.NomServeurTest", "STRING", nullptr, "Nom du Serveur SMS de test"},
        {"SMS.PortServeurTest", "Integer", "80", "Port du Serveur SMS de test"},
        {"SMS.TracerEnvoi", "Boolean", "FALSE", "Tracer la requête émise"},
        {"SMS.TracerReponse", "Boolean", "FALSE", "Tracer la réponse"},
        {"SMS.UtiliserWinInet", "Boolean", "TRUE", "Utiliser Wininet.dll (sinon envoi avec ICS)"},
        {"SMS.VersionGestionnaireSMS", "Integer", "30", "Numero de version du gestionnaire de SMS (par défaut 30 = 3.0)"},
        {"tracetachecompactage", "Boolean", "FALSE",
         "active les traces de la tache de compactage dans le journal d'événements"},
        {"VerifRegistreMenuSarvex", "Boolean", "TRUE",
         "vérifie le réglage de la machine avant de montrer le menu développeur"},
    };
    ASSERT_EQ(w.NbOptions(), int(std::size(cas)));
    for (int i = 0; i < w.NbOptions(); ++i) {
        SCOPED_TRACE(cas[i].Chemin);
        EXPECT_EQ(w.CheminOption(i), QString::fromUtf8(cas[i].Chemin));
        EXPECT_EQ(w.TypeOption(i), QString::fromUtf8(cas[i].Type));
        if (cas[i].Defaut)
            EXPECT_EQ(w.TexteValeurOption(i), QString::fromUtf8(cas[i].Defaut));
        else
            EXPECT_FALSE(w.TexteValeurOption(i).isEmpty());
        EXPECT_EQ(w.DescriptionOption(i), QString::fromUtf8(cas[i].Description));
        EXPECT_TRUE(w.EstValeurParDefaut(i));
    }
    // The fields of "demandeexportent" are kept in the record but are no options.
    EXPECT_EQ(Numero(w, "demandeexportent.urltest"), -1);
}

// A value changed reaches the record, goes into the file, is reset, and comes back from the file.
TEST_F(OptionsWrapperCommunProduitsTest, ValeurModifieeSauveeRemiseParDefautPuisRelue)
{
    TOptionsWrapperCommunProduits w;
    w.Initialiser();
    const int modeTest = Numero(w, "SMS.ModeTest");
    ASSERT_GE(modeTest, 0);
    ASSERT_TRUE(w.EditerOptionNumero(modeTest, nullptr));
    w.Valider();
    EXPECT_TRUE(OptionsCommunProduits().SMS.ModeTest);
    OptionsCommunProduits().SMS.NomServeurTest = QStringLiteral("passerelle.example");
    OptionsCommunProduits().NotifiantReseau.Seuil = 7;
    w.Initialiser();
    EXPECT_FALSE(w.EstValeurParDefaut(Numero(w, "NotifiantReseau.Seuil")));
    ASSERT_TRUE(w.ToFile());

    ASSERT_TRUE(w.AffecterValeurParDefautAOptionNumero(modeTest));
    w.Valider();
    EXPECT_FALSE(OptionsCommunProduits().SMS.ModeTest);
    OptionsCommunProduits() = {};

    TOptionsWrapperCommunProduits relu;
    QStringList anomalies;
    ASSERT_TRUE(relu.FromFile(&anomalies));
    EXPECT_TRUE(anomalies.isEmpty()) << anomalies.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(OptionsCommunProduits().SMS.ModeTest);
    EXPECT_EQ(OptionsCommunProduits().SMS.NomServeurTest, QStringLiteral("passerelle.example"));
    EXPECT_EQ(OptionsCommunProduits().NotifiantReseau.Seuil, 7);
    EXPECT_TRUE(OptionsCommunProduits().VerifRegistreMenuSarvex);
}

// An unknown path and a malformed value are skipped; the other options are read; the file stays.
TEST_F(OptionsWrapperCommunProduitsTest, FichierAvecCheminInconnuEtValeurIllisibleLuPourLeReste)
{
    QFile f(FDossier.filePath(QStringLiteral("Options CommunProduits.xml")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"(<?xml version="1.0"?>
<Options>
 <Boolean nom="VerifRegistreMenuSarvex" val="0"/>
 <Proprietes nom="demandeexportent">
  <Boolean nom="urltestactive" val="-1"/>
 </Proprietes>
 <Proprietes nom="SMS">
  <Integer nom="PortServeurTest" val="huit"/>
  <Integer nom="VersionGestionnaireSMS" val="20"/>
 </Proprietes>
</Options>
)");
    f.close();
    TOptionsWrapperCommunProduits w;
    QStringList anomalies;
    EXPECT_TRUE(w.FromFile(&anomalies));
    EXPECT_EQ(anomalies.size(), 2) << anomalies.join(QLatin1Char('\n')).toStdString();
    const TypeOptionsCommunProduits& o = OptionsCommunProduits();
    EXPECT_FALSE(o.VerifRegistreMenuSarvex);
    EXPECT_FALSE(o.demandeexportent.urltestactive);
    EXPECT_EQ(o.SMS.PortServeurTest, 80);
    EXPECT_EQ(o.SMS.VersionGestionnaireSMS, 20);
    EXPECT_TRUE(QFileInfo::exists(w.FichierSauvegarde())) << "a file with bad entries is kept";
}

} // namespace
