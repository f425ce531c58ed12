// The rows of the timetable printed as a list, ten lines a page, over courses whose counterpart
// count sets their height: where blocks and tall courses start, the continuation headings and
// frames, the headings by order, the groupings' components, and a class mailed on paper.

#include "screens/impression/coursderessource/ConstructeurImpressionOZM.h"

#include "printing/cibleemail/OptionsEmailOV.h"
#include "printing/testing/ImprimantesEssai.h"
#include "screens/impression/coursderessource/OptionsOZM.h"

#include <gtest/gtest.h>

#include <map>

namespace orv {

namespace {

// Small enough for a dozen counterparts to spill over a page; the row numbers expected below are
// worked out for this height.
constexpr uint32_t KLignesPageOZM = 10;
using G = TypeGenreLigneOZM;

// A course on Tuesday, weeks 3 and 4, of subject AMatiere, with ACorrespondants counterparts.
struct TCoursLigneOZM
{
    uint32_t Numero;
    uint32_t Matiere;
    // Also the course's height without a memo: the first counterpart sits on the course line, the
    // others on sub-lines.
    uint32_t Correspondants;
    TypeEtatCours Etat = TypeEtatCours::Pose;
    bool Mobile = false;
    // With ten places a day, place 10 is the first of the second day, and 2 places at two an hour
    // last 1h00.
    uint32_t Place = 10;
    uint32_t Duree = 2;
};

// An in-memory source for the builder. Its functions capture this, so the object has to stay where
// it was built; they read Cours at build time, which lets a test add courses between two builds.
// Functions left unset exercise the builder's defaults.
struct TMondeImpressionOZM
{
    TMondeImpressionOZM()
    {
        TSourceListeCoursOZM& l = Source.Liste;
        l.PremiereDate = EncodeDate(2026, 8, 31);
        l.PlacesParJour = 10;
        l.PlacesParHeure = 2;
        // Each resource stands for itself alone, so its list holds just the courses entered under
        // its number.
        l.RessourcesAssociees = [](TypeGenreListe, uint32_t r, const TOptionsOZM&) { return std::vector<uint32_t>{r}; };
        l.CoursDeRessource = [this](uint32_t ARessource, const TypeDomaine&) {
            std::vector<TypeCoursTrouveOZM> cours;
            // operator[] adds an empty list for an unknown resource, which then has no course to
            // print.
            for (const TCoursLigneOZM& c : Cours[ARessource]) {
                TypeCoursTrouveOZM t;
                t.NumeroCours = c.Numero;
                t.Etat = c.Etat;
                t.Mobile = c.Mobile;
                t.NombreSemaines = 2;
                t.Place = c.Place;
                t.Duree = c.Duree;
                t.DomaineRessource.AjouterIntervalle(3, 4);
                t.DomainePotentiel = t.DomaineRessource;
                cours.push_back(t);
            }
            return cours;
        };
        // The course is found again by its number alone, so numbers must be unique across all
        // resources of a test.
        l.Matiere = [this](const TypeCoursTrouveOZM& c, uint32_t, bool, const TypeDomaine&) { return Ligne(c.NumeroCours).Matiere; };
        l.LibelleMatiere = [](uint32_t m, TypeRenduMatiere) { return QStringLiteral("Matière %1").arg(m); };
        l.RessourcesDuCours = [this](const TypeCoursTrouveOZM& c, uint32_t, const TypeDomaine&) {
            TypeRessourcesLigneOZM r;
            // Numbered from 100, so that R100 is the course line's counterpart and R101 the first
            // sub-line's.
            for (uint32_t i = 0; i < Ligne(c.NumeroCours).Correspondants; ++i)
                r.Ressources.push_back(100 + i);
            // Parity picks the grouping: course 3 falls in 201 and course 4 in 200.
            r.Groupes = {200 + c.NumeroCours % 2};
            return r;
        };
        Source.TexteRessource = [](uint32_t r) { return QStringLiteral("R%1").arg(r); };
        // Echoes the weeks and the day it receives, so that a heading shows what the builder asked
        // for. The small "du" lets the capital set by the builder be seen.
        Source.TexteDates = [](const TypeDomaine& d, TypeJourOV j, const QString&) {
            return QStringLiteral("du %1 au %2, jour %3").arg(d.PremiereSemaine()).arg(d.DerniereSemaine()).arg(j);
        };
        Source.TexteComposante = [](uint32_t g) { return QStringLiteral("G%1 : A, B").arg(g); };
        Source.MembresGroupe = [](uint32_t) { return QStringList{QStringLiteral("A"), QStringLiteral("B")}; };
        // Wide enough to hold weeks 3 and 4 of the courses.
        Options.Domaine.AjouterIntervalle(1, 52);
    }

    // Returns the first match over all resources, or a course of zeros for an unknown number.
    TCoursLigneOZM Ligne(uint32_t ACours) const
    {
        for (const auto& [r, liste] : Cours)
            for (const TCoursLigneOZM& c : liste)
                if (c.Numero == ACours)
                    return c;
        return {};
    }

    // Opens, then builds, as a caller must. The rows are copied out because the builder and its
    // table end with this call.
    std::vector<TypeImpressionOZM> Construire(TypeGenreListe AGenre, std::vector<uint32_t> ARessources,
                                              TypeCibleEmail AFiltre = TypeCibleEmail::impCiblePourImpression,
                                              const TOptionsEmailOV* AEmail = nullptr)
    {
        TConstructeurImpressionOZM c(Options, AGenre, AEmail, Source);
        c.OuvrirPointeurImpression();
        c.ConstruireImpression(AFiltre, ARessources, KLignesPageOZM);
        return {c.Lignes().begin(), c.Lignes().end()};
    }

    TSourceImpressionOZM Source;
    TOptionsOZM Options{TypeDomaine()};
    std::map<uint32_t, std::vector<TCoursLigneOZM>> Cours;
};

// Reduces the rows to their kinds, to compare a whole layout at once.
std::vector<G> GenresOZM(const std::vector<TypeImpressionOZM>& ALignes)
{
    std::vector<G> g;
    for (const TypeImpressionOZM& l : ALignes)
        g.push_back(l.GenreLigneOZM);
    return g;
}

} // namespace

TEST(ConstructeurImpressionOZM, BlocDeplaceOuCoursCommenceSurLaPage)
{
    struct TCas
    {
        const char* Nom;
        uint32_t Premier;  // counterparts of the first block's course
        uint32_t Second;   // of the second block's
        // Counted from 1, like NumeroLigne; the index in the vector is one less.
        uint32_t LigneEnTete;
    };
    const TCas cas[] = {
        // 2 + 6 lines, then 2 + 2 do not fit the 2 left: the block moves to line 11.
        {"bloc deplace", 6, 2, 11},
        // 2 + 3 lines, then a course of 2 + 12 taller than a page starts where it is.
        {"cours trop haut commence", 3, 12, 6},
        // 2 + 5 lines leave 3, fewer than 2 + 2: the tall course starts the next page.
        {"cours trop haut page presque pleine", 5, 12, 11},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TMondeImpressionOZM m;
        // Different subjects under the default order make two blocks, each with its own heading.
        m.Cours[1] = {{1, 1, c.Premier}, {2, 2, c.Second}};
        const std::vector<TypeImpressionOZM> l = m.Construire(TypeGenreListe::GL_Professeur, {1});
        // An assertion that stops the test, as the next line would otherwise read past the end.
        ASSERT_GE(l.size(), c.LigneEnTete);
        const TypeImpressionOZM& entete = l[c.LigneEnTete - 1];
        EXPECT_EQ(entete.GenreLigneOZM, G::EnTetePrincipale);
        EXPECT_EQ(entete.StrEntete, QStringLiteral("Matière 2"));
        // Row 11 gives 10 / 10 + 1 = page 2, row 6 gives 5 / 10 + 1 = page 1.
        EXPECT_EQ(entete.NumeroPage, (c.LigneEnTete - 1) / KLignesPageOZM + 1);
        EXPECT_EQ(l.size() % KLignesPageOZM, 0u);
        // The first block fills Premier + 2 rows, so this index is the row after it. With 6
        // counterparts, indexes 8 and 9 must be blank; when the second block follows at once the
        // loop is empty.
        for (uint32_t i = c.Premier + 2; i < c.LigneEnTete - 1; ++i)
            EXPECT_EQ(l[i].GenreLigneOZM, G::Vide) << i;
    }
}

// The first block takes 5 rows, the second 2 + 12, and two repeated headings add 4: 23 rows,
// completed to 30.
TEST(ConstructeurImpressionOZM, CoursContinueSurLaPageSuivante)
{
    TMondeImpressionOZM m;
    m.Cours[1] = {{1, 1, 3}, {2, 2, 12}};
    const std::vector<TypeImpressionOZM> l = m.Construire(TypeGenreListe::GL_Professeur, {1});
    // Lines 6-7 heading, 8 the course (framed with 9 and 10), 11-12 the continuation heading,
    // 13 framing the 8 lines left on that page, 21-22 again, 23 the last sub-line.
    ASSERT_EQ(l.size(), 30u);
    EXPECT_EQ(l[7].GenreLigneOZM, G::Liste);
    EXPECT_EQ(l[7].NombreSousLigne, 2);
    EXPECT_EQ(l[7].StrRessourcePrincipale, QStringLiteral("R100"));
    EXPECT_EQ(l[5].StrEntete, QStringLiteral("Matière 2"));
    for (const uint32_t ligne : {11u, 21u}) {
        SCOPED_TRACE(ligne);
        EXPECT_EQ(l[ligne - 1].GenreLigneOZM, G::EnTetePrincipale);
        EXPECT_EQ(l[ligne - 1].StrEntete, QStringLiteral("Matière 2 - (Suite)"));
        // The total duration belongs to the block's first heading alone.
        EXPECT_TRUE(l[ligne - 1].StrHoraireCours.isEmpty());
        EXPECT_EQ(l[ligne].GenreLigneOZM, G::Vide);
    }
    EXPECT_EQ(l[12].GenreLigneOZM, G::SousListe);
    EXPECT_EQ(l[12].NombreSousLigne, 8);
    // R100 to R102 took rows 8 to 10, so the next counterpart opens the new page.
    EXPECT_EQ(l[12].StrRessourcePrincipale, QStringLiteral("R103"));
    // Only the first row under a repeated heading carries the frame's height; those after it keep
    // 0.
    EXPECT_EQ(l[13].NombreSousLigne, 0);
    EXPECT_EQ(l[22].NombreSousLigne, 1);
    EXPECT_EQ(l[22].StrRessourcePrincipale, QStringLiteral("R111"));
    EXPECT_EQ(l[22].NumeroPage, 3u);
    EXPECT_EQ(l[23].GenreLigneOZM, G::Vide);
}

// Heading 2, course 1, memo 12 and repeated heading 2 make 17 rows, completed to 20.
TEST(ConstructeurImpressionOZM, LignesDuMemoContinuees)
{
    TMondeImpressionOZM m;
    m.Options.FRendu.Memo.Actif = true;
    m.Cours[1] = {{1, 1, 1}};
    QStringList memo;
    for (int i = 1; i <= 12; ++i)
        memo << QStringLiteral("note %1").arg(i);
    m.Source.Memo = [memo](uint32_t) { return memo; };
    // The height comes from this count and the rows from Memo, so both must describe the same
    // lines or the frame would not match them.
    m.Source.Liste.NombreLignesMemo = [memo](uint32_t) { return uint32_t(memo.size()); };
    const std::vector<TypeImpressionOZM> l = m.Construire(TypeGenreListe::GL_Professeur, {1});
    // The course line frames the 7 memo lines left on its page; the 5 others go on under the
    // continuation heading, framed again.
    ASSERT_EQ(l.size(), 20u);
    EXPECT_EQ(l[2].GenreLigneOZM, G::Liste);
    // The course is on row 3 of 10, which leaves 10 - 3 = 7.
    EXPECT_EQ(l[2].NombreSousLigne, 7);
    EXPECT_EQ(l[3].GenreLigneOZM, G::Memo);
    EXPECT_EQ(l[3].StrEntete, QStringLiteral("note 1"));
    EXPECT_EQ(l[3].NombreSousLigne, 0);
    EXPECT_EQ(l[10].StrEntete, QStringLiteral("Matière 1 - (Suite)"));
    EXPECT_EQ(l[12].GenreLigneOZM, G::Memo);
    EXPECT_EQ(l[12].StrEntete, QStringLiteral("note 8"));
    EXPECT_EQ(l[12].NombreSousLigne, 5);
    EXPECT_EQ(l[16].StrEntete, QStringLiteral("note 12"));
    EXPECT_EQ(l[17].GenreLigneOZM, G::Vide);
}

// Walks the heading and time texts through placed and unplaced courses in both orders. The double
// space in "de  à " comes from the hour labels, left unset here.
TEST(ConstructeurImpressionOZM, EnTeteSelonOrdre)
{
    struct TCas
    {
        TypeTriCours Tri;
        TypeEtatCours Etat;
        bool Mobile;
        const char* EnTete;
        const char* Horaire;
    };
    const TCas cas[] = {
        {TypeTriCours::Tri_Matiere, TypeEtatCours::Pose, false, "Matière 1", "de  à "},
        {TypeTriCours::Tri_Place, TypeEtatCours::Pose, false, "Du 3 au 4, jour 2", "de  à "},
        {TypeTriCours::Tri_Place, TypeEtatCours::APoser, true, "Du 3 au 3, jour 0 (2 Semaines) - non placé",
         "2 séances mobiles  1h00"},
        {TypeTriCours::Tri_Matiere, TypeEtatCours::APoser, true, "Matière 1", "non placé  1h00"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.EnTete);
        TMondeImpressionOZM m;
        m.Options.TriCours = c.Tri;
        // Admits the states other than the placed ones, which the last two cases need.
        m.Options.ChoixEtatsCours = TOptionsOZM::EtatsConnus();
        m.Cours[1] = {{1, 1, 1, c.Etat, c.Mobile}};
        const std::vector<TypeImpressionOZM> l = m.Construire(TypeGenreListe::GL_Professeur, {1});
        ASSERT_GE(l.size(), 3u);
        EXPECT_EQ(l[0].StrEntete, QString::fromUtf8(c.EnTete));
        EXPECT_EQ(l[2].StrHoraireCours, QString::fromUtf8(c.Horaire));
        // A mobile course not placed by subject shows its weeks and sessions on a sub-line.
        const bool sousLigne = c.Mobile && c.Tri == TypeTriCours::Tri_Matiere;
        // Reading the fourth row relies on the page being completed to ten rows.
        EXPECT_EQ(l[3].GenreLigneOZM, sousLigne ? G::SousListe : G::Vide);
        if (sousLigne) {
            EXPECT_EQ(l[2].NombreSousLigne, 1);
            EXPECT_EQ(l[3].StrEntete, QStringLiteral("2 Semaines"));
            EXPECT_EQ(l[3].StrHoraireCours, QStringLiteral("2 séances mobiles"));
        }
    }
}

// A grouping list puts its components before the first heading, a teacher's list puts its
// groupings after the last course.
TEST(ConstructeurImpressionOZM, ComposantesDesRegroupements)
{
    TMondeImpressionOZM m;
    m.Options.BOZMDetailComposante = true;
    m.Cours[5] = {{1, 1, 1}};
    m.Cours[6] = {{2, 1, 1}};
    // A grouping list: only the run's first grouping gets the components heading.
    const std::vector<TypeImpressionOZM> g = m.Construire(TypeGenreListe::GL_Groupe, {5, 6});
    // One page for each grouping, short as they are.
    ASSERT_EQ(g.size(), 20u);
    EXPECT_EQ(g[0].GenreLigneOZM, G::Composante);
    EXPECT_EQ(g[0].StrEntete, QStringLiteral("Composantes : A, B"));
    EXPECT_EQ(g[1].GenreLigneOZM, G::EnTetePrincipale);
    EXPECT_EQ(g[10].GenreLigneOZM, G::EnTetePrincipale);
    EXPECT_EQ(g[10].NumeroTypePrincipal, 6u);
    // Row 11 is on the second page of the print but on page 1 of its own resource.
    EXPECT_EQ(g[10].NumeroPage, 1u);

    // A teacher: his courses' groupings after a blank line.
    m.Cours[1] = {{3, 1, 1}, {4, 2, 1}};
    const std::vector<TypeImpressionOZM> p = m.Construire(TypeGenreListe::GL_Professeur, {1});
    // Two blocks of 3 rows, a blank line and 2 groupings make 9 rows; the last blank completes the
    // page.
    EXPECT_EQ(GenresOZM(p), (std::vector<G>{G::EnTetePrincipale, G::Vide, G::Liste, G::EnTetePrincipale, G::Vide,
                                            G::Liste, G::Vide, G::Composante, G::Composante, G::Vide}));
    // Course 3 comes first but belongs to 201: the groupings are expected by number, not in course
    // order.
    EXPECT_EQ(p[7].StrEntete, QStringLiteral("G200 : A, B"));
    EXPECT_EQ(p[8].StrEntete, QStringLiteral("G201 : A, B"));
}

// Each copy's recipient is read from its heading, so the table of cases lists both how many copies
// are made and in what order.
TEST(ConstructeurImpressionOZM, PromotionImprimeePourSesDestinatairesSansAdresse)
{
    TMondeImpressionOZM m;
    m.Cours[50] = {{1, 1, 1}};
    // The lone space checks that an address is trimmed before it is judged empty.
    m.Source.AdresseProfesseur = [](uint32_t p) { return p == 1 ? QStringLiteral("durand@ecole.fr") : QStringLiteral(" "); };
    m.Source.AdresseEleve = [](uint32_t e) { return e == 8 ? QStringLiteral("eve@ecole.fr") : QString(); };
    test::TImprimantesEssai imprimantes;
    TOptionsEmailOV email(imprimantes);
    email.Destinataires = BitDestinataire(impDestProfesseur) | BitDestinataire(impDestEleve);
    email.TableRessourceProfsSelectionnes[50] = {1, 2};
    email.TableRessourceEleves[50] = {7, 8};
    struct TCas
    {
        TypeModeEmail Mode;
        bool Texte;
        std::vector<std::pair<uint32_t, uint32_t>> Destinataires;  // teacher, student of each copy
    };
    const TCas cas[] = {
        {TypeModeEmail::impMailSinonImprimer, true, {{2, 0}, {0, 7}}},
        {TypeModeEmail::impMailSinonImprimer, false, {{0, 0}, {0, 0}}},
        {TypeModeEmail::impImprimerDoubleMail, true, {{1, 0}, {2, 0}, {0, 7}, {0, 8}}},
        {TypeModeEmail::impMail, true, {}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(int(c.Mode));
        email.Mode = c.Mode;
        email.TexteImpression = c.Texte;
        const std::vector<TypeImpressionOZM> l =
            m.Construire(TypeGenreListe::GL_Classe, {50}, TypeCibleEmail::impCiblePourImpressionMail, &email);
        std::vector<std::pair<uint32_t, uint32_t>> vus;
        // One short course fits its page, so a copy has exactly one heading and the headings count
        // the copies.
        for (const TypeImpressionOZM& ligne : l)
            if (ligne.GenreLigneOZM == G::EnTetePrincipale)
                vus.emplace_back(ligne.NumeroProfesseurDestinataire, ligne.NumeroEleveDestinataire);
        EXPECT_EQ(vus, c.Destinataires);
        // A full page for each copy, even though all are of the same class.
        EXPECT_EQ(l.size(), c.Destinataires.size() * KLignesPageOZM);
    }
    // Groupings are never printed for a mailing.
    m.Cours[5] = {{2, 1, 1}};
    EXPECT_TRUE(m.Construire(TypeGenreListe::GL_Groupe, {5}, TypeCibleEmail::impCiblePourImpressionMail, &email).empty());
}

// A course's times are those of its own start and length, for every teacher: the builder makes
// each text once and shares it between the rows.
TEST(ConstructeurImpressionOZM, HorairesDeChaqueCours)
{
    TMondeImpressionOZM m;
    m.Options.TriCours = TypeTriCours::Tri_Place;
    // Place p of the day runs from 8 + p to 9 + p, so a text shows which places were asked for.
    m.Source.LibelleDebut = [](uint32_t p) { return QStringLiteral("%1h").arg(8 + p); };
    m.Source.LibelleFin = [](uint32_t p) { return QStringLiteral("%1h").arg(9 + p); };
    // Tuesday (places 10 to 19): the first place of the day for two places, the third for one or
    // three; each teacher's rows in the order of their places.
    m.Cours[1] = {{1, 1, 1, TypeEtatCours::Pose, false, 10, 2}, {2, 1, 1, TypeEtatCours::Pose, false, 12, 1}};
    // Entered out of order, to check that the rows follow the places. Course 3 starts with course
    // 2 but is longer: it ends at place 2 + 3 - 1 = 4, hence 13h, and must not reuse the text made
    // for course 2.
    m.Cours[2] = {{3, 1, 1, TypeEtatCours::Pose, false, 12, 3}, {4, 1, 1, TypeEtatCours::Pose, false, 10, 2}};
    std::vector<QString> horaires;
    for (const TypeImpressionOZM& l : m.Construire(TypeGenreListe::GL_Professeur, {1, 2}))
        if (l.GenreLigneOZM == G::Liste)
            horaires.push_back(l.StrHoraireCours);
    const std::vector<QString> attendus = {QStringLiteral("de 8h à 10h"), QStringLiteral("de 10h à 11h"),
                                           QStringLiteral("de 8h à 10h"), QStringLiteral("de 10h à 13h")};
    EXPECT_EQ(horaires, attendus);
}

} // namespace orv
