// The edit commands of the course sheet over the small base of the business rules: the fake
// services attached to it (a course service that writes the relations of the resources it adds,
// a request service that records), the course operations' fakes and the commands' own, and the
// keys of the commands' texts loaded as themselves.
#include "business/services/ResultatsServices.h"
#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "core/serialisation/Resultat.h"
#include "data/acces/ServicesOV.h"
#include "domain/cours/RelationCours.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/reservations/EnumerationsDemandeReservation.h"
#include "domain/ressources/Ressource.h"
#include "editing/commandes/ContexteCommandesFiche.h"
#include "editing/commandes/DemandesSallesFiche.h"
#include "editing/commandes/EditionRubriqueFiche.h"
#include "editing/commandes/RegroupementFiche.h"
#include "editing/commandes/RemplacementRessourcesFiche.h"
#include "editing/commandes/RetraitRessourcesFiche.h"
#include "rules/fiche/ChoixRessourcesFiche.h"
#include "operations/fiche/FicheCours.h"
#include "operations/testing/OperationsCoursEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "values/testing/TexteQtEssai.h"

#include <QSet>

#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace orv::test {

struct TAccesCommandesEssai : IAccesCommandesFiche
{
    bool ModificationsAutorisees() const override { return Autorise; }
    bool CoursProtege(uint32_t ACours) const override { return Proteges.count(ACours) != 0; }
    bool RessourceProtegee(uint32_t ARessource) const override { return RessourcesProtegees.count(ARessource) != 0; }
    bool DroitAccesSallesDesCoursProteges() const override { return DroitSalles; }
    bool DroitCreationDemande() const override { return DroitDemande; }
    bool DroitCreationDemandeSiSalleOccupee() const override { return DroitDemandeOccupee; }
    // Lists the requests that are refused, so a request the test has just created is modifiable by
    // default.
    bool DemandeModifiable(uint32_t ADemande) const override { return NonModifiables.count(ADemande) == 0; }
    uint32_t NumeroCopieUtilisateur() const override { return Copie; }
    void EtendreDomaineAffichage(const TypeDomaine& ASemaines) override { Etendu = ASemaines; }

    bool Autorise = true, DroitSalles = false, DroitDemande = true, DroitDemandeOccupee = false;
    std::set<uint32_t> Proteges, RessourcesProtegees, NonModifiables;
    uint32_t Copie = 7;
    TypeDomaine Etendu;
};

// Stands for the dialog: what the user would have picked is prepared in the fields, and what the
// command asked for is read in Ouvertures and the option fields.
struct TSelectionCommandesEssai : ISelectionCommandesFiche
{
    int32_t Ouvrir(const TParametresOuvertureFiche& AParametres) override
    {
        Ouvertures.push_back(AParametres);
        return Resultat;
    }
    std::vector<TypeSelection> LignesChoisies() const override { return Lignes; }
    std::vector<uint32_t> RessourcesDePartition(uint32_t, TypeGenreRessource) const override { return Partition; }
    bool UniquementLibres(TypeGenreRessource) const override { return Libres; }
    std::vector<uint32_t> FamillesChoisies(TypeGenreRessource) const override { return Familles; }
    // An absent ALibres leaves the tick as it was; a present one overwrites Libres, which
    // UniquementLibres then returns to the command.
    void DefinirOptionsSalles(bool ABouton, std::optional<bool> ALibres) override
    {
        BoutonTotalementEtPartiellement = ABouton;
        if (ALibres)
            Libres = *ALibres;
    }
    uint32_t ChoisirMatiere() override { return Matiere; }
    void Masquer() override { ++Masquages; }

    int32_t Resultat = 1;
    std::vector<TypeSelection> Lignes;
    std::vector<uint32_t> Partition, Familles;
    bool Libres = false, BoutonTotalementEtPartiellement = false;
    uint32_t Matiere = 0;
    int32_t Masquages = 0;
    std::vector<TParametresOuvertureFiche> Ouvertures;
};

// Counts the showings and hidings: a command leaves them equal.
struct TPatienceCommandesEssai : IPatienceCommandesFiche
{
    void Montrer(const QString&) override { ++Montrees; }
    void Masquer() override { ++Masquees; }
    int32_t Montrees = 0, Masquees = 0;
};

// A course service that, for every course it accepts, writes a relation with each new resource.
class TServiceCoursAjoutEssai : public TServiceCoursEssai
{
public:
    // ABase is not owned and has to outlive the service.
    explicit TServiceCoursAjoutEssai(TBaseXiOV* ABase) : FBase(ABase) {}
    IPtr<IResultat> RemplacerRessourcesPourTableau(const TTableauNumeros& ACours, TTableauNumeros& ADest,
                                                   uint32_t AAncienne, const TTableauNumeros& ANouvelles,
                                                   const TypeDomaine& ADomaine, bool APartielle,
                                                   TypeOptionOperationTableau AOption) override
    {
        // Journals the call and fills ADest with the accepted courses; the loop below depends on
        // it having run.
        IPtr<IResultat> r =
            TServiceCoursEssai::RemplacerRessourcesPourTableau(ACours, ADest, AAncienne, ANouvelles, ADomaine, APartielle, AOption);
        // Going on after an error and answering success, as the commands ask: the refused courses
        // are only missing from the destination.
        if (!Resultat && AOption == TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces)
            r = CreerPartage<TResultat>();
        // Writing to the base is what lets the reloaded sheet show the new rooms. With 2 courses
        // accepted and 2 rooms, 4 relations are made: the first course with each room, then the
        // second.
        for (uint32_t c : ADest)
            for (uint32_t n : ANouvelles) {
                TypeRelationCours rel;
                // Gives the record its starting values, so it has to precede the assignments.
                FBase->XiRelationCours()->InitialiserArticle(rel);
                rel.NumeroCours = c;
                rel.NumeroRessource = n;
                rel.Genre = FBase->XiRessource()->GenreRessourceNumero(n);
                rel.DomaineRelation = ADomaine;
                // The numbers keep the order of creation, so front() is the first course's
                // relation with the first resource.
                Crees.push_back(FBase->XiRelationCours()->CreerCS(rel));
            }
        return r;
    }
    std::vector<uint32_t> Crees;

private:
    TBaseXiOV* FBase;
};

class TServiceDemandeReservationEssai : public TComportementServiceEssai, public virtual IServiceDemandeReservation
{
public:
    ORV_INTERFACES(TComportementServiceEssai, IServiceDemandeReservation)

    uint32_t CreerHistoriqueCours(uint32_t, uint32_t, uint32_t, uint32_t) override { return 0; }
    void CreerRelationReservationHistoriqueCoursRessource(uint32_t, uint32_t, const TypeDomaine&) override {}
    // Parameters left unnamed are absent from the journal: an expectation can bear on requester,
    // course, weeks and rooms only.
    void CreerAvecCoursExistant(TypeDemandeurDemandeReservation, uint32_t ADemandeur, uint32_t ACours,
                                const TypeDomaine& ADomaine, uint32_t, uint32_t, TypeGenreCalendrier, uint32_t,
                                TypeEtatLorsDemande, const std::vector<uint32_t>& ASalles,
                                const std::vector<uint32_t>&, const QString&, uint32_t& ANumeroCree) override
    {
        (void)Repondre(test::Appel("CreerAvecCoursExistant", ADemandeur, ACours, ADomaine, ASalles).Sortie(ANumeroCree));
    }
    // Unlike the creation, this one hands its result back, so a command can tell a refusal from a
    // success.
    IPtr<IResultat> AjouterSalleDansCoursAssocie(uint32_t ADemande, uint32_t ASalle, const TypeDomaine& ADomaine,
                                                 bool APartielle) override
    {
        return Repondre(test::Appel("AjouterSalleDansCoursAssocie", ADemande, ASalle, ADomaine, APartielle));
    }
};

struct TMondeCommandesFicheEssai
{
    TMondeCommandesFicheEssai()
    {
        // The order counts: general fakes, then the two special ones, then the attachment to the
        // base. Cours and Demandes are then the objects the commands reach, and their journals the
        // ones to read.
        Services.EnregistrerTout();
        Services.Enregistrer<IServiceCours>(Cours.get());
        Services.Enregistrer<IServiceDemandeReservation>(Demandes.get());
        Services.Attacher(Base.Base);
        // Texts are loaded as their own keys, so the expectations compare keys. A text used by a
        // command and expected by its key has to be added to this list.
        Cles = ChargerClesCommeTextes(
            Traductions,
            {"SupAffCoursAucunCoursEtreModifie", "SupAffCoursCoursModifies", "SupEditeAccesProtegesPourCertainsCours",
             "SupConstVoulez-vous2", "SupEditeAjouterRessourcesSelectionnees", "SupConstAjouter_la_ressource_à4",
             "SupConstLa_sélection_?4", "SupConstRemplacer_la_ressource_de3", "SupConstTraitement_en_cours_...7",
             "SupEditeModificationNonAutorise", "SupEditeAccesProtege", "SupEditeAccesProtegePourSalleEtCours",
             "SupEditeAccesProtegeEtPasDroitSallesDesCoursProteges", "SupEditeAccesProteges",
             "SupEditeAccesProtegePourSalleEtCourss", "SupEditeAccesProtegesEtPasDroitSallesDesCoursProteges",
             "SupConstLe_regroupement_ne_contient_pas_de_compo7", "SupEditeCertainsCoursNePeuventEtreTraites",
             "SupEditeCoursProteges", "SupEditePour", "SupEditeCoursAvecDerniereRessource",
             "SupEditeSuppressionImpossible", "SupEditeVoulezVousSupprimerRessResteSelection",
             "SupConstVoulez-vous_supprimer_la_ressource_de_la7", "SupEditeRetraitRessourcesDuCours",
             "SupConstCe_nom_est_déjà_dans_la_liste.10", "SupEditeConfirmezModificationMatiere",
             "SupAffCoursSurLesSemainesActives"});
    }

    // The sheet holds those courses on every week.
    void Charger(const std::vector<uint32_t>& ACours)
    {
        // Empties the sheet before filling it, which lets a test with several cases call Charger
        // in a loop.
        Ops.Fiche.Reinitialiser(DomainePlein);
        Ops.Fiche.AjouterLesCours(ACours);
    }
    // A row of the dialog for a resource chosen ANbOccurences times.
    TypeSelection LigneRessource(uint32_t ARessource, int32_t ANbOccurences = 1) const
    {
        TypeSelection l;
        l.NumeroPointeur = ARessource;
        l.GenrePointeur = Base.Base->XiRessource()->GenreRessourceNumero(ARessource);
        l.NbOccurence = ANbOccurences;
        l.EstLibre = true;
        return l;
    }

    TTraductionsEssai Traductions;
    // Cours and Ops are initialised from Base.Base, so this member has to stay above them.
    TBaseEssaiRelations Base;
    TServicesEssai Services;
    IPtr<TServiceCoursAjoutEssai> Cours = CreerPartage<TServiceCoursAjoutEssai>(Base.Base);
    IPtr<TServiceDemandeReservationEssai> Demandes = CreerPartage<TServiceDemandeReservationEssai>();
    TOperationsCoursEssai Ops{*Base.Base};
    TAccesCommandesEssai Acces;
    TSelectionCommandesEssai Selection;
    TPatienceCommandesEssai Patience;
    TEtatCommandesFiche Etat;
    TEtatEditionFiche Edition;
    // Refers to the objects already built above it; the commands write into Etat and Edition
    // through it, and the tests read them there.
    TContexteCommandesFiche Contexte{Ops.Contexte, Acces, Selection, Patience, Etat, Edition};
    bool Cles = false;
};

} // namespace orv::test

namespace orv {
namespace {

using test::TBaseEssaiVide;

// Covers adding, replacing and removing resources. googletest builds a new fixture for each test,
// so neither base nor journals carry over.
class RemplacementRessourcesFicheTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp skips the test body, which would otherwise compare texts that were
    // not loaded.
    void SetUp() override { ASSERT_TRUE(m.Cles); }

    // Writes the numbers as the journal does: 4 and 9 give [4,9], and an empty list gives [].
    QString Liste(std::initializer_list<uint32_t> ANumeros) const
    {
        QStringList l;
        for (uint32_t n : ANumeros)
            l << QString::number(n);
        return QLatin1Char('[') + l.join(QLatin1Char(',')) + QLatin1Char(']');
    }

    test::TMondeCommandesFicheEssai m;
};

// The main road: rooms picked for the sheet, asked, sent in one array call, summarised.
TEST_F(RemplacementRessourcesFicheTest, LaRouteAjouteLesSallesAuxCoursFilsEtResume)
{
    const auto& b = m.Base;
    // EPSFils1 is loaded both by itself and through its parent. The call expected below names the
    // children instead of EPSPere, and EPSFils1 once.
    m.Charger({b.EPSPere, b.EPSFils1, b.MathsA});
    // With one course protected the command still asks, using the text for some protected courses,
    // and the protected course stays in the array sent; it is Refuses that keeps it out of the
    // result.
    m.Acces.Proteges = {b.MathsA};
    m.Ops.Parametres.Traitement = TBaseEssaiVide::Semaines(1, 10);
    m.Cours->Refuses = {b.MathsA}; // the service refuses one course: the summary tells 2 / 3
    m.Selection.Lignes = {m.LigneRessource(b.Salle102), m.LigneRessource(b.Labo1)};

    EXPECT_EQ(AjouterSallesAuxCoursFiche(m.Contexte), KCodeModifie);

    ASSERT_EQ(m.Cours->Journal.size(), 1);
    // The 0 is the resource to replace, none here since rooms are added. Weeks 1 to 10 come from
    // Parametres.Traitement, and "faux" is the partial assignment, not given to a sheet of several
    // courses.
    const QString attendu = QStringLiteral("RemplacerRessourcesPourTableau(") +
                            Liste({b.MathsA, b.EPSFils1, b.EPSFils2}) + QStringLiteral(",0,") +
                            Liste({b.Salle102, b.Labo1}) + QStringLiteral(",s{1,2,3,4,5,6,7,8,9,10},faux,o2)");
    EXPECT_EQ(m.Cours->Journal.front(), attendu);
    ASSERT_GE(m.Ops.Dialogues.Textes.size(), 2);
    EXPECT_TRUE(m.Ops.Dialogues.Textes[0].startsWith(
        QStringLiteral("Q:SupEditeAccesProtegesPourCertainsCours SupConstVoulez-vous2 SupEditeAjouterRessourcesSelectionnees")))
        << m.Ops.Dialogues.Textes[0].toStdString();
    // Three courses sent and one refused give 2 / 3: the total is that of the array, in which the
    // parent does not appear.
    EXPECT_EQ(m.Ops.Dialogues.Textes[1], QStringLiteral("I:SupAffCoursCoursModifies (2 / 3)."));
    // Of the two rows chosen, only the last remains selected as a resource.
    EXPECT_EQ(m.Etat.SelectionRessource, std::set<uint32_t>{b.Labo1});
    // The first relation made is selected on the reloaded sheet.
    ASSERT_FALSE(m.Cours->Crees.empty());
    ASSERT_EQ(m.Etat.SelectionRubrique.size(), 1u);
    // The rubric selected belongs to the first room while the resource selected is the second: two
    // distinct states, checked separately.
    const TRubrique* r = m.Ops.Fiche.TRubriqueNumero(*m.Etat.SelectionRubrique.begin());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->NumeroRessource(), b.Salle102);
    EXPECT_EQ(m.Patience.Montrees, 1);
    EXPECT_EQ(m.Patience.Masquees, 1);
    ASSERT_EQ(m.Selection.Ouvertures.size(), 1u);
    EXPECT_TRUE(m.Selection.Ouvertures.front().Plusieurs);
    EXPECT_EQ(m.Selection.Ouvertures.front().Genre, TypeGenreRessource::Salle);
}

TEST_F(RemplacementRessourcesFicheTest, AffectationPartielleSelonLesCoursDeLaFiche)
{
    const auto& b = m.Base;
    // The cases give the partial assignment to a single course that is unplaced, or placed with
    // every room shown. They refuse it to a placed course with free rooms only, and to two
    // courses.
    struct Cas
    {
        std::vector<uint32_t> Cours;
        bool UniquementLibres;
        bool Attendu;
    };
    const Cas cas[] = {
        {{b.NonPlace}, true, true},           // one unplaced course
        {{b.MathsA}, true, false},            // placed, only free rooms shown
        {{b.MathsA}, false, true},            // placed, every room shown
        {{b.MathsA, b.FrancaisB}, false, false},
    };
    for (const Cas& c : cas) {
        m.Charger(c.Cours);
        m.Selection.Libres = c.UniquementLibres;
        m.Edition.GenreRessourceEdite = TypeGenreRessource::Salle;
        // A failure names the case: the last one prints 2false.
        EXPECT_EQ(AffectationPartielleSelonFiche(m.Contexte), c.Attendu) << c.Cours.size() << c.UniquementLibres;
    }
}

TEST_F(RemplacementRessourcesFicheTest, UneSalleATroisOccurrencesEstEnvoyeeTroisFois)
{
    m.Charger({m.Base.NonPlace});
    // One row with an occurrence count of 3 has to become the same number three times in a single
    // call, not three calls.
    m.Selection.Lignes = {m.LigneRessource(m.Base.Labo, 3)};
    EXPECT_EQ(AjouterSallesAuxCoursFiche(m.Contexte), KCodeModifie);
    ASSERT_EQ(m.Cours->Journal.size(), 1);
    EXPECT_TRUE(m.Cours->Journal.front().contains(
        QStringLiteral(",0,") + Liste({m.Base.Labo, m.Base.Labo, m.Base.Labo}) + QStringLiteral(",")));
    // One unplaced course: the service may put the rooms on the weeks where they are free.
    EXPECT_TRUE(m.Cours->Journal.front().endsWith(QStringLiteral(",vrai,o2)")));
}

TEST_F(RemplacementRessourcesFicheTest, TousLesCoursProtegesInformeSansQuestion)
{
    // Every course is protected and DroitSalles keeps its default of false, so nothing is left to
    // ask about.
    m.Charger({m.Base.MathsA, m.Base.FrancaisB});
    m.Acces.Proteges = {m.Base.MathsA, m.Base.FrancaisB};
    m.Selection.Lignes = {m.LigneRessource(m.Base.Salle102)};
    EXPECT_EQ(AjouterSallesAuxCoursFiche(m.Contexte), KCodeRefusOuSansEffet);
    // Comparing the whole list, not its first text, also proves that no question was asked.
    EXPECT_EQ(m.Ops.Dialogues.Textes, QStringList{QStringLiteral("I:SupEditeAccesProtegesEtPasDroitSallesDesCoursProteges")});
    EXPECT_EQ(m.Ops.Dialogues.Titres, QStringList{QStringLiteral("SupEditeModificationNonAutorise")});
    EXPECT_TRUE(m.Cours->Journal.isEmpty());
    EXPECT_EQ(m.Patience.Montrees, 0);
}

TEST_F(RemplacementRessourcesFicheTest, LeDroitAuxSallesDesCoursProtegesLaisseAjouterUneSalle)
{
    m.Charger({m.Base.MathsA});
    m.Acces.Proteges = {m.Base.MathsA};
    // With this right the protected course is treated here as an ordinary one: the question starts
    // directly, without the warning on protected courses.
    m.Acces.DroitSalles = true;
    m.Selection.Lignes = {m.LigneRessource(m.Base.Salle102)};
    EXPECT_EQ(AjouterSallesAuxCoursFiche(m.Contexte), KCodeModifie);
    ASSERT_FALSE(m.Ops.Dialogues.Textes.isEmpty());
    EXPECT_TRUE(m.Ops.Dialogues.Textes.front().startsWith(QStringLiteral("Q:SupConstVoulez-vous2 SupConstAjouter_la_ressource_à4")));
}

TEST_F(RemplacementRessourcesFicheTest, SansConfirmationPasDeQuestionMaisLeRetraitDemandeToujours)
{
    // Turns off the confirmation of additions and replacements; the removal further down does not
    // follow it.
    m.Ops.Parametres.Confirmer = false;
    m.Charger({m.Base.MathsA});
    m.Selection.Lignes = {m.LigneRessource(m.Base.Salle102)};
    EXPECT_EQ(AjouterSallesAuxCoursFiche(m.Contexte), KCodeModifie);
    for (const QString& t : m.Ops.Dialogues.Textes)
        EXPECT_FALSE(t.startsWith(QStringLiteral("Q:"))) << t.toStdString();

    // Replacing from a rubric: no question either.
    m.Ops.Dialogues.Textes.clear();
    // A non-zero RessourceARemplacer turns the sending into a replacement: it takes the place in
    // the call where an addition has 0.
    m.Edition.RessourceARemplacer = m.Base.Salle101;
    m.Etat.SelectionRessource = {m.Base.Salle101};
    EXPECT_EQ(AppliquerSelectionAuxCoursFiche(m.Contexte, false), KCodeModifie);
    // back() is read because the addition above is still in the journal.
    EXPECT_TRUE(m.Cours->Journal.back().contains(QStringLiteral(",%1,[%2],").arg(m.Base.Salle101).arg(m.Base.Salle102)));
    for (const QString& t : m.Ops.Dialogues.Textes)
        EXPECT_FALSE(t.startsWith(QStringLiteral("Q:"))) << t.toStdString();

    // The removal is asked all the same; Cancel sends nothing.
    const auto appels = m.Cours->Journal.size();
    // Answers Cancel to the question that follows; the earlier commands asked none, so the value
    // did not matter to them.
    m.Ops.Dialogues.Reponse = 2;
    m.Charger({m.Base.MathsA, m.Base.FrancaisB});
    RetirerRessourcesDesCoursFiche(m.Contexte, {m.Base.Durand});
    ASSERT_FALSE(m.Ops.Dialogues.Textes.isEmpty());
    EXPECT_TRUE(m.Ops.Dialogues.Textes.back().startsWith(QStringLiteral("Q:"))) << m.Ops.Dialogues.Textes.back().toStdString();
    EXPECT_EQ(m.Cours->Journal.size(), appels);
}

TEST_F(RemplacementRessourcesFicheTest, RetirerLaDerniereRessourceDeChaqueCoursEstImpossible)
{
    const auto& b = m.Base;
    // A course whose only resource is the room 101.
    const uint32_t seul = m.Base.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, DomainePlein);
    // The single relation makes room 101 the last resource: taking it off would leave the course
    // with none.
    m.Base.RelationCours(seul, b.Salle101, DomainePlein);
    m.Charger({seul});
    RetirerRessourcesDesCoursFiche(m.Contexte, {b.Salle101});
    // One text, and it is information: no confirmation is asked for a removal that cannot be
    // carried out.
    ASSERT_EQ(m.Ops.Dialogues.Textes.size(), 1);
    EXPECT_TRUE(m.Ops.Dialogues.Textes.front().startsWith(QStringLiteral("I:")));
    EXPECT_TRUE(m.Ops.Dialogues.Textes.front().contains(QStringLiteral("SupEditeCoursAvecDerniereRessource")));
    EXPECT_EQ(m.Ops.Dialogues.Titres.front(), QStringLiteral("SupEditeSuppressionImpossible"));
    EXPECT_TRUE(m.Cours->Journal.isEmpty());
}

TEST_F(RemplacementRessourcesFicheTest, RetirerUneRessourceEnvoieLeRetraitAuxCours)
{
    const auto& b = m.Base;
    m.Charger({b.MathsA});
    m.Etat.SelectionRessource = {b.Salle101};
    RetirerRessourcesDesCoursFiche(m.Contexte, {b.Salle101});
    ASSERT_EQ(m.Cours->Journal.size(), 1);
    // A removal is the same service call as a replacement, with an empty list of new resources;
    // the fake's loop then writes no relation.
    EXPECT_TRUE(m.Cours->Journal.front().startsWith(
        QStringLiteral("RemplacerRessourcesPourTableau([%1],%2,[],").arg(b.MathsA).arg(b.Salle101)));
    EXPECT_TRUE(m.Etat.SelectionRessource.empty());
    EXPECT_EQ(m.Patience.Montrees, m.Patience.Masquees);
}

TEST_F(RemplacementRessourcesFicheTest, UnServiceEnEchecNeCompteAucunCoursEtMasqueLaPatience)
{
    m.Charger({m.Base.MathsA, m.Base.FrancaisB});
    // Makes the fake throw instead of returning a result: the command has to catch it, count no
    // changed course and still hide the wait screen.
    m.Cours->Levee = test::TypeLevee::Exception;
    m.Selection.Lignes = {m.LigneRessource(m.Base.Salle102)};
    EXPECT_EQ(AjouterSallesAuxCoursFiche(m.Contexte), KCodeRefusOuSansEffet);
    // "None changed", then the service's reason, once.
    EXPECT_EQ(m.Ops.Dialogues.Textes.filter(QStringLiteral("I:")),
              QStringList{QStringLiteral("I:SupAffCoursAucunCoursEtreModifie\r\nService d'essai en échec")});
    EXPECT_EQ(m.Patience.Montrees, 1);
    EXPECT_EQ(m.Patience.Masquees, 1);
}

TEST_F(RemplacementRessourcesFicheTest, UnGroupeSansComposanteEstRefuse)
{
    // The group exists in the base but has no component, which is what the command refuses.
    const uint32_t vide = m.Base.Ressource(TypeGenreRessource::Groupe, QStringLiteral("Vide"));
    m.Charger({m.Base.MathsA});
    m.Edition.GenreRessourceEdite = TypeGenreRessource::Groupe;
    m.Selection.Lignes = {m.LigneRessource(vide)};
    EXPECT_EQ(AppliquerSelectionAuxCoursFiche(m.Contexte, true), KCodeRefusOuSansEffet);
    EXPECT_EQ(m.Ops.Dialogues.Textes, QStringList{QStringLiteral("I:SupConstLe_regroupement_ne_contient_pas_de_compo7")});
    EXPECT_TRUE(m.Cours->Journal.isEmpty());
}

TEST_F(RemplacementRessourcesFicheTest, TexteDesAjoutsEtDemandesSelonLesNombres)
{
    // These are full French sentences, not keys. A count of 1 is told without a figure, a higher
    // one with it, and a count of 0 drops its half of the sentence: 3 and 1 give "3 salles" and
    // "une demande", 2 and 4 give "2 salles" and "4 demandes".
    EXPECT_EQ(TexteAjoutSallesEtDemandes(1, 0), QStringLiteral("Confirmez-vous l'ajout de la ressource à la sélection ?"));
    EXPECT_EQ(TexteAjoutSallesEtDemandes(0, 1), QStringLiteral("Confirmez-vous la demande de salle ?"));
    EXPECT_EQ(TexteAjoutSallesEtDemandes(3, 1), QStringLiteral("Confirmez-vous l'ajout des 3 salles et la création "
                                                               "d'une demande de salle pour la sélection ?"));
    EXPECT_EQ(TexteAjoutSallesEtDemandes(2, 4), QStringLiteral("Confirmez-vous l'ajout des 2 salles et la création "
                                                               "de 4 demandes de salle pour la sélection ?"));
}

TEST_F(RemplacementRessourcesFicheTest, AjoutEtDemandesSelonLaProtectionDesSalles)
{
    const auto& b = m.Base;
    m.Charger({b.MathsA});
    // One protected room out of two splits the selection: room 102 is added at once, while Labo1
    // becomes a request.
    m.Acces.RessourcesProtegees = {b.Labo1};
    // Number the fake gives the created request; it has to end up in DemandesSelectionnees.
    m.Demandes->NumeroCree = 40;
    m.Selection.Lignes = {m.LigneRessource(b.Salle102), m.LigneRessource(b.Labo1)};
    m.Edition.GenreRessourceEdite = TypeGenreRessource::Salle;
    AjouterSallesEtCreerDemandes(m.Contexte);
    ASSERT_EQ(m.Cours->Journal.size(), 1);
    EXPECT_TRUE(m.Cours->Journal.front().contains(QStringLiteral(",0,[%1],").arg(b.Salle102)));
    ASSERT_EQ(m.Demandes->Journal.size(), 1);
    // 7 is Acces.Copie, passed as the requester.
    EXPECT_TRUE(m.Demandes->Journal.front().startsWith(
        QStringLiteral("CreerAvecCoursExistant(7,%1,").arg(b.MathsA)));
    EXPECT_EQ(m.Etat.DemandesSelectionnees, std::set<uint32_t>{40});
    EXPECT_EQ(m.Patience.Montrees, m.Patience.Masquees);
}


// Stands for the name entry and the extraction marks: an unset Nom plays a cancelled entry, and
// the groups marked are listed in Extraites.
struct TEcransRegroupementEssai : IEcransRegroupementFiche
{
    QString SaisirNomGroupe(const QString& ANomInitial) override
    {
        Initiaux << ANomInitial;
        return Nom;
    }
    void MarquerRessourceExtraite(uint32_t ARessource) override { Extraites.push_back(ARessource); }

    QString Nom;
    QStringList Initiaux;
    std::vector<uint32_t> Extraites;
};

// Serves the tests on room requests and those on group naming; ecrans is a member of its own
// because the commands take it as a separate argument, outside the context.
class DemandesRegroupementFicheTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m.Cles); }

    // A room request on those weeks for the course.
    uint32_t Demande(uint32_t ACours, const TypeDomaine& ASemaines)
    {
        TypeDemandeReservation d;
        m.Base.Base->XiDemandeReservation()->InitialiserArticle(d);
        d.GenreDemandeur = TypeDemandeurDemandeReservation::ddrProfesseur;
        d.NumeroDemandeur = m.Base.Durand;
        d.NumeroCours = ACours;
        d.DomaineDemande = ASemaines;
        return m.Base.Base->XiDemandeReservation()->CreerCS(d);
    }

    test::TMondeCommandesFicheEssai m;
    TEcransRegroupementEssai ecrans;
};

TEST_F(DemandesRegroupementFicheTest, UneDemandeDontToutesLesSemainesSontCouvertesNePeutEtreConfirmee)
{
    m.Charger({m.Base.MathsA});
    // An empty domain makes a request with no week left to cover: a message is shown and the
    // dialog is not opened.
    const uint32_t d = Demande(m.Base.MathsA, DomaineVide);
    ChoisirRessourcePourCommande(m.Contexte, 3, d, 7, 4);
    EXPECT_EQ(m.Ops.Dialogues.Titres, QStringList{QStringLiteral("Confirmation Impossible")});
    EXPECT_TRUE(m.Selection.Ouvertures.empty());
    EXPECT_TRUE(m.Demandes->Journal.isEmpty());
    EXPECT_TRUE(m.Etat.SemainesDemandeEnCours.EstVide());
}

TEST_F(DemandesRegroupementFicheTest, UneDemandeNonModifiableNOuvreRien)
{
    m.Charger({m.Base.MathsA});
    const uint32_t d = Demande(m.Base.MathsA, test::TBaseEssaiVide::Semaines(1, 4));
    // This refusal is silent, unlike the one for covered weeks: no dialog and no text.
    m.Acces.NonModifiables = {d};
    ChoisirRessourcePourCommande(m.Contexte, 3, d, 7, 4);
    EXPECT_TRUE(m.Selection.Ouvertures.empty());
    EXPECT_TRUE(m.Ops.Dialogues.Textes.isEmpty());
}

TEST_F(DemandesRegroupementFicheTest, RepondreAUneDemandeAjouteLaSalleAuCoursAssocie)
{
    m.Charger({m.Base.MathsA});
    m.Edition.GenreRessourceEdite = TypeGenreRessource::Salle;
    const uint32_t d = Demande(m.Base.MathsA, test::TBaseEssaiVide::Semaines(1, 4));
    m.Selection.Lignes = {m.LigneRessource(m.Base.Salle102)};
    // 2 stands for a room added; the same call gives 1 further down, when the service throws.
    EXPECT_EQ(RepondreDemandeAvecSalleChoisie(m.Contexte, d), 2);
    ASSERT_EQ(m.Demandes->Journal.size(), 1);
    // The request's number comes first, then the room. The course is not among the arguments: the
    // request is what designates it.
    EXPECT_TRUE(m.Demandes->Journal.front().startsWith(
        QStringLiteral("AjouterSalleDansCoursAssocie(%1,%2,").arg(d).arg(m.Base.Salle102)));
    EXPECT_EQ(m.Patience.Montrees, m.Patience.Masquees);

    m.Demandes->Levee = test::TypeLevee::Exception;
    EXPECT_EQ(RepondreDemandeAvecSalleChoisie(m.Contexte, d), 1);
    // The counters are cumulative over the two calls, so equality also proves the hiding after an
    // exception.
    EXPECT_EQ(m.Patience.Montrees, m.Patience.Masquees);
}

TEST_F(DemandesRegroupementFicheTest, UnNomAnnuleNeChangeRienEtReafficheLaFiche)
{
    m.Charger({m.Base.MathsA});
    // ecrans.Nom was never set, so the entry counts as cancelled; the command still has to show
    // the sheet again.
    NommerRegroupement(m.Contexte, ecrans);
    EXPECT_EQ(m.Services.NombreAppels(), 0);
    EXPECT_TRUE(m.Cours->Journal.isEmpty());
    EXPECT_EQ(m.Ops.Ecrans.Appels, QStringList{QStringLiteral("AfficherFiche")});

    ModifierNomGroupe(m.Contexte, ecrans);
    EXPECT_EQ(m.Services.NombreAppels(), 0);
    // 2 because Appels was not cleared: one showing for each of the two commands.
    EXPECT_EQ(m.Ops.Ecrans.Appels.count(QStringLiteral("AfficherFiche")), 2);
}

TEST_F(DemandesRegroupementFicheTest, SansClasseLeGroupeVideEstMisSurLeCours)
{
    const uint32_t seul = m.Base.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, DomainePlein);
    // A teacher and no class: the group has nothing to take as components.
    m.Base.RelationCours(seul, m.Base.Durand, DomainePlein);
    m.Charger({seul});
    uint32_t groupe = 0;
    // Creates a real group in the base, so that the number returned designates an existing
    // resource when the command puts it on the course. groupe is captured by reference to be read
    // after the command.
    m.Services.Groupe->Creation = [&] {
        groupe = m.Base.Ressource(TypeGenreRessource::Groupe, QStringLiteral("Nouveau"));
        return groupe;
    };
    ecrans.Nom = QStringLiteral("Nouveau");
    NommerRegroupement(m.Contexte, ecrans);
    // Stays 0 if the creation was never asked; the expectations that follow would then mean
    // nothing.
    ASSERT_NE(groupe, 0u);
    // The whole list is compared: no AjouterComposante after the creation.
    EXPECT_EQ(m.Services.Groupe->Operations(), QStringList{QStringLiteral("Creer")});
    EXPECT_EQ(ecrans.Extraites, std::vector<uint32_t>{groupe});
    ASSERT_EQ(m.Cours->Journal.size(), 1);
    EXPECT_TRUE(m.Cours->Journal.front().startsWith(QStringLiteral("AjouterRessource(%1,%2,").arg(seul).arg(groupe)));
    EXPECT_EQ(m.Ops.Ecrans.Appels.count(QStringLiteral("AfficherFiche")), 1);
}

TEST_F(DemandesRegroupementFicheTest, LesClassesDuCoursDeviennentLesComposantesDuGroupe)
{
    m.Charger({m.Base.MathsA});
    m.Services.Groupe->NumeroCree = 900;
    ecrans.Nom = QStringLiteral("6A seule");
    NommerRegroupement(m.Contexte, ecrans);
    EXPECT_TRUE(m.Services.Groupe->Operations().contains(QStringLiteral("AjouterComposante")))
        << m.Services.Groupe->Journal.join(QLatin1Char(' ')).toStdString();
}

// A group the course service refuses, or a class the group service refuses, is told to the
// planner; the group stays made and the sheet is shown again.
TEST_F(DemandesRegroupementFicheTest, UnRefusDuCoursOuDUneComposanteEstSignale)
{
    struct
    {
        const char* Nom;
        bool RefusCours;
        bool RefusComposante;
        // Phrases lists what the one message must contain; an empty list means no message at all.
        QStringList Phrases;
    } cas[] = {
        {"accepté", false, false, {}},
        {"cours refusé", true, false,
         {QStringLiteral("n'a pas pu être ajouté au cours.\r\n") +
          CreerPartage<TResultatBaseModificationElementImpossible>()->GetStrMessage()}},
        {"composante refusée", false, true, {QStringLiteral("n'ont pas pu être ajoutées au groupe")}},
    };
    m.Charger({m.Base.MathsA});
    m.Services.Groupe->NumeroCree = 900;
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        // The same world serves the three cases, so what the previous one recorded has to be wiped
        // before the checks below.
        m.Cours->Journal.clear();
        m.Ops.Dialogues.Textes.clear();
        m.Ops.Ecrans.Appels.clear();
        m.Cours->Levee = k.RefusCours ? test::TypeLevee::Refus : test::TypeLevee::Aucune;
        m.Cours->OperationLevee = QStringLiteral("AjouterRessource");
        m.Services.Groupe->Levee = k.RefusComposante ? test::TypeLevee::Refus : test::TypeLevee::Aucune;
        // Limits the failure to this operation: the creation of the group must still succeed,
        // otherwise there would be no group to put on the course.
        m.Services.Groupe->OperationLevee = QStringLiteral("AjouterComposante");
        TEcransRegroupementEssai saisie;
        saisie.Nom = QStringLiteral("Latinistes");
        NommerRegroupement(m.Contexte, saisie);
        // Tried in each case: a refused component does not stop the group from being put on the
        // course.
        EXPECT_TRUE(m.Cours->Operations().contains(QStringLiteral("AjouterRessource")));
        if (k.Phrases.isEmpty()) {
            EXPECT_TRUE(m.Ops.Dialogues.Textes.isEmpty()) << m.Ops.Dialogues.Textes.join(QLatin1Char('|')).toStdString();
        } else {
            // One message only, naming the group and, when the course refuses it, giving the
            // service's reason too.
            ASSERT_EQ(m.Ops.Dialogues.Textes.size(), 1);
            const QString texte = m.Ops.Dialogues.Textes.front();
            EXPECT_TRUE(texte.contains(QStringLiteral("Latinistes"))) << texte.toStdString();
            for (const QString& p : k.Phrases)
                EXPECT_TRUE(texte.contains(p)) << texte.toStdString();
        }
        EXPECT_EQ(m.Ops.Ecrans.Appels.count(QStringLiteral("AfficherFiche")), 1);
    }
}

// The name of a group of the base is told as taken without asking the service; a refusal of the
// service is told with its reason. Nothing is put on the course either way.
TEST_F(DemandesRegroupementFicheTest, UnNomDejaPrisOuUnRefusEstDit)
{
    m.Charger({m.Base.MathsA});
    const uint32_t langues = m.Base.Ressource(TypeGenreRessource::Groupe, QStringLiteral("Langues"));
    // r is a copy: the emptied code reaches the base only with ModifierCS. With no code left, the
    // clash below can only come from the name.
    TypeRessource r = m.Base.Base->XiRessource()->Get(langues);
    r.Code.clear();
    m.Base.Base->XiRessource()->ModifierCS(langues, r);
    ecrans.Nom = QStringLiteral("Langues");
    NommerRegroupement(m.Contexte, ecrans);
    EXPECT_EQ(m.Ops.Dialogues.Textes, QStringList{QStringLiteral("I:SupConstCe_nom_est_déjà_dans_la_liste.10")});
    EXPECT_TRUE(m.Services.Groupe->Journal.isEmpty());

    m.Ops.Dialogues.Textes.clear();
    // The name is free this time, so the creation is sent and the refusal comes from the service;
    // the text is its reason alone.
    m.Services.Groupe->Levee = test::TypeLevee::RefusDroits;
    ecrans.Nom = QStringLiteral("Latinistes");
    NommerRegroupement(m.Contexte, ecrans);
    EXPECT_EQ(m.Services.Groupe->Operations(), QStringList{QStringLiteral("Creer")});
    EXPECT_EQ(m.Ops.Dialogues.Textes, QStringList{QStringLiteral("I:Droits insuffisants")});
    EXPECT_TRUE(m.Cours->Journal.isEmpty());
}

// A group renamed onto a name the service refuses as another group's is told "already in the
// list" alone, not followed by the service's own duplicate text; any other refusal by its reason alone (before, every refusal but the
// rights' was told as a name already taken).
TEST_F(DemandesRegroupementFicheTest, UnRenommageRefuseDitDoublonSeulementPourUnDoublon)
{
    const uint32_t cours = m.Base.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, DomainePlein);
    const uint32_t langues = m.Base.Ressource(TypeGenreRessource::Groupe, QStringLiteral("Langues"));
    // Puts the group on the course, where ModifierNomGroupe finds it: the test hands over no group
    // number.
    m.Base.RelationCours(cours, langues, DomainePlein);
    m.Charger({cours});
    const struct
    {
        const char* Nom;
        test::TypeLevee Levee;
        QString Texte;
    } cas[] = {
        {"doublon", test::TypeLevee::RefusDoublon, QStringLiteral("I:SupConstCe_nom_est_déjà_dans_la_liste.10")},
        {"autre refus", test::TypeLevee::Refus,
         QStringLiteral("I:") + CreerPartage<TResultatBaseModificationElementImpossible>()->GetStrMessage()},
        {"droits", test::TypeLevee::RefusDroits, QStringLiteral("I:Droits insuffisants")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A refused rename leaves the group as it was, so the three cases can use the same sheet
        // without reloading.
        m.Services.Ressource->Levee = c.Levee;
        m.Services.Ressource->Journal.clear();
        m.Ops.Dialogues.Textes.clear();
        ecrans.Nom = QStringLiteral("Latinistes");
        ModifierNomGroupe(m.Contexte, ecrans);
        // One call per case, with the group's number then the quoted name: the duplicate is
        // announced by the service here, not found beforehand in the base.
        EXPECT_EQ(m.Services.Ressource->Journal,
                  QStringList{QStringLiteral("ModifierNom(%1,\"Latinistes\")").arg(langues)});
        EXPECT_EQ(m.Ops.Dialogues.Textes, QStringList{c.Texte});
    }
}

// ---- the clicks on the sheet's lines

class EditionRubriqueFicheTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m.Cles); }
    // The row of the rubric of that resource within its genre's list (the title line is row 1).
    uint32_t Ligne(uint32_t ARessource, TypeGenreRubrique AGenre)
    {
        uint32_t n = 0;
        // EXPECT and not ASSERT, because a fatal assertion needs a function returning void.
        EXPECT_TRUE(m.Ops.Fiche.ChercherNumeroRubrique(ARessource, AGenre, n));
        uint32_t avant = 0;
        // ChercherNumeroRubrique counts across all kinds, so the rubrics of the kinds before are
        // taken off: with 5 of them, rubric 7 is row 2, the first under the title.
        for (uint32_t g = 0; g < uint32_t(AGenre); ++g)
            avant += m.Ops.Fiche.NombreRubriquesDuGenre(TypeGenreRubrique(g));
        return n - avant;
    }
    // Lists are numbered from 1 and kinds from 0, hence the + 1.
    static uint32_t Liste(TypeGenreRubrique AGenre) { return uint32_t(AGenre) + 1; }

    test::TMondeCommandesFicheEssai m;
};

TEST_F(EditionRubriqueFicheTest, UneLigneDeSalleRemplaceLaSalleParCelleChoisie)
{
    const auto& b = m.Base;
    m.Charger({b.MathsA});
    m.Selection.Lignes = {m.LigneRessource(b.Salle102)};
    // A click on a room's own line replaces that room, so the dialog takes a single choice; a
    // click on the title adds and takes several.
    EditerRubriqueFicheCours(m.Contexte, Liste(TypeGenreRubrique::RubSalle), Ligne(b.Salle101, TypeGenreRubrique::RubSalle));
    ASSERT_EQ(m.Selection.Ouvertures.size(), 1u);
    EXPECT_FALSE(m.Selection.Ouvertures.front().Plusieurs);
    EXPECT_EQ(m.Selection.Ouvertures.front().Affichable, 7);
    EXPECT_EQ(m.Selection.Ouvertures.front().Selectionnable, 4);
    ASSERT_EQ(m.Cours->Journal.size(), 1);
    EXPECT_TRUE(m.Cours->Journal.front().startsWith(
        QStringLiteral("RemplacerRessourcesPourTableau([%1],%2,[%3],").arg(b.MathsA).arg(b.Salle101).arg(b.Salle102)));
    EXPECT_TRUE(m.Ops.Dialogues.Textes.front().contains(QStringLiteral("SupConstRemplacer_la_ressource_de3")));
}

TEST_F(EditionRubriqueFicheTest, LeTitreDesSallesAjouteEtSelonLesDroitsDemande)
{
    const auto& b = m.Base;
    m.Charger({b.MathsA});
    struct Cas
    {
        bool Demande, SiOccupee;
        TypeParamProtections A, S;
    };
    // The rights to request rooms decide the two protection parameters: both rights give 7 and 7,
    // the plain request right alone 5 and 5, neither 7 and 4.
    for (const Cas& c : {Cas{true, true, 7, 7}, Cas{true, false, 5, 5}, Cas{false, false, 7, 4}}) {
        m.Selection.Ouvertures.clear();
        m.Acces.DroitDemande = c.Demande;
        m.Acces.DroitDemandeOccupee = c.SiOccupee;
        m.Selection.Resultat = 2; // the dialog cancelled: nothing is sent
        EditerRubriqueFicheCours(m.Contexte, Liste(TypeGenreRubrique::RubSalle), 1);
        ASSERT_EQ(m.Selection.Ouvertures.size(), 1u);
        EXPECT_TRUE(m.Selection.Ouvertures.front().Plusieurs);
        EXPECT_EQ(m.Selection.Ouvertures.front().Affichable, c.A);
        EXPECT_EQ(m.Selection.Ouvertures.front().Selectionnable, c.S);
        // Opening from the title ticks the free rooms only, through DefinirOptionsSalles.
        EXPECT_TRUE(m.Selection.Libres);
        // 0 marks an addition; another number would make the sending replace that resource.
        EXPECT_EQ(m.Edition.RessourceARemplacer, 0u);
    }
    EXPECT_TRUE(m.Cours->Journal.isEmpty());
}

TEST_F(EditionRubriqueFicheTest, LaMatiereEstRemplaceeSurLesCoursQuiLOnt)
{
    const auto& b = m.Base;
    m.Charger({b.MathsA});
    // Read before the click, since the command may change it and the state must name the old
    // subject.
    const uint32_t ancienne = m.Base.Base->XiCours()->Get(b.MathsA).NumeroMatiere;
    const uint32_t nouvelle = m.Base.Matiere(QStringLiteral("Physique"));
    m.Selection.Matiere = nouvelle;
    m.Cours->NumeroCree = b.MathsA;
    EditerRubriqueFicheCours(m.Contexte, Liste(TypeGenreRubrique::RubMatiere), 1);
    EXPECT_EQ(m.Etat.MatiereARemplacer, ancienne);
    ASSERT_EQ(m.Cours->Journal.size(), 1);
    // A subject has its own service operation, with the course first, instead of the array call
    // used for resources.
    EXPECT_TRUE(m.Cours->Journal.front().startsWith(QStringLiteral("ModifierMatiere(%1,%2,").arg(b.MathsA).arg(nouvelle)));
    // One course: no question.
    for (const QString& t : m.Ops.Dialogues.Textes)
        EXPECT_FALSE(t.startsWith(QStringLiteral("Q:"))) << t.toStdString();
}
// The creation form's sheet describes a course still to make: its lines go to the resource
// choice of the sheet being edited, never to the commands' dialog or the course service.
TEST_F(EditionRubriqueFicheTest, LaFicheDeCreationNePassePasParLesCommandesDesCours)
{
    const auto& b = m.Base;
    m.Charger({b.MathsA});
    m.Ops.Fiche.ModeUtilisation = TypeModeUtilisationFicheCours::CreationCours;
    // Rows and a subject are ready, so a click that wrongly went through the commands would leave
    // an opening or a journal entry.
    m.Selection.Lignes = {m.LigneRessource(b.Salle102)};
    m.Selection.Matiere = m.Base.Matiere(QStringLiteral("Physique"));
    // The title and a room's line take different roads on an ordinary sheet, addition and
    // replacement, so both are tried.
    for (uint32_t ligne : {1u, Ligne(b.Salle101, TypeGenreRubrique::RubSalle)})
        EditerRubriqueFicheCours(m.Contexte, Liste(TypeGenreRubrique::RubSalle), ligne);
    EditerRubriqueFicheCours(m.Contexte, Liste(TypeGenreRubrique::RubMatiere), 1);
    EXPECT_TRUE(m.Selection.Ouvertures.empty());
    EXPECT_TRUE(m.Cours->Journal.isEmpty());
    // The kind edited is recorded even in this mode; the last click was on the subject.
    EXPECT_EQ(m.Edition.GenreRubriqueEdite, TypeGenreRubrique::RubMatiere);
}
} // namespace
} // namespace orv
