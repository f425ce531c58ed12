// The rooms list print dialog over a small base: A101 on the site Nord, B202 on no site, the
// group Labo (Nord) of Labo 1 and Labo 2, a family heading over A101 and Labo: the selection in
// the list's order without headings, under family totals by the rooms selected under each
// sub-family, the rooms of a group in italics after 5 mm without site, "<<>>"
// in red, the access mark inside the 5 mm its cell keeps and the owner after it, the site
// column chosen only while sites are shown.

#include "screens/impression/listes/FicheImpSalleListe.h"

#include "business/familles/SelectionFamille.h"
#include "business/relations/AccesUtilisateur.h"
#include "business/testing/BaseEssaiRelations.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Skin.h"
#include "controls/testing/SkinEssai.h"
#include "core/proprietes/Proprietes.h"
#include "domain/matieres/Famille.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/listes/TrisImpression.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/options/OptionsRapport.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "screens/impression/ficheliste/testing/ServicesImpressionListeEssai.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/impression/listes/GestionnaireColonnesSalleListe.h"
#include "screens/impression/listes/MondeImpressionSalles.h"
#include "screens/listes/ressources/ContexteListesRessources.h"
#include "screens/listes/salles/AffichageListeSalle.h"
#include "screens/listes/salles/ecran/EcrListeSalle.h"
#include "screens/listes/salles/testing/MondeListeSalleEssai.h"
#include "users/parametres/InfosListes.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationRessources.h"
#include "domain/referentiel/Site.h"
#include "timetable/tables/SousFamille.h"
#include "screens/impression/listes/testing/FicheImpListeEcranEssai.h"
#include "screens/impression/listes/testing/FicheImpListeEssai.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>
#include <variant>

namespace orv {

namespace {

using ColSal = TypeColonneSalle;
using TDSal = TypeChoixDonneesImp;
constexpr TColor KCouleurNord = 0x0000A000;
constexpr TColor KRougeSiteSalle = 0x000000FF;

class TMondeImpressionSallesEssai : public test::TServicesImpressionListeEssai<IMondeImpressionSalles>
{
public:
    TMondeImpressionSallesEssai()
    {
        MondeEcran.Sites = true;
        TypeSite site;
        B.Base->XiSite()->InitialiserArticle(site);
        site.Nom.DepuisChaine(QStringLiteral("Nord"));
        site.Couleur = KCouleurNord;
        Nord = B.Base->XiSite()->CreerCS(site);
        TypeCopieUtilisateur alice{0, 7, QStringLiteral("Alice"), 0};
        Alice = B.Base->XiCopieUtilisateur()->CreerCS(alice);
        A101 = Salle(QStringLiteral("A101"), 1, Nord);
        B202 = Salle(QStringLiteral("B202"), 1, 0);
        Labo = Salle(QStringLiteral("Labo"), 2, Nord);
        Labo1 = Salle(QStringLiteral("Labo 1"), 1, Nord);
        Labo2 = Salle(QStringLiteral("Labo 2"), 1, Nord);
        B.Relier(Labo, Labo1);
        B.Relier(Labo, Labo2);
        for (uint32_t s : {A101, Labo1}) {
            TypeRessource r = B.Base->XiRessource()->Get(s);
            r.Protection = TypeProtectionAcces::AccesProtege;
            r.Proprietaire = Alice;
            B.Base->XiRessource()->ModifierCS(s, r);
        }
        TypeFamille f;
        B.Base->XiFamille()->InitialiserArticle(f);
        f.Nom = QStringLiteral("Bâtiment");
        f.Genres = TypeGenresFamilles({TypeGenreFamilles::GF_Salles});
        Batiment = B.Base->XiFamille()->CreerCS(f);
        TypeSousFamille sf;
        B.Base->XiSousFamille()->InitialiserArticle(sf);
        sf.NumeroFamille = Batiment;
        sf.Nom = QStringLiteral("Etage 1");
        Etage1 = B.Base->XiSousFamille()->CreerCS(sf);
        for (uint32_t s : {A101, Labo}) {
            TypeRelationFamille r;
            r.NumeroElement = s;
            r.GenreFamille = TypeGenreFamilles::GF_Salles;
            r.NumeroSousFamille = Etage1;
            r.NumeroFamille = Batiment;
            B.Base->XiRelationFamille()->CreerCS(r);
        }
        for (uint32_t s : {uint32_t(0), Etage1})
            Deployees.DefinirDeployee(s, true);
        Contexte.Base = B.Base;
        Contexte.Rubriques = &Deployees;
    }
    uint32_t Salle(const QString& ANom, uint32_t ANombre, uint32_t ASite)
    {
        const uint32_t s = B.Salle(ANom, ANombre);
        B.Relier(s, s);
        TypeRessource r = B.Base->XiRessource()->Get(s);
        r.NumeroSite = ASite;
        B.Base->XiRessource()->ModifierCS(s, r);
        return s;
    }
    void ParBatiment()
    {
        ReglagesEssai.AfficherParCumul = true;
        ReglagesEssai.IdentFamillePourCumul = B.Base->XiFamille()->Get(Batiment).Ident;
        ReglagesEssai.RangFamilleCourante = 1;
    }

    const TContexteListesRessources& ContexteTable() override { return Contexte; }
    TReglagesListeSalles Reglages() override { return ReglagesEssai; }
    std::vector<uint32_t> SallesSelectionnees() const override { return Selection; }
    std::vector<uint32_t> RelationsSelectionnees() const override { return Relations; }
    IPtr<ISelectionFamille> SelectionParFamille() const override { return ParFamille; }
    uint32_t Relation(uint32_t A, uint32_t B2) const
    {
        return B.Base->XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(A, B2);
    }
    // A second sub-family of the family, over these rooms.
    uint32_t SousFamille(const QString& ANom, const std::vector<uint32_t>& ASalles)
    {
        TypeSousFamille sf;
        B.Base->XiSousFamille()->InitialiserArticle(sf);
        sf.NumeroFamille = Batiment;
        sf.Nom = ANom;
        const uint32_t n = B.Base->XiSousFamille()->CreerCS(sf);
        for (uint32_t s : ASalles) {
            TypeRelationFamille r;
            r.NumeroElement = s;
            r.GenreFamille = TypeGenreFamilles::GF_Salles;
            r.NumeroSousFamille = n;
            r.NumeroFamille = Batiment;
            B.Base->XiRelationFamille()->CreerCS(r);
        }
        Deployees.DefinirDeployee(n, true);
        return n;
    }
    bool SitesAffiches() override { return Sites; }
    QString NomFamilleCourante() override { return QStringLiteral("Bâtiment"); }
    // The room list on screen the print reads its cells through: a room list of its own world,
    // made when first asked (its columns say the texts of any room row).
    const TSXSkinListe* ListeEcran() override
    {
        MondeEcran.Sites = true;
        return test::ListeEcranEssai(Ecran, MondeEcran);
    }

    // The room list's world on screen, without rooms of its own: the base is one for the process.
    test::TMondeListeSalleEssai MondeEcran{false, false};
    test::TBaseEssaiVide& B = MondeEcran.B;
    TRubriquesDeployeesEnMemoire Deployees;
    TContexteListesRessources Contexte;
    TReglagesListeSalles ReglagesEssai;
    std::vector<uint32_t> Selection;
    std::vector<uint32_t> Relations;
    IPtr<ISelectionFamille> ParFamille;
    bool Sites = true;
    Possede<TFicheListeSalle> Ecran;
    uint32_t Nord = 0, Alice = 0, A101 = 0, B202 = 0, Labo = 0, Labo1 = 0, Labo2 = 0, Batiment = 0, Etage1 = 0;
};

// Only these columns of the print kind printed, in this order, each that many tenths of a
// millimetre wide.
void ColonnesSalleImprimees(TCatalogueColonnes& ACatalogue, const std::vector<std::pair<ColSal, uint32_t>>& AColonnes)
{
    test::ColonnesImprimees(ACatalogue, TypeEnumereListe::ListeImpressionSalle, AColonnes, NomColonneSalle);
}

struct FicheImpSalleListeEssai : test::TFicheImpListeEcranEssai<TFicheImpSalleListe, TMondeImpressionSallesEssai>
{
    FicheImpSalleListeEssai()
        : TFicheImpListeEcranEssai({QStringLiteral("SALLES"), QStringLiteral("LISTE")}, QStringLiteral("ImpSalleListe"), {{QStringLiteral("SupConstSans_rubrique2"), QStringLiteral("Sans rubrique")}},
                                   [](TCatalogueColonnes& ACatalogue) { ColonnesSalleImprimees(ACatalogue, {{ColSal::ColSalleNom, 400}, {ColSal::ColSalleSite, 400}}); })
    {
    }
};

const QStringList KLignesSalles = {QStringLiteral("Etage 1"), QStringLiteral("Sans rubrique"), QStringLiteral("A101"),
                                   QStringLiteral("B202"),    QStringLiteral("Labo"),          QStringLiteral("Labo 1"),
                                   QStringLiteral("Labo 2")};

} // namespace

TEST_F(FicheImpSalleListeEssai, LaSelectionImprimeSesSallesDansLOrdreDeLaListeSansRubrique)
{
    Monde.ParBatiment();
    Monde.Selection = {Monde.Labo2, Monde.B202, Monde.A101};
    Monde.Relations = {Monde.Relation(Monde.Labo, Monde.Labo2), Monde.Relation(Monde.B202, Monde.B202),
                       Monde.Relation(Monde.A101, Monde.A101)};
    Ouvrir();
    Apercu(TDSal::impExtraction);
    const QStringList extraction = Parmi(KLignesSalles);
    EXPECT_TRUE(extraction.contains(QStringLiteral("Etage 1"))) << extraction.join(u'|').toStdString();
    Apercu(TDSal::impSelection);
    // A101 is under Etage 1, B202 and Labo 2 (a room of its own too) under the last heading.
    EXPECT_EQ(Parmi(KLignesSalles), (QStringList{QStringLiteral("A101"), QStringLiteral("B202"), QStringLiteral("Labo 2")}));
}

// A101 is under Etage 1 and Etage 2. Under family totals the rows selected under each heading
// print, a room selected under one heading only at its place there; by relations alone, or
// without family totals, a room prints from its first row.
TEST_F(FicheImpSalleListeEssai, SousLesCumulsLaSelectionSuitLesSallesSelectionneesParSousFamille)
{
    const uint32_t etage2 = Monde.SousFamille(QStringLiteral("Etage 2"), {Monde.A101});
    const uint32_t etage1 = Monde.Etage1;
    struct Cas
    {
        const char* Nom;
        bool ParCumul;
        std::vector<std::pair<uint32_t, uint32_t>> ParFamille;
        QStringList Attendu;
    };
    const QString a101 = QStringLiteral("A101"), labo = QStringLiteral("Labo");
    const std::vector<Cas> cas = {
        {"A101 under Etage 2 only", true, {{etage2, Monde.A101}, {etage1, Monde.Labo}}, {labo, a101}},
        {"A101 under both", true, {{etage1, Monde.A101}, {etage2, Monde.A101}, {etage1, Monde.Labo}}, {a101, labo, a101}},
        {"no family selection: the first rows of the relations", true, {}, {a101, labo}},
        {"without family totals", false, {{etage2, Monde.A101}, {etage1, Monde.Labo}}, {a101, labo}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Monde.ReglagesEssai = {};
        if (c.ParCumul) {
            Monde.ParBatiment();
        }
        Monde.Selection = {Monde.Labo, Monde.A101};
        Monde.Relations = {Monde.Relation(Monde.Labo, Monde.Labo), Monde.Relation(Monde.A101, Monde.A101)};
        Monde.ParFamille = CreerSelectionFamille();
        for (const auto& [rubrique, salle] : c.ParFamille)
            Monde.ParFamille->AjouterUnArticleALaRubrique(rubrique, salle);
        Ouvrir();
        Apercu(TDSal::impSelection);
        QStringList imprimees;
        for (const TOpTexte& t : Operations)
            if (t.Texte == a101 || t.Texte == labo || t.Texte.startsWith(QStringLiteral("Etage")))
                imprimees << t.Texte;
        EXPECT_EQ(imprimees, c.Attendu) << imprimees.join(u'|').toStdString();
    }
}

TEST_F(FicheImpSalleListeEssai, UneSalleDeGroupeEnItaliqueSansSiteEtUnSiteIncoherentEnRouge)
{
    Ouvrir();
    Apercu(TDSal::impTout);
    const TOpTexte* salle = Operation(QStringLiteral("A101"));
    const TOpTexte* membre = Operation(QStringLiteral("Labo 1"));
    ASSERT_NE(salle, nullptr);
    ASSERT_NE(membre, nullptr);
    EXPECT_FALSE(salle->Style & fsItalic);
    EXPECT_TRUE(membre->Style & fsItalic);
    // 5 mm at 600 dots an inch: 118 dots.
    EXPECT_GE(membre->Origine.x() - salle->Origine.x(), 108);
    EXPECT_LE(membre->Origine.x() - salle->Origine.x(), 140);
    // Nord for A101 and the group Labo, none for its two rooms; "<<>>" for B202 alone.
    int32_t nord = 0, chevrons = 0;
    for (const TOpTexte& t : Operations) {
        if (t.Texte == QStringLiteral("Nord"))
            ++nord;
        if (t.Texte == QStringLiteral("<<>>")) {
            ++chevrons;
            EXPECT_EQ(t.Couleur, KRougeSiteSalle);
        }
    }
    EXPECT_EQ(nord, 2);
    EXPECT_EQ(chevrons, 1);
    EXPECT_TRUE(Rempli(KCouleurNord)) << "the site's colour box";
    Apercu(TDSal::impTout, true);
    EXPECT_FALSE(Rempli(KCouleurNord)) << "no colour box in black and white";
}

TEST_F(FicheImpSalleListeEssai, LaMarqueDAccesDansSesCinqMillimetresLeProprietaireApres)
{
    ColonnesSalleImprimees(Monde.Catalogue, {{ColSal::ColSalleNom, 400}, {ColSal::ColSalleAcces, 500}});
    Ouvrir();
    // The access cell starts 400 tenths of a millimetre right of the name cell, whose text starts
    // a few dots inside it.
    const int32_t decalage = 400 * 600 / 254;
    const int32_t reserve = 118;
    for (bool noirEtBlanc : {false, true}) {
        SCOPED_TRACE(noirEtBlanc ? "noir et blanc" : "couleur");
        Apercu(TDSal::impTout, noirEtBlanc);
        const TOpTexte* salle = Operation(QStringLiteral("A101"));
        const TOpTexte* proprietaire = Operation(QStringLiteral("Alice"));
        ASSERT_NE(salle, nullptr);
        ASSERT_NE(proprietaire, nullptr);
        const int32_t gaucheAcces = salle->Origine.x() + decalage;
        EXPECT_GE(proprietaire->Origine.x(), gaucheAcces + reserve - 40);
        if (noirEtBlanc) {
            const TOpTexte* marque = Operation(QStringLiteral("(R)"));
            if (!marque)
                marque = Operation(QStringLiteral("(V)"));
            ASSERT_NE(marque, nullptr);
            EXPECT_TRUE(Images.empty());
            EXPECT_GE(marque->Origine.x(), gaucheAcces - 40);
            EXPECT_LE(marque->Origine.x() + marque->Largeur, proprietaire->Origine.x());
        } else {
            // A101 and Labo 1 are protected: their marks, and no other picture.
            ASSERT_EQ(Images.size(), 2u);
            for (const TOpImage& image : Images) {
                const TRect& r = image.Rect;
                EXPECT_GE(r.Left, gaucheAcces - 40);
                EXPECT_LE(r.Right, gaucheAcces + reserve);
                EXPECT_LE(r.Right, proprietaire->Origine.x());
            }
        }
    }
}

TEST_F(FicheImpSalleListeEssai, ColonnesOffertes)
{
    const struct
    {
        bool Sites;
        ColSal Colonne;
        bool Offerte;
    } cas[] = {
        {true, ColSal::ColSalleSite, true},        {false, ColSal::ColSalleSite, false},
        {false, ColSal::ColSalleBidon, false},     {false, ColSal::ColSalleAcces, true},
        {false, ColSal::ColSalleNomComplet, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(NomColonneSalle(c.Colonne).toStdString() + (c.Sites ? " avec sites" : ""));
        Monde.Sites = c.Sites;
        Ouvrir();
        ASSERT_NE(Fiche->Gestionnaire(), nullptr);
        EXPECT_EQ(Fiche->Gestionnaire()->Autorisee(NomColonneSalle(c.Colonne)), c.Offerte);
    }
}

TEST_F(FicheImpSalleListeEssai, LesColonnesSansDessinNePrennentPasDePlace)
{
    ColonnesSalleImprimees(Monde.Catalogue, {{ColSal::ColSalleNom, 400},
                                             {ColSal::ColSalleAccessibleALaReservation, 300},
                                             {ColSal::ColSalleDocumentJoint, 300}});
    Ouvrir();
    Apercu(TDSal::impTout);
    ASSERT_NE(Operation(QStringLiteral("A101")), nullptr);
    // Neither has its title printed.
    for (ColSal c : {ColSal::ColSalleAccessibleALaReservation, ColSal::ColSalleDocumentJoint}) {
        TypeInfosColonne infos;
        ASSERT_TRUE(TInfosColonneImp::GetByNom(Monde.Catalogue, TypeEnumereListe::ListeImpressionSalle, NomColonneSalle(c), infos));
        for (const QString& titre : {infos.LibelleLong, infos.LibelleCourt}) {
            if (!titre.isEmpty()) {
                EXPECT_EQ(Operation(titre), nullptr) << titre.toStdString();
            }
        }
    }
}

// In black and white the painted cells print the words the room list's columns say for them, and
// a number stands at the right of its cell as the list aligns it: A101 published with 30 seats.
TEST_F(FicheImpSalleListeEssai, LesCellulesPeintesImprimentLesMotsDeLaListe)
{
    TypeRessource a101 = Monde.B.Base->XiRessource()->Get(Monde.A101);
    a101.EstPublie = true;
    a101.EffectifSaisi = 30;
    Monde.B.Base->XiRessource()->ModifierCS(Monde.A101, a101);
    const struct
    {
        ColSal Colonne;
        QString Texte;
        // Where the text starts past the name's, at least, in device dots (600 an inch).
        int32_t Decalage;
    } cas[] = {
        // Right-aligned in its 20 mm after the 40 mm name cell: past the cell's middle.
        {ColSal::ColSalleEff, QStringLiteral("30"), (400 + 100) * 600 / 254},
        // Centred: past the cell's left, before its middle.
        {ColSal::ColSallePubliable, QStringLiteral("X"), (400 + 40) * 600 / 254},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(NomColonneSalle(c.Colonne).toStdString());
        ColonnesSalleImprimees(Monde.Catalogue, {{ColSal::ColSalleNom, 400}, {c.Colonne, 200}});
        Ouvrir();
        Apercu(TDSal::impTout, true);
        // The word on A101's line.
        const std::optional<int32_t> decalage = DecalageSurLaLigne(c.Texte, QStringLiteral("A101"));
        ASSERT_TRUE(decalage.has_value()) << c.Texte.toStdString();
        EXPECT_GE(*decalage, c.Decalage);
        EXPECT_LE(*decalage, (400 + 200) * 600 / 254);
    }
}

} // namespace orv
