// The texts answer for the base handed in: asked over a second base while the fixture's base is
// the process's open one, each text reads the second base's rows and leaves the open base's
// cursors where they were.
#include "business/testing/BaseEssaiRelations.h"
#include "business/textes/AffichageEleve.h"
#include "business/textes/Civilites.h"
#include "business/textes/IndexSeances.h"
#include "business/textes/ListesCours.h"
#include "business/textes/RequetesCoursTextes.h"
#include "business/textes/SeancesCours.h"
#include "business/textes/TextesCours.h"
#include "business/textes/TextesRessource.h"
#include "domain/cours/Cours.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/Pays.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "domain/testing/ReferentielEssai.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/testing/BaseOVEssai.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv {

namespace {

using G = TypeGenreRessource;

// The rows each base is given in the same order, so that a number means the same kind of row in
// both and only the texts differ: a text read from the wrong base shows the other base's text.
struct TLignes
{
    // Row numbers returned at creation; 0 until Remplir has filled them.
    uint32_t Civilite = 0, Pays = 0, Professeur = 0, Classe = 0, Salle = 0, Eleve = 0, Matiere = 0, Cours = 0;
};

// Filled by position in SetUp. Nine fields of the same type follow one another, so moving one
// compiles without complaint and puts the texts in the wrong columns.
struct TDonneesBase
{
    QString Civilite, Pays, Nationalite, Nom, Prenom, Classe, Salle, Eleve, PrenomEleve;
    uint32_t Semaines = 0; // the course's weeks: 1 to Semaines
};

// Creates one linked set of rows in ABase and returns their numbers. The sequence of creations
// must not depend on AD: both bases have to hand out the same numbers, which SetUp then asserts
// for four of them.
TLignes Remplir(TBaseXiOV& ABase, const TDonneesBase& AD)
{
    test::TRemplissageBaseEssai r(&ABase);
    TLignes l;
    TypeCivilite civilite;
    ABase.XiCivilite()->InitialiserArticle(civilite);
    // A title with no name is created first and recorded as the table's empty article; the named
    // title comes after it and gets a different number.
    ABase.XiCivilite()->FNumeroArticleVide = ABase.XiCivilite()->CreerCS(civilite);
    civilite.Nom = AD.Civilite;
    l.Civilite = ABase.XiCivilite()->CreerCS(civilite);
    TypePays pays;
    ABase.XiPays()->InitialiserArticle(pays);
    pays.Nom = AD.Pays;
    pays.Nationalite = AD.Nationalite;
    l.Pays = ABase.XiPays()->CreerCS(pays);

    l.Professeur = r.Ressource(G::Professeur, AD.Nom);
    // The helper sets only the name, so the rest is added by reading the row, changing the copy
    // and saving it. The title was created above and its number is already known.
    TypeRessource professeur = ABase.XiRessource()->Get(l.Professeur);
    professeur.Prenom = AD.Prenom;
    professeur.NumeroCivilite = l.Civilite;
    ABase.XiRessource()->ModifierArticle(l.Professeur, professeur);
    l.Classe = r.Ressource(G::Classe, AD.Classe);
    l.Salle = r.Salle(AD.Salle);

    l.Eleve = r.Eleve(AD.Eleve);
    TypeEleve eleve = ABase.XiEleve()->Get(l.Eleve);
    eleve.Prenom = AD.PrenomEleve;
    eleve.NumeroCivilite = l.Civilite;
    // The pupil points to the country row, and the nationality text is read from there: a lookup
    // in the wrong base would return the other base's nationality.
    eleve.InfoNaissance.Nationalite = l.Pays;
    ABase.XiEleve()->ModifierArticle(l.Eleve, eleve);

    // A placed course of a subject, Monday's first place, on weeks 1 to AD.Semaines.
    l.Matiere = r.Matiere(QStringLiteral("Maths"));
    // These weeks serve both the course and its links to resources, so the teacher, class and room
    // are present at every session.
    const TypeDomaine semaines = test::TRemplissageBaseEssai::Semaines(1, AD.Semaines);
    l.Cours = r.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 0, 1, semaines);
    TypeCours cours = ABase.XiCours()->Get(l.Cours);
    cours.NumeroMatiere = l.Matiere;
    ABase.XiCours()->ModifierArticle(l.Cours, cours);
    // The pupil is not linked to the course: the audience text is expected to come from the class.
    for (uint32_t ressource : {l.Professeur, l.Classe, l.Salle})
        r.RelationCours(l.Cours, ressource, semaines);
    return l;
}

// Holds two bases at once, Ouverte and Seconde, filled with the same kinds of rows under the same
// numbers but with different texts and course lengths.
class TextesSecondeBaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Checked before filling: if both names led to the same base, the comparisons would prove
        // nothing.
        ASSERT_NE(Seconde.Base, nullptr);
        ASSERT_NE(Seconde.Base, Ouverte.Base);
        // Weeks 1 to 3 here and 1 to 5 in the second base, so counts and end dates differ as well
        // as names.
        LignesOuverte = Remplir(*Ouverte.Base, {QStringLiteral("M."), QStringLiteral("France"),
                                                QStringLiteral("française"),
                                                QStringLiteral("Martin"), QStringLiteral("Paul"), QStringLiteral("6A"),
                                                QStringLiteral("101"), QStringLiteral("Bernard"), QStringLiteral("Léo"), 3});
        LignesSeconde = Remplir(*Seconde.Base, {QStringLiteral("Mme"), QStringLiteral("Italie"),
                                                QStringLiteral("italienne"),
                                                QStringLiteral("Durand"), QStringLiteral("Léa"), QStringLiteral("2B"),
                                                QStringLiteral("Labo"), QStringLiteral("Rossi"), QStringLiteral("Gina"), 5});
        // The same numbers in both bases: only the base asked tells the texts apart.
        ASSERT_EQ(LignesOuverte.Professeur, LignesSeconde.Professeur);
        ASSERT_EQ(LignesOuverte.Eleve, LignesSeconde.Eleve);
        ASSERT_EQ(LignesOuverte.Cours, LignesSeconde.Cours);
        ASSERT_EQ(LignesOuverte.Civilite, LignesSeconde.Civilite);
    }

    // Seconde is built from Ouverte, so Ouverte must stay declared first: members are constructed
    // in this order and destroyed in reverse.
    test::TBaseEssaiVide Ouverte;
    test::TBaseEssaiSeconde Seconde{Ouverte};
    TLignes LignesOuverte, LignesSeconde;
};

// One text of a base, from the rows it was given.
using TTexte = std::function<QString(TBaseXiOV&, const TLignes&)>;

QString Numero(uint32_t AValeur)
{
    return QString::number(AValeur);
}

TEST_F(TextesSecondeBaseTest, ChaqueTexteLitLaBaseQuiLuiEstDonnee)
{
    // Covers all the weeks used in either base, so the period does not cut a course short. The
    // lambdas hold this and the two display settings by reference, which is valid because they run
    // inside this test only.
    const TypeDomaine annee = test::TRemplissageBaseEssai::Semaines(1, 52);
    const TypeParametresAffichage noms{TypeParametreAffichage::PAI_Nom};
    const TypeParametresAffichage classes{TypeParametreAffichage::PAI_Diplome, TypeParametreAffichage::PAI_NomDiplome};
    struct Cas
    {
        const char* Nom;
        TTexte Texte;
        // The text expected from each base. The two must differ in every case, otherwise reading
        // the wrong base would pass unnoticed.
        QString Ouverte, Seconde;
    };
    const Cas cas[] = {
        {"civilité", [](TBaseXiOV& B, const TLignes& L) { QString t; NomCivilite(B, L.Civilite, t); return t; },
         QStringLiteral("M."), QStringLiteral("Mme")},
        {"pays", [](TBaseXiOV& B, const TLignes& L) { QString t; LibellePays(B, L.Pays, t); return t; },
         QStringLiteral("France"), QStringLiteral("Italie")},
        {"civilité d'un enseignant",
         [](TBaseXiOV& B, const TLignes& L) { QString t; CiviliteRessource(B, L.Professeur, t); return t; },
         QStringLiteral("M."), QStringLiteral("Mme")},
        {"nom complet d'un enseignant",
         [](TBaseXiOV& B, const TLignes& L) { return NomCompletRessource(B, L.Professeur, true, true); },
         QStringLiteral("M. Martin Paul"), QStringLiteral("Mme Durand Léa")},
        // The current-row forms read the cursor of the base handed in.
        {"salle courante", [](TBaseXiOV& B, const TLignes&) { return NomSalleAvecGroupe(B, false); },
         QStringLiteral("101"), QStringLiteral("Labo")},
        {"élève",
         [](TBaseXiOV& B, const TLignes& L) { QString t; NomPrenomEleve(B, L.Eleve, t); return t; },
         QStringLiteral("Bernard Léo"), QStringLiteral("Rossi Gina")},
        {"civilité d'un élève",
         [](TBaseXiOV& B, const TLignes& L) { QString t; CiviliteEleve(B, L.Eleve, t); return t; },
         QStringLiteral("M."), QStringLiteral("Mme")},
        {"nationalité d'un élève",
         [](TBaseXiOV& B, const TLignes& L) { QString t; NationaliteEleve(B, L.Eleve, t); return t; },
         QStringLiteral("française"), QStringLiteral("italienne")},
        {"enseignants d'un cours",
         [&](TBaseXiOV& B, const TLignes& L) { QString t; TCours::TexteEnseignantsCours(B, L.Cours, annee, noms,
                                                                                        t); return t; },
         QStringLiteral("Martin"), QStringLiteral("Durand")},
        {"salles d'un cours",
         [&](TBaseXiOV& B, const TLignes& L) { QString t; TCours::TexteSallesCours(B, L.Cours, annee, noms, t,
                                                                                   {}); return t; },
         QStringLiteral("101"), QStringLiteral("Labo")},
        {"public d'un cours",
         [&](TBaseXiOV& B, const TLignes& L) {
             // Both t and genres are filled by the call; only the text is compared.
             QString t;
             TypeListeGenreRessource genres;
             TCours::TextePublicCours(B, L.Cours, annee, classes, t, genres, noms);
             return t;
         },
         QStringLiteral("6A"), QStringLiteral("2B")},
        {"séances d'un cours",
         [](TBaseXiOV& B, const TLignes& L) {
             // Two lists are filled, and the number of weeks is taken as the number of sessions:
             // one session a week gives 3 and 5.
             std::vector<uint32_t> cours, semaines;
             TCours::GetListeSeancesDuCours(B, L.Cours, cours, semaines);
             return Numero(uint32_t(semaines.size()));
         },
         Numero(3), Numero(5)},
        {"séances du même service",
         [](TBaseXiOV& B, const TLignes& L) {
             TDateTime debut, fin;
             uint32_t numero = 0;
             // The count returned is compared here; the dates are compared in the last case.
             return Numero(TCours::GetDatesEtNbrSeances(B, L.Cours, 2, TypeNumeroOrdreSeance::TNOS_FonctionDuService,
                                                        DomainePlein, debut, fin, numero));
         },
         Numero(3), Numero(5)},
        {"index des séances",
         [](TBaseXiOV& B, const TLignes& L) {
             // The index is built from the base it is given and must reach the same count as the
             // direct call of the case before.
             const TIndexSeances index(B, TypeNumeroOrdreSeance::TNOS_FonctionDuService, DomainePlein);
             TDateTime debut, fin;
             uint32_t numero = 0;
             return Numero(index.GetDatesEtNbrSeances(L.Cours, 2, debut, fin, numero));
         },
         Numero(3), Numero(5)},
        {"dernière séance",
         [](TBaseXiOV& B, const TLignes& L) {
             TDateTime debut, fin;
             uint32_t numero = 0;
             (void)TCours::GetDatesEtNbrSeances(B, L.Cours, 2, TypeNumeroOrdreSeance::TNOS_FonctionDuService,
                                                DomainePlein,
                                                debut, fin, numero);
             // The course is on Mondays and its last session is in its last week: 14/09/2026 is
             // the Monday of week 3, and two weeks later week 5 falls on 28/09/2026. The French
             // format is passed explicitly so that the result does not depend on the machine's
             // settings.
             return DateToStr(fin, FormatSettingsFrancais());
         },
         QStringLiteral("14/09/2026"), QStringLiteral("28/09/2026")},
    };

    // The open base's cursors stand on rows of their own, away from those the texts read.
    TBaseXiOV& ouverte = *Ouverte.Base;
    // The second base's resource cursor is needed too, because the current-room case reads it and
    // ignores the row numbers.
    TBaseXiOV& seconde = *Seconde.Base;
    ASSERT_TRUE(ouverte.XiRessource()->_Courant()->Acceder(LignesOuverte.Salle));
    ASSERT_TRUE(ouverte.XiCours()->_Courant()->Acceder(LignesOuverte.Cours));
    ASSERT_TRUE(ouverte.XiEleve()->_Courant()->Acceder(LignesOuverte.Eleve));
    ASSERT_TRUE(seconde.XiRessource()->_Courant()->Acceder(LignesSeconde.Salle));
    for (const Cas& c : cas) {
        // Adds the case name to any failure inside this iteration, including those of the cursor
        // checks.
        SCOPED_TRACE(c.Nom);
        // The second base is asked first, so the cursor checks that follow see what that call did.
        // Conversion to std::string makes gtest print readable text on a mismatch.
        EXPECT_EQ(c.Texte(seconde, LignesSeconde).toStdString(), c.Seconde.toStdString());
        EXPECT_EQ(ouverte.XiRessource()->_Courant()->Numero(), LignesOuverte.Salle);
        EXPECT_EQ(ouverte.XiCours()->_Courant()->Numero(), LignesOuverte.Cours);
        EXPECT_EQ(ouverte.XiEleve()->_Courant()->Numero(), LignesOuverte.Eleve);
        // The cursor checks of the next iteration also cover this call: a text that moved a cursor
        // of its own base would fail there.
        EXPECT_EQ(c.Texte(ouverte, LignesOuverte).toStdString(), c.Ouverte.toStdString());
    }
}

} // namespace

} // namespace orv
