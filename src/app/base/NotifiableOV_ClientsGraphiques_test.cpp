// The table notifications of the graphical client, driven by real changes of a test base: what
// reaches the client's layers in simulation, on a deleted course, on the default calendar, and
// nothing while a base is being read or once the subscriptions are withdrawn.

#include "app/base/NotifiableOV_ClientsGraphiques.h"

#include "app/base/ActionsClientsGraphiques.h"
#include "business/testing/BaseEssaiRelations.h"
#include "data/basexi/PublisherBaseXi.h"
#include "domain/cours/Cours.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/referentiel/Calendrier.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace orv;

namespace {

// Records every call, by name and number.
class TActionsEnregistrees : public IActionsClientsGraphiques
{
public:
    // Kept in call order, which lets a test compare a whole sequence and not just the presence of
    // a call.
    QStringList Appels;
    QSet<uint32_t> FicheCours;
    uint32_t CalendrierCourant = 0;

    // Counts by prefix, so a trailing space matters: "Marquer " counts single resources only,
    // while "Marquer" would also count MarquerTout and MarquerFamille.
    int Nombre(const QString& APrefixe) const
    {
        int n = 0;
        for (const QString& a : Appels)
            n += a.startsWith(APrefixe) ? 1 : 0;
        return n;
    }

    void MarquerRessource(uint32_t R) override { Note(QStringLiteral("Marquer"), R); }
    void MarquerToutesRessources() override { Note(QStringLiteral("MarquerTout"), 0); }
    void MarquerRessourcesCoursFamille(uint32_t R) override { Note(QStringLiteral("MarquerFamille"), R); }
    void MettreAJourTauxOccupationRessources() override { Note(QStringLiteral("Taux"), 0); }
    void AppliquerModificationTraduction() override { Note(QStringLiteral("Traduction"), 0); }
    // The flag's value is not recorded, so the tests can check that the family was updated but not
    // with what.
    void ModifierEstExtraitFamilleCours(uint32_t C, bool) override { Note(QStringLiteral("ExtraitFamille"), C); }
    void MettreAJourVisualisableCours(uint32_t C) override { Note(QStringLiteral("Visualisable"), C); }
    void MettreAJourDansDomaineCours(uint32_t C) override { Note(QStringLiteral("DansDomaine"), C); }
    void MettreAJourTriCours(uint32_t C) override { Note(QStringLiteral("Tri"), C); }
    bool FicheCoursContient(uint32_t C) override { return FicheCours.contains(C); }
    void AjouterCoursSupprimeAVerifier(uint32_t C) override { Note(QStringLiteral("SupprimeAVerifier"), C); }
    // The kind's number is glued to the name: kind 3 and row 12 would give "AjouterVisibilite3
    // 12".
    void AjouterVisibilite(TypeElementVisibilite G, uint32_t N) override { Note(QStringLiteral("AjouterVisibilite") + QString::number(int(G)), N); }
    void SupprimerVisibilite(TypeElementVisibilite G, uint32_t N) override { Note(QStringLiteral("SupprimerVisibilite") + QString::number(int(G)), N); }
    void RendreCalendrierVisible(uint32_t C) override { Note(QStringLiteral("CalendrierVisible"), C); }
    void MettreAJourVisibiliteRelationRessources(uint32_t R, bool) override { Note(QStringLiteral("VisibiliteRelation"), R); }
    bool FiltrageDonneesActif() override { return false; }
    uint32_t NumeroCalendrierCourant() override { return CalendrierCourant; }
    // Stores the value as well as noting the call, so that a later NumeroCalendrierCourant answers
    // as a real client would.
    void SetNumeroCalendrierCourant(uint32_t C) override { CalendrierCourant = C; Note(QStringLiteral("CalendrierCourant"), C); }

private:
    // Every entry has the form name, space, number, such as "Tri 12"; calls without a number are
    // noted with 0.
    void Note(const QString& ANom, uint32_t N) { Appels << ANom + QLatin1Char(' ') + QString::number(N); }
};

// Holds a test base and a subscribed notifiable. The order of the members matters: N is declared
// last, so it is built after the base and the actions it refers to and destroyed before them,
// withdrawing its subscriptions while the publisher still exists.
class NotifiableClientsGraphiques : public ::testing::Test
{
protected:
    test::TBaseEssaiRelations F;
    TBaseXiOV& B = *F.Base;
    TActionsEnregistrees Actions;
    TypeEtatsBase Etats = EtatBase(TypeEtatBase::ebBaseChargee);
    bool Simulation = false;
    // The functions read Etats and Simulation at each call, so a test changes the state by
    // assigning the member, without building N again.
    TNotifiableOV_ClientsGraphiques N{B, Actions, [this] { return Etats; }, [this] { return Simulation; }};

    void SetUp() override { N.GererAbonnements(true); }

    // The notifications the stored tables publish around a change, as they publish them.
    void Publier(const TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t AArticle)
    {
        B.Publisher()->NotifierXiCS(ATable, AOperation, AArticle, nullptr);
    }

    // Flips a flag so that the row really differs. The notification before the modification is
    // published too, and the handler must ignore it: the simulation test would otherwise see extra
    // calls.
    void ModifierCours(uint32_t ACours)
    {
        Publier(B.XiCours(), TypeOperation::cNotifAvantModification, ACours);
        TypeCours c = B.XiCours()->Get(ACours);
        c.CoursMobile = !c.CoursMobile;
        B.XiCours()->ModifierArticle(ACours, c);
        Publier(B.XiCours(), TypeOperation::cNotifApresModification, ACours);
    }

    template <class TTable>
    bool Detruire(TTable* ATable, uint32_t AArticle)
    {
        // Published while the row exists, as the course handler needs to read it and its
        // resources.
        Publier(ATable, TypeOperation::cNotifAvantSuppression, AArticle);
        const bool r = ATable->DetruireArticle(AArticle);
        // The row is gone, so the number is 0; the calendar handler must manage without it.
        Publier(ATable, TypeOperation::cNotifApresSuppression, 0);
        return r;
    }

    // The label takes the current number of rows, so two calendars created one after the other get
    // different names.
    uint32_t Calendrier(bool AParDefaut)
    {
        TypeCalendrier c;
        B.XiCalendrier()->InitialiserArticle(c);
        c.Libelle = QStringLiteral("Calendrier %1").arg(B.XiCalendrier()->NombreArticles());
        c.EstParDefaut = AParDefaut;
        const uint32_t n = B.XiCalendrier()->CreerCS(c);
        Publier(B.XiCalendrier(), TypeOperation::cNotifApresCreation, n);
        return n;
    }

    void ModifierCalendrier(uint32_t ACalendrier)
    {
        TypeCalendrier cal = B.XiCalendrier()->Get(ACalendrier);
        cal.Libelle += QStringLiteral(" bis");
        B.XiCalendrier()->ModifierArticle(ACalendrier, cal);
        Publier(B.XiCalendrier(), TypeOperation::cNotifApresModification, ACalendrier);
    }

    // Only the notification matters to the handler, not the value.
    void BasculerCFA()
    {
        B.Publisher()->NotifierParametreBase(B.ParametresConfiguration(), TypeOperation::cNotifApresModification,
                                            TParametresConfiguration::CleActivationCFA(), nullptr);
    }
};

} // namespace

TEST_F(NotifiableClientsGraphiques, ChangementDeCoursHorsEtEnSimulation)
{
    ModifierCours(F.EPSFils1);
    // The trailing space keeps to marks of single resources. The number of them is left open, as
    // mothers are marked along with the resources.
    EXPECT_GT(Actions.Nombre(QStringLiteral("Marquer ")), 0) << Actions.Appels.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(Actions.Appels.contains(QStringLiteral("ExtraitFamille %1").arg(F.EPSFils1)));
    const QStringList suite{QStringLiteral("Visualisable %1").arg(F.EPSFils1), QStringLiteral("DansDomaine %1").arg(F.EPSFils1),
                            QStringLiteral("Tri %1").arg(F.EPSFils1)};
    // Only the last three calls are compared, because the marks before them depend on the
    // resources of the test course.
    EXPECT_EQ(Actions.Appels.mid(Actions.Appels.size() - 3), suite);

    // In simulation: no resource marked, the family's flag left alone, the course's own flags
    // still recomputed.
    Actions.Appels.clear();
    Simulation = true;
    ModifierCours(F.EPSFils1);
    // Compares the whole list, so a single mark or a family call would make it fail.
    EXPECT_EQ(Actions.Appels, suite);
}

TEST_F(NotifiableClientsGraphiques, CoursSupprimeSurLaFiche)
{
    // FicheCoursContient answers from this set, so only MathsA is on the sheet.
    Actions.FicheCours = {F.MathsA};
    ASSERT_TRUE(Detruire(B.XiCours(), F.MathsA));
    EXPECT_EQ(Actions.Nombre(QStringLiteral("SupprimeAVerifier")), 1);
    EXPECT_TRUE(Actions.Appels.contains(QStringLiteral("SupprimeAVerifier %1").arg(F.MathsA)));

    Actions.Appels.clear();
    ASSERT_TRUE(Detruire(B.XiCours(), F.FrancaisB));
    EXPECT_EQ(Actions.Nombre(QStringLiteral("SupprimeAVerifier")), 0) << "un cours absent de la fiche";
}

TEST_F(NotifiableClientsGraphiques, CalendrierParDefautRenduVisible)
{
    const uint32_t defaut = Calendrier(true);
    const uint32_t autre = Calendrier(false);
    EXPECT_TRUE(Actions.Appels.contains(QStringLiteral("AjouterVisibilite%1 %2").arg(int(TypeElementVisibilite::Calendrier)).arg(defaut)));

    // Both calendars get the same modification, so the default flag alone explains the difference
    // in the calls.
    for (const uint32_t c : {defaut, autre})
        ModifierCalendrier(c);
    EXPECT_TRUE(Actions.Appels.contains(QStringLiteral("CalendrierVisible %1").arg(defaut)));
    EXPECT_FALSE(Actions.Appels.contains(QStringLiteral("CalendrierVisible %1").arg(autre)));

    // Deleting the user's current calendar clears it; deleting another keeps it.
    Actions.CalendrierCourant = defaut;
    // The current calendar is the default one here, and it still exists after this deletion, so
    // the handler leaves it alone.
    ASSERT_TRUE(Detruire(B.XiCalendrier(), autre));
    EXPECT_EQ(Actions.CalendrierCourant, defaut);
    ASSERT_TRUE(Detruire(B.XiCalendrier(), defaut));
    EXPECT_EQ(Actions.CalendrierCourant, 0u);
}

TEST_F(NotifiableClientsGraphiques, RienPendantUneLectureNiApresLeRetrait)
{
    // Being read, or not loaded: the switch of the apprenticeship centre recomputes nothing.
    for (const TypeEtatsBase etats : {EtatBase(TypeEtatBase::ebBaseChargee) | EtatBase(TypeEtatBase::ebEnChargement), TypeEtatsBase(0)}) {
        // Taken into account at once, as N asks for the states at each notification.
        Etats = etats;
        BasculerCFA();
        EXPECT_EQ(Actions.Nombre(QStringLiteral("Taux")), 0) << etats;
    }
    Etats = EtatBase(TypeEtatBase::ebBaseChargee);
    BasculerCFA();
    // The calls were not cleared after the loop, so exactly 1 also confirms that the two earlier
    // switches added nothing.
    EXPECT_EQ(Actions.Nombre(QStringLiteral("Taux")), 1);

    // Withdrawn (before a reading): no handler runs; subscribing twice leaves one subscription.
    N.GererAbonnements(false);
    Actions.Appels.clear();
    // Both a table and a parameter are exercised, as they are withdrawn through different
    // publisher calls.
    ModifierCours(F.MathsA);
    BasculerCFA();
    EXPECT_TRUE(Actions.Appels.isEmpty()) << Actions.Appels.join(QStringLiteral(", ")).toStdString();
    N.GererAbonnements(true);
    N.GererAbonnements(true);
    ModifierCours(F.MathsA);
    // One modification sorts the course once; a doubled subscription would give 2.
    EXPECT_EQ(Actions.Nombre(QStringLiteral("Tri")), 1);
}

TEST_F(NotifiableClientsGraphiques, LibereSansAbonnementRestant)
{
    {
        TActionsEnregistrees autres;
        // No simulation function is given, so this one would rely on the base's own answer. Its
        // actions object is freed with it at the end of the block, so a leftover subscription
        // would reach two dead objects.
        TNotifiableOV_ClientsGraphiques n(B, autres, [this] { return Etats; });
        n.GererAbonnements(true);
    }
    // The freed notifiable is no longer called (AddressSanitizer would see it).
    ModifierCours(F.MathsA);
    // The single call comes from the fixture's own notifiable: freeing the other one must not
    // withdraw its subscriptions on the same publisher.
    EXPECT_EQ(Actions.Nombre(QStringLiteral("Tri")), 1);
}
