/*
 * Checks the presence column against small hand-built bases, from the stored relations through the
 * rebuilt table to the hint texts and the list's controls. The fixture creates the holder first
 * and then fills a base; a test picks the list kind where it matters, rebuilds the table and reads
 * it back by resource and week. Since the table is a snapshot, a change of list kind shows only
 * after the next rebuild. Two tests do without the fixture: one shows what requests do when no
 * holder exists, the other exercises the table class alone. The last one reads two bases side by
 * side.
 */
#include "presentation/presence/DomaineDePresence.h"

#include "business/calendriers/Calendriers.h"
#include "presentation/presence/AffichageCourant.h"
#include "business/testing/BaseEssaiRelations.h"
#include "runtime/testing/ApplicationEssai.h"
#include "runtime/traduction/Dictionnaire.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/socle/Skin.h"
#include "platform/rtl/DateTime.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "values/temps/CustomTime.h"

#include <gtest/gtest.h>

#include <functional>

#include <QRect>
#include <QWidget>

namespace orv {
namespace {

using G = TypeGenreRessource;

// The hand-built base with the presence holder and controls; a teacher Leroy with two courses
// of one hour in week 10, a course to place in week 11 and a parent course in week 12; a class
// 5A whose TD group 5A G1 has a course of one hour in weeks 3 and 4.
class DomaineDePresenceEssai : public ::testing::Test
{
protected:
    // The members are built before this body runs, so the base exists when the holder is created
    // and when the courses are added. A course lasting PlacesParHeure places is one hour, hence
    // the 60 minutes per course expected below.
    DomaineDePresenceEssai()
    {
        CreerObjetsDomaineDePresence();
        const uint32_t heure = F.Base->ParametresTemps()->PlacesParHeure();
        Leroy = F.Ressource(G::Professeur, QStringLiteral("Leroy"));
        const TypeDomaine s10 = test::TBaseEssaiVide::SemainesDe({10});
        // Two distinct places in the same week make two courses that add up: 60 + 60 = 120 minutes
        // in week 10.
        for (uint32_t place : {0u, 40u})
            F.RelationCours(F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, place, heure, s10), Leroy, s10);
        const TypeDomaine s11 = test::TBaseEssaiVide::SemainesDe({11});
        F.RelationCours(F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, heure, s11), Leroy, s11);
        // This course is placed, so only its being a parent keeps week 12 out; the week 11 course
        // fails on its state alone. Each exclusion is thus tested separately.
        const TypeDomaine s12 = test::TBaseEssaiVide::SemainesDe({12});
        F.RelationCours(F.Cours(TypeParenteCours::CoursPere, TypeEtatCours::Pose, 60, heure, s12), Leroy, s12);

        Classe5A = F.Ressource(G::Classe, QStringLiteral("5A"));
        TD5A = F.Ressource(G::TD, QStringLiteral("5A G1"));
        F.Relier(Classe5A, TD5A);
        const TypeDomaine s34 = test::TBaseEssaiVide::Semaines(3, 4);
        // The relation holds weeks 3 to 20: only the course's weeks count.
        F.RelationCours(F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Impose, 80, heure, s34), TD5A,
                        test::TBaseEssaiVide::Semaines(3, 20));
    }

    // The skin's light colour outlives the test and CellulesEtEntetePreparees changes it, so it is
    // put back here for the tests that follow.
    ~DomaineDePresenceEssai() override { DefinirCouleurClaireSkinCourant(CouleurClaireSkinParDefaut); }

    test::TBaseEssaiRelations F;
    test::TFauxDialogues FDialogues;
    uint32_t Leroy = 0, Classe5A = 0, TD5A = 0;
};

// Follows Leroy from rebuild to lookups: weeks, minutes, text, and the cursor move that finds a
// row from the current resource.
TEST_F(DomaineDePresenceEssai, UnProfesseurEtSesCoursPlacesDeLAnnee)
{
    DefinirGenreListeRessourcesCourante(GenreListeProfesseurs);
    // Without a box handed in, nothing opens; the caller's box is shown around the work and hidden.
    ReconstruireDomainesDePresence(*F.Base, {});
    EXPECT_TRUE(FDialogues.Traces.isEmpty()) << "no dialog opened below the screens";
    bool pendant = false;
    const TAvecPatience patience = AvecPatienceDes(FDialogues);
    // The caller's waiting box is wrapped to look at the traces just after the work returns, while
    // the box should still be up. Reading them after the rebuild could not show this, as both the
    // show and hide traces would be there.
    ReconstruireDomainesDePresence(*F.Base, [&](const QString& ATexte, const std::function<void()>& ATravail) {
        patience(ATexte, [&] {
            ATravail();
            pendant = FDialogues.Traces.contains(QStringLiteral("<afficher>"))
                      && !FDialogues.Traces.contains(QStringLiteral("<masquer>"));
        });
    });
    EXPECT_TRUE(pendant) << "the work runs while the box is up";
    EXPECT_FALSE(ReconstructionDomainesDePresenceEnCours());
    EXPECT_TRUE(FDialogues.Traces.contains(Txt_(u"SupAffDomaineDePresencePatienceReconstructionAffichage")));
    EXPECT_TRUE(FDialogues.Traces.contains(QStringLiteral("<masquer>")));

    // An absent row and a row without courses both read as no weeks and 0 minutes, so the row's
    // existence is settled before its content is checked.
    ASSERT_NE(NumeroArticleDomaineDePresence(*F.Base, Leroy), 0u);
    TypeDomaine presence;
    DomaineDePresenceRessource(*F.Base, Leroy, presence);
    EXPECT_EQ(presence, test::TBaseEssaiVide::SemainesDe({10})); // not the course to place, not the parent
    const struct
    {
        uint32_t Semaine;
        int32_t Minutes;
    } cas[] = {{9, 0}, {10, 120}, {11, 0}, {12, 0}};
    for (const auto& c : cas)
        EXPECT_EQ(MinutesSemaineDomaineDePresence(*F.Base, c.Semaine, Leroy), c.Minutes) << c.Semaine;

    QString volume;
    TexteVolumeSemaine(*F.Base, 10, Leroy, volume);
    QString deuxHeures;
    // 7200 is the 120 minutes of week 10 in seconds (120 x 60).
    TCustomTime::TempsEnChaine(7200, QStringLiteral(" "), false, false, deuxHeures);
    EXPECT_EQ(volume, deuxHeures);

    // While teachers are listed, classes and parts get no row.
    EXPECT_EQ(NumeroArticleDomaineDePresence(*F.Base, TD5A), 0u);
    EXPECT_EQ(NumeroArticleDomaineDePresence(*F.Base, Classe5A), 0u);
    EXPECT_NE(NumeroArticleDomaineDePresence(*F.Base, F.Durand), 0u);
    EXPECT_EQ(NumeroArticleDomaineDePresence(*F.Base, 99999), 0u);

    // The lookup starts from the cursor of the base's resource table, so that cursor is moved
    // first; the presence table's own cursor must then stand on the matching row.
    ASSERT_TRUE(F.Base->XiRessource()->_Courant()->Acceder(Leroy));
    EXPECT_TRUE(AccederDomaineDePresenceRessourceCourante(*F.Base));
    EXPECT_EQ(TableDomainesDePresence()->_Courant()->Numero(), NumeroArticleDomaineDePresence(*F.Base, Leroy));
    // The group exists in the base but has no row while teachers are listed, so the same call now
    // answers false.
    ASSERT_TRUE(F.Base->XiRessource()->_Courant()->Acceder(TD5A));
    EXPECT_FALSE(AccederDomaineDePresenceRessourceCourante(*F.Base));
}

TEST_F(DomaineDePresenceEssai, UnGroupeDeTDDonneUneLigneVideASaClasse)
{
    DefinirGenreListeRessourcesCourante(GenreListeClasses);
    ReconstruireDomainesDePresence(*F.Base, {});
    TypeDomaine presence;
    DomaineDePresenceRessource(*F.Base, TD5A, presence);
    // The course runs in weeks 3 and 4 and the relation in weeks 3 to 20; their intersection is 3
    // to 4. Week 5, held by the relation alone, must therefore give 0 minutes below.
    EXPECT_EQ(presence, test::TBaseEssaiVide::Semaines(3, 4));
    EXPECT_EQ(MinutesSemaineDomaineDePresence(*F.Base, 3, TD5A), 60);
    EXPECT_EQ(MinutesSemaineDomaineDePresence(*F.Base, 5, TD5A), 0);
    // The class has no course of its own in this base, so its row comes from its group. The row
    // must exist and still be empty: the group's hours are not added to it.
    ASSERT_NE(NumeroArticleDomaineDePresence(*F.Base, Classe5A), 0u);
    // The variable still holds the group's weeks 3 and 4, so finding it empty also shows that the
    // call overwrites what it is given.
    DomaineDePresenceRessource(*F.Base, Classe5A, presence);
    EXPECT_TRUE(presence.EstVide());
    EXPECT_EQ(NumeroArticleDomaineDePresence(*F.Base, Leroy), 0u);
    // A class with its own courses: 6A's Monday maths.
    DomaineDePresenceRessource(*F.Base, F.Classe6A, presence);
    EXPECT_FALSE(presence.EstVide());
}

TEST_F(DomaineDePresenceEssai, LaListeDesElevesLaisseLaTableVide)
{
    DefinirGenreListePrimaireCourante(TypeGenreListe::GL_Eleve);
    ReconstruireDomainesDePresence(*F.Base, {});
    // An empty table and no table are different states: the rebuild leaves a table with 0 rows,
    // whereas freeing it gives nullptr. Lookups must answer 0 in the second state too.
    ASSERT_NE(TableDomainesDePresence(), nullptr);
    EXPECT_EQ(TableDomainesDePresence()->NombreArticles(), 0u);
    LibererDomainesDePresence();
    EXPECT_EQ(TableDomainesDePresence(), nullptr);
    EXPECT_EQ(NumeroArticleDomaineDePresence(*F.Base, Leroy), 0u);
}

// No list kind is chosen here, so the week 10 case relies on the starting display values giving
// teachers their rows.
TEST_F(DomaineDePresenceEssai, LaBulleDUneSemaine)
{
    ReconstruireDomainesDePresence(*F.Base, {});
    QString volume;
    TexteVolumeSemaine(*F.Base, 10, Leroy, volume);
    const QString presence = QStringLiteral(" - ") + volume + QLatin1Char(' ') + Txt_(u"SupConstDePresence");
    const QString indispo = QStringLiteral(" - ") + Txt_(u"SupConstTotalementIndispo");
    const QString ferie = QStringLiteral(" - ") + Txt_(u"SupConstTotalementFerie");
    const struct
    {
        uint32_t Semaine;
        QString Suite;
    } cas[] = {
        {10, presence},
        {11, QString()},       // no presence: nothing told
        {12, indispo},         // totally unavailable
        {8, ferie},            // the autumn holiday
    };
    for (const auto& c : cas) {
        QString texte;
        // The unavailable weeks come from this argument, not from the base: passing week 12 is
        // what produces that case's suffix. The holiday of week 8 is read from the base.
        TexteSemaineDomaineDePresence(*F.Base, c.Semaine, Leroy, test::TBaseEssaiVide::SemainesDe({12}), texte);
        EXPECT_EQ(texte, TexteSemaineAvecDates(*F.Base, c.Semaine) + c.Suite) << c.Semaine;
    }
}

TEST_F(DomaineDePresenceEssai, CellulesEtEntetePreparees)
{
    DefinirCouleurClaireSkinCourant(0x00ABCDEF);
    QWidget liste;
    liste.resize(600, 400);
    const TypeDomaine presence = test::TBaseEssaiVide::Semaines(1, 5);
    const TypeDomaine indispo = test::TBaseEssaiVide::SemainesDe({20});
    int bulles = 0;
    // Slot 100 is the last valid row, so this call tests the upper bound from inside and the call
    // with 101 tests it from outside.
    PreparerCelluleDomaineDePresence(
        *F.Base, 3, presence, indispo, [&](TSXSkinCustomDomaine&, int32_t) {
            ++bulles;
            return QString();
        }, liste, 100,
        QRect(10, 30, 300, 20));
    TSXSkinCustomDomaine* cellule = ObjetDomaineDePresence(100);
    ASSERT_NE(cellule, nullptr);
    EXPECT_EQ(cellule->parentWidget(), &liste);
    EXPECT_EQ(cellule->geometry(), QRect(10, 30, 300, 20));
    EXPECT_EQ(cellule->Domaine(), presence);
    EXPECT_EQ(cellule->DomaineFond(), DomainePlein);
    EXPECT_EQ(cellule->DomaineCroixDures(), indispo);
    EXPECT_EQ(cellule->DomaineFerie(), test::TBaseEssaiVide::SemainesDe({8}));
    EXPECT_EQ(cellule->CouleurSelection(), 0x00ABCDEF);
    EXPECT_EQ(cellule->CouleurFond(), 0x00FFFFFF);
    EXPECT_EQ(cellule->CouleurNonSelection(), 0x00808080);
    EXPECT_FALSE(cellule->FontLibelle().bold());
    EXPECT_FALSE(cellule->GriserSiInerte());
    EXPECT_FALSE(cellule->isHidden());
    EXPECT_EQ(cellule->PremierJourTexte(), QStringLiteral("31/08/2026"));
    // Calling the control's handler directly shows that the function handed in was attached to it,
    // without simulating a mouse.
    cellule->SurAccederInfoFantome(*cellule, 4);
    EXPECT_EQ(bulles, 1);

    // Rows above 100 are ignored.
    PreparerCelluleDomaineDePresence(*F.Base, 0, presence, indispo, nullptr, liste, 101, QRect(0, 0, 10, 10));
    // Slot 0 belongs to the header, so a row request for it must be ignored as well; the control
    // staying without parent proves it.
    PreparerCelluleDomaineDePresence(*F.Base, 0, presence, indispo, nullptr, liste, 0, QRect(0, 0, 10, 10));
    EXPECT_EQ(ObjetDomaineDePresence(0)->parentWidget(), nullptr);

    PreparerEnteteDomaineDePresence(*F.Base, QRect(10, 0, 300, 30), liste);
    TSXSkinCustomDomaine* entete = ObjetDomaineDePresence(0);
    EXPECT_EQ(entete->parentWidget(), &liste);
    // The top moves down by 3 and the height shrinks by as much (30 - 3 = 27), so the header's
    // bottom edge stays at the rectangle's.
    EXPECT_EQ(entete->geometry(), QRect(10, 3, 300, 27));
    EXPECT_TRUE(entete->InfosMois());
    EXPECT_TRUE(entete->CellHint());

    // A Qt parent deletes its children, so controls still attached would go with the list at the
    // end of the test. Detaching them first is what lets them be used again.
    EXPECT_TRUE(DernierObjetDomaineDePresence());
    EXPECT_EQ(cellule->parentWidget(), nullptr);
    EXPECT_EQ(entete->parentWidget(), nullptr);
}

TEST_F(DomaineDePresenceEssai, UneListeDetruiteAvecSesCellules)
{
    {
        QWidget liste;
        PreparerCelluleDomaineDePresence(*F.Base, 0, DomaineVide, DomaineVide, nullptr, liste, 1,
                                         QRect(0, 0, 100, 20));
        EXPECT_NE(ObjetDomaineDePresence(1), nullptr);
    }
    // The list took its control with it; the slot is empty and the others stay.
    EXPECT_EQ(ObjetDomaineDePresence(1), nullptr);
    EXPECT_NE(ObjetDomaineDePresence(2), nullptr);
    DetruireObjetsDomaineDePresence();
    EXPECT_EQ(ObjetDomaineDePresence(2), nullptr);
    EXPECT_FALSE(DernierObjetDomaineDePresence());
}

// Plain TEST without the fixture: CreerObjetsDomaineDePresence is not called, so each request
// meets no holder and must neither fail nor put a control in the list.
TEST(DomaineDePresenceSansDetenteur, LesDemandesSontIgnorees)
{
    test::TBaseEssaiRelations f;
    QWidget liste;
    RecreerDomainesDePresence();
    ReconstruireDomainesDePresence(*f.Base, {});
    EXPECT_EQ(TableDomainesDePresence(), nullptr);
    PreparerCelluleDomaineDePresence(*f.Base, 0, DomaineVide, DomaineVide, nullptr, liste, 1, QRect(0, 0, 10, 10));
    PreparerEnteteDomaineDePresence(*f.Base, QRect(0, 0, 10, 10), liste);
    EXPECT_TRUE(liste.children().isEmpty());
    EXPECT_EQ(NumeroArticleDomaineDePresence(*f.Base, f.Durand), 0u);
    QString texte;
    TexteVolumeSemaine(*f.Base, 1, f.Durand, texte);
    EXPECT_EQ(texte, QStringLiteral(" 0h00"));
}

TEST(TableDomainesDePresence, UneLigneParRessourceEtDesVolumesPartages)
{
    using G = TypeGenreRessource;
    // Declared outside the block so that it outlives the table and the copy; being weak, it
    // watches the minutes without keeping them alive.
    std::weak_ptr<TFixedArrayOfTypeValeur> volume;
    {
        TXiAffichageDomaineDePresence table;
        const uint32_t durand = table.Ajouter(G::Professeur, 12);
        const uint32_t sixieme = table.Ajouter(G::Classe, 3);
        const uint32_t martin = table.Ajouter(G::Professeur, 4);
        EXPECT_EQ(table.Ajouter(G::Professeur, 12), durand);
        EXPECT_EQ(table.NumeroArticle(G::Classe, 3), sixieme);
        // Number 12 exists, but as a teacher: the key is the pair of genre and number, not the
        // number alone.
        EXPECT_EQ(table.NumeroArticle(G::Classe, 12), 0u);

        // A second row for the same kind and number is refused by the unique order.
        TypeAffichageDomaineDePresence doublon = table.Get(durand);
        EXPECT_EQ(table.CreerArticle(doublon), 0u);
        EXPECT_EQ(table.NombreArticles(), 3u);

        // Search level 1: the kind alone, in resource order.
        TypeAffichageDomaineDePresence masque;
        masque.GenreDeRessource = G::Professeur;
        // Martin (4) comes before Durand (12) although he was added later, and class 3 is left
        // out. The mask's own number, still 0, plays no part at level 1.
        EXPECT_EQ(table.FIndexParGenreEtNumero->TrouverNumeros(masque, 1), (std::vector<uint32_t>{martin, durand}));

        // A copy shares the row's minutes; writing back or deleting the row frees nothing.
        TypeAffichageDomaineDePresence copie = table.Get(durand);
        ASSERT_NE(copie.VolumeHoraire, nullptr);
        // Written through the copy's shared pointer, so the table's row shows the 90 minutes
        // before anything is written back.
        copie.VolumeHoraire->Ajouter(90, test::TBaseEssaiVide::SemainesDe({4}));
        EXPECT_EQ(table.Get(durand).VolumeHoraire->Valeur(4), 90);
        EXPECT_NE(table.Get(martin).VolumeHoraire, copie.VolumeHoraire);
        table.ModifierArticle(durand, copie);
        table.DetruireArticle(durand);
        // The row is already deleted here, so the copy alone keeps the minutes alive; once the
        // block ends, nothing may still hold them.
        volume = copie.VolumeHoraire;
        EXPECT_EQ(copie.VolumeHoraire->Valeur(4), 90);
    }
    EXPECT_TRUE(volume.expired());
}

} // namespace
} // namespace orv

namespace orv {
namespace {

// The presence column reads the base it is handed: the header's first day and the rows of a
// second base's resources, while the current base stays the current one.
TEST_F(DomaineDePresenceEssai, UneSecondeBaseRepondSesPropresDonnees)
{
    test::TBaseEssaiSeconde seconde(F);
    TBaseXiOV& S = *seconde.Base;
    S.ParametresTemps()->FPremiereDate = EncodeDate(2027, 9, 6);
    // Leroy's number must be unknown to the second base, otherwise the expected 0 below would
    // prove nothing.
    ASSERT_FALSE(S.XiRessource()->Existe(Leroy));
    DefinirGenreListeRessourcesCourante(GenreListeProfesseurs);
    // Only the current base is rebuilt, so the table does hold Leroy's row. The second base must
    // answer 0 because it lacks the resource, not because the table is empty.
    ReconstruireDomainesDePresence(*F.Base, {});
    QWidget liste;

    const struct
    {
        const char* Nom;
        std::function<QString(TBaseXiOV&)> Lire;
        QString Seconde;
        QString Courante;
    } cas[] = {
        {"the header's first day",
         [&](TBaseXiOV& B) {
             // Both bases share the one header control, so it is prepared again before each
             // reading.
             PreparerEnteteDomaineDePresence(B, QRect(0, 0, 300, 30), liste);
             return ObjetDomaineDePresence(0)->PremierJourTexte();
         },
         QStringLiteral("06/09/2027"), QStringLiteral("31/08/2026")},
        {"a resource the base does not hold has no row",
         [&](TBaseXiOV& B) { return QString::number(NumeroArticleDomaineDePresence(B, Leroy)); }, QStringLiteral("0"),
         QString::number(NumeroArticleDomaineDePresence(*F.Base, Leroy))},
    };
    // The second base is read first, so the current base's answer also shows that nothing of the
    // second one lingers.
    for (const auto& k : cas) {
        EXPECT_EQ(k.Lire(S), k.Seconde) << k.Nom;
        EXPECT_EQ(k.Lire(*F.Base), k.Courante) << k.Nom;
    }
    EXPECT_NE(NumeroArticleDomaineDePresence(*F.Base, Leroy), 0u) << "the current base's teacher keeps his row";
    EXPECT_EQ(DonnerBaseXiOVCourante(), F.Base);
}

} // namespace
} // namespace orv
