// The students list print dialog over a small student world and the program's column catalogue:
// the counts and the nothing-to-print text, the printed columns in their order with the two
// sort levels, the family headings, a selection printed in its order, the name of a student
// without promotion in red italics, the mark columns as pictures in colour and as texts in
// black and white, a column past the page edge left out, and a run without rows that keeps the
// dialog open.

#include "screens/impression/listes/FicheImpEleveListe.h"

#include "business/relations/AccesUtilisateur.h"
#include "business/testing/BaseEssaiRelations.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/SXSkinTransfert.h"
#include "controls/socle/Canevas.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SkinEssai.h"
#include "core/proprietes/Proprietes.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "screens/impression/formats/FicheFormatImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "printing/listes/FormatsImpression.h"
#include "printing/listes/FormatsImpressionEssai.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/listes/TrisImpression.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/options/OptionsRapport.h"
#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "screens/impression/ficheliste/testing/MondeModelesEssai.h"
#include "screens/impression/ficheliste/testing/ServicesImpressionListeEssai.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/impression/listes/MondeImpressionEleves.h"
#include "screens/listes/eleves/FicheListeEtudiants.h"
#include "screens/listes/eleves/testing/MondeFicheListeEtudiantsEssai.h"
#include "screens/listes/etudiants/MondeListesEtudiantsEssai.h"
#include "users/parametres/InfosListes.h"
#include "screens/impression/listes/testing/FicheImpListeEssai.h"
#include "screens/impression/listes/testing/ListeEcranEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <variant>

namespace orv {

namespace {

using Col = TypeColonneEleve;
using TD = TypeChoixDonneesImp;
using TC = TypeCibleRapport;
constexpr TypeEnumereListe KListe = TypeEnumereListe::ListeImpressionEleve;

// Martin Léa (Sciences), Bernard Hugo (Arts), Dupont Zoé (Sciences), Dupont Anna (Arts), and
// Petit Marc, not extracted and in no promotion.
class TMondeEssai : public test::TServicesImpressionListeEssai<IMondeImpressionEleves>
{
public:
    TMondeEssai()
    {
        Martin = Ajouter("Martin", "Léa", {11});
        Bernard = Ajouter("Bernard", "Hugo", {12});
        DupontZ = Ajouter("Dupont", "Zoé", {11});
        DupontA = Ajouter("Dupont", "Anna", {12});
        Petit = Ajouter("Petit", "Marc", {});
        Etudiants_.Eleves[Petit].Eleve.EstExtrait = false;
        Etudiants_.Eleves[Petit].Classes = 0;
        Etudiants_.SousFamilles = {{11, QStringLiteral("Sciences")}, {12, QStringLiteral("Arts")}};
    }
    uint32_t Ajouter(const char* ANom, const char* APrenom, std::vector<uint32_t> ASousFamilles)
    {
        const uint32_t e = Etudiants_.AjouterEleve(QString::fromUtf8(ANom), QString::fromUtf8(APrenom));
        Etudiants_.Eleves[e].SousFamilles = std::move(ASousFamilles);
        return e;
    }

    IMondeListesEtudiants& Etudiants() override { return Etudiants_; }
    TReglagesFamilleEleves ReglagesFamille() const override { return Famille; }
    std::vector<uint32_t> ElevesSelectionnes() const override { return Selection; }
    // The student list on screen the print reads its cells through: a student list of its own
    // world, made when first asked (its columns say the texts of any student row).
    const TSXSkinListe* ListeEcran() override
    {
        if (ListeEssai)
            return ListeEssai;
        return test::ListeEcranEssai(Ecran, MondeEcran, QRect(0, 0, 1400, 400));
    }

    test::TMondeListesEtudiantsEssai Etudiants_;
    TReglagesFamilleEleves Famille{77, 1, false};
    std::vector<uint32_t> Selection;
    // The student list's world on screen, without students of its own.
    test::TMondeFicheListeEtudiantsEssai MondeEcran;
    Possede<TFicheListeEtudiants> Ecran;
    // A list of stand-in columns instead, when a test gives one.
    const TSXSkinListe* ListeEssai = nullptr;
    uint32_t Martin = 0, Bernard = 0, DupontZ = 0, DupontA = 0, Petit = 0;
};

// Only these columns of the print kind printed, in this order, each that many tenths of a
// millimetre wide.
void ColonnesImprimees(TCatalogueColonnes& ACatalogue, const std::vector<std::pair<Col, uint32_t>>& AColonnes)
{
    test::ColonnesImprimees(ACatalogue, KListe, AColonnes, NomColonneEleve);
}

struct FicheImpEleveListeEssai : test::TFicheImpListeEssai<TFicheImpEleveListe, TMondeEssai>
{
    FicheImpEleveListeEssai() : TFicheImpListeEssai({QStringLiteral("ETUDIANTS"), QStringLiteral("LISTE")}, QStringLiteral("ImpEleveListe")) {}
    void SetUp() override
    {
        // The student list on screen files its selection in the lists' infos.
        ReinitialiserInfosListes();
        TFicheImpListeEssai::SetUp();
        Traductions.Charger({{QStringLiteral("SupConstSans_rubrique2"), QStringLiteral("Sans rubrique")}});
    }
    void TearDown() override
    {
        TFicheImpListeEssai::TearDown();
        Monde.Ecran.reset();
        ReinitialiserInfosListes();
    }
};

} // namespace

TEST_F(FicheImpEleveListeEssai, LesComptesEtRienAImprimer)
{
    Monde.Selection = {Monde.Martin, Monde.Bernard};
    {
        TFicheImpEleveListe fiche(Monde);
        EXPECT_EQ(fiche.Decompte().GetDecompteChoix(TD::impSelection).Total(), 2u);
        EXPECT_EQ(fiche.Decompte().GetDecompteChoix(TD::impExtraction).Total(), 4u);
        EXPECT_EQ(fiche.Decompte().GetDecompteChoix(TD::impTout).Total(), 5u);
        EXPECT_TRUE(fiche.StrAucuneDonnee().isEmpty());
    }
    Monde.Etudiants_.Eleves.clear();
    Monde.Selection.clear();
    TFicheImpEleveListe fiche(Monde);
    EXPECT_EQ(fiche.StrAucuneDonnee(), QStringLiteral("Il n'y a aucune donnée à imprimer."));
}

TEST_F(FicheImpEleveListeEssai, LesColonnesDansLeurOrdreEtLesDeuxNiveauxDeTri)
{
    ColonnesImprimees(Monde.Catalogue, {{Col::ColElevePrenom, 300}, {Col::ColEleveNom, 300}});
    // By first name only: Anna, Hugo, Léa, Marc, Zoé.
    Monde.TrisImp[KListe].Tri1 = int32_t(Col::ColElevePrenom);
    Monde.TrisImp[KListe].Tri2 = int32_t(Col::ColEleveNom);
    Ouvrir();
    Apercu(TD::impTout);
    const QStringList prenoms = {QStringLiteral("Anna"), QStringLiteral("Hugo"), QStringLiteral("Léa"), QStringLiteral("Marc"),
                                 QStringLiteral("Zoé")};
    EXPECT_EQ(Parmi(prenoms), prenoms);
    // The first-name column before the name column on each row.
    const QStringList ligne = Parmi({QStringLiteral("Anna"), QStringLiteral("Dupont")});
    ASSERT_GE(ligne.size(), 2);
    EXPECT_EQ(ligne[0], QStringLiteral("Anna"));
    // By name then first name: the two Dupont by first name.
    Monde.TrisImp[KListe].Tri1 = int32_t(Col::ColEleveNom);
    Monde.TrisImp[KListe].Tri2 = int32_t(Col::ColElevePrenom);
    Apercu(TD::impExtraction);
    EXPECT_EQ(Parmi({QStringLiteral("Hugo"), QStringLiteral("Anna"), QStringLiteral("Zoé"), QStringLiteral("Léa")}),
              (QStringList{QStringLiteral("Hugo"), QStringLiteral("Anna"), QStringLiteral("Zoé"), QStringLiteral("Léa")}));
    EXPECT_FALSE(Textes.contains(QStringLiteral("Marc"))) << "the extraction leaves out the students not extracted";
}

TEST_F(FicheImpEleveListeEssai, RubriquesSelectionEtEleveSansPromotion)
{
    ColonnesImprimees(Monde.Catalogue, {{Col::ColEleveNom, 300}, {Col::ColElevePrenom, 300}});
    Monde.Famille.AfficherParCumul = true;
    Monde.Selection = {Monde.DupontZ, Monde.Martin, Monde.Bernard};
    Ouvrir();
    Apercu(TD::impTout);
    EXPECT_EQ(Parmi({QStringLiteral("Arts"), QStringLiteral("Sciences"), QStringLiteral("Sans rubrique"), QStringLiteral("Anna"),
                     QStringLiteral("Léa"), QStringLiteral("Marc")}),
              (QStringList{QStringLiteral("Arts"), QStringLiteral("Anna"), QStringLiteral("Sciences"), QStringLiteral("Léa"),
                           QStringLiteral("Sans rubrique"), QStringLiteral("Marc")}));
    const TOpTexte* petit = Operation(QStringLiteral("Petit"));
    ASSERT_NE(petit, nullptr);
    EXPECT_EQ(petit->Couleur, TColor(0x000000FF));
    EXPECT_TRUE(petit->Style & fsItalic);
    const TOpTexte* martin = Operation(QStringLiteral("Martin"));
    ASSERT_NE(martin, nullptr);
    EXPECT_EQ(martin->Couleur, clBlack);
    EXPECT_FALSE(martin->Style & fsItalic);
    // The selection: three rows in its order, no heading.
    Apercu(TD::impSelection);
    EXPECT_EQ(Parmi({QStringLiteral("Zoé"), QStringLiteral("Léa"), QStringLiteral("Hugo"), QStringLiteral("Anna")}),
              (QStringList{QStringLiteral("Zoé"), QStringLiteral("Léa"), QStringLiteral("Hugo")}));
    EXPECT_FALSE(Textes.contains(QStringLiteral("Arts")));
    ASSERT_NE(Fiche->Imprimable(), nullptr);
}

TEST_F(FicheImpEleveListeEssai, UneColonneAuDelaDeLaPageNEstPasImprimee)
{
    // 190 mm of page: the first name goes past the edge after 150 + 30 mm and is cut, the
    // e-mail beyond is left out.
    Monde.Etudiants_.Eleves[Monde.Martin].Eleve.Email = QStringLiteral("lea.martin@exemple.fr");
    ColonnesImprimees(Monde.Catalogue,
                      {{Col::ColEleveNom, 1500}, {Col::ColEleveNaissance, 300}, {Col::ColElevePrenom, 600}, {Col::ColEleveEmail, 400}});
    Ouvrir();
    Apercu(TD::impTout);
    EXPECT_TRUE(Textes.contains(QStringLiteral("Martin")));
    EXPECT_FALSE(Textes.contains(QStringLiteral("lea.martin@exemple.fr")));
}

TEST_F(FicheImpEleveListeEssai, UneExecutionSansLigneLaisseLeDialogueOuvert)
{
    // Selected in the list, but gone before the print: counted, and no row.
    Monde.Selection = {999};
    Ouvrir();
    Fiche->QRVCLImprimante1->SetCibleImpression(TC::impCibleImprimante);
    Fiche->QRVCLImprimante1->SetChoixDonnees(TD::impSelection);
    EXPECT_THROW(Fiche->QRVCLImprimante1ClickButton(1), EExceptionImpressionAucuneDonnee);
    EXPECT_TRUE(Fiche->isVisible());
    EXPECT_EQ(Fiche->Table(), nullptr) << "the row table goes with the run";
}

TEST_F(FicheImpEleveListeEssai, LesMarquesEnImagesEnCouleurEtEnTexteEnNoirEtBlanc)
{
    // Léa: a girl, visible, published, taking SMS; Hugo: a boy, not visible, none of the marks.
    auto& lea = Monde.Etudiants_.Eleves[Monde.Martin].Eleve;
    lea.InfoNaissance.Sexe = true;
    lea.EstPublie = true;
    lea.AvecReceptionSMS = true;
    Monde.Etudiants_.Eleves[Monde.Bernard].Visible = false;
    Monde.Selection = {Monde.Martin, Monde.Bernard};
    ColonnesImprimees(Monde.Catalogue, {{Col::ColEleveNom, 300},
                                        {Col::ColEleveVisible, 250},
                                        {Col::ColEleveSexe, 100},
                                        {Col::ColElevePubliable, 100},
                                        {Col::ColEleveSMS, 100}});
    Ouvrir();
    const QString titreVisible = [&] {
        TypeInfosColonne infos;
        EXPECT_TRUE(TInfosColonneImp::GetByNom(Monde.Catalogue, KListe, NomColonneEleve(Col::ColEleveVisible), infos));
        return infos.LibelleLong;
    }();
    struct TCas
    {
        bool NoirEtBlanc;
        // The pictures drawn: the eye of the title, then Léa's eye, sex, publication and SMS.
        size_t Images;
        // Texts of the marks on the page.
        QStringList Presents;
        QStringList Absents;
    };
    const TCas cas[] = {
        {false, 5, {QStringLiteral("M")}, {QStringLiteral("Visible"), QStringLiteral("X"), QStringLiteral("F"), titreVisible}},
        {true, 0, {QStringLiteral("Visible"), QStringLiteral("X"), QStringLiteral("F"), QStringLiteral("M"), titreVisible}, {}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.NoirEtBlanc ? "noir et blanc" : "couleur");
        Fiche->QRVCLImprimante1->SetCibleImpression(TC::impCibleImprimante);
        Fiche->QRVCLImprimante1->SetImprimerNoirEtBlanc(c.NoirEtBlanc);
        Fiche->QRVCLImprimante1->SetChoixDonnees(TD::impSelection);
        Images.clear();
        Fiche->QRVCLImprimante1ClickButton(1);
        EXPECT_EQ(Images.size(), c.Images);
        for (const TOpImage& image : Images) {
            EXPECT_FALSE(image.Image.isNull());
            EXPECT_EQ(image.Rect.Largeur(), image.Rect.Hauteur()) << "drawn in a square";
        }
        for (const QString& t : c.Presents)
            EXPECT_TRUE(Textes.contains(t)) << t.toStdString();
        for (const QString& t : c.Absents)
            EXPECT_FALSE(Textes.contains(t)) << t.toStdString();
        // The name of the student without mark keeps its colour and style.
        const TOpTexte* martin = Operation(QStringLiteral("Martin"));
        ASSERT_NE(martin, nullptr);
        EXPECT_EQ(martin->Couleur, clBlack);
    }
}

TEST_F(FicheImpEleveListeEssai, LeNomSansPromotionResteRougeEtItaliqueEnNoirEtBlanc)
{
    ColonnesImprimees(Monde.Catalogue, {{Col::ColEleveNom, 300}, {Col::ColElevePrenom, 300}});
    Ouvrir();
    Fiche->QRVCLImprimante1->SetCibleImpression(TC::impCibleImprimante);
    Fiche->QRVCLImprimante1->SetImprimerNoirEtBlanc(true);
    Fiche->QRVCLImprimante1->SetChoixDonnees(TD::impTout);
    Fiche->QRVCLImprimante1ClickButton(1);
    const TOpTexte* petit = Operation(QStringLiteral("Petit"));
    ASSERT_NE(petit, nullptr);
    EXPECT_EQ(petit->Couleur, TColor(0x000000FF));
    EXPECT_TRUE(petit->Style & fsItalic);
}

// In black and white the painted cells print the words the student list's columns say for them,
// aligned in their cell as the list aligns them, and the columns whose text the paper sets itself
// print theirs (the civility cut to five characters, the identifier without its blanks): Léa, a
// girl, visible, present 12 days.
TEST_F(FicheImpEleveListeEssai, LesCellulesPeintesImprimentLesMotsDeLaListe)
{
    auto& lea = Monde.Etudiants_.Eleves[Monde.Martin];
    lea.Eleve.InfoNaissance.Sexe = true;
    lea.JoursPresence = 12;
    lea.Textes[Col::ColEleveCivilite] = QStringLiteral("Mademoiselle");
    lea.Eleve.Identifiant = QStringLiteral("  LM01  ");
    enum class TPlace : uint8_t { Gauche, Centre, Droite };
    const struct
    {
        Col Colonne;
        QString Texte;
        TPlace Place;
    } cas[] = {
        {Col::ColEleveSexe, QStringLiteral("F"), TPlace::Centre},
        {Col::ColEleveNbJoursPresent, QStringLiteral("12"), TPlace::Droite},
        {Col::ColEleveVisible, QStringLiteral("Visible"), TPlace::Centre},
        {Col::ColEleveCivilite, QStringLiteral("Madem"), TPlace::Gauche},
        {Col::ColEleveIdentifiant, QStringLiteral("LM01"), TPlace::Gauche},
    };
    // Device dots (600 an inch) of tenths of a millimetre.
    const auto points = [](int32_t ADixiemes) { return ADixiemes * 600 / 254; };
    for (const auto& c : cas) {
        SCOPED_TRACE(NomColonneEleve(c.Colonne).toStdString());
        ColonnesImprimees(Monde.Catalogue, {{Col::ColEleveNom, 400}, {c.Colonne, 300}});
        Ouvrir();
        Apercu(TD::impTout, true);
        const TOpTexte* martin = Operation(QStringLiteral("Martin"));
        ASSERT_NE(martin, nullptr);
        // The word on Léa's line, within 2 mm of where its place in the 30 mm cell after the
        // 40 mm name cell puts it (the name's text starts about where its cell does).
        const TOpTexte* lu = OperationSurLaLigne(*martin, c.Texte);
        ASSERT_NE(lu, nullptr) << c.Texte.toStdString();
        const int32_t gauche = lu->Origine.x() - martin->Origine.x() - points(400);
        const int32_t attendu = c.Place == TPlace::Gauche   ? 0
                                : c.Place == TPlace::Centre ? (points(300) - lu->Largeur) / 2
                                                            : points(300) - lu->Largeur;
        EXPECT_NEAR(gauche, attendu, points(20)) << "width " << lu->Largeur;
    }
}

// The cells say what the list on screen's columns say for each student, in their format, not what
// the print would read of the students itself: a list whose first-name column says it otherwise,
// right-aligned, and which has no name column.
TEST_F(FicheImpEleveListeEssai, LesCellulesSontCellesDesColonnesDeLaListeALEcran)
{
    test::TListeEcranFeinte<TypeAffichageListeEtudiant> liste;
    liste.Colonne(NomColonneEleve(Col::ColElevePrenom), DT_RIGHT,
                  [](const TypeAffichageListeEtudiant& L) { return u'«' + L.Affiche().Etudiant.Prenom + u'»'; });
    Monde.ListeEssai = &liste.Liste;
    ColonnesImprimees(Monde.Catalogue, {{Col::ColElevePrenom, 600}, {Col::ColEleveNom, 300}});
    Ouvrir();
    Apercu(TD::impTout, true);
    const TOpTexte* lea = Operation(QStringLiteral("«Léa»"));
    ASSERT_NE(lea, nullptr) << Textes.join(u'|').toStdString();
    EXPECT_EQ(Operation(QStringLiteral("Léa")), nullptr);
    EXPECT_EQ(Operation(QStringLiteral("Martin")), nullptr) << "the list says no name";
    // At the right of its 60 mm cell.
    EXPECT_GT(lea->Origine.x(), 400 * 600 / 254);
}

// The display tests' print: every row of the saved data choice into the given file, no window
// shown and no question asked; the file dialogs answer the user again afterwards.
TEST_F(FicheImpEleveListeEssai, ImprimerVersUnPdfDonne)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    ColonnesImprimees(Monde.Catalogue, {{Col::ColEleveNom, 300}, {Col::ColElevePrenom, 300}});
    Fiche = FairePossede<TFicheImpEleveListe>(Monde);
    Fiche->Init({QStringLiteral("ETUDIANTS"), QStringLiteral("LISTE")}, &Reglages, nullptr, QStringLiteral("ImpEleveListe"));
    const QString chemin = dossier.filePath(QStringLiteral("etudiants.pdf"));
    ASSERT_TRUE(Fiche->ImprimerVersPdf(chemin));
    EXPECT_FALSE(Fiche->isVisible());
    EXPECT_EQ(Monde.DialoguesEssai.Questions, 0);
    const QString texte = test::TexteDuPdf(chemin);
    for (const char* nom : {"Martin", "Bernard", "Dupont", "Liste des étudiants"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(nom))) << nom << "\n" << texte.toStdString();
    EXPECT_FALSE(texte.contains(QStringLiteral("Petit"))) << "the extraction, the choice of a dialog never used";
    // An empty selection: no file, and false.
    Fiche->QRVCLImprimante1->SetChoixDonnees(TD::impSelection);
    Monde.Selection = {999};
    const QString vide = dossier.filePath(QStringLiteral("vide.pdf"));
    EXPECT_FALSE(Fiche->ImprimerVersPdf(vide));
    EXPECT_FALSE(QFileInfo::exists(vide));
}

TEST_F(FicheImpEleveListeEssai, ImageDeLaFiche)
{
    TFicheImpEleveListe& fiche = Ouvrir();
    fiche.SetSXSkinData(&Skin);
    QApplication::processEvents();
    EXPECT_EQ(fiche.size(), QSize(555, 635));
    EXPECT_TRUE(test::ComparerAvecReference(fiche.grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("fiche-impression-liste-eleves")));
}

// ---- A print template applied from the print format dialog

namespace {

// The dialog's world able to apply a print template.
using TMondeModelesEssai = test::TMondeModelesEssai<TMondeEssai>;

} // namespace

// The template prints the class, then the first name, sorted by class then first name, under
// its own title; the dialog shows the name and first name sorted by name. Applied, the dialog's
// title, printed columns and both sort levels are the template's, and the next print follows
// them.
TEST(FicheImpEleveListeModele, AppliquerUnModeleRechargeTitreColonnesEtTris)
{
    ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
    TMondeModelesEssai monde(QStringLiteral("ImpEleveListe"));
    {
        TCatalogueColonnes modele;
        modele.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
        ColonnesImprimees(modele, {{Col::ColEleveClasse, 400}, {Col::ColElevePrenom, 300}});
        TTrisImpression tris;
        tris[KListe].Tri1 = int32_t(Col::ColEleveClasse);
        tris[KListe].Tri2 = int32_t(Col::ColElevePrenom);
        auto reglages = FairePossede<TProprietes>();
        {
            // The title as a dialog writes it.
            TProprietes vide;
            TFicheImpEleveListe source(monde);
            source.Init({QStringLiteral("ETUDIANTS"), QStringLiteral("LISTE")}, &vide, nullptr, QStringLiteral("ImpEleveListe"));
            source.Preparer();
            source.RapportListe()->GetOptionsImprimable().Titre = QStringLiteral("Trombinoscope de rentrée");
            (void)source.RapportListe()->EcrireOptions(*reglages);
        }
        TInfosColonneImp::ColonnesDeTableVersProprietes(modele, tris, KListe, *reglages);
        TProprietes arbre;
        arbre.Ajouter(QStringLiteral("ImpEleveListe"), TypeValeurProp::DepuisProprietes(std::move(reglages)));
        (void)monde.Service->Format(QStringLiteral("Rentrée"), TFormatsImpression::DocumentFormat(arbre));
    }
    ColonnesImprimees(monde.Catalogue, {{Col::ColEleveNom, 300}, {Col::ColElevePrenom, 300}});
    monde.TrisImp[KListe].Tri1 = int32_t(Col::ColEleveNom);
    monde.TrisImp[KListe].Tri2 = int32_t(Col::ColElevePrenom);

    TFicheImpEleveListe fiche(monde);
    fiche.SetAccesFormatImpression(true);
    fiche.Init({QStringLiteral("ETUDIANTS"), QStringLiteral("LISTE")},
               monde.Catalogue_->GetProprietes(QStringLiteral("ImpEleveListe")), nullptr, QStringLiteral("ImpEleveListe"));
    fiche.show();
    QApplication::processEvents();
    EXPECT_EQ(fiche.RapportListe()->GetOptionsImprimable().Titre, QStringLiteral("Liste des étudiants"));
    EXPECT_EQ(test::ColonnesDuTransfert(*fiche.QRVCLImprimante1, monde.Catalogue), (QStringList{QStringLiteral("ColEleveNom"), QStringLiteral("ColElevePrenom")}));

    test::TPiloteBoites pilote;
    pilote.Puis([&](QWidget& ABoite) {
        auto* format = dynamic_cast<TFicheFormatImpression*>(&ABoite);
        ASSERT_NE(format, nullptr);
        EXPECT_TRUE(format->RBPersoImpCourante->isEnabled()) << "the template holds this print";
        test::CliquerBouton(*format->ButtonAppliquer);
    });
    test::CliquerBouton(*fiche.QRVCLImprimante1->BoutonFormatImpression);
    EXPECT_EQ(pilote.NombreBoitesVues(), 1);
    EXPECT_TRUE(fiche.isVisible()) << "applying a template keeps the dialog open";
    EXPECT_EQ(fiche.RapportListe()->GetOptionsImprimable().Titre, QStringLiteral("Trombinoscope de rentrée"));
    EXPECT_EQ(test::ColonnesDuTransfert(*fiche.QRVCLImprimante1, monde.Catalogue),
              (QStringList{QStringLiteral("ColEleveClasse"), QStringLiteral("ColElevePrenom")}));
    EXPECT_EQ(fiche.SXSkinListeParametrable->NbColVisibleListe(), 2);
    EXPECT_EQ(fiche.SXSkinListeParametrable->SkinListe()->NomColonneTri(1), QStringLiteral("ColEleveClasse"));
    EXPECT_EQ(fiche.SXSkinListeParametrable->SkinListe()->NomColonneTri(2), QStringLiteral("ColElevePrenom"));
    EXPECT_EQ(monde.TrisImp[KListe].Tri1, int32_t(Col::ColEleveClasse));
    EXPECT_EQ(monde.TrisImp[KListe].Tri2, int32_t(Col::ColElevePrenom));
    // The next print: the template's title and columns.
    fiche.RapportListe()->Options().AvecDate = false;
    QStringList textes;
    fiche.RapportListe()->AfficherApercu = [&](TRapport& ARapport, std::function<bool()>) {
        ARapport.GenererPages();
        for (int32_t i = 1; i <= ARapport.NumeroDernierePage(); ++i)
            for (const auto& op : ARapport.GetPage(i)->Operations())
                if (const auto* t = std::get_if<TOpTexte>(&op))
                    textes << t->Texte;
        ARapport.LibererPages();
        return false;
    };
    fiche.QRVCLImprimante1->SetCibleImpression(TC::impCibleImprimante);
    fiche.QRVCLImprimante1->SetChoixDonnees(TD::impExtraction);
    fiche.QRVCLImprimante1ClickButton(1);
    EXPECT_TRUE(textes.contains(QStringLiteral("Trombinoscope de rentrée")));
    EXPECT_TRUE(textes.contains(QStringLiteral("Anna")));
    EXPECT_FALSE(textes.contains(QStringLiteral("Dupont"))) << "the name column is no longer printed";
}

} // namespace orv
