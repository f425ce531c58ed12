// The promotions list print dialog over a small base of two promotions with a TD partition and
// an option each, grouped by a family: all without or with the parts, the parts in italics after
// their partition's colour square, the cursus column filled, the column chooser by the base's
// configuration, the black-and-white texts, a family heading merged across the band, the cells'
// texts and alignment as the promotion list's columns say them but where the paper sets them
// itself.

#include "screens/impression/listes/FicheImpDiplomeListe.h"

#include "business/relations/AccesUtilisateur.h"
#include "business/familles/SelectionFamille.h"
#include "business/testing/BaseEssaiRelations.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Skin.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SkinEssai.h"
#include "core/proprietes/Proprietes.h"
#include "domain/matieres/Famille.h"
#include "domain/ressources/Partition.h"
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
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/impression/listes/GestionnaireColonnesDiplomeListe.h"
#include "screens/impression/listes/MondeImpressionPromotions.h"
#include "screens/listes/classes/ecran/EcrListeClasse.h"
#include "screens/listes/classes/ecran/testing/MondeListeClasseEssai.h"
#include "screens/listes/ressources/ContexteListesRessources.h"
#include "users/parametres/InfosListes.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/tables/SousFamille.h"
#include "screens/impression/listes/testing/FicheImpListeEcranEssai.h"
#include "screens/impression/listes/testing/FicheImpListeEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <cstdlib>
#include <variant>

namespace orv {

namespace {

using ColPro = TypeColonneClasse;
using GPro = TypeGenreRessource;
using TDPro = TypeChoixDonneesImp;
constexpr TColor KCouleurPartitionG = 0x0000A000;

// 6A and 5B, each with a TD partition G holding "<class> TD1" and the option "<class> Latin";
// the family Niveaux puts 6A in Cycle 3 and 5B in Cycle 4.
class TMondeImpressionPromotionsEssai : public test::TServicesImpressionListeEssai<IMondeImpressionPromotions>
{
public:
    TMondeImpressionPromotionsEssai()
    {
        C6A = Classe(QStringLiteral("6A"));
        C5B = Classe(QStringLiteral("5B"));
        TypeFamille f;
        B.Base->XiFamille()->InitialiserArticle(f);
        f.Nom = QStringLiteral("Niveaux");
        f.Genres = TypeGenresFamilles({TypeGenreFamilles::GF_Classes});
        Niveaux = B.Base->XiFamille()->CreerCS(f);
        Cycle3 = Classer(C6A, QStringLiteral("Cycle 3"));
        Cycle4 = Classer(C5B, QStringLiteral("Cycle 4"));
        Contexte.Base = B.Base;
        Contexte.Rubriques = &Deployees;
        Contexte.CursusDeLaPromotion = [this](uint32_t ARessource) {
            return ARessource == C6A ? QStringLiteral("Cursus sixième") : QString();
        };
    }
    uint32_t Classe(const QString& ANom)
    {
        const uint32_t c = B.Ressource(GPro::Classe, ANom);
        B.Relier(c, c);
        const uint32_t td = Partie(c, GPro::TD, ANom + QStringLiteral(" TD1"));
        const uint32_t latin = Partie(c, GPro::Option, ANom + QStringLiteral(" Latin"));
        Partition(c, QStringLiteral("G"), td, KCouleurPartitionG);
        Partition(c, QString(), latin, 0x00FFFFFF);
        return c;
    }
    uint32_t Partie(uint32_t AClasse, GPro AGenre, const QString& ANom)
    {
        const uint32_t p = B.Ressource(AGenre, ANom);
        B.Relier(AClasse, p);
        return p;
    }
    void Partition(uint32_t AClasse, const QString& ANom, uint32_t APartie, TColor ACouleur)
    {
        const uint32_t n = B.Partition(AClasse, ANom, {APartie});
        TypePartition p = B.Base->XiPartition()->Get(n);
        p.EstExtrait = true;
        p.EstDeployee = true;
        p.CouleurParties = ACouleur;
        B.Base->XiPartition()->ModifierCS(n, p);
    }
    // The new sub-family.
    uint32_t Classer(uint32_t AElement, const QString& ASousFamille)
    {
        TypeSousFamille s;
        B.Base->XiSousFamille()->InitialiserArticle(s);
        s.NumeroFamille = Niveaux;
        s.Nom = ASousFamille;
        TypeRelationFamille r;
        r.NumeroElement = AElement;
        r.GenreFamille = TypeGenreFamilles::GF_Classes;
        r.NumeroSousFamille = B.Base->XiSousFamille()->CreerCS(s);
        r.NumeroFamille = Niveaux;
        B.Base->XiRelationFamille()->CreerCS(r);
        Deployees.DefinirDeployee(r.NumeroSousFamille, true);
        return r.NumeroSousFamille;
    }
    void AjouterASousFamille(uint32_t AElement, uint32_t ASousFamille)
    {
        TypeRelationFamille r;
        r.NumeroElement = AElement;
        r.GenreFamille = TypeGenreFamilles::GF_Classes;
        r.NumeroSousFamille = ASousFamille;
        r.NumeroFamille = Niveaux;
        B.Base->XiRelationFamille()->CreerCS(r);
    }
    uint32_t Relation(uint32_t AClasse) const
    {
        return B.Base->XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(AClasse, AClasse);
    }

    const TContexteListesRessources& ContexteTable() override { return Contexte; }
    TReglagesListePromotions Reglages() override { return ReglagesEssai; }
    std::vector<uint32_t> PromotionsSelectionnees() const override { return Selection; }
    std::vector<uint32_t> RelationsSelectionnees() const override { return Relations; }
    IPtr<ISelectionFamille> SelectionParFamille() const override { return ParFamille; }
    bool GestionParEleves() override { return ParEleves; }
    bool ModeCFA() override { return CFA; }
    QString NomFamilleCourante() override { return QStringLiteral("Niveaux"); }
    // The promotion list on screen the print reads its cells through: a promotion list of its own
    // world, made when first asked (its columns say the texts of any promotion row), with the
    // columns the base's configuration gives it: the cursus, the head counts of the base's
    // management.
    const TSXSkinListe* ListeEcran() override
    {
        if (!Ecran) {
            MondeEcran.Configuration.ModulesEtCursusActives = true;
            MondeEcran.Configuration.GestionParEleves = ParEleves;
            MondeEcran.Configuration.ActivationCFA = CFA;
        }
        return test::ListeEcranEssai(Ecran, MondeEcran);
    }

    // The promotion list's world on screen, without promotions of its own: the base is one for
    // the process.
    test::TMondeListeClasseEssai MondeEcran{false, false};
    test::TBaseEssaiVide& B = MondeEcran.B;
    TRubriquesDeployeesEnMemoire Deployees;
    TContexteListesRessources Contexte;
    TReglagesListePromotions ReglagesEssai;
    std::vector<uint32_t> Selection;
    std::vector<uint32_t> Relations;
    IPtr<ISelectionFamille> ParFamille;
    bool ParEleves = false;
    bool CFA = false;
    Possede<TFicheListeClasse> Ecran;
    uint32_t C6A = 0, C5B = 0, Niveaux = 0, Cycle3 = 0, Cycle4 = 0;
};

// Only these columns of the print kind printed, in this order, each that many tenths of a
// millimetre wide.
void ColonnesPromotionImprimees(TCatalogueColonnes& ACatalogue, const std::vector<std::pair<ColPro, uint32_t>>& AColonnes)
{
    test::ColonnesImprimees(ACatalogue, TypeEnumereListe::ListeImpressionClasse, AColonnes, NomColonnePromotion);
}

struct FicheImpDiplomeListeEssai : test::TFicheImpListeEcranEssai<TFicheImpDiplomeListe, TMondeImpressionPromotionsEssai>
{
    FicheImpDiplomeListeEssai()
        : TFicheImpListeEcranEssai({QStringLiteral("CLASSES"), QStringLiteral("LISTE")}, QStringLiteral("ImpDiplomeListe"), {{QStringLiteral("SupConstSans_rubrique2"), QStringLiteral("Sans rubrique")}, {QStringLiteral("SupConstOptions1"), QStringLiteral("Options")}},
                                   [](TCatalogueColonnes& ACatalogue) { ColonnesPromotionImprimees(ACatalogue, {{ColPro::ColClasseNom, 400}, {ColPro::ColClasseCode, 300}}); })
    {
        AvecPremierePage = true;
    }
};

const QStringList KLignesPromotions = {QStringLiteral("5B"), QStringLiteral("5B TD1"), QStringLiteral("5B Latin"),
                                       QStringLiteral("6A"), QStringLiteral("6A TD1"), QStringLiteral("6A Latin")};

} // namespace

TEST_F(FicheImpDiplomeListeEssai, ToutSansPuisAvecLesParties)
{
    Ouvrir();
    Monde.ReglagesEssai.AvecComposantes = false;
    Apercu(TDPro::impTout);
    EXPECT_EQ(Parmi(KLignesPromotions), (QStringList{QStringLiteral("5B"), QStringLiteral("6A")}));
    Monde.ReglagesEssai.AvecComposantes = true;
    Apercu(TDPro::impTout);
    EXPECT_EQ(Parmi(KLignesPromotions), KLignesPromotions);
    const TOpTexte* promotion = Operation(QStringLiteral("5B"));
    const TOpTexte* partie = Operation(QStringLiteral("5B TD1"));
    ASSERT_NE(promotion, nullptr);
    ASSERT_NE(partie, nullptr);
    EXPECT_TRUE(promotion->Style & fsBold);
    EXPECT_FALSE(promotion->Style & fsItalic);
    EXPECT_TRUE(partie->Style & fsItalic);
    // 5 mm at 600 dots an inch: 118 dots right of the promotion's text.
    EXPECT_GE(partie->Origine.x() - promotion->Origine.x(), 108);
    EXPECT_LE(partie->Origine.x() - promotion->Origine.x(), 140);
    EXPECT_TRUE(Rempli(KCouleurPartitionG)) << "the TD's square in its partition's colour";
}

TEST_F(FicheImpDiplomeListeEssai, AvecLesPartitionsLesCarresRestentVides)
{
    Monde.ReglagesEssai.AvecComposantes = true;
    Monde.ReglagesEssai.AfficherPartitionDansListe = true;
    Ouvrir();
    Apercu(TDPro::impTout);
    EXPECT_TRUE(Textes.contains(QStringLiteral("  G"))) << "the partition's row";
    EXPECT_TRUE(Textes.contains(QStringLiteral("6A TD1")));
    EXPECT_FALSE(Rempli(KCouleurPartitionG));
}

TEST_F(FicheImpDiplomeListeEssai, LaColonneCursusEstRemplie)
{
    ColonnesPromotionImprimees(Monde.Catalogue, {{ColPro::ColClasseNom, 400}, {ColPro::ColClasseCursus, 600}});
    Ouvrir();
    Apercu(TDPro::impExtraction);
    EXPECT_TRUE(Textes.contains(QStringLiteral("Cursus sixième")));
}

TEST_F(FicheImpDiplomeListeEssai, ColonnesOffertesSelonLaConfiguration)
{
    const struct
    {
        bool ParEleves, CFA;
        ColPro Colonne;
        bool Offerte;
    } cas[] = {
        {false, false, ColPro::ColClasseEffectif, true},   {false, false, ColPro::ColClasseEffSaisi, false},
        {false, false, ColPro::ColClasseEffCalcule, false}, {false, false, ColPro::ColClasseLiensEleve, false},
        {true, false, ColPro::ColClasseEffectif, false},   {true, false, ColPro::ColClasseEffSaisi, true},
        {true, false, ColPro::ColClasseEffCalcule, true},   {true, false, ColPro::ColClasseLiensEleve, true},
        {false, false, ColPro::ColClasseOccAnnuel, true},  {false, true, ColPro::ColClasseOccAnnuel, false},
        {false, false, ColPro::ColClasseNomComplet, false}, {false, false, ColPro::ColClassePresents, false},
        {false, true, ColPro::ColClasseCursus, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(NomColonnePromotion(c.Colonne).toStdString() + (c.ParEleves ? " par élèves" : "") + (c.CFA ? " CFA" : ""));
        Monde.ParEleves = c.ParEleves;
        Monde.CFA = c.CFA;
        Ouvrir();
        ASSERT_NE(Fiche->Gestionnaire(), nullptr);
        EXPECT_EQ(Fiche->Gestionnaire()->Autorisee(NomColonnePromotion(c.Colonne)), c.Offerte);
    }
}

TEST_F(FicheImpDiplomeListeEssai, EnNoirEtBlancLesImagesDeviennentDesTextes)
{
    ColonnesPromotionImprimees(Monde.Catalogue, {{ColPro::ColClasseNom, 300},
                                                 {ColPro::ColClassePubliable, 200},
                                                 {ColPro::ColClasseVisible, 200},
                                                 {ColPro::ColClasseHE, 200},
                                                 {ColPro::ColClasseLiensEleve, 200}});
    Monde.ParEleves = true;
    for (uint32_t c : {Monde.C6A, Monde.C5B}) {
        TypeRessource r = Monde.B.Base->XiRessource()->Get(c);
        r.EstPublie = true;
        r.HorsEnseignement = true;
        Monde.B.Base->XiRessource()->ModifierCS(c, r);
    }
    Ouvrir();
    Apercu(TDPro::impExtraction, false);
    const size_t imagesCouleur = Images.size();
    EXPECT_FALSE(Textes.contains(QStringLiteral("X")));
    Apercu(TDPro::impExtraction, true);
    // The two promotions and their four parts, all published.
    EXPECT_EQ(Textes.count(QStringLiteral("X")), 6) << "published, as a text";
    EXPECT_GE(Textes.count(QStringLiteral("Visible")), 4) << "visible and outside teaching, as texts";
    // The links picture of each promotion stays; the eye, published and outside-teaching ones go.
    EXPECT_EQ(Images.size(), 2u);
    EXPECT_GT(imagesCouleur, Images.size());
}

TEST_F(FicheImpDiplomeListeEssai, UneRubriqueEstUneCelluleFusionnee)
{
    Monde.ReglagesEssai.AfficherParCumul = true;
    Monde.ReglagesEssai.IdentFamillePourCumul = Monde.B.Base->XiFamille()->Get(Monde.Niveaux).Ident;
    Monde.ReglagesEssai.RangFamilleCourante = 1;
    for (const auto& colonnes : {std::vector<std::pair<ColPro, uint32_t>>{{ColPro::ColClasseNom, 400}, {ColPro::ColClasseCode, 300}},
                                 std::vector<std::pair<ColPro, uint32_t>>{
                                     {ColPro::ColClasseCode, 200}, {ColPro::ColClasseNom, 500}, {ColPro::ColClasseIdentifiant, 300}}}) {
        ColonnesPromotionImprimees(Monde.Catalogue, colonnes);
        Ouvrir();
        Apercu(TDPro::impExtraction);
        EXPECT_EQ(Parmi({QStringLiteral("Cycle 3"), QStringLiteral("Cycle 4"), QStringLiteral("5B"), QStringLiteral("6A")}),
                  (QStringList{QStringLiteral("Cycle 3"), QStringLiteral("6A"), QStringLiteral("Cycle 4"), QStringLiteral("5B")}));
        int32_t largeur = 0;
        for (const auto& c : colonnes)
            largeur += int32_t(c.second);
        // The heading's background spans every printed column (tenths of a millimetre at 600 dpi).
        const TColor claire = TColor(CouleurClaireSkinCourant());
        const int32_t attendue = int32_t(largeur * 600 / 254);
        bool fusionnee = false;
        for (const TOpRemplissage& r : Remplissages)
            if (r.Couleur == claire && std::abs((r.Rect.Right - r.Rect.Left) - attendue) <= 4)
                fusionnee = true;
        EXPECT_TRUE(fusionnee) << largeur;
    }
}

// A printed page with its family headings, promotions in bold and their parts in italics after
// their partition's colour square, as a person sees it.
TEST_F(FicheImpDiplomeListeEssai, PageImprimeeAvecRubriquesEtParties)
{
    Monde.ReglagesEssai.AfficherParCumul = true;
    Monde.ReglagesEssai.IdentFamillePourCumul = Monde.B.Base->XiFamille()->Get(Monde.Niveaux).Ident;
    Monde.ReglagesEssai.RangFamilleCourante = 1;
    Monde.ReglagesEssai.AvecComposantes = true;
    Ouvrir();
    Apercu(TDPro::impTout);
    ASSERT_FALSE(PremierePage.isNull());
    EXPECT_TRUE(test::ComparerAvecReference(PremierePage, test::DossierReferencesEssai(), QStringLiteral("page-liste-promotions")));
}

// 6A is under Cycle 3 and Cycle 4. The selection prints promotions only, without headings, in
// the list's order: under family totals the rows selected under each heading, a promotion
// selected under one heading only at its place there; by relations alone, or without family
// totals, a promotion from its first row.
TEST_F(FicheImpDiplomeListeEssai, LaSelectionSuitLesPromotionsSelectionneesParSousFamille)
{
    Monde.AjouterASousFamille(Monde.C6A, Monde.Cycle4);
    const uint32_t cycle3 = Monde.Cycle3, cycle4 = Monde.Cycle4;
    struct Cas
    {
        const char* Nom;
        bool ParCumul;
        std::vector<std::pair<uint32_t, uint32_t>> ParFamille;
        QStringList Attendu;
    };
    const QString c6a = QStringLiteral("6A"), c5b = QStringLiteral("5B");
    const std::vector<Cas> cas = {
        {"6A under Cycle 4 only", true, {{cycle4, Monde.C6A}, {cycle4, Monde.C5B}}, {c5b, c6a}},
        {"6A under both", true, {{cycle3, Monde.C6A}, {cycle4, Monde.C6A}, {cycle4, Monde.C5B}}, {c6a, c5b, c6a}},
        {"no family selection: the first rows of the relations", true, {}, {c6a, c5b}},
        {"without family totals", false, {{cycle4, Monde.C6A}, {cycle3, Monde.C5B}}, {c5b, c6a}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Monde.ReglagesEssai = {};
        if (c.ParCumul) {
            Monde.ReglagesEssai.AfficherParCumul = true;
            Monde.ReglagesEssai.IdentFamillePourCumul = Monde.B.Base->XiFamille()->Get(Monde.Niveaux).Ident;
            Monde.ReglagesEssai.RangFamilleCourante = 1;
        }
        Monde.Selection = {Monde.C6A, Monde.C5B};
        Monde.Relations = {Monde.Relation(Monde.C6A), Monde.Relation(Monde.C5B)};
        Monde.ParFamille = CreerSelectionFamille();
        for (const auto& [rubrique, classe] : c.ParFamille)
            Monde.ParFamille->AjouterUnArticleALaRubrique(rubrique, classe);
        Ouvrir();
        Apercu(TDPro::impSelection);
        // The code and the name print the same text: a row once.
        QStringList imprimees;
        for (const TOpTexte& t : Operations)
            if ((t.Texte == c6a || t.Texte == c5b || t.Texte.startsWith(QStringLiteral("Cycle")) ||
                 t.Texte.endsWith(QStringLiteral("TD1"))) &&
                (imprimees.isEmpty() || imprimees.back() != t.Texte))
                imprimees << t.Texte;
        EXPECT_EQ(imprimees, c.Attendu) << imprimees.join(u'|').toStdString();
    }
}

// In black and white every cell prints the text the promotion list's columns say for it, where
// the list says it (the published mark the list paints as a picture centred, the entered head
// count at the right), but for what the paper sets itself: the teachers' count at the left
// though the list right-aligns it, the identifier trimmed though the list shows its blanks. 6A
// is published, has 30 students entered, no teacher and the identifier " ID6A ".
TEST_F(FicheImpDiplomeListeEssai, LesCellulesImprimentLesTextesDeLaListeSaufCeQueLePapierFixe)
{
    TypeRessource c6a = Monde.B.Base->XiRessource()->Get(Monde.C6A);
    c6a.EstPublie = true;
    c6a.EffectifSaisi = 30;
    c6a.Identifiant = QStringLiteral(" ID6A ");
    Monde.B.Base->XiRessource()->ModifierCS(Monde.C6A, c6a);
    const struct
    {
        ColPro Colonne;
        QString Texte;
        TPlace Ou;
    } cas[] = {
        {ColPro::ColClassePubliable, QStringLiteral("X"), TPlace::Centre},
        {ColPro::ColClasseEffectif, QStringLiteral("30"), TPlace::Droite},
        {ColPro::ColClasseNbProfs, QStringLiteral("0"), TPlace::Gauche},
        {ColPro::ColClasseIdentifiant, QStringLiteral("ID6A"), TPlace::Gauche},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(NomColonnePromotion(c.Colonne).toStdString());
        ColonnesPromotionImprimees(Monde.Catalogue, {{ColPro::ColClasseNom, 400}, {c.Colonne, 200}});
        Ouvrir();
        Apercu(TDPro::impTout, true);
        // The text on 6A's line, where the case says it stands in its 20 mm cell after the 40 mm
        // name cell.
        EXPECT_EQ(PlaceSurLaLigne(QStringLiteral("6A"), c.Texte, 400, 200), c.Ou) << c.Texte.toStdString();
    }
}

} // namespace orv
