// The course detail of an apprenticeship hour cell over a base built here: a family "CFA" of
// subjects with two sub-families, a parent course with two children, placed, unplaced and
// mobile courses. The dialog is made and shown on its real widgets; its lines, cells and
// columns are read back, and the opener is run modally and closed by its button.

#include "screens/cours/detailcfa/EcrDetailCours.h"
#include "screens/cours/detailcfa/ParametresDetailCours.h"
#include "screens/cours/detailcfa/RemplissageDetailCours.h"
#include "screens/cours/detailcfa/XiDetailCours.h"
#include "screens/cours/detailcfa/internal/FicheDetailCours.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Famille.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/listes/fiche/testing/FamillesEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"
#include "users/parametres/EtatSession.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace orv {
namespace {

using G = TypeGenreRessource;
using test::TBaseEssaiVide;

// The base of the cell: sub-family T1 files Maths and Anglais, T2 files Histoire.
//   Pere (Maths, parent) with Fils1 (weeks 1-5, Durand) and Fils2 (weeks 6-10, Martin), placed;
//   Place (Maths, weeks 1-10, Durand), placed; Tard (Anglais, weeks 20-30), placed;
//   Attente (Anglais, to place, weeks 5-8, one session of an hour a week);
//   Mobile (Maths, mobile, to place, 5 sessions of an hour over weeks 11-14);
//   Histoire (Histoire, weeks 1-10) under T2.
class TBaseDetailCoursEssai : public TBaseEssaiVide
{
public:
    TBaseDetailCoursEssai()
    {
        PlacesParHeure = Base->ParametresTemps()->PlacesParHeure();
        Durand = Ressource(G::Professeur, QStringLiteral("Durand"));
        Martin = Ressource(G::Professeur, QStringLiteral("Martin"));
        Classe = Ressource(G::Classe, QStringLiteral("1CFA"));
        for (uint32_t r : {Durand, Martin, Classe})
            Relier(r, r);
        Maths = Matiere(QStringLiteral("Maths"));
        Anglais = Matiere(QStringLiteral("Anglais"));
        Histoire = Matiere(QStringLiteral("Histoire"));

        Famille = test::CreerFamilleEssai(*Base, TypeGenreFamilles::GF_Matieres, QStringLiteral("CFA"));
        T1 = SousFamille(QStringLiteral("T1"));
        T2 = SousFamille(QStringLiteral("T2"));
        Vide = SousFamille(QStringLiteral("T3"));
        Classer(Maths, T1);
        Classer(Anglais, T1);
        Classer(Histoire, T2);

        const uint32_t heure = PlacesParHeure;
        Pere = Cours(TypeParenteCours::CoursPere, TypeEtatCours::Pose, 0, heure, Semaines(1, 10));
        Fils1 = Cours(TypeParenteCours::CoursFils, TypeEtatCours::Pose, 0, heure, Semaines(1, 5));
        Fils2 = Cours(TypeParenteCours::CoursFils, TypeEtatCours::Pose, 40, 2 * heure, Semaines(6, 10));
        Parente(Pere, Fils1);
        Parente(Pere, Fils2);
        Place = Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 20, heure, Semaines(1, 10));
        Tard = Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 60, heure, Semaines(20, 30));
        Attente = Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, heure, Semaines(5, 8));
        Mobile = Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, heure, Semaines(11, 14));
        AutreRubrique = Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 80, heure, Semaines(1, 10));
        int32_t tri = 0;
        for (uint32_t c : {Pere, Fils1, Fils2, Place, Tard, Attente, Mobile})
            Modifier(c, [&](TypeCours& C) {
                C.NumeroMatiere = c == Tard || c == Attente ? Anglais : Maths;
                // Sorted in reverse creation order, so that the lines' order is the sort's.
                C.ValeurTri1 = 100 - tri++;
            });
        Modifier(AutreRubrique, [&](TypeCours& C) { C.NumeroMatiere = Histoire; });
        Modifier(Mobile, [](TypeCours& C) {
            C.CoursMobile = true;
            C.NombreSemaines = 5;
        });
        RelationCours(Fils1, Durand, Semaines(1, 5));
        RelationCours(Fils2, Martin, Semaines(6, 10));
        RelationCours(Place, Durand, Semaines(1, 10));
        RelationCours(Place, Classe, Semaines(1, 10));
        RelationCours(Tard, Martin, Semaines(20, 30));
        RelationCours(Attente, Martin, Semaines(5, 8));
        RelationCours(Mobile, Durand, Semaines(11, 14));
        RelationCours(AutreRubrique, Durand, Semaines(1, 10));
    }

    uint32_t SousFamille(const QString& ANom) { return test::CreerSousFamilleEssai(*Base, Famille, ANom); }
    void Classer(uint32_t AMatiere, uint32_t ASousFamille)
    {
        (void)test::ClasserEssai(*Base, TypeGenreFamilles::GF_Matieres, AMatiere, ASousFamille, Famille);
    }
    void Modifier(uint32_t ACours, const std::function<void(TypeCours&)>& AChangement)
    {
        TypeCours c = Base->XiCours()->Get(ACours);
        AChangement(c);
        (void)Base->XiCours()->ModifierArticle(ACours, c);
    }

    uint32_t PlacesParHeure = 0;
    uint32_t Durand = 0, Martin = 0, Classe = 0;
    uint32_t Maths = 0, Anglais = 0, Histoire = 0;
    uint32_t Famille = 0, T1 = 0, T2 = 0, Vide = 0;
    uint32_t Pere = 0, Fils1 = 0, Fils2 = 0, Place = 0, Tard = 0, Attente = 0, Mobile = 0, AutreRubrique = 0;
};

class EcrDetailCours : public ::testing::Test
{
protected:
    EcrDetailCours()
    {
        Traductions.Charger({{QStringLiteral("EcrDetailCoursTitreFenetre"), QStringLiteral("Détails des cours de '")},
                             {QStringLiteral("EcrDetailCoursTitreFenetrePourLeProf"), QStringLiteral("pour '")},
                             {QStringLiteral("SupConstFermer1"), QStringLiteral("Fermer")},
                             {QStringLiteral("SupConstDurée2"), QStringLiteral("Durée")},
                             {QStringLiteral("EcrDetailCoursTitreCumulDureeCours"), QStringLiteral("Durée totale")},
                             {QStringLiteral("EcrDetailCoursTitreDureeNonPlaceeCours"), QStringLiteral("Moy. par sem.")},
                             {QStringLiteral("SupConstPond.2"), QStringLiteral("Pond.")},
                             {QStringLiteral("SupConstDu-au3"), QStringLiteral("Du - au")},
                             {QStringLiteral("SupConstPlace1"), QStringLiteral("Place")},
                             {QStringLiteral("SupConstType1"), QStringLiteral("Type")},
                             {QStringLiteral("SupConstEtat1"), QStringLiteral("État")},
                             {QStringLiteral("SupConstMatière2"), QStringLiteral("Matière")},
                             {QStringLiteral("SupConstDiplome2"), QStringLiteral("Promotion")},
                             {QStringLiteral("SupConstSalle1"), QStringLiteral("Salle")},
                             {QStringLiteral("SupConstEnseignant1"), QStringLiteral("Enseignant")},
                             {QStringLiteral("SupConstNon_placé3"), QStringLiteral("non placé")},
                             {QStringLiteral("SupConstLundi"), QStringLiteral("lundi")},
                             {QStringLiteral("SupConstMardi"), QStringLiteral("mardi")},
                             {QStringLiteral("SupConstMercredi"), QStringLiteral("mercredi")},
                             {QStringLiteral("SupConstJeudi"), QStringLiteral("jeudi")},
                             {QStringLiteral("SupConstVendredi"), QStringLiteral("vendredi")},
                             {QStringLiteral("SupConstSamedi"), QStringLiteral("samedi")}});
    }

    // The dialog prepared for the cell, as its showing does.
    TFicheDetailCours& Fiche(uint32_t ASousFamille, const TypeDomaine& ADomaine,
                             std::vector<uint32_t> ARessources = {})
    {
        FFiche = FairePossede<TFicheDetailCours>();
        FFiche->Definir(*B.Base, ASousFamille, ADomaine, std::move(ARessources), Parametres);
        FFiche->Preparer();
        return *FFiche;
    }
    // The courses of the lines in the list's order.
    std::vector<uint32_t> Cours() const
    {
        std::vector<uint32_t> r;
        TXiDetailCours* t = FFiche->Lignes();
        for (uint32_t n : t->IndexParValeurTri1_ValeurTri2()->NumerosArticles())
            r.push_back(t->Get(n).NumeroCours);
        return r;
    }
    int32_t Minutes(uint32_t ACours) const
    {
        TXiDetailCours* t = FFiche->Lignes();
        for (uint32_t n : t->NumerosArticles())
            if (t->Get(n).NumeroCours == ACours)
                return t->Get(n).CumulEnMn;
        return -1;
    }
    // The rank of the course's row (0: absent).
    uint32_t Rang(uint32_t ACours) const
    {
        const std::vector<uint32_t> c = Cours();
        for (size_t i = 0; i < c.size(); ++i)
            if (c[i] == ACours)
                return uint32_t(i + 1);
        return 0;
    }
    bool ColonneAffichee(const QString& ANom) const { return FFiche->ListeDetail->NumeroColonneParNom(ANom) > 0; }

    TBaseDetailCoursEssai B;
    test::TTraductionsEssai Traductions;
    TParametresDetailCours Parametres;
    Possede<TFicheDetailCours> FFiche;
};

TEST_F(EcrDetailCours, LesCoursDeLaRubriqueSurLesSemainesDeLaCellule)
{
    Fiche(B.T1, TBaseEssaiVide::Semaines(1, 10));
    // The parent never shows, its children do; Tard lies outside the weeks, Mobile's potential
    // weeks do not meet them, Histoire is filed under T2. The order is the sort values'.
    EXPECT_EQ(Cours(), (std::vector<uint32_t>{B.Attente, B.Place, B.Fils2, B.Fils1}));
    EXPECT_EQ(Minutes(B.Fils1), 5 * 60);
    EXPECT_EQ(Minutes(B.Fils2), 5 * 120);
    EXPECT_EQ(Minutes(B.Place), 10 * 60);
    // Each child with its own duration.
    EXPECT_NE(FFiche->TexteCellule(TypeColonneDetailCours::Duree, Rang(B.Fils1)),
              FFiche->TexteCellule(TypeColonneDetailCours::Duree, Rang(B.Fils2)));
    EXPECT_EQ(FFiche->TexteCellule(TypeColonneDetailCours::Cumul, Rang(B.Fils2)), QStringLiteral("10h00"));
    EXPECT_EQ(FFiche->ListeDetail->RowCount() - FFiche->ListeDetail->FixedRows(), 4);
    EXPECT_EQ(FFiche->Caption(), QStringLiteral("Détails des cours de 'T1'"));
}

TEST_F(EcrDetailCours, UnCoursNonPlaceCompteSelonLeReglage)
{
    struct Cas
    {
        bool Compter;
        int32_t Minutes;
    };
    // Attente: an hour a week over its four potential weeks, all in the cell.
    for (const Cas& c : {Cas{false, 0}, Cas{true, 4 * 60}}) {
        Parametres.CompterCoursNonPlaces = c.Compter;
        Fiche(B.T1, TBaseEssaiVide::Semaines(1, 10));
        EXPECT_EQ(Minutes(B.Attente), c.Minutes) << "counted: " << c.Compter;
    }
}

TEST_F(EcrDetailCours, AvecUneRessourceSesSeulesSemainesEtPasDeColonneEnseignants)
{
    Fiche(B.T1, TBaseEssaiVide::Semaines(1, 10), {B.Durand});
    EXPECT_EQ(Cours(), (std::vector<uint32_t>{B.Place, B.Fils1}));
    EXPECT_FALSE(ColonneAffichee(QStringLiteral("8")));
    EXPECT_EQ(FFiche->Caption().toStdString(), "Détails des cours de 'T1' pour 'Durand'");
    // The resource's weeks of a course within the cell's.
    Fiche(B.T1, TBaseEssaiVide::Semaines(4, 7), {B.Durand});
    EXPECT_EQ(Minutes(B.Place), 4 * 60);
    EXPECT_EQ(Minutes(B.Fils1), 2 * 60);

    Fiche(B.T1, TBaseEssaiVide::Semaines(1, 10));
    EXPECT_TRUE(ColonneAffichee(QStringLiteral("8")));
}

// Teachers selected together: the courses of any of them, a shared course once over the weeks
// of either, with the teachers' column to tell whose a line is and every name in the title.
TEST_F(EcrDetailCours, PlusieursRessourcesLeursCoursChacunUneFois)
{
    Parametres.CompterCoursNonPlaces = true;
    Fiche(B.T1, TBaseEssaiVide::Semaines(1, 10), {B.Durand, B.Martin});
    std::vector<uint32_t> cours = Cours();
    std::sort(cours.begin(), cours.end());
    std::vector<uint32_t> attendus{B.Place, B.Fils1, B.Fils2, B.Attente};
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(cours, attendus);
    EXPECT_TRUE(ColonneAffichee(QStringLiteral("8")));
    EXPECT_EQ(FFiche->Caption().toStdString(), "Détails des cours de 'T1' pour 'Durand, Martin'");

    // Place is Durand's and the class's, over the same weeks: one line, not twice the minutes.
    Fiche(B.T1, TBaseEssaiVide::Semaines(4, 7), {B.Durand, B.Classe});
    cours = Cours();
    EXPECT_EQ(std::count(cours.begin(), cours.end(), B.Place), 1);
    EXPECT_EQ(Minutes(B.Place), 4 * 60);
}

TEST_F(EcrDetailCours, UneRubriqueSansMatiereDonneUneListeVide)
{
    Fiche(B.Vide, DomainePlein);
    EXPECT_TRUE(Cours().empty());
    EXPECT_EQ(FFiche->ListeDetail->RowCount() - FFiche->ListeDetail->FixedRows(), 0);
    Fiche(9999, DomainePlein);
    EXPECT_TRUE(Cours().empty());
}

TEST_F(EcrDetailCours, ColonnesEtLargeursSelonLaClasseDeTaille)
{
    struct Cas
    {
        uint8_t Classe;
        int32_t Duree, Cumul, Classes;
    };
    for (const Cas& c : {Cas{0, 36, 75, 97}, Cas{3, 40, 100, 115}}) {
        Parametres.GenreTailleColonne = c.Classe;
        TFicheDetailCours& f = Fiche(B.T1, TBaseEssaiVide::Semaines(1, 10));
        TSXSkinListe& l = *f.ListeDetail;
        EXPECT_EQ(l.LargeurColonne(l.NumeroColonneParNom(QStringLiteral("1"))), c.Duree);
        EXPECT_EQ(l.LargeurColonne(l.NumeroColonneParNom(QStringLiteral("0"))), c.Cumul);
        EXPECT_EQ(l.LargeurColonne(l.NumeroColonneParNom(QStringLiteral("9"))), c.Classes);
        EXPECT_EQ(f.Client()->width(), l.LargeurTotale()) << "the dialog is as wide as its list";
    }
    // Display order, the teachers last; no cell is editable.
    TOzMStringList& liste = *FFiche->ListeDetail->Liste();
    QStringList noms;
    for (int32_t p = 1; p <= liste.TotalColCount(); ++p)
        noms << liste.NomColonne(liste.NumeroColonneOrdre(p));
    EXPECT_EQ(noms.join(QLatin1Char(',')), QStringLiteral("1,0,14,2,3,4,5,6,7,9,10,8"));
}

TEST_F(EcrDetailCours, SuiviHebdomadaireDureeMoyenneDuCoursMobile)
{
    Parametres.SuiviHebdomadaire = true;
    // One week of Mobile's four: 5 sessions of an hour give 75 minutes every week.
    TypeDomaine semaine;
    semaine.Ajouter(12);
    Fiche(B.T1, semaine);
    ASSERT_EQ(Cours(), (std::vector<uint32_t>{B.Mobile}));
    EXPECT_EQ(FFiche->TexteCellule(TypeColonneDetailCours::DureeMoyenne, 1), QStringLiteral(" 1h15"));
    EXPECT_EQ(FFiche->TexteCellule(TypeColonneDetailCours::Duree, 1), QString()) << "mobile and not placed";
    EXPECT_TRUE(ColonneAffichee(QStringLiteral("0")));
    EXPECT_EQ(FFiche->ListeDetail->LargeurColonne(FFiche->ListeDetail->NumeroColonneParNom(QStringLiteral("0"))),
              Parametres.Largeur(TypeColonneDetailCours::DureeMoyenne));
    // A placed course shows its duration and no average.
    Fiche(B.T1, TBaseEssaiVide::Semaines(1, 10));
    EXPECT_EQ(FFiche->TexteCellule(TypeColonneDetailCours::DureeMoyenne, Rang(B.Place)), QString());
    EXPECT_FALSE(FFiche->TexteCellule(TypeColonneDetailCours::Duree, Rang(B.Place)).isEmpty());
    // A placed course names its day (the day names are translated texts).
    EXPECT_FALSE(FFiche->TexteCellule(TypeColonneDetailCours::Place, Rang(B.Place)).trimmed().isEmpty());
}

TEST_F(EcrDetailCours, DureeMoyenneAvecLeResteSurLesPremieresSemaines)
{
    TypeCours c;
    c.Duree = B.PlacesParHeure;
    struct Cas
    {
        uint32_t Sessions, PremiereSemaine, DerniereSemaine, Semaine;
        int32_t Minutes;
    };
    // 5 sessions over 4 weeks: 300 / 4 = 75 everywhere. 3 over 7: 180 / 7 = 25, remainder 5 on
    // the first five weeks.
    const Cas cas[] = {{5, 11, 14, 11, 75}, {5, 11, 14, 14, 75}, {3, 11, 17, 11, 26}, {3, 11, 17, 15, 26},
                       {3, 11, 17, 16, 25}, {3, 11, 17, 17, 25}};
    for (const Cas& k : cas) {
        c.NombreSemaines = k.Sessions;
        c.DomainePotentiel = TBaseEssaiVide::Semaines(k.PremiereSemaine, k.DerniereSemaine);
        TypeDomaine semaine;
        semaine.Ajouter(k.Semaine);
        EXPECT_EQ(DureeMoyenneHebdoCoursMobile(c, B.PlacesParHeure, semaine), k.Minutes)
            << k.Sessions << " sessions, week " << k.Semaine;
    }
    // Over several weeks the remainder is not spread; without potential weeks nothing.
    EXPECT_EQ(DureeMoyenneHebdoCoursMobile(c, B.PlacesParHeure, TBaseEssaiVide::Semaines(11, 12)), 25);
    c.DomainePotentiel = TypeDomaine();
    EXPECT_EQ(DureeMoyenneHebdoCoursMobile(c, B.PlacesParHeure, DomainePlein), 0);
}

TEST_F(EcrDetailCours, LaPeintureRemetLeCoursCourantEtNeChangeRien)
{
    test::TServicesEssai services;
    services.EnregistrerTout();
    services.Attacher(B.Base);
    TFicheDetailCours& f = Fiche(B.T1, TBaseEssaiVide::Semaines(1, 10));
    f.show();
    ASSERT_TRUE(B.Base->XiCours()->_Courant()->Acceder(B.Tard));
    const QImage image = f.ListeDetail->grab().toImage();
    EXPECT_FALSE(image.isNull());
    EXPECT_EQ(B.Base->XiCours()->_Courant()->Numero(), B.Tard) << "the current course is back after the paint";
    EXPECT_EQ(services.NombreAppels(), 0);
    f.hide();
}

TEST_F(EcrDetailCours, LOuvreurMontreLaFicheEtLeBoutonLaFerme)
{
    Parametres = TParametresDetailCours();
    size_t lignes = 0;
    QString titre;
    QTimer attente;
    attente.setInterval(5);
    QObject::connect(&attente, &QTimer::timeout, [&] {
        auto* f = dynamic_cast<TFicheDetailCours*>(QApplication::activeModalWidget());
        if (!f || !f->isVisible())
            return;
        attente.stop();
        lignes = f->Lignes()->NumerosArticles().size();
        titre = f->Caption();
        // A skinned button takes the focus on its press: its window must be the active one.
        QApplication::setActiveWindow(f);
        QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
    });
    attente.start();
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, [] {
        ADD_FAILURE() << "the dialog did not close";
        if (QWidget* w = QApplication::activeModalWidget())
            w->hide();
    });
    garde.start(5000);
    AfficherDetailCoursRubrique(*B.Base, B.T1, TBaseEssaiVide::Semaines(1, 10), {B.Martin}, Parametres);
    EXPECT_EQ(lignes, 2u) << "Fils2 and Attente";
    EXPECT_EQ(titre.toStdString(), "Détails des cours de 'T1' pour 'Martin'");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(EcrDetailCours, ParametresDuUtilisateurConnecteEtDeLaClasseDeTaille)
{
    // Process-wide: the size state and the settings of the base are put back at the end.
    struct TRemiseEtat
    {
        TBaseXiOV* Base;
        ~TRemiseEtat()
        {
            LibererParametresUtilisateurDeLaBase(Base);
            ReinitialiserEtatSession();
        }
    } remise{B.Base};
    ReinitialiserEtatSession();
    MetriquesAffichage().GenreTailleColonneCourant = 12;
    TParametresDetailCours p = ParametresDetailCoursCourants(*B.Base, true);
    EXPECT_EQ(p.GenreTailleColonne, 6) << "a class beyond the table takes the last";
    EXPECT_TRUE(p.SuiviHebdomadaire);
    EXPECT_TRUE(p.CompterCoursNonPlaces) << "a new user's value without settings";

    TParametresUtilisateur& u = RangerParametresUtilisateurDansLaBase(FairePossede<TParametresUtilisateur>(*B.Base));
    u.SetOccupationCompterCoursNonPlaces(false);
    MetriquesAffichage().GenreTailleColonneCourant = 2;
    p = ParametresDetailCoursCourants(*B.Base, false);
    EXPECT_FALSE(p.CompterCoursNonPlaces);
    EXPECT_EQ(p.GenreTailleColonne, 2);
    EXPECT_EQ(p.Largeur(TypeColonneDetailCours::Dates), 90);
}

TEST_F(EcrDetailCours, ImageDeReference)
{
    Parametres.GenreTailleColonne = 3;
    TFicheDetailCours& f = Fiche(B.T1, TBaseEssaiVide::Semaines(1, 10));
    f.show();
    f.Preparer();
    const QImage image = f.grab().toImage();
    EXPECT_TRUE(test::ComparerAvecReference(image, ::orv::test::DossierReferencesEssai(), QStringLiteral("detail-cours-t1")));
    f.hide();
}

} // namespace
} // namespace orv
