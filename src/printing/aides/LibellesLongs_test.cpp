/*
 * Checks the long labels on a small relations base with fake data services attached to it. The
 * fixture gives one class and one room a label and leaves others without, so both answers can be
 * seen. Since lookups must not move the cursors of the base, the tests place them on known records
 * before the calls and read them again afterwards. The fake room service writes down each request
 * and can be told to create a label, refuse or throw.
 */
#include "printing/aides/LibellesLongs.h"

#include "business/services/Module.h"
#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "domain/etablissements/LibelleClasse.h"
#include "domain/etablissements/LibelleSalle.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {

namespace {

// The fake services must be registered before they are attached to the base, and the labels are
// created directly in the tables, so they leave no request in the service's journal.
class LibellesLongsEssai : public ::testing::Test
{
protected:
    // Run once for the whole suite; the base and the fakes are made anew for each test.
    static void SetUpTestSuite() { InitialiserModule_business_services(); }
    void SetUp() override
    {
        FServices.EnregistrerTout();
        FServices.Attacher(F.Base);
        TypeLibelleClasse classe;
        classe.NumeroClasse = F.Classe6A;
        // The trailing blank is deliberate data: the functions must give the stored text back
        // untrimmed.
        classe.NomComplet = QStringLiteral("Sixième A ");
        FLibelleClasse = F.Base->XiLibelleClasse()->CreerCS(classe);
        FLibelle101 = LibellerSalle(F.Salle101, QStringLiteral("Salle de sciences"));
    }

    // Creates the label record directly and returns its number; the fake service also uses it as
    // its creation step.
    uint32_t LibellerSalle(uint32_t ASalle, const QString& ALibelle)
    {
        TypeLibelleSalle l;
        l.NumeroSalle = ASalle;
        l.NomComplet = ALibelle;
        return F.Base->XiLibelleSalle()->CreerCS(l);
    }

    test::TBaseEssaiRelations F;
    test::TServicesEssai FServices;
    uint32_t FLibelleClasse = 0;
    uint32_t FLibelle101 = 0;
};

} // namespace

TEST_F(LibellesLongsEssai, LibellesDesClassesEtDesSalles)
{
    TBaseXiOV& base = *F.Base;
    // The cursors start on records that none of the lookups below asks for, or that a lookup of
    // another room would leave, so a moved cursor shows.
    ASSERT_TRUE(base.XiRessource()->_Courant()->Acceder(F.Durand));
    ASSERT_TRUE(base.XiLibelleSalle()->_Courant()->Acceder(FLibelle101));
    EXPECT_EQ(DonnerLibelleLongClasse(*F.Base, F.Classe6A), QStringLiteral("Sixième A "));
    // An existing class without a label and a number without a class both give the empty text.
    EXPECT_EQ(DonnerLibelleLongClasse(*F.Base, F.Classe6B), QString());
    EXPECT_EQ(DonnerLibelleLongClasse(*F.Base, 99999), QString());
    EXPECT_EQ(DonnerLibelleLongSalle(*F.Base, F.Salle101), QStringLiteral("Salle de sciences"));
    EXPECT_EQ(DonnerLibelleLongSalle(*F.Base, F.Salle102), QString());
    EXPECT_EQ(NumeroLibelleDeClasse(*F.Base, F.Classe6A), FLibelleClasse);
    // Here 0 tells a missing record, where the text functions would give an empty text.
    EXPECT_EQ(NumeroLibelleDeClasse(*F.Base, F.Classe6B), 0u);
    // The cursors of the resources and of the labels stay where they were.
    EXPECT_EQ(base.XiRessource()->_Courant()->Numero(), F.Durand);
    EXPECT_EQ(base.XiLibelleSalle()->_Courant()->Numero(), FLibelle101);

    // From here the resource is chosen by placing the cursor, not by passing a number.
    ASSERT_TRUE(base.XiRessource()->_Courant()->Acceder(F.Classe6A));
    EXPECT_EQ(DonnerLibelleLongClasseCourante(*F.Base), QStringLiteral("Sixième A "));
    ASSERT_TRUE(base.XiRessource()->_Courant()->Acceder(F.Salle101));
    EXPECT_EQ(DonnerLibelleLongSalleCourante(*F.Base), QStringLiteral("Salle de sciences"));
    // With the cursor on a room, the class variant finds no class label and gives an empty text.
    EXPECT_EQ(DonnerLibelleLongClasseCourante(*F.Base), QString());
    EXPECT_EQ(base.XiRessource()->_Courant()->Numero(), F.Salle101);
}

// The label service is asked only for an existing room without a label; the fake creates the
// label in the test's table when told to.
TEST_F(LibellesLongsEssai, CreerLibelleSalleSiAbsent)
{
    TBaseXiOV& base = *F.Base;
    struct Cas
    {
        const char* Nom;
        uint32_t Ressource;
        // Whether the service is expected to be asked at all.
        bool Demande;
    };
    // The group of rooms counts as a room and is asked for. The last five kinds cover an existing
    // label, other genres, an unknown number and zero.
    const std::vector<Cas> cas = {
        {"salle sans libellé", F.Salle102, true},
        {"salle déjà libellée", F.Salle101, false},
        {"groupe de salles sans libellé", F.Labo, true},
        {"enseignant", F.Durand, false},
        {"classe", F.Classe6A, false},
        {"ressource absente", 99999, false},
        {"aucune ressource", 0, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        FServices.Salle->Journal.clear();
        // Set again on each turn so that the created label belongs to the room of the current
        // case.
        FServices.Salle->Creation = [&] { return LibellerSalle(c.Ressource, QString()); };
        ASSERT_TRUE(base.XiRessource()->_Courant()->Acceder(F.Martin));
        ASSERT_TRUE(base.XiLibelleSalle()->_Courant()->Acceder(FLibelle101));
        CreerLibelleSalleSiAbsent(*F.Base, c.Ressource);
        if (c.Demande) {
            // The journal must hold exactly this one request: the room's number, an empty label
            // and the flag "faux".
            EXPECT_EQ(FServices.Salle->Journal,
                      QStringList{QStringLiteral("AjouterLibelleSalle(%1,\"\",faux)").arg(c.Ressource)});
            EXPECT_NE(base.XiLibelleSalle()->NumeroArticleDeSalleNumero(c.Ressource), 0u);
        } else {
            // On failure the unexpected requests are printed.
            EXPECT_TRUE(FServices.Salle->Journal.isEmpty()) << FServices.Salle->Journal.join(u' ').toStdString();
        }
        // Checked for both outcomes, as the cursors must stay put even when a label has just been
        // created.
        EXPECT_EQ(base.XiRessource()->_Courant()->Numero(), F.Martin);
        EXPECT_EQ(base.XiLibelleSalle()->_Courant()->Numero(), FLibelle101);
    }
    // Once made, the label is not asked for again.
    FServices.Salle->Journal.clear();
    // Salle102 got its label, an empty one, in the first case of the table; the record alone is
    // enough to prevent a new request.
    CreerLibelleSalleSiAbsent(*F.Base, F.Salle102);
    EXPECT_TRUE(FServices.Salle->Journal.isEmpty());
}

TEST_F(LibellesLongsEssai, UnRefusDuServiceLaisseLaSalleSansLibelle)
{
    TBaseXiOV& base = *F.Base;
    // Each failure leaves the room without a label, so the next turn asks the service again and
    // can test the next kind.
    for (const test::TypeLevee levee : {test::TypeLevee::Refus, test::TypeLevee::RefusDroits, test::TypeLevee::Exception}) {
        FServices.Salle->Levee = levee;
        FServices.Salle->Journal.clear();
        ASSERT_TRUE(base.XiRessource()->_Courant()->Acceder(F.Petit));
        CreerLibelleSalleSiAbsent(*F.Base, F.Salle102);
        // One entry shows that the request reached the service and that the failure came from
        // there, without a second attempt.
        EXPECT_EQ(FServices.Salle->Journal.size(), 1);
        EXPECT_EQ(base.XiLibelleSalle()->NumeroArticleDeSalleNumero(F.Salle102), 0u);
        EXPECT_EQ(base.XiRessource()->_Courant()->Numero(), F.Petit);
    }
    // Without a label service at all, nothing is made and nothing is raised.
    FServices.Liste.Vider();
    CreerLibelleSalleSiAbsent(*F.Base, F.Salle102);
    EXPECT_EQ(DonnerLibelleLongSalle(*F.Base, F.Salle102), QString());
}

} // namespace orv
