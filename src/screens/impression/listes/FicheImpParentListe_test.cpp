// The parents list print dialog over a small base: the address texts, the printed titles taken
// from the parents list on screen, the print order of the parents list whatever the panel's
// sort, a parent gone from the table printing an empty framed row, the cells those of the list's
// columns on screen and the calling code as stored, a long list printed over
// several pages (its heading measured on what it prints), a block too small for its heading and
// one row, the options' own key, the counts.

#include "screens/impression/listes/FicheImpParentListe.h"

#include "business/relations/AccesUtilisateur.h"
#include "business/testing/BaseEssaiRelations.h"
#include "controls/socle/Canevas.h"
#include "controls/testing/SkinEssai.h"
#include "controls/skin/SXbsSkinData.h"
#include "core/proprietes/Proprietes.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/listes/TrisImpression.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/options/OptionsRapport.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "screens/impression/ficheliste/testing/ServicesImpressionListeEssai.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "rules/ressources/VisibiliteElements.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/impression/listes/ImprimableListeParent.h"
#include "screens/impression/listes/MondeImpressionParents.h"
#include "screens/impression/listes/OptionsListeParent.h"
#include "screens/listes/personnes/ContexteListesPersonnes.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/Responsable.h"
#include "users/visibilite/PreferencesVisibilite.h"
#include "screens/impression/listes/testing/FicheImpListeEssai.h"
#include "screens/impression/listes/testing/ListeEcranEssai.h"
#include "screens/listes/parents/EcrListeParents.h"
#include "screens/listes/parents/testing/MondeListeParentsEssai.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <variant>

namespace orv {

namespace {

using ColPar = TypeColonneParents;
using TDPar = TypeChoixDonneesImp;

// Bernard Anne, Dupont Zoé, Martin Paul, extracted; Petit Luc, not extracted.
class TMondeImpressionParentsEssai : public test::TServicesImpressionListeEssai<IMondeImpressionParents>
{
public:
    TMondeImpressionParentsEssai()
    {
        Martin = Parent(QStringLiteral("Martin"), QStringLiteral("Paul"));
        Bernard = Parent(QStringLiteral("Bernard"), QStringLiteral("Anne"));
        Dupont = Parent(QStringLiteral("Dupont"), QStringLiteral("Zoé"));
        Petit = Parent(QStringLiteral("Petit"), QStringLiteral("Luc"), false);
    }
    TBaseXiOV& b() { return *Base.Base; }
    uint32_t Parent(const QString& ANom, const QString& APrenoms, bool AExtrait = true)
    {
        TypeResponsable r;
        b().XiResponsable()->InitialiserArticle(r);
        r.Nom = ANom;
        r.Prenoms = APrenoms;
        const uint32_t n = b().XiResponsable()->CreerCS(r);
        if (AExtrait)
            Parametres.Ensembles[size_t(TypeEnsembleExtraits::Parents)].insert(n);
        return n;
    }

    const TContexteListesPersonnes& ContexteParents() override { return Contexte; }
    TypeColonneParents ColonneTri1() override { return Tri1; }
    TypeColonneParents ColonneTri2() override { return Tri2; }
    std::vector<uint32_t> ParentsSelectionnes() const override { return Selection; }
    // The parents list on screen the print reads its cells through: a parents list of its own
    // world, made when first asked (its columns say the texts of any parents row), or the test's
    // list of stand-in columns.
    const TSXSkinListe* ListeEcran() override
    {
        if (ListeEssai)
            return ListeEssai;
        return test::ListeEcranEssai(Ecran, MondeEcran, QRect(0, 0, 900, 300));
    }

    // The parents list's world on screen; the base is one for the process.
    test::TMondeListeParentsEssai MondeEcran;
    test::TBaseEssaiVide& Base = MondeEcran.B;
    Possede<TFicheListeParents> Ecran;
    const TSXSkinListe* ListeEssai = nullptr;
    test::TParametresUtilisateurEssai Parametres;
    TPreferencesVisibilite Preferences;
    TVisibiliteElements Visibilite{b(), TypeElementVisible::Eleve, Preferences, [this] { return Parametres.Filtrage; }};
    TContexteListesPersonnes Contexte{b(), Parametres, Visibilite};
    ColPar Tri1 = ColPar::ColParentsNom;
    ColPar Tri2 = ColPar::ColParentsPrenom;
    std::vector<uint32_t> Selection;
    uint32_t Martin = 0, Bernard = 0, Dupont = 0, Petit = 0;
};

// Only these parents columns printed, in this order, each that many tenths of a millimetre wide.
void ColonnesParentImprimees(TCatalogueColonnes& ACatalogue, const std::vector<std::pair<ColPar, uint32_t>>& AColonnes)
{
    test::ColonnesImprimees(ACatalogue, TypeEnumereListe::ListeImpressionParents, AColonnes, [](ColPar AColonne) { return QString::fromLatin1(TColonnesParents::Noms[size_t(AColonne)]); });
}

// The long title of a parents column in that list kind.
void TitreParent(TCatalogueColonnes& ACatalogue, TypeEnumereListe AListe, ColPar AColonne, const QString& ATitre)
{
    for (uint32_t n : TInfosColonneImp::ListeParRang(ACatalogue, AListe)) {
        TypeInfosColonne infos = TInfosColonneImp::Get(ACatalogue, n);
        if (infos.NomColonne == QLatin1String(TColonnesParents::Noms[size_t(AColonne)])) {
            infos.LibelleLong = ATitre;
            infos.LibelleCourt = ATitre;
            (void)ACatalogue.Table().ModifierArticle(n, infos);
        }
    }
}

struct FicheImpParentListeEssai : test::TFicheImpListeEssai<TFicheImpParentListe, TMondeImpressionParentsEssai>
{
    FicheImpParentListeEssai() : TFicheImpListeEssai({QStringLiteral("PARENTS"), QStringLiteral("PARENTS")}, QStringLiteral("ImpParentListe")) {}
    void SetUp() override
    {
        // The parents list on screen files its selection in the lists' infos.
        ReinitialiserInfosListes();
        TFicheImpListeEssai::SetUp();
        ColonnesParentImprimees(Monde.Catalogue, {{ColPar::ColParentsNom, 400}, {ColPar::ColParentsPrenom, 400}});
    }
    void TearDown() override
    {
        TFicheImpListeEssai::TearDown();
        Monde.Ecran.reset();
        ReinitialiserInfosListes();
    }
    // The rows of those parents as the print gathers them, the printed columns computed.
    std::vector<TypeAffichageListeParents> Lignes(const std::vector<uint32_t>& AParents)
    {
        return LignesParentsAImprimer(Monde.Contexte, ColPar::ColParentsNom, ColPar::ColParentsPrenom,
                                      {ColPar::ColParentsNom, ColPar::ColParentsPrenom, ColPar::ColParentsAdresse},
                                      AParents, TDPar::impSelection);
    }
};

} // namespace

TEST_F(FicheImpParentListeEssai, TexteDeLAdresse)
{
    const struct
    {
        const char* Cas;
        QString A1, A2, A3, A4;
        QString Attendu;
    } cas[] = {
        {"lignes 1 et 3", QStringLiteral("1 rue"), {}, QStringLiteral("Bât C"), {}, QStringLiteral("1 rue -  - Bât C")},
        {"les quatre", QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
         QStringLiteral("a - b - c - d")},
        {"aucune", {}, {}, {}, {}, QString()},
        {"lignes 1 et 2", QStringLiteral("a"), QStringLiteral("b"), {}, {}, QStringLiteral("a - b")},
        {"ligne 1", QStringLiteral("a"), {}, {}, {}, QStringLiteral("a")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        TypeResponsable r = Monde.b().XiResponsable()->Get(Monde.Martin);
        r.Adresse.Adresse1 = c.A1;
        r.Adresse.Adresse2 = c.A2;
        r.Adresse.Adresse3 = c.A3;
        r.Adresse.Adresse4 = c.A4;
        Monde.b().XiResponsable()->ModifierCS(Monde.Martin, r);
        const std::vector<TypeAffichageListeParents> lignes = Lignes({Monde.Martin});
        ASSERT_EQ(lignes.size(), 1u);
        EXPECT_EQ(TTextesColonnesListeEcran<TypeAffichageListeParents>(Monde.ListeEcran())
                      .Texte(QStringLiteral("ColParentsAdresse"), lignes.front()),
                  c.Attendu);
    }
}

TEST_F(FicheImpParentListeEssai, TitresDeLaListeAEcranEtOrdreDeLaListe)
{
    TitreParent(Monde.Catalogue, TypeEnumereListe::ListeAffichageParents, ColPar::ColParentsNom, QStringLiteral("Nom affiché"));
    TitreParent(Monde.Catalogue, TypeEnumereListe::ListeImpressionParents, ColPar::ColParentsNom, QStringLiteral("Nom imprimé"));
    // The panel's sort on first names chooses nothing: the parents list sorts on names.
    Monde.TrisImp[TypeEnumereListe::ListeImpressionParents].Tri1 = int32_t(ColPar::ColParentsPrenom);
    Ouvrir();
    Apercu(TDPar::impTout);
    EXPECT_TRUE(Textes.contains(QStringLiteral("Nom affiché")));
    EXPECT_FALSE(Textes.contains(QStringLiteral("Nom imprimé")));
    EXPECT_EQ(ChaqueFoisParmi({QStringLiteral("Martin"), QStringLiteral("Bernard"), QStringLiteral("Dupont"), QStringLiteral("Petit")}),
              (QStringList{QStringLiteral("Bernard"), QStringLiteral("Dupont"), QStringLiteral("Martin"), QStringLiteral("Petit")}));
    // The user's list sorted on first names prints in that order.
    Monde.Tri1 = ColPar::ColParentsPrenom;
    Apercu(TDPar::impExtraction);
    EXPECT_EQ(ChaqueFoisParmi({QStringLiteral("Anne"), QStringLiteral("Paul"), QStringLiteral("Zoé"), QStringLiteral("Luc")}),
              (QStringList{QStringLiteral("Anne"), QStringLiteral("Paul"), QStringLiteral("Zoé")}));
    // The selection in its order, each parent once.
    Monde.Selection = {Monde.Dupont, Monde.Martin, Monde.Dupont};
    Apercu(TDPar::impSelection);
    EXPECT_EQ(ChaqueFoisParmi({QStringLiteral("Martin"), QStringLiteral("Bernard"), QStringLiteral("Dupont")}),
              (QStringList{QStringLiteral("Dupont"), QStringLiteral("Martin")}));
}

TEST_F(FicheImpParentListeEssai, UnParentDisparuImprimeUneLigneVideEncadree)
{
    Ouvrir();
    Fiche->QRVCLImprimante1->SetCibleImpression(TypeCibleRapport::impCibleImprimante);
    const TTextesColonnesListeEcran<TypeAffichageListeParents> textes(Monde.ListeEcran());
    std::vector<TypeAffichageListeParents> lignes = Lignes({Monde.Martin});
    Fiche->Imprimable()->Init(lignes, textes);
    (void)Fiche->RapportListe()->LancementImpression(true);
    const int32_t cadresUnParent = Cadres;
    const QStringList textesUnParent = Textes;
    // A row gathered for a parent no longer in the base.
    TypeAffichageListeParents disparu = lignes.front();
    disparu.Numero = 999;
    lignes.push_back(disparu);
    Fiche->Imprimable()->Init(lignes, textes);
    (void)Fiche->RapportListe()->LancementImpression(true);
    // His two cells written empty, and framed.
    EXPECT_EQ(Textes.count(QString()), 2);
    QStringList ecrits = Textes;
    ecrits.removeAll(QString());
    EXPECT_EQ(ecrits, textesUnParent);
    EXPECT_GT(Cadres, cadresUnParent) << "his row is framed";
}

// The cells say what the list on screen's columns say for each parent, in their format, not what
// the print would read of the parents itself: a list whose first-name column says it otherwise,
// right-aligned, and which has no name column.
TEST_F(FicheImpParentListeEssai, LesCellulesSontCellesDesColonnesDeLaListeALEcran)
{
    test::TListeEcranFeinte<TypeAffichageListeParents> liste;
    liste.Colonne(QStringLiteral("ColParentsPrenom"), DT_RIGHT,
                  [](const TypeAffichageListeParents& L) { return u'«' + L.Prenom + u'»'; });
    Monde.ListeEssai = &liste.Liste;
    ColonnesParentImprimees(Monde.Catalogue, {{ColPar::ColParentsPrenom, 600}, {ColPar::ColParentsNom, 300}});
    Monde.Selection = {Monde.Martin};
    Ouvrir();
    Apercu(TDPar::impSelection);
    const TOpTexte* paul = Operation(QStringLiteral("«Paul»"));
    ASSERT_NE(paul, nullptr) << Textes.join(u'|').toStdString();
    EXPECT_FALSE(Textes.contains(QStringLiteral("Paul")));
    EXPECT_FALSE(Textes.contains(QStringLiteral("Martin"))) << "the list says no name";
    // At the right of its 60 mm cell.
    EXPECT_GT(paul->Origine.x(), 400 * 600 / 254);
}

// The calling code prints as it is stored, where the list shows it after a "+": the one column
// whose text the paper sets itself.
TEST_F(FicheImpParentListeEssai, LIndicatifSImprimeTelQuEnregistre)
{
    TypeResponsable r = Monde.b().XiResponsable()->Get(Monde.Martin);
    r.TelephonePortable.Indicatif = QStringLiteral("33");
    Monde.b().XiResponsable()->ModifierCS(Monde.Martin, r);
    ColonnesParentImprimees(Monde.Catalogue, {{ColPar::ColParentsNom, 400}, {ColPar::ColParentsTelPortIndicatif, 300}});
    Monde.Selection = {Monde.Martin};
    const std::vector<TypeAffichageListeParents> lignes = LignesParentsAImprimer(
        Monde.Contexte, ColPar::ColParentsNom, ColPar::ColParentsPrenom, {ColPar::ColParentsTelPortIndicatif},
        Monde.Selection, TDPar::impSelection);
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(TTextesColonnesListeEcran<TypeAffichageListeParents>(Monde.ListeEcran())
                  .Texte(QStringLiteral("ColParentsTelPortIndicatif"), lignes.front()),
              QStringLiteral("+33"));
    Ouvrir();
    Apercu(TDPar::impSelection);
    EXPECT_TRUE(Textes.contains(QStringLiteral("33"))) << Textes.join(u'|').toStdString();
    EXPECT_FALSE(Textes.contains(QStringLiteral("+33")));
}

TEST_F(FicheImpParentListeEssai, UneLongueListeSImprimeSurPlusieursPages)
{
    // 400 long names: joined, they would ask more than a page before the first row.
    QStringList noms;
    for (int i = 0; i < 400; ++i) {
        noms << QStringLiteral("Nom%1-assez-long-pour-remplir-une-ligne").arg(i, 3, 10, QLatin1Char('0'));
        (void)Monde.Parent(noms.back(), QStringLiteral("P"));
    }
    ColonnesParentImprimees(Monde.Catalogue, {{ColPar::ColParentsNom, 1500}, {ColPar::ColParentsPrenom, 300}});
    Ouvrir();
    ASSERT_NO_THROW(Apercu(TDPar::impExtraction));
    EXPECT_GT(Pages.size(), 3u);
    for (const QString& nom : {noms.front(), noms.back()})
        EXPECT_EQ(Textes.count(nom), 1) << nom.toStdString();
}

TEST_F(FicheImpParentListeEssai, UnBlocTropPetitPourLeTitreEtUneLigne)
{
    Ouvrir();
    // A body font of 300 points: the titles and one row do not fit on a fresh page.
    Fiche->RapportListe()->GetOptionsImprimable().Police.TailleSouhaitee = 300;
    Fiche->QRVCLImprimante1->SetCibleImpression(TypeCibleRapport::impCibleImprimante);
    Fiche->QRVCLImprimante1->SetChoixDonnees(TDPar::impTout);
    try {
        Fiche->QRVCLImprimante1ClickButton(1);
        ADD_FAILURE() << "no exception";
    } catch (const EExceptionImpressionImpossibleEspace& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Reduisez la police ou les marges"));
    }
    EXPECT_TRUE(Fiche->isVisible());
}

TEST_F(FicheImpParentListeEssai, OptionsEtComptes)
{
    {
        TProprietes arbre;
        TOptionsListeParent o;
        o.FUneListeParParent = true;
        o.EcrireProps(arbre);
        TOptionsListeParent relue;
        relue.LireProps(arbre);
        EXPECT_TRUE(relue.FUneListeParParent);
        TOptionsListeParent vide;
        vide.LireProps(TProprietes{});
        EXPECT_FALSE(vide.FUneListeParParent) << "absent key: the default";
    }
    Monde.Selection = {Monde.Martin};
    {
        TFicheImpParentListe fiche(Monde);
        EXPECT_EQ(fiche.Decompte().GetDecompteChoix(TDPar::impSelection).Total(), 1u);
        EXPECT_EQ(fiche.Decompte().GetDecompteChoix(TDPar::impExtraction).Total(), 3u);
        EXPECT_EQ(fiche.Decompte().GetDecompteChoix(TDPar::impTout).Total(), 4u);
        EXPECT_TRUE(fiche.StrAucuneDonnee().isEmpty());
    }
    for (uint32_t p : {Monde.Martin, Monde.Bernard, Monde.Dupont, Monde.Petit})
        Monde.b().XiResponsable()->DetruireCS(p);
    Monde.Selection.clear();
    TFicheImpParentListe fiche(Monde);
    EXPECT_EQ(fiche.StrAucuneDonnee(), QStringLiteral("Il n'y a aucune donnée à imprimer."));
}

} // namespace orv
