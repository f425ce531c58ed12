/*
 * Checks the three visibility tables through real loads and saves of a user's settings file in a
 * temporary folder. The first test covers the states without a table and the first load without a
 * file; the second compares whole files byte by byte over several saves. Table() throws when there
 * is no table, so Charger() has to come first. Sections with fixed bytes stand in for owners that
 * are later withdrawn.
 */
#include "rules/ressources/SectionsVisibiliteElements.h"

#include "business/testing/BaseEssaiRelations.h"
#include "core/serialisation/Formatter.h"
#include "domain/cursus/Cursus.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/SectionsExternesParametres.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/testing/UtilisateursEssai.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace orv {
namespace {

// A section the program writes but whose owner a later run may not register: it writes fixed
// bytes in its own form.
class TSectionFixe : public ISectionParametresUtilisateur
{
public:
    explicit TSectionFixe(std::function<void(IFormatter*)> AEcrire) : FEcrire(std::move(AEcrire)) {}
    void Reinitialiser() override {}
    // Only the writing matters: the tests withdraw this section before a file holding its bytes is
    // loaded.
    void Ecrire(IFormatter* AFormatter) override { FEcrire(AFormatter); }
    bool Lire(IFormatter*, const TypeVersionParametres&) override { return false; }
    bool LireAncien(TStream*, const TypeVersionParametres&) override { return false; }

private:
    std::function<void(IFormatter*)> FEcrire;
};

// The main base of the relations test base with two students, two subjects and a cursus, its
// settings file in a temporary folder, the connected user "dupont".
class SectionsVisibiliteElements : public ::testing::Test
{
protected:
    Possede<TSupNetBaseUtilisateur> Creer()
    {
        auto net = orv::Creer<TSupNetBaseUtilisateur>(0u, Base.Base, 0u, nullptr, nullptr, nullptr);
        net->SetNomBase(Dossier.filePath(QStringLiteral("lycee.orv")), false);
        // Messages are gathered instead of shown, so a test can require that a load or a save
        // reported nothing.
        net->DefinirSignalement([this](const QString& ATitre, const QString& ATexte) {
            Signalements << ATitre + QStringLiteral(" | ") + ATexte;
        });
        EnregistrerSectionsVisibiliteElements(*net);
        return net;
    }
    // Loads the settings as the opening of a base does.
    void Charger()
    {
        (void)Net->InitialiserInfosUtilisateur();
        Net->ChargerInfosUtilisateurDepuisFichier(0, Ident(), nullptr);
    }
    void Sauver() { Net->SauvegarderInfosUtilisateurDansFichier(0, Ident(), nullptr); }
    QByteArray Fichier()
    {
        QFile f(Net->GetNomFichierInfosUtilisateur(0, Ident()));
        // A file that cannot be opened gives an empty array, so a test must check that the first
        // content is not empty; otherwise two missing files would compare as equal.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    uint32_t Ident() { return Env.IdentUtilisateur(Dupont); }
    TVisibiliteElements& Table(TypeElementVisible AGenre)
    {
        TVisibiliteElements* t = TableVisibiliteElements(*Net, AGenre);
        if (t == nullptr)
            throw std::runtime_error("no visibility table");
        return *t;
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
    // Connects the user while the fixture is built, before Net exists; the ident used to load and
    // save is this user's.
    uint32_t Dupont = [this] {
        const uint32_t u = Env.Utilisateur(QStringLiteral("dupont"));
        Env.Connecter(u);
        return u;
    }();
    QTemporaryDir Temporaire;
    QDir Dossier{Temporaire.path()};
    QStringList Signalements;
    uint32_t Alice = Base.Eleve(QStringLiteral("Alice"));
    uint32_t Bruno = Base.Eleve(QStringLiteral("Bruno"));
    uint32_t Maths = Base.Matiere(QStringLiteral("Maths"));
    uint32_t Chimie = Base.Matiere(QStringLiteral("Chimie"));
    uint32_t Licence = NouveauCursus(QStringLiteral("L1"));
    // Last member on purpose: its creation uses the base and the folder, and its destruction comes
    // before theirs and before that of the message list its callback refers to.
    Possede<TSupNetBaseUtilisateur> Net = Creer();
};

TEST_F(SectionsVisibiliteElements, SansFichierLesTablesSuiventLesProprietaires)
{
    EXPECT_EQ(TableVisibiliteElements(*Net, TypeElementVisible::Eleve), nullptr) << "no settings before the load";
    Charger();
    // Items without owner: visible, each with its record.
    for (auto [genre, numero] : {std::pair{TypeElementVisible::Eleve, Alice}, {TypeElementVisible::Matiere, Maths},
                                 {TypeElementVisible::Cursus, Licence}}) {
        // A record is required as well as the visible answer, which shows that the rebuild after
        // the load went through the items and that the answer is not just a default for unknown
        // ones.
        EXPECT_TRUE(Table(genre).ExisteVisibilite(numero)) << int(genre);
        EXPECT_TRUE(Table(genre).EstVisible(numero)) << int(genre);
    }
    // Closing is enough to lose the tables; the sections themselves stay registered and answer
    // null.
    Net->FermerBase();
    EXPECT_EQ(TableVisibiliteElements(*Net, TypeElementVisible::Matiere), nullptr) << "none once the base is closed";
}

// The three blocks, a section whose owner is not registered (the modules' visibility) and the
// print settings at the end: read, saved and read again, the file keeps its bytes and the
// choices theirs.
TEST_F(SectionsVisibiliteElements, TroisBlocsEtSectionsSansProprietaireReecritsALIdentique)
{
    auto modules = std::make_shared<TSectionFixe>([](IFormatter* f) {
        f->WriteCardinal(2);
        // The announced size is 8 but each record is written as 4 + 1 bytes, so the block takes 8
        // + 2 × 5 = 18 bytes. Skipping 2 × 8 after the header would end 6 bytes inside the
        // following section and spoil what is read from there.
        f->WriteCardinal(8);
        for (uint32_t ident : {41u, 42u}) {
            f->WriteCardinal(ident);
            f->WriteBool(ident == 41u);
        }
    });
    // A bare string with no count or size in front: its length cannot be told from a header, so
    // without an owner it can only be kept up to the end of the file.
    auto impression = std::make_shared<TSectionFixe>([](IFormatter* f) { f->WriteString(QStringLiteral("A4 paysage")); });
    Net->SectionsParametres().Enregistrer(TypeSectionExterne::VisibiliteModules, modules);
    Net->SectionsParametres().Enregistrer(TypeSectionExterne::ParametresImpression, impression);
    Charger();
    // Set before the save so that the choice goes into the file; the loads below rely on it and do
    // not set it again.
    Net->ParametresUtilisateur()->SetFiltrageDonneesActif(true);
    // One item of each kind is hidden, while Alice and Maths stay visible, so a table that was
    // rebuilt instead of read would show up as a wrong answer.
    ASSERT_TRUE(Table(TypeElementVisible::Eleve).ModifierVisibilite(Bruno, false));
    ASSERT_TRUE(Table(TypeElementVisible::Matiere).ModifierVisibilite(Chimie, false));
    ASSERT_TRUE(Table(TypeElementVisible::Cursus).ModifierVisibilite(Licence, false));
    Sauver();
    // The reference content, written while the two extra sections still had their owners.
    const QByteArray premier = Fichier();
    ASSERT_FALSE(premier.isEmpty());

    // A run without the owners of those two sections.
    Net->SectionsParametres().Retirer(TypeSectionExterne::VisibiliteModules);
    // From here on nobody can write those two sections afresh: their bytes must come from what the
    // load kept.
    Net->SectionsParametres().Retirer(TypeSectionExterne::ParametresImpression);
    // Two rounds, because the first reads a file written by the owners and the second reads one
    // written from kept bytes; a loss that only appears on rereading would be caught in the
    // second.
    for (int tour = 0; tour < 2; ++tour) {
        Charger();
        EXPECT_TRUE(Table(TypeElementVisible::Eleve).EstVisibleSelonFiltrage(Alice));
        EXPECT_FALSE(Table(TypeElementVisible::Eleve).EstVisibleSelonFiltrage(Bruno));
        EXPECT_TRUE(Table(TypeElementVisible::Matiere).EstVisibleSelonFiltrage(Maths));
        EXPECT_FALSE(Table(TypeElementVisible::Matiere).EstVisibleSelonFiltrage(Chimie));
        EXPECT_FALSE(Table(TypeElementVisible::Cursus).EstVisibleSelonFiltrage(Licence));
        Sauver();
        // Compares the whole file, so the order of the sections and the announced sizes count as
        // much as the flags.
        EXPECT_EQ(Fichier(), premier) << "save " << tour + 1;
    }
    EXPECT_TRUE(Signalements.isEmpty()) << Signalements.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace orv
