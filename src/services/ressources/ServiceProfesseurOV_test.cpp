// The teacher service over a small timetable base with journalled transactions: the split of
// the service quota (formulas on their own, then through the service), the statute change, the
// weekly quotas, the working-day limits, the password rule, the reception refusals returned as
// results, and the preferred classes with the cascade of a class's deletion.

#include "services/ressources/ServiceProfesseurOV.h"

#include "business/services/ResultatsServices.h"
#include "business/testing/BaseEssaiRelations.h"
#include "core/objet/MetaInfo.h"
#include "data/base/ResultatsBase.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/Cours.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/ressources/QuotitesProfesseur.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Exception.h"
#include "services/base/ResultatsBaseOV.h"
#include "services/ressources/ServicesRessourcesOV.h"
#include "services/testing/ServicesVoisinsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationProfesseurDiplome.h"
#include "timetable/tables/RelationRessourceMatiere.h"
#include "values/conteneurs/ResultatOperationTableau.h"
#include "users/base/DroitsFonctionnels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace orv {
namespace essai_professeur {

using G = TypeGenreRessource;
constexpr auto Continuer = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

class TDroitsProfesseursEssai : public TObjetInterfacable, public virtual ISourceDroitsUtilisateur
{
public:
    ORV_INTERFACES(TObjetInterfacable, ISourceDroitsUtilisateur)
    TypeDroitsFonctionnels DroitsUtilisateurConnecte() override
    {
        return ConvertirEnsembleDroitsEnDroitsFonctionnels(MasqueComplet());
    }
};

template <class F>
QString Refus(F&& AAppel)
{
    try {
        AAppel();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

// ---- the split formulas on their own

struct CasRepartition
{
    const char* Nom;
    int32_t Service, FT3Min;
    int32_t Quotite, T1, T2Forfait, ValeurT2;
    TypeRepartitionQuotite Attendu;
};

TEST(RepartitionQuotite, SelonLeServiceDuProfesseur)
{
    // T2 theoretical: the statute's coefficient ValeurT2 / T1 times the teacher's T1.
    const CasRepartition cas[] = {
        {"le T3 minimum au prorata du statut", 18, 2, 18, 12, 0, 4, {12, 4, 2}},
        {"un service reduit arrondi au plus proche", 17, 2, 18, 12, 0, 4, {11, 4, 2}},
        {"le forfait T2 ote avant le partage", 20, 2, 18, 12, 2, 4, {12, 4, 2}},
        {"un statut de quotite nulle: T3 vaut 0", 18, 2, 0, 12, 0, 4, {14, 5, 0}},
        {"T1 et T2 du statut nuls: T1 vaut 0", 18, 2, 18, 0, 0, 0, {0, 0, 2}},
        {"un depassement sur 32 bits: T3 vaut 0", 50000000, 100, 1, 10, 0, 10, {25000000, 25000000, 0}},
    };
    for (const CasRepartition& c : cas) {
        SCOPED_TRACE(c.Nom);
        TypeStatutProfesseur s;
        s.Quotite = c.Quotite;
        s.T1 = c.T1;
        s.T2Forfait = c.T2Forfait;
        const auto t2 = [&](int32_t t1) {
            return c.T1 == 0 ? 0 : int32_t(std::lround(double(c.ValeurT2) / c.T1 * t1));
        };
        const TypeRepartitionQuotite q = RepartirSelonService(c.Service, c.FT3Min, s, c.ValeurT2, t2);
        EXPECT_EQ(q.T1, c.Attendu.T1);
        EXPECT_EQ(q.T2, c.Attendu.T2);
        EXPECT_EQ(q.T3, c.Attendu.T3);
    }
}

// ---- the service over a base

class ServiceProfesseur : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        TypeCalendrier c;
        c.Libelle = QStringLiteral("Annuel");
        c.EstParDefaut = true;
        B.XiCalendrier()->CreerCS(c);
        CreerServicesRessources(&Liste, nullptr, F.Base, IPtr<ISourceDroitsUtilisateur>(CreerPartage<TDroitsProfesseursEssai>()));
        test::EnregistrerService<IServiceEleve>(Liste, CreerPartage<test::TServiceElevesRetraitEssai>(F.Base));
        test::EnregistrerService<IServiceRessourceCursus>(Liste, CreerPartage<test::TServiceRessourceCursusEssai>());
        Profs = DonnerServiceProfesseur(&Liste);
        B.ParametresStatutProfesseur()->FT3Min = 2;
        B.ParametresConfiguration()->FActivationCFA = false;
    }
    void TearDown() override
    {
        Profs = {};
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }

    uint32_t Prof(const QString& ANom)
    {
        uint32_t n = 0;
        Profs->Creer(ANom, ANom, QString(), 0, n);
        return n;
    }
    uint32_t Autre(G AGenre, const QString& ANom)
    {
        uint32_t n = 0;
        Profs->CreerRessource(uint8_t(AGenre), ANom, ANom, QString(), 0, true, 0, false, 0, n);
        return n;
    }
    uint32_t Statut(int32_t AQuotite, int32_t AT1, int32_t AT3, int32_t AForfait = 0)
    {
        TypeStatutProfesseur s;
        B.XiStatutProfesseur()->InitialiserArticle(s);
        s.Nom = QStringLiteral("S%1").arg(++FStatuts);
        s.Quotite = AQuotite;
        s.T1 = AT1;
        s.T3 = AT3;
        s.T2Forfait = AForfait;
        return B.XiStatutProfesseur()->CreerCS(s);
    }
    TypeRessource R(uint32_t n) const { return B.XiRessource()->Get(n); }
    // The weekly quotas of the teacher; empty when the teacher has no quota article.
    std::vector<int32_t> Semaines(uint32_t AProf) const
    {
        const uint32_t n = B.XiQuotitesProfesseur()->NumeroArticleDeProfesseurNumero(AProf);
        if (n == 0)
            return {};
        const TypeQuotitesProfesseur q = B.XiQuotitesProfesseur()->Get(n);
        return std::vector<int32_t>(q.Quotites.FValeurs.begin(), q.Quotites.FValeurs.end());
    }

    test::TBaseEssaiVide F;
    TBaseXiOV& B = *F.Base;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    IPtr<IServiceProfesseur> Profs;

private:
    int FStatuts = 0;
};

TEST_F(ServiceProfesseur, LeServiceSeRepartitEnT1T2T3EtSurLesSemaines)
{
    const uint32_t p = Prof(QStringLiteral("Martin"));
    const uint32_t s = Statut(18, 12, 2);
    Profs->ModifierStatut(p, s, false);
    Profs->ModifierQuotiteService(p, 18 * 52);
    TypeRessource r = R(p);
    EXPECT_EQ(r.QuotiteService, 18 * 52);
    EXPECT_EQ(r.QuotiteT3, 104);                       // 936 x 2 / 18
    EXPECT_EQ(r.QuotiteT1, 624);                       // (936 - 104) x 12 / (4 + 12)
    EXPECT_EQ(r.QuotiteT2, 208);                       // a third of T1
    EXPECT_EQ(Semaines(p), std::vector<int32_t>(52, 18)); // created and filled on first use

    // T1 given: T2 follows from the coefficient, T3 is the rest.
    Profs->ModifierQuotiteT1(p, 600);
    r = R(p);
    EXPECT_EQ(r.QuotiteT2, 200);
    EXPECT_EQ(r.QuotiteT3, 936 - 600 - 200);
    // T3 given: T1 and T2 share the rest.
    Profs->ModifierQuotiteT3(p, 136);
    r = R(p);
    EXPECT_EQ(r.QuotiteT1, 600);
    EXPECT_EQ(r.QuotiteT2, 200);

    // A statute of quota 0 leaves T3 at 0 rather than storing a failed computation.
    const uint32_t vide = Statut(0, 12, 0);
    Profs->ModifierStatut(p, vide, false);
    Profs->ModifierQuotiteService(p, 100);
    EXPECT_EQ(R(p).QuotiteT3, 0);

    EXPECT_FALSE(Refus([&] { Profs->ModifierQuotiteService(p, 50000001); }).isEmpty());
    EXPECT_EQ(R(p).QuotiteService, 100);
}

TEST_F(ServiceProfesseur, EnModeCFALeServiceSePartageSur41SemainesAuPremierApport)
{
    B.ParametresConfiguration()->FActivationCFA = true;
    const uint32_t p = Prof(QStringLiteral("Martin"));
    Profs->ModifierQuotiteService(p, 820);
    const std::vector<int32_t> semaines = Semaines(p);
    ASSERT_EQ(semaines.size(), 52u);
    // The article created for the teacher may carry the statute's weeks; the filled ones hold 820 / 41.
    for (int32_t v : semaines)
        EXPECT_TRUE(v == 0 || v == 20) << v;
    // A second change of the service leaves the weeks alone in this mode.
    Profs->ModifierQuotiteService(p, 4100);
    EXPECT_EQ(Semaines(p), semaines);
}

TEST_F(ServiceProfesseur, AffecterQuotitesRemplitLesSemainesDejaServies)
{
    const uint32_t p = Prof(QStringLiteral("Martin"));
    TypeDomaine d;
    d.AjouterIntervalle(1, 10);
    Profs->ModifierQuotiteHebdomadaire(p, 7, d);
    std::vector<int32_t> attendu(52, 0);
    for (int i = 0; i < 10; ++i)
        attendu[i] = 7;
    EXPECT_EQ(Semaines(p), attendu);

    Profs->ModifierQuotiteService(p, 520); // only the weeks already served receive 520 / 52
    for (int i = 0; i < 10; ++i)
        attendu[i] = 10;
    EXPECT_EQ(Semaines(p), attendu);

    Profs->EnleverQuotites(p);
    EXPECT_TRUE(Semaines(p).empty());
    EXPECT_FALSE(Refus([&] { Profs->EnleverQuotites(p); }).isEmpty());
    // A teacher without weekly quotas can still be deleted.
    Profs->Supprimer(p);
    EXPECT_FALSE(B.XiRessource()->Existe(p));
}

TEST_F(ServiceProfesseur, UnChangementDeStatutAvecApportHebdomadaire)
{
    const uint32_t p = Prof(QStringLiteral("Martin"));
    Profs->ModifierQuotiteService(p, 1000);
    TypeStatutProfesseur s;
    B.XiStatutProfesseur()->InitialiserArticle(s);
    s.Nom = QStringLiteral("Certifie");
    s.Quotite = 900;
    s.T1 = 600;
    s.T3 = 100;
    s.T2Forfait = 20;
    s.QuotiteHebdomadaire = 35;
    s.MaxT1ParSemaine = 40;
    s.MaxT1ParCycle = 90;
    s.DomaineApplication = TypeDomaine();
    s.DomaineApplication.AjouterIntervalle(5, 8);
    const uint32_t statut = B.XiStatutProfesseur()->CreerCS(s);

    Profs->ModifierStatut(p, statut, true);
    const TypeRessource r = R(p);
    EXPECT_EQ(r.NumeroStatut, statut);
    EXPECT_EQ(r.QuotiteService, 1000); // kept outside the apprenticeship-centre mode
    EXPECT_EQ(r.QuotiteT1, 600);
    EXPECT_EQ(r.QuotiteT2, 180);       // ValeurT2 = 900 - 600 - 100 - 20
    EXPECT_EQ(r.QuotiteT3, 1000 - 600 - 180 - 20);
    EXPECT_EQ(r.QuotiteT1MaxHebdo, 40);
    EXPECT_EQ(r.QuotiteT1MaxCycle, 90);
    std::vector<int32_t> attendu(52, 0);
    for (int i = 4; i < 8; ++i)
        attendu[i] = 35;
    EXPECT_EQ(Semaines(p), attendu);

    EXPECT_FALSE(Refus([&] { Profs->ModifierStatut(p, statut + 100, false); }).isEmpty());
}

// In apprenticeship-centre mode the statute also gives the service quota, from which T3 follows.
TEST_F(ServiceProfesseur, UnChangementDeStatutEnModeCFA)
{
    B.ParametresConfiguration()->FActivationCFA = true;
    const uint32_t p = Prof(QStringLiteral("Martin"));
    Profs->ModifierQuotiteService(p, 1000);
    const uint32_t statut = Statut(900, 600, 100, 20);
    Profs->ModifierStatut(p, statut, false);
    const TypeRessource r = R(p);
    EXPECT_EQ(r.NumeroStatut, statut);
    EXPECT_EQ(r.QuotiteService, 900);
    EXPECT_EQ(r.QuotiteT1, 600);
    EXPECT_EQ(r.QuotiteT2, 180); // ValeurT2 = 900 - 600 - 100 - 20
    EXPECT_EQ(r.QuotiteT3, 900 - 600 - 180 - 20);
}

// Each teacher gains the subjects of his courses, each once; one he holds already is left as it
// is (so that the assignment may run again), and a resource that is not a teacher fails alone.
TEST_F(ServiceProfesseur, AffecterMatieresEnseigneesPourTableau)
{
    const uint32_t martin = Prof(QStringLiteral("Martin"));
    const uint32_t durand = Prof(QStringLiteral("Durand"));
    const uint32_t salle = Autre(G::Salle, QStringLiteral("S1"));
    const uint32_t maths = F.Matiere(QStringLiteral("Maths"));
    const uint32_t histoire = F.Matiere(QStringLiteral("Histoire"));
    const TypeDomaine annee = test::TBaseEssaiVide::Semaines(1, 30);
    const auto cours = [&](uint32_t AProf, uint32_t AMatiere, uint32_t APlace) {
        const uint32_t c = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, APlace, 1, annee);
        TypeCours x = B.XiCours()->Get(c);
        x.NumeroMatiere = AMatiere;
        B.XiCours()->ModifierCS(c, x);
        F.RelationCours(c, AProf, annee);
    };
    cours(martin, maths, 1);
    cours(martin, maths, 5);
    cours(martin, histoire, 9);
    cours(durand, maths, 13);
    F.RelationMatiere(durand, maths, 0);
    const auto matieres = [&](uint32_t AProf) {
        std::vector<uint32_t> m = B.XiRelationRessourceMatiere()->NumerosMatieresDeRessourceNumero(AProf);
        std::sort(m.begin(), m.end());
        return m;
    };

    const IPtr<IResultat> r = Profs->AffecterMatieresEnseigneesPourTableau({martin, durand, salle}, Continuer);
    ASSERT_TRUE(r);
    const IPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(r.get());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Echecs(), std::vector<uint32_t>{salle});
    EXPECT_EQ(t->NombreSucces(), 2);
    EXPECT_EQ(matieres(martin), (std::vector<uint32_t>{std::min(maths, histoire), std::max(maths, histoire)}));
    EXPECT_EQ(matieres(durand), std::vector<uint32_t>{maths});

    // Again, over the teachers alone: nothing to add, nothing refused.
    EXPECT_FALSE(Profs->AffecterMatieresEnseigneesPourTableau({martin, durand}, Continuer));
    EXPECT_EQ(matieres(martin).size(), 2u);
}

TEST_F(ServiceProfesseur, LesLimitesDeJoursDeTravail)
{
    const uint32_t p = Prof(QStringLiteral("Martin"));
    const int32_t jours = B.ParametresTemps()->JoursOuvres().Count();
    struct Cas
    {
        const char* Nom;
        void (IServiceProfesseur::*Modifier)(uint32_t, int32_t);
        int32_t TypeRessource::*Champ;
        int32_t Accepte, Refuse;
    };
    const Cas cas[] = {
        {"jours par an", &IServiceProfesseur::ModifierJoursParAnMaximum, &TypeRessource::JoursParAnMaximum, 364, 365},
        {"jours par semaine", &IServiceProfesseur::ModifierJoursParSemaineMaximum,
         &TypeRessource::JoursParSemaineMaximum, jours, jours + 1},
        {"demi-journees par semaine", &IServiceProfesseur::ModifierDemiJoursParSemaineMaximum,
         &TypeRessource::DemiJoursParSemaineMaximum, 2 * jours, 2 * jours + 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        IServiceProfesseur* s = Profs.get();
        EXPECT_EQ(Refus([&] { (s->*c.Modifier)(p, c.Accepte); }), QString());
        EXPECT_EQ(R(p).*c.Champ, c.Accepte);
        EXPECT_FALSE(Refus([&] { (s->*c.Modifier)(p, c.Refuse); }).isEmpty());
        EXPECT_EQ(R(p).*c.Champ, c.Accepte);
    }
}

TEST_F(ServiceProfesseur, UnMotDePasseTropCourtEstRefuse)
{
    const uint32_t p = Prof(QStringLiteral("Martin"));
    const QString avant = R(p).MotDePasse; // the one given at creation
    EXPECT_EQ(Refus([&] { Profs->ModifierMotDePasse(p, QStringLiteral("1234567")); }),
              CreerPartage<TResultatBaseModificationElementImpossible>()->GetStrMessage());
    EXPECT_EQ(R(p).MotDePasse, avant);
    Profs->ModifierMotDePasse(p, QStringLiteral("12345678"));
    EXPECT_EQ(R(p).MotDePasse, QStringLiteral("12345678"));

    // Generated passwords: the length asked, no character twice.
    ASSERT_FALSE(Profs->GenererAutomatiquementMotDePasseTableau({p}, 10, Continuer));
    const QString mdp = R(p).MotDePasse;
    EXPECT_EQ(mdp.size(), 10);
    for (QChar ch : mdp)
        EXPECT_EQ(mdp.count(ch), 1) << mdp.toStdString();
}

TEST_F(ServiceProfesseur, LaReceptionSansAdresseRenvoieSonRefus)
{
    const uint32_t p = Prof(QStringLiteral("Martin"));
    const IPtr<IResultat> sms = Profs->ModifierReceptionSMS(p, true);
    ASSERT_TRUE(sms);
    EXPECT_EQ(sms->GetStrMessage(), QStringLiteral("Il est impossible d'autoriser une personne sans numéro de "
                                                   "téléphone portable à recevoir des SMS."));
    EXPECT_FALSE(R(p).AvecReceptionSMS);
    EXPECT_TRUE(Profs->ModifierReceptionEMAIL(p, true));
    EXPECT_FALSE(R(p).AvecReceptionEMAIL);

    Profs->ModifierTelephonePortable(p, QStringLiteral("0612345678"));
    Profs->ModifierEmail(p, QStringLiteral("martin@ecole.fr"));
    EXPECT_FALSE(Profs->ModifierReceptionSMS(p, true));
    EXPECT_FALSE(Profs->ModifierReceptionEMAIL(p, true));
    EXPECT_TRUE(R(p).AvecReceptionSMS);
    EXPECT_TRUE(R(p).AvecReceptionEMAIL);

    // The array variant collects the refusal of the teacher without a number, the other passes.
    const uint32_t sansNumero = Prof(QStringLiteral("Durand"));
    Profs->ModifierReceptionSMS(p, false);
    const IPtr<IResultat> r = Profs->ModifierReceptionSMSTableau({p, sansNumero}, true, Continuer);
    EXPECT_TRUE(r);
    EXPECT_TRUE(R(p).AvecReceptionSMS);
    EXPECT_FALSE(R(sansNumero).AvecReceptionSMS);
}

TEST_F(ServiceProfesseur, LesSetteursRefusentUneRessourceQuiNEstPasUnProfesseur)
{
    const uint32_t salle = Autre(G::Salle, QStringLiteral("S1"));
    EXPECT_FALSE(Refus([&] { Profs->ModifierEmail(salle, QStringLiteral("a@b.fr")); }).isEmpty());
    EXPECT_FALSE(Refus([&] { Profs->ModifierQuotiteT1(salle, 3); }).isEmpty());
    EXPECT_TRUE(R(salle).Email.isEmpty());
    // A first name held by another teacher of the same name and code is refused.
    const uint32_t a = Prof(QStringLiteral("Martin"));
    uint32_t b = 0;
    Profs->Creer(QStringLiteral("Martin"), QStringLiteral("Martin"), QStringLiteral("Paul"), 0, b);
    EXPECT_FALSE(Refus([&] { Profs->ModifierPrenom(a, QStringLiteral("Paul")); }).isEmpty());
    Profs->ModifierPrenom(a, QStringLiteral("Pierre"));
    EXPECT_EQ(R(a).Prenom, QStringLiteral("Pierre"));
}

// What a user types may not repeat a teacher's name, first name and code; the import's homonym
// may, and is a teacher made as any other (its quotas, its own login), while the rest of the
// creation's checks hold.
TEST_F(ServiceProfesseur, UnHomonymeSeCreeAupresDeLEnseignantQuiPorteSaCle)
{
    const auto nombre = [&](const QString& ANom) {
        int n = 0;
        for (const uint32_t r : B.XiRessource()->NumerosArticlesDeGenre(G::Professeur, false, false))
            n += R(r).Nom == ANom ? 1 : 0;
        return n;
    };
    uint32_t premier = 0;
    Profs->Creer(QString(), QStringLiteral("ZZSONDE"), QString(), 0, premier);
    ASSERT_NE(premier, 0u);
    uint32_t refuse = 0;
    EXPECT_EQ(Refus([&] { Profs->Creer(QString(), QStringLiteral("zzsonde "), QString(), 0, refuse); }),
              CreerPartage<TResultatBaseCleDejaTenue>()->GetStrMessage());
    EXPECT_EQ(nombre(QStringLiteral("ZZSONDE")), 1);

    uint32_t homonyme = 0;
    Profs->CreerHomonyme(QString(), QStringLiteral("ZZSONDE"), QString(), 0, homonyme);
    ASSERT_NE(homonyme, 0u);
    EXPECT_NE(homonyme, premier);
    EXPECT_EQ(nombre(QStringLiteral("ZZSONDE")), 2);
    EXPECT_EQ(R(homonyme).Genre, G::Professeur);
    EXPECT_NE(R(homonyme).IdentifiantConnexion, R(premier).IdentifiantConnexion);
    EXPECT_EQ(Semaines(homonyme).size(), Semaines(premier).size());

    uint32_t sansNom = 0;
    EXPECT_EQ(Refus([&] { Profs->CreerHomonyme(QString(), QStringLiteral("  "), QString(), 0, sansNom); }),
              CreerPartage<TResultatBaseNomObligatoire>()->GetStrMessage());
    EXPECT_EQ(sansNom, 0u);
}

TEST_F(ServiceProfesseur, LesClassesPreferentiellesEtLaSuppressionDeLaClasse)
{
    const uint32_t p1 = Prof(QStringLiteral("Martin"));
    const uint32_t p2 = Prof(QStringLiteral("Durand"));
    const uint32_t classe = Autre(G::Classe, QStringLiteral("6A"));
    const uint32_t salle = Autre(G::Salle, QStringLiteral("S1"));
    TXiRelationProfesseurDiplome* liens = B.XiRelationProfesseurDiplome();

    EXPECT_FALSE(Profs->AjouterDiplomePreferentielTableau({p1, p2}, classe, Continuer));
    EXPECT_FALSE(Profs->AjouterDiplomePreferentielTableau({p1}, classe, Continuer)); // already there: nothing
    EXPECT_EQ(liens->NombreArticles(), 2u);
    EXPECT_TRUE(Profs->AjouterDiplomePreferentielTableau({p1}, salle, Continuer));   // not a class
    EXPECT_EQ(liens->NombreArticles(), 2u);

    EXPECT_FALSE(Profs->SupprimerDiplomePreferentielTableau({p2}, classe, Continuer));
    EXPECT_EQ(liens->NumerosProfesseursDeDiplomeNumero(classe), std::vector<uint32_t>{p1});

    // Deleting the class reaches the teacher service registered beside the resource service.
    Profs->Supprimer(classe);
    EXPECT_EQ(liens->NombreArticles(), 0u);
}


// What a teacher's creation and identity take of typed or pasted values: an empty or blank name
// refused with its reason, names trimmed and their control characters blanked, an e-mail without
// "@" and a date of birth out of 1900 to today refused; nothing is stored wrong.
TEST_F(ServiceProfesseur, NomsEmailEtDateDeNaissanceSaisis)
{
    const QString nomObligatoire = QStringLiteral("Le nom est obligatoire : saisissez-en un.");
    for (const QString& vide : {QString(), QStringLiteral("   "), QStringLiteral("\t\r\n")}) {
        uint32_t n = 0;
        EXPECT_EQ(Refus([&] { Profs->Creer(QStringLiteral("C"), vide, QString(), 0, n); }), nomObligatoire);
        EXPECT_EQ(n, 0u);
    }
    uint32_t p = 0;
    Profs->Creer(QStringLiteral("DUR"), QStringLiteral(" Du\trand\n"), QStringLiteral(" Paul\t"), 0, p);
    ASSERT_NE(p, 0u);
    EXPECT_EQ(R(p).Nom, QStringLiteral("Du rand"));
    EXPECT_EQ(R(p).Prenom, QStringLiteral("Paul"));

    EXPECT_EQ(Refus([&] { Profs->ModifierNom(p, QStringLiteral(" \t ")); }), nomObligatoire);
    EXPECT_EQ(R(p).Nom, QStringLiteral("Du rand"));
    Profs->ModifierNom(p, QStringLiteral("Durand\r\n"));
    EXPECT_EQ(R(p).Nom, QStringLiteral("Durand"));
    Profs->ModifierPrenom(p, QStringLiteral("Jean\x01Paul"));
    EXPECT_EQ(R(p).Prenom, QStringLiteral("Jean Paul"));

    EXPECT_TRUE(Refus([&] { Profs->ModifierEmail(p, QStringLiteral("sans-arobase")); }).contains(QStringLiteral("« @ »")));
    EXPECT_TRUE(R(p).Email.isEmpty());
    Profs->ModifierEmail(p, QStringLiteral(" durand@lycee.fr "));
    EXPECT_EQ(R(p).Email, QStringLiteral("durand@lycee.fr"));

    for (const int annee : {1800, 9999}) {
        EXPECT_TRUE(Refus([&] { Profs->ModifierDate(p, EncodeDate(annee, 5, 1)); })
                        .startsWith(QStringLiteral("Cette date de naissance n'est pas valide")))
            << annee;
        EXPECT_EQ(R(p).InfoNaissance.Date.Valeur(), 0.0);
    }
    Profs->ModifierDate(p, EncodeDate(1980, 5, 1));
    EXPECT_EQ(R(p).InfoNaissance.Date, EncodeDate(1980, 5, 1));
}

} // namespace essai_professeur
} // namespace orv
