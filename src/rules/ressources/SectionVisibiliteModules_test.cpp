/*
 * Checks that module visibility flags live through the user's settings file, on a net base whose
 * file lies in a temporary folder. One test runs the whole cycle of load, change, save, load and
 * close; the other hands bytes straight to the registered sections. Both need Charger() before a
 * table can be had, and Modules() throws when there is none, so a missing table fails the test
 * instead of crashing it.
 */
#include "rules/ressources/SectionVisibiliteModules.h"

#include "business/testing/BaseEssaiRelations.h"
#include "core/serialisation/Formatter.h"
#include "domain/cursus/Cursus.h"
#include "platform/rtl/Possede.h"
#include "rules/ressources/SectionsVisibiliteElements.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/SectionsExternesParametres.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/fichierparametres/VersionFichierParametres.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/testing/UtilisateursEssai.h"
#include "users/visibilite/SupVisibiliteModule.h"
#include "values/testing/OutilsTypesEssai.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

namespace orv {
namespace {

// The main base of the relations test base with two modules and a cursus, its settings file in
// a temporary folder, the connected user "dupont".
class SectionVisibiliteModules : public ::testing::Test
{
protected:
    Possede<TSupNetBaseUtilisateur> Creer()
    {
        auto net = orv::Creer<TSupNetBaseUtilisateur>(0u, Base.Base, 0u, nullptr, nullptr, nullptr);
        net->SetNomBase(Dossier.filePath(QStringLiteral("lycee.orv")), false);
        net->DefinirSignalement([this](const QString& ATitre, const QString& ATexte) {
            Signalements << ATitre + QStringLiteral(" | ") + ATexte;
        });
        EnregistrerSectionsVisibiliteElements(*net);
        // The element sections are registered too because the second test reads a cursus block
        // right after the module block.
        EnregistrerSectionVisibiliteModules(*net);
        return net;
    }
    void Charger()
    {
        (void)Net->InitialiserInfosUtilisateur();
        Net->ChargerInfosUtilisateurDepuisFichier(0, Ident(), nullptr);
    }
    void Sauver() { Net->SauvegarderInfosUtilisateurDansFichier(0, Ident(), nullptr); }
    uint32_t Ident() { return Env.IdentUtilisateur(Dupont); }
    TVisibiliteModules& Modules()
    {
        // Asked for again at each call: a second Charger() makes a new table, so a reference kept
        // from before it must not be used.
        TVisibiliteModules* t = TableVisibiliteModules(*Net);
        if (t == nullptr)
            throw std::runtime_error("no module visibility table");
        return *t;
    }
    uint32_t NouveauModule(const QString& ACode)
    {
        TypeModule m;
        Base.Base->XiModule()->InitialiserArticle(m);
        m.Libelle = ACode;
        m.Code = ACode;
        return Base.Base->XiModule()->CreerCS(m);
    }
    uint32_t NouveauCursus(const QString& ACode)
    {
        TypeCursus c;
        Base.Base->XiCursus()->InitialiserArticle(c);
        c.Libelle = ACode;
        c.Code = ACode;
        return Base.Base->XiCursus()->CreerCS(c);
    }

    test::TBaseEssaiRelations Base;
    test::TEnvironnementUtilisateursEssai Env;
    // Runs while the fixture is built, after Env and before Net, so the user is already connected
    // when the net base is made.
    uint32_t Dupont = [this] {
        const uint32_t u = Env.Utilisateur(QStringLiteral("dupont"));
        Env.Connecter(u);
        return u;
    }();
    QTemporaryDir Temporaire;
    QDir Dossier{Temporaire.path()};
    QStringList Signalements;
    uint32_t Algebre = NouveauModule(QStringLiteral("Algèbre"));
    uint32_t Optique = NouveauModule(QStringLiteral("Optique"));
    uint32_t Licence = NouveauCursus(QStringLiteral("L1"));
    // Declared last, so it is built once the base, folder and items exist, and destroyed first,
    // while the base and the message list its callback writes to are still alive.
    Possede<TSupNetBaseUtilisateur> Net = Creer();
};

// Without a settings file every module gets its first flag; a switched flag survives a save
// and a load of the settings file, and a module created in between gets its first flag.
TEST_F(SectionVisibiliteModules, LeDrapeauSurvitALaSauvegarde)
{
    EXPECT_EQ(TableVisibiliteModules(*Net), nullptr) << "no settings before the load";
    Charger();
    EXPECT_TRUE(Modules().ModuleEstVisible(Algebre)) << "no owner: visible";
    // The change is addressed by the number of the module's visibility record, not by the module's
    // own number, hence the lookup inside the call.
    ASSERT_TRUE(Modules().ModifierVisibiliteModule(Modules().NumeroVisibiliteModule(Optique), false));
    Sauver();
    // Created after the save, so the file has no record for it and its flag can only come from the
    // step that follows the load.
    const uint32_t statique = NouveauModule(QStringLiteral("Statique"));
    Charger();
    EXPECT_TRUE(Modules().ModuleEstVisible(Algebre));
    EXPECT_FALSE(Modules().ModuleEstVisible(Optique)) << "the flag read from the file";
    EXPECT_TRUE(Modules().ModuleEstVisible(statique)) << "a module without a record gets its first flag";
    // Switched on after the table was made: the table reads the setting at the time of the
    // question, so the next check already filters.
    Net->ParametresUtilisateur()->SetFiltrageDonneesActif(true);
    EXPECT_FALSE(Modules().ModuleEstVisibleSelonFiltrage(Optique));
    EXPECT_TRUE(Signalements.isEmpty()) << Signalements.join(QLatin1Char('\n')).toStdString();
    Net->FermerBase();
    EXPECT_EQ(TableVisibiliteModules(*Net), nullptr) << "none once the base is closed";
}

// Hand-built bytes: a module block of record size 12 holding three records, then the cursus
// block. The module block is passed over whole and refused (the modules keep their first
// flags), and the cursus flag that follows reads at its place.
TEST_F(SectionVisibiliteModules, UnBlocDeTailleDouzeEstSauteEtLesCursusSeLisent)
{
    // The sections need their tables here; without settings, Lire would only skip the blocks and
    // no cursus flag could be checked.
    Charger();
    const TypeVersionParametres version = VersionEcritureParametres;
    test::FluxBinaire f;
    f.F->WriteCardinal(3);
    f.F->WriteCardinal(12);
    for (int i = 0; i < 3; ++i) {
        // Each record takes 4 + 4 + 4 = 12 bytes, matching the size announced in front.
        f.F->WriteCardinal(Base.Base->XiModule()->NumeroEnIdent(Algebre));
        f.F->WriteCardinal(0);
        f.F->WriteCardinal(0);
    }
    // One cursus record follows. Its announced size is 8, yet it takes 5 bytes, an ident of 4 and
    // a flag of 1, so this block is 8 + 5 = 13 bytes long.
    f.F->WriteCardinal(1);
    f.F->WriteCardinal(8);
    f.F->WriteCardinal(Base.Base->XiCursus()->NumeroEnIdent(Licence));
    f.F->WriteBool(false);
    f.Rembobiner();

    ISectionParametresUtilisateur* modules = Net->SectionsParametres().Section(TypeSectionExterne::VisibiliteModules);
    ISectionParametresUtilisateur* cursus = Net->SectionsParametres().Section(TypeSectionExterne::VisibiliteCursus);
    ASSERT_NE(modules, nullptr);
    ASSERT_NE(cursus, nullptr);
    EXPECT_FALSE(modules->Lire(f.F, version));
    // Count and size take 8 bytes and the records 3 × 12 = 36, so the stream must stand at 44,
    // exactly where the cursus count begins.
    EXPECT_EQ(f.Flux.GetPosition(), 8 + 36);
    EXPECT_TRUE(cursus->Lire(f.F, version));
    // The end is 44 + 13 = 57; reading the announced 8 bytes for the record would run past it.
    EXPECT_EQ(f.Flux.GetPosition(), f.Flux.GetSize());
    TVisibiliteElements* visibiliteCursus = TableVisibiliteElements(*Net, TypeElementVisible::Cursus);
    ASSERT_NE(visibiliteCursus, nullptr);
    // The record must exist, so that the hidden answer below is known to come from the block.
    EXPECT_TRUE(visibiliteCursus->ExisteVisibilite(Licence));
    EXPECT_FALSE(visibiliteCursus->EstVisible(Licence));

    // Lire was called by hand, outside a load, so the emptying and the after-load step that gives
    // first flags are called by hand too.
    modules->Reinitialiser();
    modules->ApresChargement(true);
    EXPECT_TRUE(Modules().ModuleEstVisible(Algebre)) << "the modules keep their first flags";
    EXPECT_NE(Modules().NumeroVisibiliteModule(Optique), 0u);
}

} // namespace
} // namespace orv
