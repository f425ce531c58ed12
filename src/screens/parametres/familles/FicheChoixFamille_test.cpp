// The family chooser over a world of prepared families: the no-family text with validation
// disabled in a 300 x 100 area, a grey tick cleared then made green by clicks on the list, a
// click below the last sub-family, four families scrolling by whole families, one service call
// on validation with the sub-families to give and to keep, the protected rooms counted in the
// message, a refusal told, the families editor followed by a rebuild, and the captions.

#include "screens/parametres/familles/FicheChoixFamille.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ClicsEssai.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QtTest/QTest>

#include <set>
#include <utility>

namespace orv {

namespace {

using GF = TypeGenreFamilles;
using C = TypeCocheFamille;

// Stands in for the world behind the chooser: it answers from the prepared fields and records what
// the dialog sends. The dialog keeps a reference to it, so a field changed by a test is seen at
// the next call without reopening anything.
class TMondeChoixFamilleEssai : public IMondeChoixFamille
{
public:
    std::vector<TypeFamilleChoix> Familles(TypeGenreFamilles AGenre) override
    {
        Genres.push_back(AGenre);
        return Liste;
    }
    bool EstClasse(TypeGenreFamilles, uint32_t AElement, uint32_t ASousFamille) override
    {
        // A pair is an element, then a sub-family: {100, 11} puts element 100 under sub-family 11.
        // A pair left out means the element is not there.
        return Classes.count({AElement, ASousFamille}) != 0;
    }
    uint32_t RangFamilleCourante(TypeGenreFamilles) override { return Rang; }
    TStatut Affecter(TypeGenreFamilles AGenre, const std::vector<uint32_t>& AElements,
                     const std::vector<uint32_t>& AVertes, const std::vector<uint32_t>& AGrises) override
    {
        ++Appels;
        Genre = AGenre;
        Elements = AElements;
        Vertes = AVertes;
        Grises = AGrises;
        // The arguments are recorded before this answer, so a refused call is counted and can be
        // inspected like an accepted one.
        return Refus.isEmpty() ? TStatut::Succes() : TStatut::Echec(Refus);
    }
    void EditerFamilles() override
    {
        ++Editions;
        // Swapping the list here makes the next Familles call return something else, which is how
        // a rebuild shows. A test that edits without filling ApresEdition ends with no family.
        Liste = ApresEdition;
    }
    void AvecPatience(const QString& ATexte, const std::function<void()>& ATravail) override
    {
        Patiences << ATexte;
        // The work runs before this returns, so whatever it sends to Affecter is already recorded
        // when a click on "Valider" comes back.
        ATravail();
    }
    void Informer(const QString& ATitre, const QString& ATexte) override { Messages << ATitre + QLatin1Char('|') + ATexte; }

    std::vector<TypeFamilleChoix> Liste;
    std::vector<TypeFamilleChoix> ApresEdition;
    std::set<std::pair<uint32_t, uint32_t>> Classes;
    // Ranks start at 1: rank 4 means Liste[3].
    uint32_t Rang = 1;
    QString Refus;
    std::vector<GF> Genres;
    int Appels = 0;
    int Editions = 0;
    // Starts on a kind other than the fixture's GF_Professeurs, so the check on Genre passes only
    // if Affecter really received it.
    GF Genre = GF::GF_Matieres;
    std::vector<uint32_t> Elements, Vertes, Grises;
    QStringList Patiences, Messages;
};

// Numbers the sub-families from the family: family 1 named "Niveau" with 2 gives 11 "Niveau1" and
// 12 "Niveau2". Past ten they run into the next family's: family 2 with 20 takes 21 to 40, and 31
// is also family 3's first. A test that fills Classes must stay at ten or below.
TypeFamilleChoix Famille(uint32_t ANumero, const QString& ANom, uint32_t ANombreSousFamilles)
{
    TypeFamilleChoix f{ANumero, ANom, {}};
    for (uint32_t s = 1; s <= ANombreSousFamilles; ++s)
        f.SousFamilles.push_back({ANumero * 10 + s, ANom + QString::number(s)});
    return f;
}

// Prepares a world, a request and the texts for one dialog per test. The last position is static
// and outlives each dialog, so it is reset on both sides of a test.
class FicheChoixFamilleTest : public ::testing::Test
{
protected:
    FicheChoixFamilleTest()
    {
        Traductions.Charger({{QStringLiteral("EcrChFamFamilleDeLEnseignant"), QStringLiteral("Familles de")},
                             {QStringLiteral("EcrChFamFamilleEnseignants"), QStringLiteral("Familles des enseignants")},
                             {QStringLiteral("EcrChFamFamilleMatieres"), QStringLiteral("Familles des matières")},
                             {QStringLiteral("EcrChFamFamilleCours"), QStringLiteral("Familles du cours")},
                             {QStringLiteral("EcrChFamAucuneFamillePourEnseignants"),
                              QStringLiteral("Aucune famille d'enseignants")},
                             {QStringLiteral("SupRessourceModificationPartielle"),
                              QStringLiteral("Modification partielle")}});
        // With no stored position the dialog is placed as if it were the first, whatever ran
        // before.
        TFicheChoixFamille::DernierePosition() =
            QPoint(TFicheChoixFamille::PositionNonPlacee, TFicheChoixFamille::PositionNonPlacee);
    }
    ~FicheChoixFamilleTest() override
    {
        // Leaves no position behind for tests outside this fixture.
        TFicheChoixFamille::DernierePosition() =
            QPoint(TFicheChoixFamille::PositionNonPlacee, TFicheChoixFamille::PositionNonPlacee);
    }
    Possede<TFicheChoixFamille> Ouvrir()
    {
        // The dialog takes the request by value but the world by reference, so Demande must be set
        // before this call, and the returned owner must go before Monde. A local variable in the
        // test body does that.
        auto fiche = FairePossede<TFicheChoixFamille>(Monde, Demande);
        // FormShow builds the columns and ticks, so it comes before show; the events are then run
        // so that clicks are aimed at a window already on screen.
        fiche->FormShow();
        fiche->show();
        QCoreApplication::processEvents();
        return fiche;
    }
    // A left click in the middle of that cell of the list, as the user does it.
    static void Cliquer(TFicheChoixFamille& AFiche, int32_t AColonne, int32_t ALigne)
    {
        // The rectangle is used in the viewport's coordinates, so the cell has to be scrolled into
        // view for the click to reach it.
        TOzMStringList* l = AFiche.ListeFamille()->Liste();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->CellRect(AColonne, ALigne).center());
    }

    test::TTraductionsEssai Traductions;
    TMondeChoixFamilleEssai Monde;
    // Two elements, 100 and 200, none protected, two selected. A tick is therefore green only when
    // both are under the sub-family.
    TDemandeChoixFamille Demande{GF::GF_Professeurs, {100, 200}, 0, 2, QStringLiteral("Dupont")};
};

TEST_F(FicheChoixFamilleTest, SansFamilleUnTexteEtValiderInactif)
{
    // Monde.Liste is left empty, which is the no-family case.
    auto fiche = Ouvrir();
    // Comparing the whole vector also checks that opening asks for the families once and for one
    // kind.
    EXPECT_EQ(Monde.Genres, std::vector<GF>{GF::GF_Professeurs});
    EXPECT_TRUE(fiche->ListeFamille()->isHidden());
    EXPECT_FALSE(fiche->PanelAucuneFamille()->isHidden());
    EXPECT_EQ(fiche->PanelAucuneFamille()->text(), QStringLiteral("Aucune famille d'enseignants"));
    EXPECT_FALSE(fiche->BtnValider()->isEnabled());
    // LargeurMin by HauteurMin, since there is no list to size the dialog by.
    EXPECT_EQ(fiche->Client()->size(), QSize(300, 100));
    // Past the disabled button, as no user can: the handler itself calls nothing.
    fiche->BtnValiderClick();
    EXPECT_EQ(Monde.Appels, 0);
}

TEST_F(FicheChoixFamilleTest, GriseEffaceeParUnClicPuisVerte)
{
    Monde.Liste = {Famille(1, QStringLiteral("Niveau"), 2), Famille(2, QStringLiteral("Pôle"), 1)};
    // Sub-family 11 holds 100 alone, so it is grey; 21 holds both, so it is green; 12 holds
    // neither and has no tick.
    Monde.Classes = {{100, 11}, {100, 21}, {200, 21}};
    auto fiche = Ouvrir();
    EXPECT_TRUE(fiche->PanelAucuneFamille()->isHidden());
    EXPECT_TRUE(fiche->BtnValider()->isEnabled());
    // Two families of two columns make 4. The rows are the title plus the longest family's two
    // sub-families, so 3.
    EXPECT_EQ(fiche->ListeFamille()->ColCount(), 4);
    EXPECT_EQ(fiche->ListeFamille()->RowCount(), 3);
    const TMatriceChoixFamille& m = fiche->Matrice();
    // The matrix counts families and sub-families from 0 and has no title row: Coche(0, 0) is the
    // cell at columns 0 and 1, row 1 of the list.
    EXPECT_EQ(m.Coche(0, 0), C::Grise);
    EXPECT_EQ(m.Coche(1, 0), C::Verte);

    Cliquer(*fiche, 0, 1);
    EXPECT_EQ(m.Coche(0, 0), C::Aucune);
    Cliquer(*fiche, 1, 1); // the name column acts as the tick
    EXPECT_EQ(m.Coche(0, 0), C::Verte);
    // Under the second family's only sub-family, and on the title row: nothing changes.
    Cliquer(*fiche, 2, 2);
    Cliquer(*fiche, 2, 0);
    EXPECT_EQ(m.Coche(1, 0), C::Verte);
    // The second family has one sub-family, so its second row is an empty place that must stay
    // without a tick.
    EXPECT_EQ(m.Coche(1, 1), C::Aucune);

    Cliquer(*fiche, 0, 2); // Niveau2: none -> green
    test::CliquerBouton(*fiche->BtnValider());
    EXPECT_EQ(Monde.Appels, 1);
    EXPECT_EQ(Monde.Genre, GF::GF_Professeurs);
    EXPECT_EQ(Monde.Elements, (std::vector<uint32_t>{100, 200}));
    // 11 went from grey to none to green, 12 from none to green, and 21 was never touched but is
    // still sent, since the call carries the whole state and not the changes.
    EXPECT_EQ(Monde.Vertes, (std::vector<uint32_t>{11, 12, 21}));
    // The click that cleared 11 took away its grey state, so nothing is left to keep as it was.
    EXPECT_TRUE(Monde.Grises.empty());
    EXPECT_EQ(Monde.Patiences.size(), 1);
    EXPECT_TRUE(Monde.Messages.isEmpty());
    EXPECT_TRUE(fiche->isHidden());
}

TEST_F(FicheChoixFamilleTest, LesGrisesSontGardeesALaValidation)
{
    Monde.Liste = {Famille(1, QStringLiteral("Niveau"), 2)};
    // Both elements are under 12, only 100 is under 11. With no click at all, 12 goes out as green
    // and 11 as grey, so element 200 is not added to 11 by mistake.
    Monde.Classes = {{100, 11}, {200, 12}, {100, 12}};
    auto fiche = Ouvrir();
    test::CliquerBouton(*fiche->BtnValider());
    EXPECT_EQ(Monde.Vertes, std::vector<uint32_t>{12});
    EXPECT_EQ(Monde.Grises, std::vector<uint32_t>{11});
}

TEST_F(FicheChoixFamilleTest, QuatreFamillesDefilentParFamilleEntiere)
{
    // The longest family has 20 sub-families, hence 21 rows with the title; four families make 8
    // columns, the ticks being the even ones.
    Monde.Liste = {Famille(1, QStringLiteral("A"), 2), Famille(2, QStringLiteral("B"), 20), Famille(3, QStringLiteral("C"), 1),
                   Famille(4, QStringLiteral("D"), 3)};
    auto fiche = Ouvrir();
    const TDispositionChoixFamille& d = TFicheChoixFamille::Disposition();
    TSXSkinListe* liste = fiche->ListeFamille();
    // Three families and sixteen rows at most show at once.
    EXPECT_EQ(liste->width(), 3 * (d.LargeurNom + d.LargeurCoche + 2) + d.HauteurAscenseur);
    // 17 is the title plus the sixteen visible rows: 20 x 17 + 17 + 1 = 358 with the default
    // measures.
    EXPECT_EQ(liste->height(), (d.HauteurLigne + 1) * 17 + d.HauteurAscenseur + 1);
    EXPECT_EQ(liste->RowCount(), 21);
    EXPECT_EQ(liste->Liste()->LeftCol(), 0);
    // One step right lands on the second family's name: the list goes on to its tick.
    liste->Liste()->SetLeftCol(1);
    EXPECT_EQ(liste->Liste()->LeftCol(), 2);
    liste->Liste()->SetLeftCol(5);
    // Coming from 2, a request for 5 goes on to 6; coming from 6, the same request goes back to 4.
    // The rounding follows the direction of the move, so a step never sticks on the column it
    // started from.
    EXPECT_EQ(liste->Liste()->LeftCol(), 6) << "the fourth family's tick and name together";
    liste->Liste()->SetLeftCol(5);
    EXPECT_EQ(liste->Liste()->LeftCol(), 4);
}

TEST_F(FicheChoixFamilleTest, LaFamilleCouranteEstLaTroisiemeMontree)
{
    Monde.Liste = {Famille(1, QStringLiteral("A"), 1), Famille(2, QStringLiteral("B"), 1), Famille(3, QStringLiteral("C"), 1),
                   Famille(4, QStringLiteral("D"), 1), Famille(5, QStringLiteral("E"), 1)};
    // Rank 4 is family D, whose tick is column 6. Starting at column 2 shows B, C and D, with D in
    // the third place.
    Monde.Rang = 4;
    auto fiche = Ouvrir();
    EXPECT_EQ(fiche->ListeFamille()->Liste()->LeftCol(), 2);
}

TEST_F(FicheChoixFamilleTest, SallesProtegeesEtRefusDits)
{
    Monde.Liste = {Famille(1, QStringLiteral("Bâtiment"), 1)};
    struct Cas
    {
        uint32_t Proteges;
        QString Refus;
        QStringList Messages;
    };
    // No message, the singular, the plural and a refusal. In the refusal row nothing is protected,
    // so the one message expected is the service's own text.
    const Cas cas[] = {
        {0, {}, {}},
        {1, {}, {QStringLiteral("Modification partielle|Une salle a un accès limité et n'a pas pu être modifiée.")}},
        {3, {}, {QStringLiteral("Modification partielle|3 salles ont un accès limité et n'ont pas pu être modifiées.")}},
        {0, QStringLiteral("Famille inconnue"), {QStringLiteral("Modification partielle|Famille inconnue")}},
    };
    for (const Cas& c : cas) {
        // The selection is the one room that can be changed plus the protected ones: with 3
        // protected, 4 are selected but Elements still holds only room 7.
        Demande = {GF::GF_Salles, {7}, c.Proteges, 1 + c.Proteges, QStringLiteral("B12")};
        Monde.Refus = c.Refus;
        // The world is shared by the cases, so the messages of the previous one would otherwise
        // add up.
        Monde.Messages.clear();
        auto fiche = Ouvrir();
        test::CliquerBouton(*fiche->BtnValider());
        EXPECT_EQ(Monde.Elements, std::vector<uint32_t>{7}) << "the protected rooms are left out";
        EXPECT_EQ(Monde.Messages, c.Messages);
    }
}

TEST_F(FicheChoixFamilleTest, EditionDesFamillesPuisReconstruction)
{
    // The dialog opens on no family and the editor then creates one, so the same dialog has to
    // pass from the no-family text to a working list.
    Monde.ApresEdition = {Famille(1, QStringLiteral("Niveau"), 3)};
    auto fiche = Ouvrir();
    EXPECT_FALSE(fiche->BtnValider()->isEnabled());
    test::CliquerBouton(*fiche->BtnEditionFamille());
    EXPECT_EQ(Monde.Editions, 1);
    EXPECT_TRUE(fiche->BtnValider()->isEnabled());
    EXPECT_FALSE(fiche->ListeFamille()->isHidden());
    EXPECT_TRUE(fiche->PanelAucuneFamille()->isHidden());
    EXPECT_EQ(fiche->Matrice().NombreMaxSousFamilles(), 3u);
    // The title and three sub-families.
    EXPECT_EQ(fiche->ListeFamille()->RowCount(), 4);
}

TEST_F(FicheChoixFamilleTest, Titres)
{
    struct Cas
    {
        TDemandeChoixFamille Demande;
        QString Attendu;
    };
    // The name is used for a single teacher and dropped for several or for a course. The trailing
    // space in two of the captions is expected as it stands, so trimming them would fail here.
    const Cas cas[] = {
        {{GF::GF_Professeurs, {1}, 0, 1, QStringLiteral("Dupont")}, QStringLiteral("Familles de Dupont")},
        {{GF::GF_Professeurs, {1, 2}, 0, 2, QStringLiteral("Dupont")}, QStringLiteral("Familles des enseignants ")},
        {{GF::GF_Matieres, {1, 2}, 0, 2, {}}, QStringLiteral("Familles des matières")},
        {{GF::GF_Cours, {1}, 0, 1, QStringLiteral("ignoré")}, QStringLiteral("Familles du cours ")},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TitreChoixFamille(c.Demande), c.Attendu);
    // Groups have no family kind of their own: GL_Groupe shares GF_Professeurs with the teachers.
    const std::pair<TypeGenreListe, GF> genres[] = {
        {TypeGenreListe::GL_Matiere, GF::GF_Matieres}, {TypeGenreListe::GL_Module, GF::GF_Modules},
        {TypeGenreListe::GL_Classe, GF::GF_Classes},   {TypeGenreListe::GL_Eleve, GF::GF_Eleves},
        {TypeGenreListe::GL_Salle, GF::GF_Salles},     {TypeGenreListe::GL_Cours, GF::GF_Cours},
        {TypeGenreListe::GL_Cursus, GF::GF_Cursus},    {TypeGenreListe::GL_Professeur, GF::GF_Professeurs},
        {TypeGenreListe::GL_Groupe, GF::GF_Professeurs},
    };
    for (const auto& [liste, famille] : genres)
        EXPECT_EQ(GenreFamillesDeListe(liste), famille) << int(liste);
}

// The request over a list's selection: rows 1xx stand for resources xx (row 199 for none), room
// 7 protected, course 50 a parent course.
TEST(DemandeChoixFamille, ElementsSelonLaListe)
{
    TSourcesDemandeChoixFamille sources;
    // Row 106 gives resource 6; row 199 gives 0, which means no resource and must not end up among
    // the elements.
    sources.RessourceDeRelation = [](uint32_t ARelation) { return ARelation == 199 ? 0u : ARelation - 100; };
    sources.RessourceProtegee = [](uint32_t ARessource) { return ARessource == 7; };
    sources.CoursPere = [](uint32_t ACours) { return ACours == 50; };
    // The kind and the number are both in the name, so "4-6" shows which kind was asked for as
    // well as which element.
    sources.NomElement = [](TypeGenreFamilles AGenre, uint32_t AElement) {
        return QStringLiteral("%1-%2").arg(int(AGenre)).arg(AElement);
    };
    struct Cas
    {
        TypeGenreListe Liste;
        std::vector<uint32_t> Selection;
        std::vector<uint32_t> Elements;
        uint32_t Proteges;
        QString Nom;
    };
    // In the long room case, 106 gives 6, 107 is protected and counted, 108 gives 8, the second
    // 106 is a duplicate and 199 has no resource: {6, 8} remain with 1 protected. Subjects, pupils
    // and courses are taken as they are, without going through a relation. The name follows the
    // first selected row even when that row is left out, as with course 50 or room 7 alone.
    const Cas cas[] = {
        {TypeGenreListe::GL_Matiere, {3, 4}, {3, 4}, 0, QStringLiteral("0-3")},
        {TypeGenreListe::GL_Eleve, {9}, {9}, 0, QStringLiteral("3-9")},
        {TypeGenreListe::GL_Cours, {50, 51, 52}, {51, 52}, 0, QStringLiteral("7-50")},
        {TypeGenreListe::GL_Salle, {106, 107, 108, 106, 199}, {6, 8}, 1, QStringLiteral("4-6")},
        {TypeGenreListe::GL_Salle, {107}, {}, 1, QStringLiteral("4-7")},
        {TypeGenreListe::GL_Professeur, {112, 113}, {12, 13}, 0, QStringLiteral("1-12")},
        {TypeGenreListe::GL_Groupe, {114}, {14}, 0, QStringLiteral("1-14")},
        {TypeGenreListe::GL_Professeur, {}, {}, 0, QString()},
    };
    for (const Cas& c : cas) {
        const TDemandeChoixFamille d = DemandeChoixFamille(c.Liste, c.Selection, sources);
        EXPECT_EQ(d.Genre, GenreFamillesDeListe(c.Liste));
        EXPECT_EQ(d.Elements, c.Elements) << int(c.Liste);
        EXPECT_EQ(d.NombreProteges, c.Proteges) << int(c.Liste);
        // The raw selection is counted, duplicates and empty rows included: 5 in the long room
        // case, although only two elements remain.
        EXPECT_EQ(d.NombreSelectionnes, c.Selection.size());
        EXPECT_EQ(d.NomElementCourant, c.Nom) << int(c.Liste);
    }
}

} // namespace

} // namespace orv
