// What the start-up makes for the libraries around it: the extensions handed in are registered
// while the program runs and withdrawn by its shut-down, the print catalogue is made once and
// owned by the application object for the same span, the shared selection dialog lives with the
// main forms, and the managers are handed the automatic exports.

#include "app/demarrage/ApplicationRiredivod.h"

#include "app/fichiers/ExportsAutomatiques.h"
#include "controls/socle/MessageOzm.h"
#include "platform/rtl/Possede.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "runtime/testing/ApplicationEssai.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/ObjetInterfacable.h"
#include "data/basexi/ListeNetBases.h"
#include "screens/selection/FicheSelection.h"
#include "runtime/application/CmdLine.h"
#include "runtime/application/InstanceUnique.h"
#include "users/ecrans/Login.h"
#include "users/parametres/EtatSession.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Two interfaces with different identifiers let the tests register one object under both and ask
// for it by either.
struct ICatalogueEssaiDemarrage : virtual IInterface
{
    ORV_INTERFACE("{7B0E4C52-3A1D-4F6B-9E27-5C8D1A2B3F40}")
};
struct ICatalogueEssaiDemarrageBis : virtual IInterface
{
    ORV_INTERFACE("{7B0E4C52-3A1D-4F6B-9E27-5C8D1A2B3F41}")
};

// Both interfaces inherit IInterface virtually, so they share a single IInterface part in this
// object. Converting either pointer to IInterface* therefore gives the same address, which the
// first test uses to tell one object from two.
class TCatalogueEssaiDemarrage : public TObjetInterfacable,
                                 public virtual ICatalogueEssaiDemarrage,
                                 public virtual ICatalogueEssaiDemarrageBis
{
public:
    ORV_INTERFACES(TObjetInterfacable, ICatalogueEssaiDemarrage, ICatalogueEssaiDemarrageBis)
};

} // namespace

class ExtensionsDemarrage : public ::testing::Test
{
protected:
    // Prepares an environment in which the application can start without a user: folders are
    // temporary, message boxes are answered by a hook, and the screen size, language and update
    // questions get fixed answers.
    void SetUp() override
    {
        ASSERT_TRUE(FDossier.isValid());
        // The files by which running instances are known go to the temporary folder, apart from
        // those of a program open on the same machine.
        DefinirRepertoireInstances(FDossier.filePath(QStringLiteral("instances")));
        QDir().mkpath(FDossier.filePath(QStringLiteral("instances")));
        HookOzmMessage() = [](bool, const QString&, const QString&, TOzMMsgDlgType, TOzMMsgDlgButtons, QWidget*,
                              const TOzmFinMessage&, int32_t, bool, bool) { return mrOk; };
        FEnvironnement.TailleEcran = [] { return QSize(1280, 1024); };
        FEnvironnement.ChargerLangue = [] {};
        FEnvironnement.MiseAJourEnCours = [] { return false; };
        FEnvironnement.DossierFichierUtilisateurs = FDossier.filePath(QStringLiteral("programme"));
        QDir().mkpath(FEnvironnement.DossierFichierUtilisateurs);
        // One entry carries two identifiers and one factory. FCreations counts the factory's
        // calls, so a start-up that made one object per identifier would show 2.
        FEnvironnement.Extensions.push_back(
            {{ICatalogueEssaiDemarrage::IID, ICatalogueEssaiDemarrageBis::IID},
             [this] {
                 ++FCreations;
                 // The temporary made by CreerPartage lives until the end of the full expression,
                 // so the object still exists when the returned pointer is built on it.
                 return IPtr<IInterface>(CreerPartage<TCatalogueEssaiDemarrage>().get());
             }});
    }
    void TearDown() override
    {
        // The application goes first, before the arguments, the login state and the lists it
        // worked with are reset for the next test.
        TApplicationSarvex::LibererInstance();
        TCmdLine::DefinirArguments({});
        HookOzmMessage() = {};
        ReinitialiserEtatLogin();
        DefinirModeAcces(ModeAccesModification);
        LibererInstancesUniques();
        DefinirRepertoireInstances(QString());
        DonnerListeNetBases().Vider();
        TSingletonDictionnaireExtensions::SupprimerExtension(ICatalogueEssaiDemarrage::IID);
    }

    // Declared first, therefore destroyed last: the folder outlasts the environment and its
    // callbacks.
    QTemporaryDir FDossier;
    test::TFauxDialogues FDialogues;
    TEnvironnementDemarrage FEnvironnement;
    int FCreations = 0;
};

TEST_F(ExtensionsDemarrage, PendantLaVieDuProgrammeSeulement)
{
    TCmdLine::DefinirArguments({QStringLiteral("orvanel"), QStringLiteral("-u"), QStringLiteral("ZIR"),
                                QStringLiteral("-autologin")});
    Possede<TApplicationRiredivod> cree = Creer<TApplicationRiredivod>(FEnvironnement);
    // Ownership passes to the registration just below, so this plain pointer is what the test
    // keeps. It stays valid until TearDown releases the instance.
    TApplicationRiredivod* app = cree.get();
    ASSERT_TRUE(TApplicationSarvex::Enregistrer(std::move(cree))) << "a program was left registered by an earlier test";
    bool memeObjet = false;
    bool ficheSelection = false;
    bool exportsRemis = false;
    QObject garde;
    // A delay of 0 posts the checks to the event loop, so they run from within Execute, once the
    // start-up has been done. With garde as context, the call is dropped if garde is destroyed
    // first, which protects the locals captured by reference.
    QTimer::singleShot(0, &garde, [&] {
        IPtr<ICatalogueEssaiDemarrage> a = DonnerExtension<ICatalogueEssaiDemarrage>();
        IPtr<ICatalogueEssaiDemarrageBis> b = DonnerExtension<ICatalogueEssaiDemarrageBis>();
        // Compared as IInterface*, because pointers to two different interfaces of one object may
        // hold different addresses.
        memeObjet = a && b && static_cast<IInterface*>(a.get()) == static_cast<IInterface*>(b.get());
        ficheSelection = app->DialogueSelection() != nullptr;
        exportsRemis = app->ExportsAutomatiques() && app->EnvironnementFichiers().Exports == app->ExportsAutomatiques();
        // Ends the loop, and with it the call to Execute below; without it the test would not
        // return.
        app->Terminer();
    });
    EXPECT_EQ(app->Execute(), 0);
    EXPECT_EQ(FCreations, 1);
    EXPECT_TRUE(memeObjet);
    EXPECT_TRUE(ficheSelection);
    EXPECT_TRUE(exportsRemis);
    // The application object still exists at this point, so the withdrawal comes from the end of
    // Execute and not from the object's destruction.
    EXPECT_FALSE(DonnerExtension<ICatalogueEssaiDemarrage>());
    EXPECT_FALSE(DonnerExtension<ICatalogueEssaiDemarrageBis>());
    EXPECT_EQ(app->DialogueSelection(), nullptr);
}

// The catalogue the environment makes is the application object's from Initialize to Finalize,
// made once; it is handed to the worlds, never registered process-wide meanwhile.
TEST_F(ExtensionsDemarrage, LeCatalogueDImpressionEstCeluiDeLApplication)
{
    int catalogues = 0;
    // Kept for its address only: it holds no reference and is compared while the application still
    // has the catalogue.
    IInterface* fait = nullptr;
    FEnvironnement.CreerCatalogue = [&] {
        ++catalogues;
        IPtr<TDefinitionImpressionOV> c = CreerPartage<TDefinitionImpressionOV>();
        // The conversion goes through IDefinitionImpressionOV, the interface the application
        // returns, so both sides of the later comparison are reached by the same path.
        fait = static_cast<IInterface*>(static_cast<IDefinitionImpressionOV*>(c.get()));
        // The returned pointer is built before c is destroyed, so the catalogue passes to the
        // caller without losing its last reference.
        return IPtr<IDefinitionImpressionOV>(c.get());
    };
    TCmdLine::DefinirArguments({QStringLiteral("orvanel"), QStringLiteral("-u"), QStringLiteral("ZIR"),
                                QStringLiteral("-autologin")});
    Possede<TApplicationRiredivod> cree = Creer<TApplicationRiredivod>(FEnvironnement);
    TApplicationRiredivod* app = cree.get();
    ASSERT_TRUE(TApplicationSarvex::Enregistrer(std::move(cree))) << "a program was left registered by an earlier test";
    EXPECT_FALSE(app->Catalogue()) << "not made before Initialize";
    bool leSien = false, absentDuRegistre = false;
    QObject garde;
    QTimer::singleShot(0, &garde, [&] {
        const IPtr<IDefinitionImpressionOV> catalogue = app->Catalogue();
        leSien = catalogue && static_cast<IInterface*>(catalogue.get()) == fait;
        // Both interfaces are asked for, since a registration under either one would make the
        // catalogue visible to the whole process.
        absentDuRegistre = !DonnerExtension<IDefinitionImpression>() && !DonnerExtension<IDefinitionImpressionOV>();
        app->Terminer();
    });
    EXPECT_EQ(app->Execute(), 0);
    EXPECT_EQ(catalogues, 1);
    EXPECT_TRUE(leSien);
    EXPECT_TRUE(absentDuRegistre) << "the catalogue is not registered while the program runs";
    // The object is still registered, but its catalogue has already been given up when Execute
    // returns.
    EXPECT_FALSE(app->Catalogue());
    EXPECT_FALSE(DonnerExtension<IDefinitionImpression>());
    EXPECT_FALSE(DonnerExtension<IDefinitionImpressionOV>());
}
