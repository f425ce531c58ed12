// A new stored base gets its four predefined letter templates, their documents beside the base,
// and its SMS example from the real letter and SMS services.

#include "services/messages/ServicesMessagesOV.h"

#include "core/objet/MetaInfo.h"
#include "core/serialisation/Resultat.h"
#include "data/reseau/SessionDeTravail.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/fichierexterne/ServiceFichierExterne.h"
#include "domain/messages/LettreType.h"
#include "domain/messages/SMSType.h"
#include "domain/testing/FichiersExternesEssai.h"
#include "storage/messages/NetLettres.h"
#include "storage/messages/NetMailType.h"
#include "storage/messages/NetSMS.h"
#include "storage/publication/Module.h"
#include "storage/publication/NetFichierExterne.h"
#include "storage/testing/BasePublicationEssai.h"
#include "storage/testing/VersionsEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace orv::test {
namespace essai_articles_initiaux {

// Stands in for the base's control object: it answers that modifications are to be saved, and
// ignores attempts to change that.
class TControleBaseInitiauxEssai : public TObjetInterfacable, public virtual IControleBase
{
public:
    ORV_INTERFACES(TObjetInterfacable, IControleBase)
    bool GetSauverModifications() override { return true; }
    void SetSauverModifications(bool) override {}
};

// The stored layouts of the external files, registered before the base is made.
struct TDispositionsPublication
{
    // The work is done in a constructor so that a member of this type can run it while the fixture
    // is being built, ahead of SetUp.
    TDispositionsPublication() { InitialiserModule_storage_publication(); }
};

// Sets up a stored base with the external-file service and the letter and SMS services, plus two
// temporary places: a folder for the predefined letters and the base's own folder.
class ArticlesInitiauxMessages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Predefinies.isValid());
        // This setting lives outside the fixture, so TearDown has to reset it.
        DefinirDossierLettresTypesPredefinies(Predefinies.path());
        Transactions = CreerPartage<TBaseTransEssai>(B.BaseXi.get());
        TSetupBaseXi::SetBaseTrans(B.BaseXi.get(), IPtr<IBaseTrans>(Transactions.get()));
        // The external-file table is given its folder before the services that use it are created.
        Dossier.Configurer(*B.BaseXi->XiFichierExterne(), B.BaseXi.get());
        (void)CreerPartage<TServiceFichierExterne>(&B.Liste, B.BaseXi.get(), Controle.get(), B.BaseXi->XiFichierExterne());
        CreerServicesMessages(&B.Liste, B.BaseXi.get());
    }
    void TearDown() override
    {
        // The registrations go first, while the base still has its transactions; the transactions
        // are detached next. The folder setting is cleared last, because Predefinies deletes its
        // directory when the fixture is destroyed.
        B.Liste.Vider();
        TSetupBaseXi::SetBaseTrans(B.BaseXi.get(), nullptr);
        DefinirDossierLettresTypesPredefinies(QString());
    }

    static QString Erreur(const IPtr<IErreur>& AErreur)
    {
        // No error gives an empty string, so comparing with QString() both checks for success and
        // prints the full message on failure.
        return AErreur ? MessageErreurComplet(AErreur.get(), QStringLiteral(" / ")) : QString();
    }

    // Members are built in declaration order, and Dispositions has to come before B, whose
    // construction uses the stored layouts.
    TDispositionsPublication Dispositions;
    QTemporaryDir Predefinies;
    TDossierBaseEssai Dossier;
    TBasePublicationEssai B{V(9, 0, 0),
                            {EnregistrementFichierExterne(), EnregistrementLettreType(), EnregistrementLettreEnvoyee(),
                             EnregistrementSMSType(), EnregistrementSMSEnvoye(), EnregistrementMailType()},
                            V(9, 0, 0),
                            false};
    IPtr<TBaseTransEssai> Transactions;
    IPtr<TControleBaseInitiauxEssai> Controle = CreerPartage<TControleBaseInitiauxEssai>();
};

TEST_F(ArticlesInitiauxMessages, LesQuatreLettresEtLExempleDeSMSParLesVraisServices)
{
    // The four file names are the ones the letter templates are looked up by. Each QFile closes at
    // the end of its turn, so the contents are on disk before the templates are created.
    for (const char* nom : {"ENS_MOTDEPASSE.COU", "ETU_MOTDEPASSE.COU", "ETU_RELEVEABS.COU", "PAR_RELEVEABS.COU"}) {
        QFile f(QDir(Predefinies.path()).filePath(QString::fromLatin1(nom)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Writes a minimal text that is different for each file, such as {\rtf
        // ENS_MOTDEPASSE.COU}; its beginning is recognised again further down.
        f.write(QByteArray("{\\rtf ") + nom + "}");
    }
    EXPECT_EQ(Erreur(B.BaseXi->GererArticlesInitiaux(MetaClasseDe<TXiLettreTypeOV>(), false)), QString());
    TXiLettreTypeOV* modeles = B.BaseXi->XiLettreType();
    // One template per file written above. The loop below would pass without checking anything on
    // an empty table, so the count is asserted first.
    ASSERT_EQ(modeles->NombreArticles(), 4u);
    for (uint32_t n : modeles->NumerosArticles()) {
        const TypeLettreType l = modeles->Get(n);
        EXPECT_TRUE(l.FichierPresent);
        EXPECT_TRUE(l.ProduitsUtilisateurs.Contient(TypeProduitMessage::PSX_OV));
        // Goes from the template to its external file and then to the path on disk. Reading the
        // expected beginning there shows that the document itself was stored, not just a row
        // marked as present.
        const QString chemin = B.BaseXi->XiFichierExterne()->CheminComplet(l.NumeroFichierExterne);
        EXPECT_TRUE(TDossierBaseEssai::Lire(chemin).startsWith("{\\rtf ")) << chemin.toStdString();
    }

    EXPECT_EQ(Erreur(B.BaseXi->GererArticlesInitiaux(MetaClasseDe<TXiSMSTypeOV>(), false)), QString());
    // Must hold before the next line, since front() on an empty list is undefined.
    ASSERT_EQ(B.BaseXi->XiSMSType()->NombreArticles(), 1u);
    const TypeSMSType exemple = B.BaseXi->XiSMSType()->Get(B.BaseXi->XiSMSType()->NumerosArticles().front());
    EXPECT_EQ(exemple.Libelle, TGestionnaireArticlesInitiauxSMSType::LibelleExemple());
    EXPECT_TRUE(exemple.ProduitsUtilisateurs.Contient(TypeProduitMessage::PSX_OV));
}

} // namespace essai_articles_initiaux
} // namespace orv::test
