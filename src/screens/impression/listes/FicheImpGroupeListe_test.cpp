// The groups list print dialog over a small base: the grouping Sport (code G2) over the class
// 6A and its TD 6A G1, the grouping Arts (code G1) over 6B, and Vide (code G3) without parts:
// the groupings in the print sort column's order each followed by its parts, the selection
// alone, a grouping without parts named in red with a black code, the genre marks while groups
// are shown with their components, the eye or the mark text in black and white.

#include "screens/impression/listes/FicheImpGroupeListe.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/SkinEssai.h"
#include "core/proprietes/Proprietes.h"
#include "domain/ressources/Partition.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/listes/TrisImpression.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsRapport.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "printing/testing/PolicesEssai.h"
#include "screens/impression/ficheliste/testing/ServicesImpressionListeEssai.h"
#include "rules/ressources/VisibiliteElements.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/impression/listes/GestionnaireColonnesGroupeListe.h"
#include "screens/impression/listes/MondeImpressionGroupes.h"
#include "screens/listes/personnes/ContexteListesPersonnes.h"
#include "timetable/base/BaseXiOV.h"
#include "users/visibilite/PreferencesVisibilite.h"
#include "screens/impression/listes/testing/FicheImpListeEcranEssai.h"
#include "screens/impression/listes/testing/FicheImpListeEssai.h"

#include "screens/listes/groupes/EcrListeGroupe.h"
#include "screens/listes/groupes/testing/MondeListeGroupeEssai.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <variant>

namespace orv {

namespace {

using ColGrE = TypeColonneGroupe;
using TDGr = TypeChoixDonneesImp;
// TColor keeps red in the low byte, then green, then blue, so 0x0000A0A0 is equal red and green
// with no blue, and 0x000000FF below is pure red. The partition's colour differs from the red of
// empty groupings, so a test can't take one for the other.
constexpr TColor KCouleurPartiesGr = 0x0000A0A0;
constexpr TColor KRougeGr = 0x000000FF;

class TMondeImpressionGroupesEssai : public test::TServicesImpressionListeEssai<IMondeImpressionGroupes>
{
public:
    // Builds three groupings, two classes and one TD, six lines in all when everything is printed.
    // Name order (Arts, Sport, Vide) and code order (G1, G2, G3) put Arts and Sport alike but
    // differ from the order of creation, so a print that kept creation order would be noticed.
    TMondeImpressionGroupesEssai()
    {
        Sport = Groupe(QStringLiteral("Sport"), QStringLiteral("G2"));
        Arts = Groupe(QStringLiteral("Arts"), QStringLiteral("G1"));
        Vide = Groupe(QStringLiteral("Vide"), QStringLiteral("G3"));
        C6A = B.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
        C6B = B.Ressource(TypeGenreRessource::Classe, QStringLiteral("6B"));
        TD1 = B.Ressource(TypeGenreRessource::TD, QStringLiteral("G1"));
        const uint32_t partition = B.Partition(C6A, QStringLiteral("Groupes"), {TD1});
        // The partition is read into a local copy, so the colour reaches the base only through
        // ModifierCS. Groupe below changes a code in the same way.
        TypePartition p = B.Base->XiPartition()->Get(partition);
        p.CouleurParties = KCouleurPartiesGr;
        B.Base->XiPartition()->ModifierCS(partition, p);
        RSport6A = B.Relier(Sport, C6A);
        RSportTD1 = B.Relier(Sport, TD1);
        RArts6B = B.Relier(Arts, C6B);
        Decompte.Selection = 1;
        // The counts are set by hand, not worked out from the base: 3, 2 and 1 match the three
        // groupings, two classes and one TD made above. A test that adds or removes groups must
        // change them too.
        Decompte.Tout.Affecter(0, 3, 2, 1);
    }
    uint32_t Groupe(const QString& ANom, const QString& ACode)
    {
        const uint32_t g = B.Ressource(TypeGenreRessource::Groupe, ANom);
        TypeRessource r = B.Base->XiRessource()->Get(g);
        r.Code = ACode;
        B.Base->XiRessource()->ModifierCS(g, r);
        // Each grouping is also related to itself. That relation stands for the grouping's own
        // line, as Relier(Sport, C6A) stands for the line of 6A under Sport, and RelationPropre
        // finds it again.
        B.Relier(g, g);
        return g;
    }
    uint32_t RelationPropre(uint32_t AGroupe) const
    {
        return B.Base->XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(AGroupe, AGroupe);
    }

    const TContexteListesPersonnes& ContexteTable() override { return Contexte; }
    // Holds relation numbers, not resource numbers: a class can belong to several groupings, and
    // only the relation tells which of its lines is chosen.
    std::vector<uint32_t> RelationsSelectionnees() const override { return Selection; }
    bool AvecComposantes() const override { return Composantes; }
    TDecompteGroupesImp DecompteGroupes() override { return Decompte; }
    // The group list on screen the print reads its cells through: a group list of its own
    // world, made when first asked (its columns say the texts of any group row).
    const TSXSkinListe* ListeEcran() override
    {
        return test::ListeEcranEssai(Ecran, MondeEcran);
    }

    // The group list's world on screen, without groups of its own: the base is one for the process.
    test::TMondeListeGroupeEssai MondeEcran{false};
    // B refers into MondeEcran, and Visibilite and Contexte are built from B and from the members
    // above them. Members are initialised in the order of declaration, so moving MondeEcran below
    // any of these would use it before it exists. Ecran comes later and so is destroyed before the
    // world it shows.
    test::TBaseEssaiVide& B = MondeEcran.B;
    test::TParametresUtilisateurEssai Parametres;
    TPreferencesVisibilite Preferences;
    TVisibiliteElements Visibilite{*B.Base, TypeElementVisible::Eleve, Preferences, [] { return false; }};
    TContexteListesPersonnes Contexte{*B.Base, Parametres, Visibilite};
    std::vector<uint32_t> Selection;
    bool Composantes = false;
    TDecompteGroupesImp Decompte;
    Possede<TFicheListeGroupe> Ecran;
    uint32_t Sport = 0, Arts = 0, Vide = 0, C6A = 0, C6B = 0, TD1 = 0, RSport6A = 0, RSportTD1 = 0, RArts6B = 0;
};

// Only these columns of the print kind printed, in this order, each that many tenths of a
// millimetre wide.
void ColonnesGroupeImprimees(TCatalogueColonnes& ACatalogue, const std::vector<std::pair<ColGrE, uint32_t>>& AColonnes)
{
    test::ColonnesImprimees(ACatalogue, TypeEnumereListe::ListeImpressionGroupe, AColonnes, NomColonneGroupeImpression);
}

// Starts from the code at 20 mm and the name at 50 mm. A test that needs other columns calls
// ColonnesGroupeImprimees on the catalogue before Ouvrir.
struct FicheImpGroupeListeEssai : test::TFicheImpListeEcranEssai<TFicheImpGroupeListe, TMondeImpressionGroupesEssai>
{
    FicheImpGroupeListeEssai()
        : TFicheImpListeEcranEssai({QStringLiteral("GROUPES"), QStringLiteral("LISTE")}, QStringLiteral("ImpGroupeListe"), {},
                                   [](TCatalogueColonnes& ACatalogue) { ColonnesGroupeImprimees(ACatalogue, {{ColGrE::ColGroupeCode, 200}, {ColGrE::ColGroupeNom, 500}}); })
    {
    }
};

// Serves as a filter on the printed texts, so its own order doesn't matter: ChaqueFoisParmi gives
// the matches in the order they were printed.
const QStringList KNomsGroupes = {QStringLiteral("Arts"), QStringLiteral("Sport"), QStringLiteral("Vide")};

} // namespace

TEST_F(FicheImpGroupeListeEssai, LesRegroupementsDansLOrdreDeLaColonneDeTriImprimee)
{
    // Codes G1 Arts, G2 Sport, G0 Vide: the code order differs from the name order.
    TypeRessource vide = Monde.B.Base->XiRessource()->Get(Monde.Vide);
    vide.Code = QStringLiteral("G0");
    Monde.B.Base->XiRessource()->ModifierCS(Monde.Vide, vide);
    const QStringList parNom = {QStringLiteral("Arts"), QStringLiteral("Sport"), QStringLiteral("Vide")};
    const QStringList parCode = {QStringLiteral("Vide"), QStringLiteral("Arts"), QStringLiteral("Sport")};
    // Tri1 is a column number of TypeColonneGroupe. Both -1 and 40 name no column and must fall
    // back to the name. By code, G0, G1, G2 gives Vide, Arts, Sport.
    const struct
    {
        const char* Nom;
        int32_t Tri1;
        QStringList Attendu;
    } cas[] = {
        {"none saved: by name", -1, parNom},
        {"by code", int32_t(ColGrE::ColGroupeCode), parCode},
        {"outside the columns: by name", 40, parNom},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Set before Ouvrir, so that each case has a dialog opened under its own saved sort.
        Monde.TrisImp[TypeEnumereListe::ListeImpressionGroupe].Tri1 = c.Tri1;
        Ouvrir();
        Apercu(TDGr::impTout);
        EXPECT_EQ(ChaqueFoisParmi(KNomsGroupes), c.Attendu);
    }
}

TEST_F(FicheImpGroupeListeEssai, ChaqueRegroupementSuiviDeSesPartiesEtLaSelectionSeule)
{
    // The name is printed alone because the filter below keeps any text containing "G1", which is
    // also the code of Arts: with the code column there would be a seventh match.
    ColonnesGroupeImprimees(Monde.Catalogue, {{ColGrE::ColGroupeNom, 500}});
    Ouvrir();
    Apercu(TDGr::impTout);
    QStringList imprimees;
    for (const TOpTexte& t : Operations)
        if (t.Texte.contains(QStringLiteral("6")) || t.Texte.contains(QStringLiteral("G1")) || KNomsGroupes.contains(t.Texte))
            imprimees << t.Texte;
    // An assertion that stops the test, since the lines after it index up to 5 and would read past
    // the end of a shorter list.
    ASSERT_EQ(imprimees.size(), 6) << imprimees.join(u'|').toStdString();
    EXPECT_EQ(imprimees[0], QStringLiteral("Arts"));
    EXPECT_EQ(imprimees[1], QStringLiteral("6B"));
    EXPECT_EQ(imprimees[2], QStringLiteral("Sport"));
    // The class, then its TD named with its class.
    EXPECT_EQ(imprimees[3], QStringLiteral("6A"));
    EXPECT_TRUE(imprimees[4].contains(QStringLiteral("G1"))) << imprimees[4].toStdString();
    EXPECT_EQ(imprimees[5], QStringLiteral("Vide"));

    // Vide is chosen by its own relation and 6B by its relation to Arts. They are given in the
    // reverse of the table's order, yet 6B prints first, because the table's order decides. Arts
    // stays out, as its own relation isn't chosen. The selection changes with the dialog already
    // open, so it must be read at each print.
    Monde.Selection = {Monde.RelationPropre(Monde.Vide), Monde.RArts6B};
    Apercu(TDGr::impSelection);
    EXPECT_EQ(ChaqueFoisParmi({QStringLiteral("Arts"), QStringLiteral("6B"), QStringLiteral("Sport"), QStringLiteral("Vide")}),
              (QStringList{QStringLiteral("6B"), QStringLiteral("Vide")}));
}

TEST_F(FicheImpGroupeListeEssai, UnRegroupementSansPartieEnRougeSonCodeEnNoir)
{
    Ouvrir();
    Apercu(TDGr::impTout);
    // Vide and its code G3 are on the same line, which shows that the red belongs to the name's
    // cell and not to the whole line. Sport, which has parts, is the control.
    const TOpTexte* vide = Operation(QStringLiteral("Vide"));
    const TOpTexte* code = Operation(QStringLiteral("G3"));
    const TOpTexte* sport = Operation(QStringLiteral("Sport"));
    ASSERT_NE(vide, nullptr);
    ASSERT_NE(code, nullptr);
    ASSERT_NE(sport, nullptr);
    EXPECT_EQ(vide->Couleur, KRougeGr);
    EXPECT_EQ(code->Couleur, clBlack);
    EXPECT_EQ(sport->Couleur, clBlack);
}

TEST_F(FicheImpGroupeListeEssai, MarquesDeGenreSelonLAffichageAvecComposantes)
{
    for (bool composantes : {false, true}) {
        SCOPED_TRACE(composantes ? "avec composantes" : "sans composantes");
        // Again the name alone: with the code column, the search for a text containing "G1" could
        // find the code of Arts instead of the TD.
        ColonnesGroupeImprimees(Monde.Catalogue, {{ColGrE::ColGroupeNom, 500}});
        Monde.Composantes = composantes;
        Ouvrir();
        Apercu(TDGr::impTout);
        const TOpTexte* groupe = Operation(QStringLiteral("Sport"));
        // 6B belongs to Arts while the grouping compared is Sport. That does no harm, since all
        // names share one column and only the horizontal start is compared.
        const TOpTexte* classe = Operation(QStringLiteral("6B"));
        const TOpTexte* td = OperationContenant(QStringLiteral("G1"));
        ASSERT_NE(groupe, nullptr);
        ASSERT_NE(classe, nullptr);
        ASSERT_NE(td, nullptr);
        // Bold for the grouping and italic for the TD follow the display with components, while
        // the class is never italic. The indent checked below is the same in both passes.
        EXPECT_EQ(bool(groupe->Style & fsBold), composantes);
        EXPECT_FALSE(classe->Style & fsItalic);
        EXPECT_EQ(bool(td->Style & fsItalic), composantes);
        // 5 mm at 600 dots an inch: 118 dots.
        EXPECT_GE(classe->Origine.x() - groupe->Origine.x(), 108);
        // The range 108 to 140 leaves room for rounding around 118, yet refuses no indent (0) and
        // a double one (236).
        EXPECT_LE(classe->Origine.x() - groupe->Origine.x(), 140);
        const bool carre = std::any_of(Remplissages.begin(), Remplissages.end(),
                                       [](const TOpRemplissage& R) { return R.Couleur == KCouleurPartiesGr; });
        EXPECT_EQ(carre, composantes) << "the partition's colour square";
    }
}

TEST_F(FicheImpGroupeListeEssai, LOeilOuLeTexteDeLaMarqueEnNoirEtBlanc)
{
    // Gives the mark a known text, so that it can be searched for among the printed texts.
    Traductions.Charger({{QStringLiteral("EcrImpMatiereListeEstImprimable"), QStringLiteral("Visible")}});
    ColonnesGroupeImprimees(Monde.Catalogue, {{ColGrE::ColGroupeNom, 500}, {ColGrE::ColGroupeVisible, 200}});
    TypeInfosColonne infos;
    ASSERT_TRUE(TInfosColonneImp::GetByNom(Monde.Catalogue, TypeEnumereListe::ListeImpressionGroupe,
                                           NomColonneGroupeImpression(ColGrE::ColGroupeVisible), infos));
    Ouvrir();
    Apercu(TDGr::impTout);
    // The title and the six lines, every group visible.
    EXPECT_EQ(Images.size(), 7u);
    EXPECT_EQ(Operation(QStringLiteral("Visible")), nullptr);
    // The second argument asks for black and white: the same dialog must then replace each picture
    // by text.
    Apercu(TDGr::impTout, true);
    EXPECT_EQ(Images.size(), 0u);
    // The six lines' marks; the title is the column's title.
    EXPECT_GE(ChaqueFoisParmi({QStringLiteral("Visible")}).size(), 6);
    // Either title is accepted, as the column's width may call for the long or the short one. The
    // test for empty text keeps an empty title from matching an empty cell.
    const bool titre = std::any_of(Operations.begin(), Operations.end(), [&infos](const TOpTexte& T) {
        return !T.Texte.isEmpty() && (T.Texte == infos.LibelleLong || T.Texte == infos.LibelleCourt);
    });
    EXPECT_TRUE(titre) << "the column's title in black and white";
}

// The dialog's column list titles the visible column with the eye picture (blue), the others
// with their titles.
TEST_F(FicheImpGroupeListeEssai, LOeilEnTitreDeLaColonneVisibleDeLaListe)
{
    // Counts clearly blue pixels: blue above 150 and well ahead of red and green. For example (40,
    // 120, 220) counts, while a grey such as (200, 200, 200) doesn't, since its blue leads neither
    // of the others.
    const auto bleus = [this] {
        const QImage image = Fiche->SXSkinListeParametrable->grab().toImage();
        int32_t n = 0;
        for (int32_t y = 0; y < image.height(); ++y)
            for (int32_t x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.blue() > 150 && c.blue() > c.red() + 80 && c.blue() > c.green() + 30)
                    ++n;
            }
        return n;
    };
    Ouvrir();
    QApplication::processEvents();
    // The skin may have blue of its own, so the count without the visible column is the base for
    // the comparison. The dialog is then destroyed and a new one opened on the new columns.
    const int32_t sans = bleus();
    Fiche.reset();
    ColonnesGroupeImprimees(Monde.Catalogue, {{ColGrE::ColGroupeNom, 500}, {ColGrE::ColGroupeVisible, 200}});
    Ouvrir();
    QApplication::processEvents();
    EXPECT_GT(bleus(), sans + 10) << "the eye over the visible column";
}

TEST_F(FicheImpGroupeListeEssai, ColonnesOffertesEtRienAImprimer)
{
    const struct
    {
        QString Nom;
        bool Offerte;
    } cas[] = {
        {NomColonneGroupeImpression(ColGrE::ColGroupeBidon), false},
        {QStringLiteral("ColSalleSite"), false},
        {NomColonneGroupeImpression(ColGrE::ColGroupeProfil), true},
        {NomColonneGroupeImpression(ColGrE::ColGroupeVisible), true},
    };
    // Autorisee is static and needs no dialog. The refused names are ColGroupeBidon, which belongs
    // to the kind, and a name that doesn't come from NomColonneGroupeImpression.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom.toStdString());
        EXPECT_EQ(TGestionnaireColonnesGroupeListe::Autorisee(c.Nom), c.Offerte);
    }
    Ouvrir();
    EXPECT_TRUE(Fiche->StrAucuneDonnee().isEmpty());
    // The groups are counted when the dialog is constructed, so the new counts show only after a
    // second Ouvrir.
    Monde.Decompte.Tout.Affecter(0, 0, 0, 0);
    Ouvrir();
    EXPECT_FALSE(Fiche->StrAucuneDonnee().isEmpty());
}

} // namespace orv
