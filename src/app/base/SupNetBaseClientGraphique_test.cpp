// When the base object of rank 0 follows the table changes: made before the first reading,
// withdrawn before every later one, taken again after a base of the program's version and
// sub-version, or after a converted one once its loading ends.

#include "app/base/SupNetBaseClientGraphique.h"

#include "app/base/ActionsClientsGraphiques.h"
#include "app/base/NotifiableOV_ClientsGraphiques.h"
#include "app/base/ServicesApresLecture.h"
#include "app/formats/ListeNetFormatterClassOV.h"
#include "business/testing/DialoguesEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/testing/GlobalesEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

class TBaseClientGraphiqueEssai : public TSupNetBaseClientGraphique
{
public:
    using TSupNetBaseClientGraphique::TSupNetBaseClientGraphique;
    TypeVersion GetVersionEcriture() override { return TypeVersion::FaireVersion(9, 0, 2, 0); }
};

// Nothing to do: only the subscriptions are looked at.
class TActionsMuettes : public IActionsClientsGraphiques
{
public:
    void MarquerRessource(uint32_t) override {}
    void MarquerToutesRessources() override {}
    void MarquerRessourcesCoursFamille(uint32_t) override {}
    void MettreAJourTauxOccupationRessources() override {}
    void AppliquerModificationTraduction() override {}
    void ModifierEstExtraitFamilleCours(uint32_t, bool) override {}
    void MettreAJourVisualisableCours(uint32_t) override {}
    void MettreAJourDansDomaineCours(uint32_t) override {}
    void MettreAJourTriCours(uint32_t) override {}
    bool FicheCoursContient(uint32_t) override { return false; }
    void AjouterCoursSupprimeAVerifier(uint32_t) override {}
    void AjouterVisibilite(TypeElementVisibilite, uint32_t) override {}
    void SupprimerVisibilite(TypeElementVisibilite, uint32_t) override {}
    void RendreCalendrierVisible(uint32_t) override {}
    void MettreAJourVisibiliteRelationRessources(uint32_t, bool) override {}
    bool FiltrageDonneesActif() override { return false; }
    uint32_t NumeroCalendrierCourant() override { return 0; }
    void SetNumeroCalendrierCourant(uint32_t) override {}
};

// A verification that finds the courses it is given wrong.
class TVerificationEssai : public IServicesApresLecture
{
public:
    std::vector<uint32_t> CoursFaux;
    bool VerifierBase(std::vector<uint32_t>& ANumeros) override
    {
        ANumeros = CoursFaux;
        return true;
    }
    void EcrireInfosVerificationsBase() override {}
    int32_t LongueurMotDePasse() override { return 0; }
    void ModifierMotDePasseEleve(uint32_t, const QString&) override {}
    void SupprimerRelationsFamille(const std::vector<uint32_t>&) override {}
};

class SupNetBaseClientGraphique : public ::testing::Test
{
protected:
    std::unique_ptr<TBaseClientGraphiqueEssai> Creer(uint32_t ARang, bool AAvecActions)
    {
        std::unique_ptr<TBaseClientGraphiqueEssai> n(
            orv::Creer<TBaseClientGraphiqueEssai>(ARang, BaseXi.get(), 0u, nullptr, nullptr, nullptr));
        n->AffecterListeNetFormatterClass(IPtr<IListeNetFormatterClass>(CreerPartage<TListeNetFormatterClassOV>()));
        TEnvironnementBaseClient e;
        e.Dialogues = &Dialogues;
        e.VersionApplication = TypeVersion::FaireVersion(9, 0, 2, 0);
        e.PeutConvertir = [] { return true; };
        e.ActionsClients = AAvecActions ? &Actions : nullptr;
        e.ServicesApresLecture = &Verification;
        e.ExtraireCours = [this](const std::vector<uint32_t>& ACours) { Extraits = ACours; };
        n->SetEnvironnement(e);
        return n;
    }

    TGlobalesBaseOVEssai Globales;
    TDialoguesEssai Dialogues;
    TActionsMuettes Actions;
    TVerificationEssai Verification;
    std::vector<uint32_t> Extraits;
    IPtr<TUtilisateurConnecteFactice> Connecte = CreerPartage<TUtilisateurConnecteFactice>();
    std::unique_ptr<TBaseXiOV> BaseXi{TBaseXi::CreerBase<TBaseXiOV>(0, Connecte.get())};
};

} // namespace

TEST_F(SupNetBaseClientGraphique, AbonnementsAutourDesLectures)
{
    auto net = Creer(0, true);
    EXPECT_EQ(net->Notifiable(), nullptr) << "rien avant la première lecture";
    EXPECT_FALSE(net->FaireAvantChargementBase());
    ASSERT_NE(net->Notifiable(), nullptr);
    EXPECT_FALSE(net->Notifiable()->EstAbonne());

    // A base of the program's version is followed once loaded.
    net->SetVersion(TypeVersion::FaireVersion(9, 0, 2, 0), true);
    EXPECT_FALSE(net->FaireApresChargementBase(nullptr));
    EXPECT_TRUE(net->Notifiable()->EstAbonne());

    // The next reading withdraws first; an older base is followed only after its conversion.
    TNotifiableOV_ClientsGraphiques* premier = net->Notifiable();
    EXPECT_FALSE(net->FaireAvantChargementBase());
    EXPECT_EQ(net->Notifiable(), premier);
    EXPECT_FALSE(net->Notifiable()->EstAbonne());
    net->SetVersion(TypeVersion::FaireVersion(8, 0, 50, 0), true);
    EXPECT_FALSE(net->FaireApresChargementBase(nullptr));
    EXPECT_FALSE(net->Notifiable()->EstAbonne());
    (void)net->TerminerChargement(TypeVersion::FaireVersion(8, 0, 50, 0), {}, nullptr);
    EXPECT_TRUE(net->Notifiable()->EstAbonne());
}

TEST_F(SupNetBaseClientGraphique, NiAutreRangNiSansLesCouchesDuClient)
{
    for (const auto& [rang, actions] : {std::pair{1u, true}, std::pair{0u, false}}) {
        auto net = Creer(rang, actions);
        EXPECT_FALSE(net->FaireAvantChargementBase());
        EXPECT_EQ(net->Notifiable(), nullptr) << rang << actions;
    }
}

TEST_F(SupNetBaseClientGraphique, BaseRepareeALaLecture)
{
    auto net = Creer(0, false);
    const TypeVersion v8050 = TypeVersion::FaireVersion(8, 0, 50, 0);

    // Nothing wrong: no message.
    (void)net->TerminerChargement(v8050, {}, nullptr);
    EXPECT_TRUE(Dialogues.Textes.isEmpty());

    // Wrong courses: the user is offered to extract them; No extracts nothing.
    Verification.CoursFaux = {7, 9};
    Dialogues.Reponse = mrNo;
    (void)net->TerminerChargement(v8050, {}, nullptr);
    ASSERT_EQ(Dialogues.Textes.size(), 1);
    EXPECT_TRUE(Extraits.empty());
    Dialogues.Reponse = mrYes;
    (void)net->TerminerChargement(v8050, {}, nullptr);
    EXPECT_EQ(Extraits, (std::vector<uint32_t>{7, 9}));

    // A base of the program's version is not verified.
    Extraits.clear();
    (void)net->TerminerChargement(TypeVersion::FaireVersion(9, 0, 2, 0), {}, nullptr);
    EXPECT_TRUE(Extraits.empty());
    EXPECT_EQ(Dialogues.Textes.size(), 2);
}
