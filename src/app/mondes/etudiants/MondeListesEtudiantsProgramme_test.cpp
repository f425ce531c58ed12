// The student and absence lists over the program's world on the test base: the four ways of
// choosing students, rubric headings from the base's student family and the user's unfolded
// set, the stored display order, the cells' texts and hints, and the absences by weeks and
// places with their templates, hours and justification.
#include "app/mondes/etudiants/MondeListesEtudiantsProgramme.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/Famille.h"
#include "domain/messages/SMSType.h"
#include "rules/ressources/VisibiliteElements.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/listes/etudiants/AffichageListeAbsenceEleve.h"
#include "screens/listes/etudiants/AffichageListeEtudiant.h"
#include "screens/listes/etudiants/AffichageListeGrilleAbsenceEleve.h"
#include "screens/testing/NumerosVisiblesEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/requetes/RequetesAbsenceEleve.h"
#include "timetable/requetes/RequetesSeance.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/SousFamille.h"
#include "users/visibilite/PreferencesVisibilite.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using ColE = TypeColonneEleve;
using ColA = TypeColonneAbsenceEleve;
using VN = std::vector<QString>;
using VA = std::vector<uint32_t>;

// The relations test base (classes 6A and 6B with their TDs and options, the group Langues of
// 6A G1 and 6B G1, weeks from Monday 31 August 2026, 6 days of 20 places) with five students:
//   Dupont Léa     6A, 6A G1, Latin 6A          sub-family Internes
//   Martin Paul    6A from 1 September to 18 December 2026      Internes and Sportifs
//   Bernard Zoé    6B, 6B G1                    no sub-family
//   Petit Hugo     6B, not extracted
//   Seul Noé       nothing, hidden by the user's visibility
// the student family "Régimes" (Internes, Sportifs) and an SMS template "Rappel".
class MondeListesEtudiantsProgrammeEssai : public ::testing::Test
{
protected:
    MondeListesEtudiantsProgrammeEssai()
    {
        Traductions.Charger({{QStringLiteral("SupConstSans_rubrique2"), QStringLiteral("Sans rubrique")},
                             {QStringLiteral("EcrListeEleveHintRougeItaliqueNomEleve"), QStringLiteral("Aucune classe")},
                             {QStringLiteral("h"), QStringLiteral("h")},
                             {QStringLiteral("hhnn"), QStringLiteral("hh:nn")}});
        Dupont = Eleve(QStringLiteral("Dupont"), QStringLiteral("Léa"));
        Martin = Eleve(QStringLiteral("Martin"), QStringLiteral("Paul"));
        Bernard = Eleve(QStringLiteral("Bernard"), QStringLiteral("Zoé"));
        Petit = Eleve(QStringLiteral("Petit"), QStringLiteral("Hugo"), false);
        Seul = Eleve(QStringLiteral("Seul"), QStringLiteral("Noé"));
        for (uint32_t r : {F.Classe6A, F.TD6AG1, F.Latin6A})
            Inscrire(Dupont, r);
        Inscrire(Martin, F.Classe6A, EncodeDate(2026, 9, 1), EncodeDate(2026, 12, 18));
        for (uint32_t r : {F.Classe6B, F.TD6BG1})
            Inscrire(Bernard, r);
        Inscrire(Petit, F.Classe6B);

        TypeFamille famille;
        B().XiFamille()->InitialiserArticle(famille);
        famille.Nom = QStringLiteral("Régimes");
        famille.Genres = TypeGenresFamilles({TypeGenreFamilles::GF_Eleves});
        Famille = B().XiFamille()->CreerCS(famille);
        IdentFamille = B().XiFamille()->Get(Famille).Ident;
        Internes = SousFamille(QStringLiteral("Internes"));
        Sportifs = SousFamille(QStringLiteral("Sportifs"));
        Classer(Dupont, Internes);
        Classer(Martin, Internes);
        Classer(Martin, Sportifs);

        TypeSMSType sms;
        B().XiSMSType()->InitialiserArticle(sms);
        sms.Libelle = QStringLiteral("Rappel");
        Rappel = B().XiSMSType()->CreerCS(sms);

        Visibilite.Reconstruire();
        Visibilite.ModifierVisibilite(Seul, false);
        // The places' clock labels (from 8h00) and the words that read them: without them every
        // place is at midnight and an absence over a course counts no hours.
        B().LibelleHeure()->Initialiser();
    }

    TBaseXiOV& B() { return *F.Base; }
    uint32_t Eleve(const QString& ANom, const QString& APrenom, bool AExtrait = true)
    {
        TypeEleve e;
        B().XiEleve()->InitialiserArticle(e);
        e.Nom = ANom;
        e.Prenom = APrenom;
        e.EstExtrait = AExtrait;
        e.EstVisualisable = true;
        return B().XiEleve()->CreerCS(e);
    }
    void Inscrire(uint32_t AEleve, uint32_t ARessource, TDateTime AEntree = TDateTime(), TDateTime ASortie = TDateTime())
    {
        TypeRelationRessourceEleve r;
        B().XiRelationRessourceEleve()->InitialiserArticle(r);
        r.NumeroEleve = AEleve;
        r.NumeroRessource = ARessource;
        r.GenreRessource = B().XiRessource()->GenreRessourceNumero(ARessource);
        r.DateEntree = AEntree;
        r.DateSortie = ASortie;
        B().XiRelationRessourceEleve()->CreerCS(r);
    }
    uint32_t SousFamille(const QString& ANom)
    {
        TypeSousFamille s;
        B().XiSousFamille()->InitialiserArticle(s);
        s.NumeroFamille = Famille;
        s.Nom = ANom;
        return B().XiSousFamille()->CreerCS(s);
    }
    void Classer(uint32_t AEleve, uint32_t ASousFamille)
    {
        TypeRelationFamille r;
        r.NumeroElement = AEleve;
        r.GenreFamille = TypeGenreFamilles::GF_Eleves;
        r.NumeroFamille = Famille;
        r.NumeroSousFamille = ASousFamille;
        B().XiRelationFamille()->CreerCS(r);
    }
    uint32_t Absence(uint32_t AEleve, uint32_t ASemaine, uint32_t APlaceDebut, uint32_t APlaceFin, bool AReglee)
    {
        TypeAbsenceEleve a;
        B().XiAbsenceEleve()->InitialiserArticle(a);
        a.NumeroEleve = AEleve;
        a.SemaineDebut = a.SemaineFin = ASemaine;
        a.PlaceDebut = APlaceDebut;
        a.PlaceFin = APlaceFin;
        a.Reglee = AReglee;
        return B().XiAbsenceEleve()->CreerCS(a);
    }
    // The shown lines: a heading as "[name]", a student by last name (read from the base).
    VN Lignes(TAffichageListeEtudiant& AListe)
    {
        VN r;
        for (uint32_t rang = 1; rang <= AListe.NombreArticlesVisibles(); ++rang) {
            TypeAffichageListeEtudiant l;
            EXPECT_TRUE(AListe.GetElementDeRang(rang, false, l));
            TypeEleve e;
            r.push_back(l.Numero == 0 ? QStringLiteral("[%1]").arg(l.Rubriques)
                                      : (Monde.Eleve(l.Numero, e) ? e.Nom : QStringLiteral("?")));
        }
        return r;
    }
    static TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) { return test::TBaseEssaiVide::Semaines(ADebut, AFin); }

    test::TBaseEssaiRelations F;
    test::TTraductionsEssai Traductions;
    test::TParametresUtilisateurEssai Parametres;
    EnsembleCardinal Deployees;
    TPreferencesVisibilite Preferences;
    TVisibiliteElements Visibilite{*F.Base, TypeElementVisible::Eleve, Preferences,
                                   [this] { return Parametres.Filtrage; }};
    TMondeListesEtudiantsProgramme Monde{*F.Base, Parametres, &Deployees, [this] { return &Visibilite; }};
    uint32_t Dupont = 0, Martin = 0, Bernard = 0, Petit = 0, Seul = 0;
    uint32_t Famille = 0, IdentFamille = 0, Internes = 0, Sportifs = 0, Rappel = 0;
};

TEST_F(MondeListesEtudiantsProgrammeEssai, LesQuatreFaconsDeChoisirLesEleves)
{
    TAffichageListeEtudiant base(Monde, ColE::ColEleveNom, ColE::ColElevePrenom, {}, false);
    // The extracted students of the base, then with the others.
    base.Initialiser(0, 0, false, false);
    EXPECT_EQ(Lignes(base), (VN{"Bernard", "Dupont", "Martin", "Seul"}));
    EXPECT_EQ(base.NombreExtraitEtNonExtrait(), 5u);
    base.Initialiser(0, 0, false, true);
    EXPECT_EQ(Lignes(base), (VN{"Bernard", "Dupont", "Martin", "Petit", "Seul"}));
    // A given set.
    base.Initialiser({Petit, Martin}, 0, 0, false);
    EXPECT_EQ(Lignes(base), (VN{"Martin", "Petit"}));

    // The students of resources at a date: a group stands for its components; a stay that has
    // ended leaves the student out, unless the whole year is asked.
    struct Cas
    {
        VA Ressources;
        TDateTime Date;
        bool Annee;
        VN Attendu;
    };
    const std::vector<Cas> cas{
        {{F.Langues}, EncodeDate(2026, 10, 5), false, {"Bernard", "Dupont"}},
        {{F.Classe6A}, EncodeDate(2026, 10, 5), false, {"Dupont", "Martin"}},
        {{F.Classe6A}, EncodeDate(2027, 2, 1), false, {"Dupont"}},
        {{F.Classe6A}, EncodeDate(2027, 2, 1), true, {"Dupont", "Martin"}},
        {{F.Classe6B, F.Latin6A}, EncodeDate(2026, 10, 5), false, {"Bernard", "Dupont", "Petit"}},
    };
    for (const Cas& c : cas) {
        TAffichageListeEtudiant promo(Monde, ColE::ColEleveNom, ColE::ColElevePrenom, {}, true);
        promo.InitialiserPourEtudiantsDePromo(c.Ressources, c.Annee, c.Date, 0, 0, false);
        EXPECT_EQ(Lignes(promo), c.Attendu) << c.Date.Valeur() << " " << c.Annee;
    }

    // Over weeks: Martin's stay covers the autumn weeks only; no week lists nobody.
    TAffichageListeEtudiant semaines(Monde, ColE::ColEleveNom, ColE::ColElevePrenom, {}, true);
    semaines.InitialiserPourEtudiantsDePromoDuDomaine({F.Classe6A}, Semaines(1, 5), 0, 0, false);
    EXPECT_EQ(Lignes(semaines), (VN{"Dupont", "Martin"}));
    EXPECT_EQ(semaines.NombreExtraitEtNonExtrait(), 2u);
    semaines.InitialiserPourEtudiantsDePromoDuDomaine({F.Classe6A}, Semaines(30, 35), 0, 0, false);
    EXPECT_EQ(Lignes(semaines), (VN{"Dupont"}));
    semaines.InitialiserPourEtudiantsDePromoDuDomaine({F.Classe6A}, TypeDomaine(), 0, 0, false);
    EXPECT_TRUE(Lignes(semaines).empty());
}

TEST_F(MondeListesEtudiantsProgrammeEssai, RubriquesDeLaFamilleEtEnsembleDeployeDeLUtilisateur)
{
    TAffichageListeEtudiant liste(Monde, ColE::ColEleveNom, ColE::ColElevePrenom, {}, false);
    // Nothing unfolded yet: the headings only, the one without rubric last.
    liste.Initialiser(IdentFamille, 1, true, false);
    EXPECT_EQ(Lignes(liste), (VN{"[Internes]", "[Sportifs]", "[Sans rubrique]"}));
    // Martin is under two headings and counted once.
    EXPECT_EQ(liste.NombreEtudiantsVisibles(), 4u);

    // Unfolding writes the user's set; each heading comes right before its students.
    liste.DeployerToutesLesRubriques(true);
    EXPECT_EQ(Lignes(liste), (VN{"[Internes]", "Dupont", "Martin", "[Sportifs]", "Martin", "[Sans rubrique]",
                                 "Bernard", "Seul"}));
    EXPECT_EQ(Deployees.CopierVersTableau(), (VA{0, Internes, Sportifs}));
    liste.PloyerOuDeployerLaRubriqueNumero(Sportifs, false);
    EXPECT_EQ(Deployees.CopierVersTableau(), (VA{0, Internes}));
    EXPECT_EQ(Lignes(liste), (VN{"[Internes]", "Dupont", "Martin", "[Sportifs]", "[Sans rubrique]", "Bernard", "Seul"}));

    // A list made later starts from the user's set.
    TAffichageListeEtudiant autre(Monde, ColE::ColEleveNom, ColE::ColElevePrenom, {}, false);
    autre.Initialiser(IdentFamille, 1, true, false);
    EXPECT_EQ(Lignes(autre), Lignes(liste));

    // A sub-family renamed in the base moves its heading at the next update.
    TypeSousFamille s = B().XiSousFamille()->Get(Internes);
    s.Nom = QStringLiteral("Zen");
    B().XiSousFamille()->ModifierCS(Internes, s);
    autre.MettreAJourLignes({Dupont, Martin}, true);
    EXPECT_EQ(Lignes(autre), (VN{"[Sportifs]", "[Zen]", "Dupont", "Martin", "[Sans rubrique]", "Bernard", "Seul"}));

    // A family ident the base does not know puts every student under the heading without rubric.
    TAffichageListeEtudiant inconnue(Monde, ColE::ColEleveNom, ColE::ColElevePrenom, {}, false);
    inconnue.Initialiser(IdentFamille + 1000, 1, true, false);
    EXPECT_EQ(Lignes(inconnue), (VN{"[Sans rubrique]", "Bernard", "Dupont", "Martin", "Seul"}));
}

TEST_F(MondeListesEtudiantsProgrammeEssai, OrdreStockeSelonLesTextesDeLaBase)
{
    // Sorted on the class texts at the chosen date, then on the first names.
    TAffichageListeEtudiant liste(Monde, ColE::ColEleveClasse, ColE::ColElevePrenom, {}, true);
    liste.InitialiserPourEtudiantsDePromo({F.Classe6A, F.Classe6B}, false, EncodeDate(2026, 10, 5), 0, 0, false);
    EXPECT_EQ(Lignes(liste), (VN{"Dupont", "Martin", "Petit", "Bernard"}));
    // The order is stored in the rows as keys that grow with the rank.
    int64_t precedente = 0;
    for (uint32_t rang = 1; rang <= liste.NombreArticlesVisibles(); ++rang) {
        TypeAffichageListeEtudiant l;
        ASSERT_TRUE(liste.GetElementDeRang(rang, false, l));
        EXPECT_GT(l.FNumeroLigne, precedente) << rang;
        precedente = l.FNumeroLigne;
    }
    // Another sort column numbers the lines again.
    liste.SetColTri1(ColE::ColEleveNom);
    EXPECT_EQ(Lignes(liste), (VN{"Bernard", "Dupont", "Martin", "Petit"}));
    // On the sub-families, a student without any comes last.
    Parametres.RangsFamilles[size_t(TypeGenreFamilles::GF_Eleves)] = 1;
    liste.SetColTri1(ColE::ColEleveFamille);
    const VN familles = Lignes(liste);
    ASSERT_EQ(familles.size(), 4u);
    EXPECT_EQ(familles[0], QStringLiteral("Dupont"));
    EXPECT_EQ(familles[1], QStringLiteral("Martin"));
}

TEST_F(MondeListesEtudiantsProgrammeEssai, TextesDesCellulesEtArticlesDisparus)
{
    const TDateTime octobre = EncodeDate(2026, 10, 5);
    EXPECT_TRUE(Monde.TexteEleve(ColE::ColEleveClasse, Dupont, octobre).contains(QStringLiteral("6A")));
    EXPECT_TRUE(Monde.TexteEleve(ColE::ColEleveTD, Dupont, octobre).contains(QStringLiteral("G1")));
    EXPECT_TRUE(Monde.TexteEleve(ColE::ColEleveOption, Dupont, octobre).contains(QStringLiteral("Latin")));
    EXPECT_TRUE(Monde.TexteEleve(ColE::ColEleveGroupes, Dupont, octobre).contains(QStringLiteral("Langues")));
    EXPECT_TRUE(Monde.TexteEleve(ColE::ColEleveClasse, Martin, EncodeDate(2027, 2, 1)).isEmpty());
    EXPECT_EQ(Monde.TexteEleve(ColE::ColEleveFamille, Martin, octobre), QStringLiteral("Internes, Sportifs"));
    EXPECT_TRUE(Monde.TexteEleve(ColE::ColEleveProprietaire, Dupont, octobre).isEmpty());
    EXPECT_TRUE(Monde.TexteEleve(ColE::ColEleveProfil, Dupont, octobre).isEmpty());
    EXPECT_TRUE(Monde.NomEtudiant(Dupont).contains(QStringLiteral("Dupont"), Qt::CaseInsensitive));

    // Classes, parts and options counted from the stays.
    struct Cas
    {
        uint32_t Eleve;
        uint32_t Classes, TDs, Options;
        bool SansRien;
    };
    for (const Cas& c : {Cas{Dupont, 1, 1, 1, false}, Cas{Bernard, 1, 1, 0, false}, Cas{Seul, 0, 0, 0, true}}) {
        EXPECT_EQ(Monde.NombreClassesDeLEleve(c.Eleve), c.Classes) << c.Eleve;
        EXPECT_EQ(Monde.NombreTDsDeLEleve(c.Eleve), c.TDs) << c.Eleve;
        EXPECT_EQ(Monde.NombreOptionsDeLEleve(c.Eleve), c.Options) << c.Eleve;
        EXPECT_EQ(Monde.EleveSansClasseNiPartie(c.Eleve), c.SansRien) << c.Eleve;
    }
    EXPECT_EQ(Monde.DerniereDateEntree(Martin, F.Classe6A).Valeur(), EncodeDate(2026, 9, 1).Valeur());
    EXPECT_EQ(Monde.DerniereDateSortie(Martin, F.Classe6A).Valeur(), EncodeDate(2026, 12, 18).Valeur());
    EXPECT_FALSE(Monde.StrDerniereDateEntree(Martin, F.Classe6A).isEmpty());

    // The user's visibility, and the data filter over it.
    EXPECT_TRUE(Monde.EleveEstVisible(Dupont));
    EXPECT_FALSE(Monde.EleveEstVisible(Seul));
    EXPECT_TRUE(Monde.EleveVisibleSelonFiltrage(Seul));
    Parametres.Filtrage = true;
    EXPECT_FALSE(Monde.EleveVisibleSelonFiltrage(Seul));
    EXPECT_TRUE(Monde.EleveVisibleSelonFiltrage(Dupont));

    // A student of no class is drawn in red and italics: the name hint says why.
    TAffichageListeEtudiant liste(Monde, ColE::ColEleveNom, ColE::ColElevePrenom, {ColE::ColEleveNom}, false);
    liste.Initialiser(0, 0, false, false);
    const auto largeur = [](const QString& ATexte) { return int32_t(ATexte.size()); };
    EXPECT_EQ(liste.GetHint(QStringLiteral("ColEleveNom"), 4, largeur, 100), QStringLiteral("Aucune classe"));
    EXPECT_TRUE(liste.GetHint(QStringLiteral("ColEleveNom"), 2, largeur, 100).isEmpty());

    // An article gone answers empty.
    TypeEleve e;
    EXPECT_FALSE(Monde.Eleve(99999, e));
    EXPECT_TRUE(Monde.TexteEleve(ColE::ColEleveClasse, 99999, octobre).isEmpty());
    EXPECT_EQ(Monde.NombreClassesDeLEleve(99999), 0u);
    EXPECT_TRUE(Monde.SousFamillesDEleve(Famille, 99999).empty());
    EXPECT_TRUE(Monde.NomSousFamille(99999).isEmpty());
    EXPECT_FALSE(Monde.EstUnGroupe(99999));
    EXPECT_TRUE(Monde.ElevesDeRessource(99999).empty());
    TypeAbsenceEleve a;
    EXPECT_FALSE(Monde.AbsenceEleve(99999, a));
    EXPECT_EQ(Monde.HeuresAbsence(99999).HCours.Valeur(), 0.0);
    EXPECT_TRUE(Monde.LibelleSMSType(0).isEmpty());
}

TEST_F(MondeListesEtudiantsProgrammeEssai, AbsencesParSemainesEtPlaces)
{
    // Week 2 Monday all day, justified; week 2 Wednesday for Bernard (no course of his), with
    // an SMS template; week 3 Tuesday; week 10.
    const uint32_t lundi = Absence(Dupont, 2, 0, 19, true);
    const uint32_t mercredi = Absence(Bernard, 2, 40, 45, false);
    TypeAbsenceEleve m = B().XiAbsenceEleve()->Get(mercredi);
    m.NumeroSMSTypeEleve = Rappel;
    B().XiAbsenceEleve()->ModifierCS(mercredi, m);
    const uint32_t mardi = Absence(Dupont, 3, 20, 25, false);
    const uint32_t tard = Absence(Martin, 10, 0, 3, false);

    TEnsembleColonnesLignes toutes;
    for (int32_t c = 1; c <= int32_t(ColA::ColAbsenceEleveJustif); ++c)
        toutes.Inclure(c);
    TAffichageListeAbsenceEleve liste(Monde, ColA::ColAbsenceEleveDateEtHeure, toutes);
    using Impression = TAffichageListeAbsenceEleve::TypeAbsencePourImpression;
    struct Cas
    {
        TypeDomaine Semaines;
        uint32_t PlaceDebut, PlaceFin, Eleve;
        Impression Justification;
        VA Attendu;
    };
    const std::vector<Cas> cas{
        {Semaines(2, 3), 0, 119, 0, Impression::Indifferent, {lundi, mercredi, mardi}},
        {Semaines(1, 52), 0, 119, 0, Impression::Indifferent, {lundi, mercredi, mardi, tard}},
        {Semaines(1, 52), 0, 119, Dupont, Impression::Indifferent, {lundi, mardi}},
        {Semaines(1, 52), 0, 119, Dupont, Impression::NonJustifiee, {mardi}},
        {Semaines(1, 52), 0, 119, 0, Impression::Justifiee, {lundi}},
        // From week 2 at place 30: Monday's absence is before the period.
        {Semaines(2, 2), 30, 119, 0, Impression::Indifferent, {mercredi}},
        {TypeDomaine(), 0, 119, 0, Impression::Indifferent, {}},
    };
    for (const Cas& c : cas) {
        liste.Initialiser(c.Semaines, c.PlaceDebut, c.PlaceFin, ColA::ColAbsenceEleveDateEtHeure, c.Eleve, false, 0,
                          c.Justification);
        EXPECT_EQ(test::NumerosVisiblesEssai(liste), c.Attendu) << c.PlaceDebut << " " << c.Eleve;
    }

    // The texts of the rows: start, span, hours, template and justification.
    liste.Initialiser(Semaines(2, 3), 0, 119, ColA::ColAbsenceEleveDateEtHeure, false, 0);
    TypeAffichageListeAbsenceEleve l1, l2;
    ASSERT_TRUE(liste.GetElementDeRang(liste.RangDuNumero(lundi), true, l1));
    ASSERT_TRUE(liste.GetElementDeRang(liste.RangDuNumero(mercredi), true, l2));
    EXPECT_EQ(int32_t(l1.DebutAbsence.Valeur()), int32_t(EncodeDate(2026, 9, 7).Valeur()));
    EXPECT_FALSE(l1.DateEtHeure.isEmpty());
    // The hours are the lessons the absence covers: Monday's maths course, 8h00 to 9h00
    // (two places of half an hour).
    EXPECT_NEAR(l1.HCours.Valeur() * 24.0, 1.0, 1e-6);
    EXPECT_EQ(l1.StrHCours, QStringLiteral("01h00"));
    EXPECT_EQ(l2.HCours.Valeur(), 0.0);
    EXPECT_EQ(l2.StrHCours, QStringLiteral("    -"));
    EXPECT_TRUE(l2.ChaineSMS.contains(QStringLiteral("Rappel")));
    EXPECT_FALSE(l1.ChaineSMS.contains(QStringLiteral("Rappel")));
    EXPECT_NE(l1.Justif, l2.Justif);
    EXPECT_TRUE(l1.Etudiant.contains(QStringLiteral("Dupont"), Qt::CaseInsensitive));
    EXPECT_TRUE(l1.Promotion.contains(QStringLiteral("6A")));

    // The questions of the mailing screens over the base's absences.
    EXPECT_TRUE(liste.AuMoinsUnEltAUnModeleMedia(TypeMediaMessage::MM_SMS));
    EXPECT_FALSE(liste.AuMoinsUnEltAUnModeleMedia(TypeMediaMessage::MM_Lettre));
    liste.SetSelectionSelonAbsenceEleves({lundi});
    EXPECT_TRUE(liste.AuMoinsUnEltSelectionneEstJustifie());
    EXPECT_FALSE(liste.AuMoinsUnEltSelectionneNEstPasJustifie());
    EXPECT_FALSE(liste.AuMoinsUnEltSelectionneAUnModeleMedia(TypeMediaMessage::MM_SMS));

    // Grouped under the family: one row per rubric of the absent student.
    Deployees.AffecterValeurs({0, Internes, Sportifs});
    liste.Initialiser(Semaines(1, 52), 0, 119, ColA::ColAbsenceEleveDateEtHeure, true, IdentFamille);
    EXPECT_EQ(test::NumerosVisiblesEssai(liste), (VA{0, lundi, mardi, tard, 0, tard, 0, mercredi}));

    // Beside the monthly grid: one student's absences over a period of weeks and places.
    TAffichageListeGrilleAbsenceEleve grille(Monde, TypeColonneGrilleAbsenceEleve::ColGrilleAbsenceEleveDateHeur, {});
    grille.Initialiser({Dupont}, 1, 0, 52, 119);
    EXPECT_EQ(grille.GetAbsencesAffichees(), (VA{lundi, mardi}));
    grille.Initialiser({Dupont}, 3, 0, 52, 119);
    EXPECT_EQ(grille.GetAbsencesAffichees(), (VA{mardi}));
}

} // namespace
} // namespace orv
