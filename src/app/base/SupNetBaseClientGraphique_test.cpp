// When the base object of rank 0 follows the table changes: made before the first reading,
// withdrawn before every later one, taken again after a base of the program's version and
// sub-version, or after a converted one once its loading ends.

#include "app/base/SupNetBaseClientGraphique.h"

#include "app/base/ActionsClientsGraphiques.h"
#include "app/base/NotifiableOV_ClientsGraphiques.h"
#include "app/base/ServicesApresLecture.h"
#include "app/formats/ListeNetFormatterClassOV.h"
#include "business/testing/DialoguesEssai.h"
#include "data/stockagexi/TransactionBase.h"
#include "data/verification/VerificateurBase.h"
#include "domain/ressources/Ressource.h"
#include "domain/testing/ReferentielEssai.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/testing/GlobalesEssai.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/visibilite/Visibilites.h"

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
class TActionsMuettes : public TActionsAffichageMuettes
{
public:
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

// A verifier that checks no table.
class TVerificateurVide : public TVerificateurBase
{
public:
    using TVerificateurBase::TVerificateurBase;
    void DeclarerVerificateursTables() override {}
};

class SupNetBaseClientGraphique : public ::testing::Test
{
protected:
    Possede<TBaseClientGraphiqueEssai> Creer(uint32_t ARang, bool AAvecActions)
    {
        Possede<TBaseClientGraphiqueEssai> n(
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
    Possede<TBaseXiOV> BaseXi{TBaseXi::CreerBase<TBaseXiOV>(0, Connecte.get())};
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

// A rolled back transaction puts the user's visibility records back as they were; a committed
// one keeps its changes.
TEST_F(SupNetBaseClientGraphique, VisibilitesSuiventLesTransactions)
{
    auto net = Creer(0, false);
    net->SetVersion(TypeVersion::FaireVersion(9, 0, 2, 0), true);
    ASSERT_FALSE(net->FaireApresChargementBase(nullptr));
    TVisibilites* v = net->Visibilites();
    ASSERT_NE(v, nullptr);
    TypeRessource r;
    BaseXi->XiRessource()->InitialiserArticle(r);
    r.Ident = 501;
    r.Genre = TypeGenreRessource::Professeur;
    r.Nom = QStringLiteral("Durand");
    const uint32_t prof = BaseXi->XiRessource()->CreerArticle(r);
    ASSERT_NE(prof, 0u);
    ASSERT_TRUE(v->CreerVisibilite(TypeArticleVisible::Ressource, prof, true));

    IPtr<ITransactionBase> t = net->CreerTransaction(false);
    ASSERT_TRUE(t->GetInfos(QStringLiteral("VisibilitesClient")));
    ASSERT_TRUE(v->ModifierVisibilite(TypeArticleVisible::Ressource, prof, false));
    t->Rollback();
    EXPECT_TRUE(v->EstVisible(TypeArticleVisible::Ressource, prof));

    t = net->CreerTransaction(false);
    ASSERT_TRUE(v->ModifierVisibilite(TypeArticleVisible::Ressource, prof, false));
    t->Commit();
    EXPECT_FALSE(v->EstVisible(TypeArticleVisible::Ressource, prof));

    // A record made within a rolled back transaction goes with it.
    v->SupprimerVisibilite(TypeArticleVisible::Ressource, prof);
    t = net->CreerTransaction(true);
    ASSERT_TRUE(v->CreerVisibilite(TypeArticleVisible::Ressource, prof, true));
    t->Rollback();
    EXPECT_FALSE(v->ExisteVisibilite(TypeArticleVisible::Ressource, prof));

    // Without the user's settings (a secondary base) a transaction carries nothing more.
    auto secondaire = Creer(1, false);
    EXPECT_FALSE(secondaire->CreerTransaction(false)->GetInfos(QStringLiteral("VisibilitesClient")));
}

// The screens' hooks around an opening and a closing, the verifier made once the data is read
// and dropped at the closing.
TEST_F(SupNetBaseClientGraphique, OuvertureFermetureEtVerificateur)
{
    auto net = Creer(0, false);
    QStringList journal;
    TEnvironnementBaseClient e = net->Environnement();
    e.ApresOuverture = [&] { journal << QStringLiteral("ouverture"); };
    e.AvantFermeture = [&] { journal << QStringLiteral("fermeture"); };
    e.CreerVerificateur = [&](TBaseXiOV& ABase) -> Possede<TVerificateurBase> {
        journal << QStringLiteral("vérificateur");
        EXPECT_EQ(&ABase, BaseXi.get());
        return orv::Creer<TVerificateurVide>(&ABase, TypeOptionsVerification{});
    };
    net->SetEnvironnement(e);
    net->SetVersion(TypeVersion::FaireVersion(9, 0, 2, 0), false);

    net->OuvrirBase();
    EXPECT_EQ(net->Verificateur(), nullptr);
    net->GestionnaireEvenements()->Event<TEvenementNetBase>().Invoquer(net.get(), TypeEvenementNetBase::evt_FinLectureDonnees);
    EXPECT_NE(net->Verificateur(), nullptr);
    net->FermerBase();
    EXPECT_EQ(net->Verificateur(), nullptr);
    EXPECT_EQ(journal, (QStringList{QStringLiteral("ouverture"), QStringLiteral("vérificateur"), QStringLiteral("fermeture")}));
}

// The colour sets the user's settings name go to the boxes' skin data (1) and the course
// sheet's (3); an entry left empty changes nothing; then the work groups' hook has the settings.
TEST_F(SupNetBaseClientGraphique, JeuxDeCouleursDeLUtilisateur)
{
    auto net = Creer(0, false);
    std::vector<std::pair<int32_t, QString>> appliques;
    TParametresUtilisateur* vus = nullptr;
    TEnvironnementBaseClient e = net->Environnement();
    e.AppliquerJeuCouleurs = [&](int32_t ASkin, const QString& ANom) {
        appliques.emplace_back(ASkin, ANom);
        return true;
    };
    e.ApresParametresUtilisateur = [&](TParametresUtilisateur& AParametres) { vus = &AParametres; };
    net->SetEnvironnement(e);
    net->SetVersion(TypeVersion::FaireVersion(9, 0, 2, 0), true);
    ASSERT_FALSE(net->FaireApresChargementBase(nullptr));
    TParametresUtilisateur* p = net->ParametresUtilisateur();
    ASSERT_NE(p, nullptr);
    p->ChoixCouleurSkin.Affecter(QStringLiteral("Boite"), TypeValeurProp::DepuisChaine(QStringLiteral("Azur")));
    p->ChoixCouleurSkin.Affecter(QStringLiteral("FicheCours"), TypeValeurProp::DepuisChaine(QStringLiteral("Sable")));

    EXPECT_FALSE(net->FaireApresChargementUtilisateur());
    const std::vector<std::pair<int32_t, QString>> attendus = {{1, QStringLiteral("Azur")}, {3, QStringLiteral("Sable")}};
    EXPECT_EQ(appliques, attendus);
    EXPECT_EQ(vus, p);

    appliques.clear();
    p->ChoixCouleurSkin.Affecter(QStringLiteral("Boite"), TypeValeurProp::DepuisChaine(QString()));
    EXPECT_FALSE(net->FaireApresChargementUtilisateur());
    ASSERT_EQ(appliques.size(), 1u);
    EXPECT_EQ(appliques.front().first, 3);
}
