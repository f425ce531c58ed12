/*
 * Checks the short texts of a course over a real grid and real tables, with translations and
 * parameter persistence supplied by test helpers. SetUp fixes the first date and prepares the hour
 * labels before building the object under test, which receives both. The tests create courses
 * through the tables, call one text method and compare the result, including the split between
 * methods that raise for an unknown course and those that answer an empty text.
 */
#include "timetable/visu/RequetesVisuCours.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/testing/CoursEssai.h"
#include "domain/testing/ParametresEssai.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "platform/rtl/DateTime.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/visu/RequetesVisuProfesseur.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// The courses over the default grid (20 places a day over 10 hours: two places an hour, labels
// from 08h00), the first date a Monday, with the words of the texts translated.
class VisuCours : public ::testing::Test
{
protected:
    // The order matters: the hour labels are created on the time parameters, get their persistence
    // before Initialiser runs, and must exist before their pointer is handed to Visu.
    void SetUp() override
    {
        ASSERT_TRUE(Traductions.Charger({{QStringLiteral("SupConstH"), QStringLiteral("h")},
                                         {QStringLiteral("SupConstDe"), QStringLiteral("de")},
                                         {QStringLiteral("SupConstà1"), QStringLiteral("à")},
                                         {QStringLiteral("SupConstLun.4"), QStringLiteral("Lun.")},
                                         {QStringLiteral("SupConstMar.4"), QStringLiteral("Mar.")}}));
        // A Monday, so week 2 starts on 7 September 2026 and its Tuesday is the 8th, the days
        // looked for in the dates test.
        C.Temps->FPremiereDate = EncodeDate(2026, 8, 31);
        Libelles = Creer<TParametresLibelleHeure>(C.Temps.get());
        Persistance = LierPersistanceFactice(*Libelles);
        Libelles->Initialiser();
        Visu = FairePossede<TRequetesVisuCours>(C.Cours.get(), C.R.Copies.get(), C.Temps.get(), &RequetesTemps,
                                                &VisuTemps, &VisuProfesseur, Libelles.get());
    }
    // Detaches the test persistence while Libelles still exists; the members are destroyed after
    // this.
    void TearDown() override { Libelles->SetPersistanceParametresBase(nullptr); }

    // Creates a course at a place counted from 0 through the whole week, with a duration in
    // places, and returns its number.
    uint32_t Placer(uint32_t APlace, uint32_t ADuree, TypeParenteCours AParente = TypeParenteCours::CoursSimple)
    {
        return C.UnCours([&](TypeCours& c) {
            c.ParenteCours = AParente;
            c.Place = APlace;
            c.Duree = ADuree;
        });
    }

    TTraductionsEssai Traductions;
    // Declared before the query objects below, whose initialisers take pointers into it. Members
    // are destroyed in reverse order, so these tables outlive their users.
    TTablesCoursEssai C;
    TRequetesParametresTemps RequetesTemps{C.Temps.get()};
    TRequetesVisuParametresTemps VisuTemps{C.Temps.get()};
    TRequetesVisuProfesseur VisuProfesseur{C.R.Ressources.get(), &C.R.Civilites, C.R.Lieux.get(), &C.R.Pays};
    Possede<TParametresLibelleHeure> Libelles;
    TPersistanceParametresFactice* Persistance = nullptr;
    Possede<TRequetesVisuCours> Visu;
};

} // namespace

TEST_F(VisuCours, PlaceDuCoursSelonLesDrapeaux)
{
    // The first four places of Monday: two hours from 08h00.
    const uint32_t lundi = Placer(0, 4);
    struct Cas
    {
        bool Jour, Debut, Fin;
        const char* Attendu;
    };
    // The eight combinations of the three flags. The word before an hour depends on what surrounds
    // it: "de" opens a range, "à" introduces a single hour after the day or the end of a range,
    // and an hour alone has no word. A range without a day keeps its leading blank.
    const Cas cas[] = {
        {true, true, true, "Lun. de 08h00 à 10h00"},
        {true, true, false, "Lun. à 08h00"},
        {true, false, true, "Lun. à 10h00"},
        {false, true, true, " de 08h00 à 10h00"},
        {false, true, false, "08h00"},
        {false, false, true, "10h00"},
        {true, false, false, "Lun."},
        {false, false, false, ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Visu->StrPlaceDuCours(lundi, c.Jour, c.Debut, c.Fin), QString::fromUtf8(c.Attendu))
            << c.Jour << c.Debut << c.Fin;
    // With 20 places a day, place 21 is position 1 of the second day: Tuesday at 08h30, ending at
    // 09h00 after one place.
    EXPECT_EQ(Visu->StrPlaceDuCours(Placer(21, 1), true, true, true), QStringLiteral("Mar. de 08h30 à 09h00"));

    const uint32_t pere = Placer(0, 4, TypeParenteCours::CoursPere);
    const uint32_t nonPlace = Placer(C.Temps->NONPLACE(), 2);
    // A parent course is left out even though it has a valid place; 999 stands for a course that
    // does not exist.
    for (uint32_t vide : {pere, nonPlace, 999u})
        EXPECT_EQ(Visu->StrPlaceDuCours(vide, true, true, true), QString()) << vide;
}

TEST_F(VisuCours, DureeEffectifEtModifiants)
{
    const uint32_t prof = C.R.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Lefort"), QStringLiteral("Claire"));
    TypeCopieUtilisateur copie;
    copie.Nom = QStringLiteral("Admin");
    const uint32_t utilisateur = C.R.Copies->CreerCS(copie);
    // The creator is a user and the last modifier a teacher, so one course covers both branches of
    // StrModifiant.
    const uint32_t cours = C.UnCours([&](TypeCours& c) {
        c.Duree = 1;
        c.EffectifCours = 25;
        c.GenreCreateur = TypeGenreModifiant::dmUtilisateur;
        c.Createur = utilisateur;
        c.GenreDernierModifiant = TypeGenreModifiant::dmRessource;
        c.DernierModifiant = prof;
    });
    // One place is half an hour on this grid; the leading blank belongs to the expected text.
    EXPECT_EQ(Visu->StrDureeDuCours(cours), QStringLiteral(" 0h30"));
    EXPECT_EQ(Visu->StrEffectifSaisiDuCours(cours), QStringLiteral("25"));
    // Placer leaves the head-count unset, which reads as 0 and gives an empty text.
    EXPECT_EQ(Visu->StrEffectifSaisiDuCours(Placer(0, 1)), QString());
    const TypeParametresAffichage nomPrenom{TypeParametreAffichage::PAI_Nom, TypeParametreAffichage::PAI_Prenom};
    EXPECT_EQ(Visu->StrCreateurDuCours(cours, nomPrenom), QStringLiteral("Admin"));
    EXPECT_EQ(Visu->StrDernierModifiantDuCours(cours, nomPrenom), QStringLiteral("Lefort Claire"));

    // The teacher was deleted since: the course still names its last modifier.
    C.R.Ressources->DetruireArticle(prof);
    EXPECT_EQ(Visu->StrDernierModifiantDuCours(cours, nomPrenom), QStringLiteral("Enseignant inconnu"));
    // Number 0 takes the same way as a deleted teacher.
    EXPECT_EQ(Visu->StrModifiant(TypeGenreModifiant::dmRessource, 0, nomPrenom), QStringLiteral("Enseignant inconnu"));

    // Unlike a missing teacher, a missing course raises, and so does a missing user copy.
    EXPECT_THROW((void)Visu->StrDureeDuCours(999), EExceptionArticleInexistant);
    EXPECT_THROW((void)Visu->StrCreateurDuCours(999, nomPrenom), EExceptionArticleInexistant);
    EXPECT_THROW((void)Visu->StrModifiant(TypeGenreModifiant::dmUtilisateur, 999, nomPrenom),
                 EExceptionArticleInexistant);
}

TEST_F(VisuCours, DateDeModification)
{
    const uint32_t jamais = Placer(0, 1);
    EXPECT_EQ(Visu->StrDateModifDuCours(jamais), QString()) << "never modified";
    EXPECT_EQ(Visu->StrDateModifDuCours(999), QString());
    TypeCours c = C.Cours->Get(jamais);
    // The fraction is the part of the day elapsed: 0.5 is noon, and 0.25 further down is six in
    // the morning. A day in the past shows date and time.
    c.DateModif = TDateTime(EncodeDate(2020, 3, 14).Valeur() + 0.5);
    // The record from Get was changed as a local copy, so it has to be written back before the
    // text is read again.
    C.Cours->ModifierArticle(jamais, c);
    EXPECT_EQ(Visu->StrDateModifDuCours(jamais), QStringLiteral("14/03/2020 12:00:00"));
    c.DateModif = TDateTime(Date().Valeur() + 0.25);
    C.Cours->ModifierArticle(jamais, c);
    EXPECT_EQ(Visu->StrDateModifDuCours(jamais), QStringLiteral("06:00:00")) << "today: the time alone";
}

TEST_F(VisuCours, DatesDesSemainesDuCours)
{
    TypeDomaine semaine2;
    semaine2.Ajouter(2);
    // Placed on Tuesday: the Tuesday of week 2 (8 September 2026).
    const uint32_t place = C.UnCours([&](TypeCours& c) {
        // Place 21 falls on Tuesday, the second day of 20 places.
        c.Place = 21;
        c.Duree = 1;
        c.DomaineCours = semaine2;
    });
    const QString textePlace = Visu->StrDebutDateDuCours(place, DomainePlein);
    // Looks for the day number alone, which leaves the wording around the date free.
    EXPECT_TRUE(textePlace.contains(QStringLiteral("08"))) << textePlace.toStdString();
    // Both arguments are empty domains, so the cut with the course's weeks leaves nothing and the
    // two texts must agree.
    EXPECT_EQ(Visu->StrDebutDateDuCours(place, DomaineVide), Visu->StrDebutDateDuCours(place, TypeDomaine()));

    // Not placed and no weeks of its own: its potential weeks.
    const uint32_t potentiel = C.UnCours([&](TypeCours& c) {
        // Without a place there is no day to show, so the dates run from the first to the last
        // working day of week 2, starting on Monday the 7th.
        c.Place = C.Temps->NONPLACE();
        c.DomaineCours = DomaineVide;
        c.DomainePotentiel = semaine2;
    });
    const QString textePotentiel = Visu->StrDebutDateDuCours(potentiel, DomainePlein);
    EXPECT_FALSE(textePotentiel.isEmpty());
    EXPECT_TRUE(textePotentiel.contains(QStringLiteral("07"))) << "from Monday 7 September: "
                                                               << textePotentiel.toStdString();
    // The dates come from the raising read, so an unknown course does not give an empty text here.
    EXPECT_THROW((void)Visu->StrDebutDateDuCours(999, DomainePlein), EExceptionArticleInexistant);
}
