// The services of the parameter blocks over an empty timetable base, each block's orders
// recorded by a stand-in persistence: equal values send nothing but the apprenticeship switch
// and the logo, the switch sends twice, the default SMS prefix rewrites every person's old
// prefix, a scheduled task sends only the changed fields, the default logo, the lunch break
// switched off by an empty set of kinds.

#include "services/referentiel/ServicesParametres.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "data/acces/ServicesPersonnes.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/Famille.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/Ressource.h"
#include "domain/testing/ParametresEssai.h"
#include "services/referentiel/ServicesReferentielOV.h"
#include "services/testing/ServicesVoisinsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresDemiPension.h"
#include "timetable/parametres/ParametresEtablissementEntete.h"
#include "timetable/parametres/ParametresParametresTaches.h"
#include "timetable/tables/Responsable.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// Who was given which mobile prefix, per kind of person.
struct TIndicatifsDonnes
{
    // Each vector takes the numbers of the latest call by assignment, not by appending, so a
    // second call would replace the first one's record.
    std::vector<uint32_t> Eleves, Professeurs, Parents;
    // Filled by the pupils' double alone; the teachers' and parents' doubles leave their prefix
    // argument unnamed and record only the numbers.
    QString Indicatif;
};

// Records the call instead of carrying it out, so the pupils in the base keep the prefix the test
// gave them.
class TElevesIndicatifEssai : public test::TServiceElevesRetraitEssai
{
public:
    TElevesIndicatifEssai(TBaseXiOV* ABase, TIndicatifsDonnes* ADonnes) : TServiceElevesRetraitEssai(ABase), FDonnes(ADonnes) {}
    IPtr<IResultat> ModifierTelephonePortableIndicatifTableau(const TTableauNumeros& AEleves, const QString& AIndicatif,
                                                              TypeOptionOperationTableau) override
    {
        FDonnes->Eleves = AEleves;
        FDonnes->Indicatif = AIndicatif;
        return {};
    }

private:
    // Borrowed from a local variable of the test. That variable is gone when TearDown empties the
    // service list, so a destructor added here must not touch it.
    TIndicatifsDonnes* FDonnes;
};

class TProfesseursIndicatifEssai : public test::TServiceProfesseurEssai
{
public:
    explicit TProfesseursIndicatifEssai(TIndicatifsDonnes* ADonnes) : FDonnes(ADonnes) {}
    IPtr<IResultat> ModifierTelephonePortableIndicatifTableau(const TTableauNumeros& AProfesseurs, const QString&,
                                                              TypeOptionOperationTableau) override
    {
        // Stored before the throw, otherwise the test could not tell which teachers had been
        // passed to the refused call.
        FDonnes->Professeurs = AProfesseurs;
        throw EInvalidOperation(QStringLiteral("refus"));   // ignored: the parents still follow
    }

private:
    TIndicatifsDonnes* FDonnes;
};

// Implements the interface directly, so every operation needs a body even though the test relies
// on the prefix call alone; the other results are null.
class TParentsIndicatifEssai : public TObjetInterfacable, public virtual IServiceResponsable
{
public:
    explicit TParentsIndicatifEssai(TIndicatifsDonnes* ADonnes) : FDonnes(ADonnes) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceResponsable)
    void CreerSurModele(TypeResponsable&, uint32_t&) override {}
    void Modifier(uint32_t, TypeResponsable&) override {}
    IPtr<IResultat> ModifierAutorisationSMSTableau(const TTableauNumeros&, bool, TypeOptionOperationTableau) override { return {}; }
    IPtr<IResultat> ModifierAutorisationEmailTableau(const TTableauNumeros&, bool, TypeOptionOperationTableau) override { return {}; }
    IPtr<IResultat> SupprimerTableau(const TTableauNumeros&, TypeOptionOperationTableau) override { return {}; }
    IPtr<IResultat> ModifierTelephonePortableIndicatifTableau(const TTableauNumeros& AParents, const QString&,
                                                              TypeOptionOperationTableau) override
    {
        FDonnes->Parents = AParents;
        return {};
    }

private:
    TIndicatifsDonnes* FDonnes;
};

// Runs the real services and parameter blocks, replacing only what surrounds them: transactions,
// each block's persistence and the configuration block's publisher. A test obtains its service
// from Liste, then checks the recorded commands, the announcements or the block's fields.
class ServicesParametres : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The fixture keeps its own reference while the base receives another through the
        // interface; TearDown sets the base's one back to null.
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        CreerServicesReferentiel(&Liste, nullptr, F.Base);
        Configuration = test::LierPersistanceFactice(*Base.ParametresConfiguration());
        Entete = test::LierPersistanceFactice(*Base.ParametresEtablissementEntete());
        Taches = test::LierPersistanceFactice(*Base.ParametresTaches());
        DemiPension = test::LierPersistanceFactice(*Base.DemiPension());
        // Kept so that TearDown can put it back: the replacement is a member of the fixture and
        // must not stay attached to the block once the fixture is destroyed.
        PublisherAvant = Base.ParametresConfiguration()->Publisher();
        Base.ParametresConfiguration()->SetPublisher(&Publisher);
        Publisher.AbonnerATout(Abonne.Callback());
    }
    void TearDown() override
    {
        // Abonne is declared after Publisher and so is destroyed before it; clearing the
        // subscriptions here leaves no callback pointing to a dead subscriber.
        Publisher.ViderAbonnes();
        Base.ParametresConfiguration()->SetPublisher(PublisherAvant);
        // The list's type is written out because the blocks have different classes, from which a
        // plain braced list could not deduce a common pointer type.
        for (TParametresBase* b : std::initializer_list<TParametresBase*>{
                 Base.ParametresConfiguration(), Base.ParametresEtablissementEntete(), Base.ParametresTaches(),
                 Base.DemiPension()})
            b->SetPersistanceParametresBase(nullptr);
        // The services are released while the base and its transaction object are still in place.
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }
    // Keeps sending order and duplicates, so comparing the result with a list checks which orders
    // went out, how many times and in what sequence.
    static QList<int32_t> Identifiants(const test::TPersistanceParametresFactice* APersistance)
    {
        QList<int32_t> ids;
        for (const auto& c : APersistance->Commandes)
            ids << c.Identifiant;
        return ids;
    }

    // Must stay the first member: Base is bound to *F.Base during construction, and members are
    // destroyed in reverse order, so F outlives those declared below.
    test::TBaseEssaiVide F;
    TBaseXiOV& Base = *F.Base;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    test::TPersistanceParametresFactice* Configuration = nullptr;
    test::TPersistanceParametresFactice* Entete = nullptr;
    test::TPersistanceParametresFactice* Taches = nullptr;
    test::TPersistanceParametresFactice* DemiPension = nullptr;
    TPublisherParametresBase Publisher;
    TPublisherParametresBase* PublisherAvant = nullptr;
    test::TAbonneParametresBase Abonne;
};

TEST_F(ServicesParametres, UneValeurEgaleNEnvoieRienSaufLeCFAEtLeLogo)
{
    IPtr<IServiceParametresConfiguration> config = Liste.DonnerInterface<IServiceParametresConfiguration>();
    const TParametresConfiguration& bloc = *Base.ParametresConfiguration();
    // Values are read from the block and handed straight back, so the check does not depend on
    // what the defaults are.
    config->ModifierConserverTrace(bloc.FConserverTrace);
    config->ModifierJoursConservationJournaux(bloc.FJoursConservationJournaux);
    config->ModifierGestionParEleves(bloc.FGestionParEleves);
    EXPECT_TRUE(Configuration->Commandes.isEmpty());

    // The switch, off and left off: sent twice, announced twice, nothing created.
    const uint32_t familles = Base.XiFamille()->NombreArticles();
    config->ModifierActivationCFA(false);
    // The recording is never cleared, so this exact list also shows that the three earlier calls
    // added nothing.
    EXPECT_EQ(Identifiants(Configuration), (QList<int32_t>{TParametresConfiguration::cModifCFAActive,
                                                          TParametresConfiguration::cModifCFAActive}));
    EXPECT_EQ(Abonne.Cles.count(TParametresConfiguration::CleActivationCFA()), 2);
    EXPECT_EQ(Base.XiFamille()->NombreArticles(), familles);

    IPtr<IServiceParametresEtablissementEntete> entete = Liste.DonnerInterface<IServiceParametresEtablissementEntete>();
    entete->ModifierAffichageCadre(Base.ParametresEtablissementEntete()->FAffichageCadre);
    EXPECT_TRUE(Entete->Commandes.isEmpty());
    entete->ModifierBitmapLogo({});
    // The repeat is what matters: the first call might be a real change, but the second brings the
    // same empty image and still sends order 0.
    entete->ModifierBitmapLogo({});
    EXPECT_EQ(Identifiants(Entete), (QList<int32_t>{0, 0}));
}

TEST_F(ServicesParametres, UnLogoVideDonneLeLogoParDefautHautDe84)
{
    Liste.DonnerInterface<IServiceParametresEtablissementEntete>()->ModifierBitmapLogo({});
    const TParametresEtablissementEntete& bloc = *Base.ParametresEtablissementEntete();
    EXPECT_FALSE(bloc.BitmapLogo().isNull());
    EXPECT_EQ(bloc.FTailleVerticale, 84u);
    EXPECT_TRUE(bloc.FProportions);
    const QImage logo = TParametresEtablissementEntete::LogoParDefaut();
    // The width follows the logo's own proportions. For a 50 by 80 image, 84.0 * 50 / 80 is 52.5,
    // rounded to 53; integer arithmetic would give 52.
    EXPECT_EQ(bloc.FTailleHorizontale, uint32_t(qRound(84.0 * logo.width() / logo.height())));
}

TEST_F(ServicesParametres, LIndicatifParDefautReecritCeluiDeChacun)
{
    TIndicatifsDonnes donnes;
    test::EnregistrerService<IServiceEleve>(Liste, CreerPartage<TElevesIndicatifEssai>(F.Base, &donnes));
    test::EnregistrerService<IServiceProfesseur>(Liste, CreerPartage<TProfesseursIndicatifEssai>(&donnes));
    test::EnregistrerService<IServiceResponsable>(Liste, CreerPartage<TParentsIndicatifEssai>(&donnes));
    // The persons below are selected by this old prefix; with another default the expected numbers
    // would be wrong, so the test stops here.
    ASSERT_EQ(Base.ParametresConfiguration()->FIndicatifSMSDefaut, QStringLiteral("33"));

    // Creates a pupil, then writes it back with the given prefix; the prefix also goes into the
    // name, as in E33, which keeps the two pupils distinct.
    auto eleve = [&](const QString& AIndicatif) {
        const uint32_t n = F.Eleve(QStringLiteral("E") + AIndicatif);
        TypeEleve e = Base.XiEleve()->Get(n);
        e.Telephone.Portable.Indicatif = AIndicatif;
        Base.XiEleve()->ModifierCS(n, e);
        return n;
    };
    // The second pupil is the counter-example: its prefix differs from the old default, so its
    // number must be absent from the recorded vector.
    const uint32_t e33 = eleve(QStringLiteral("33")), e44 = eleve(QStringLiteral("44"));
    (void)e44;
    const uint32_t prof = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    TypeRessource r = Base.XiRessource()->Get(prof);
    r.Telephone.Portable.Indicatif = QStringLiteral("33");
    Base.XiRessource()->ModifierCS(prof, r);
    TypeResponsable p;
    // Initialised before the fields are set, so that initialisation cannot overwrite the name and
    // prefix.
    Base.XiResponsable()->InitialiserArticle(p);
    p.Nom = QStringLiteral("Parent");
    p.TelephonePortable.Indicatif = QStringLiteral("33");
    const uint32_t parent = Base.XiResponsable()->CreerCS(p);

    // Persons holding 33 are selected and their services receive +33 with its plus sign, while the
    // block reads 33 afterwards.
    Liste.DonnerInterface<IServiceParametresConfiguration>()->ModifierIndicatifSMSDefaut(QStringLiteral("+33"));
    EXPECT_EQ(donnes.Eleves, std::vector<uint32_t>{e33});
    EXPECT_EQ(donnes.Indicatif, QStringLiteral("+33"));
    EXPECT_EQ(donnes.Professeurs, std::vector<uint32_t>{prof});
    EXPECT_EQ(donnes.Parents, std::vector<uint32_t>{parent});   // after the teachers' refusal
    EXPECT_EQ(Base.ParametresConfiguration()->FIndicatifSMSDefaut, QStringLiteral("33"));
}

TEST_F(ServicesParametres, UneTachePlanifieeNEnvoieQueLesChampsChanges)
{
    IPtr<IServiceParametresTaches> s = Liste.DonnerInterface<IServiceParametresTaches>();
    // A copy, not a reference, so it still holds the starting values after the block has been
    // modified.
    const TParametresExportAutoLumerel avant = Base.ParametresTaches()->ExportationAutoLumerel();
    s->ModifierParametresExportationLumerel(avant.Repertoire, avant.Actif, avant.Frequence, avant.Heure,
                                            avant.Intervalle, avant.GestionGroupe);
    EXPECT_TRUE(Taches->Commandes.isEmpty());

    // One hour later, as TDateTime counts in days. The 1.0 matters: 1 / 24 in integers is 0 and
    // would leave the hour unchanged.
    const TDateTime autreHeure(avant.Heure.Valeur() + 1.0 / 24);
    s->ModifierParametresExportationLumerel(avant.Repertoire, avant.Actif, avant.Frequence, autreHeure,
                                            avant.Intervalle, avant.GestionGroupe);
    // Stops the test if nothing was sent, since front() on an empty list is invalid.
    ASSERT_EQ(Taches->Commandes.size(), 1);
    EXPECT_EQ(Taches->Commandes.front().Identifiant, 0);
    ASSERT_EQ(Taches->Commandes.front().Parametres.size(), 1);
    // The five other arguments equal the block's values and are left out of the order; only the
    // hour travels, under the name H.
    EXPECT_EQ(Taches->Commandes.front().Parametres.front()->GetNom(), QStringLiteral("H"));

    // The directory has leading spaces and a trailing tab, both gone from the value the block
    // stores.
    s->ModifierParametresSauvegardeServeur(true, 24, QStringLiteral("  /sauvegardes\t"), TDateTime());
    EXPECT_EQ(Base.ParametresTaches()->SauvegardeServeur().RepertoireSauvegarde, QStringLiteral("/sauvegardes"));
}

TEST_F(ServicesParametres, DesGenresVidesEteignentLaDemiPension)
{
    IPtr<IServiceDemiPension> s = Liste.DonnerInterface<IServiceDemiPension>();
    TypeGenresRessourcesEx classes;
    classes.Inclure(TypeGenreRessourceEx::ClasseEx);
    s->ModifierGenresRessources(classes);
    // Establishes that the lunch break is on before the empty set is given, so the last check
    // observes a real change. ModifierActivation is not called: the kinds alone drive the field.
    EXPECT_TRUE(Base.DemiPension()->FActivation);
    s->ModifierGenresRessources(TypeGenresRessourcesEx{});
    EXPECT_FALSE(Base.DemiPension()->FActivation);
}

} // namespace
} // namespace orv
