// The subject list print dialog over a small base: Maths (code ZZ, coefficient 150, in the
// sub-family Sciences), Histoire (code AA, coefficient 0, not printed) and Anglais (code MM): the
// coefficient column only in apprenticeship-centre mode even against a saved layout, its French
// decimal form and "-", the selection without headings, the printable cell in colour and in
// black and white, and a saved sort on a column no longer printed falling back to the label.

#include "screens/impression/listes/FicheImpMatiereListe.h"

#include "business/familles/SelectionFamille.h"
#include "business/testing/BaseEssaiRelations.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SkinEssai.h"
#include "core/proprietes/Proprietes.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/listes/DecompteImp.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/listes/TrisImpression.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsRapport.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "printing/testing/PolicesEssai.h"
#include "screens/impression/ficheliste/TextesColonnesListeEcran.h"
#include "screens/impression/ficheliste/testing/ServicesImpressionListeEssai.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/impression/listes/GestionnaireColonnesMatiereListe.h"
#include "screens/impression/listes/MondeImpressionMatieres.h"
#include "screens/listes/matieres/AffichageListeMatiere.h"
#include "screens/listes/matieres/AffichageMatieres.h"
#include "screens/listes/matieres/ecran/EcrListeMatiere.h"
#include "screens/listes/matieres/ecran/testing/MondeListeMatieresEssai.h"
#include "users/parametres/InfosListes.h"
#include "timetable/base/BaseXiOV.h"
#include "screens/impression/listes/testing/FicheImpListeEcranEssai.h"
#include "screens/impression/listes/testing/FicheImpListeEssai.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <map>
#include <set>
#include <variant>

namespace orv {

namespace {

using ColMat = TypeColonneMatiere;
using TDMat = TypeChoixDonneesImp;
constexpr uint32_t KSciences = 1;

class TRubriquesMatieresImpEssai : public IRubriquesDeployees
{
public:
    void DefinirDeployee(uint32_t ARubrique, bool ADeployee) override
    {
        if (ADeployee)
            Deployees.insert(ARubrique);
        else
            Deployees.erase(ARubrique);
    }
    std::set<uint32_t> Deployees;
};

class TMondeImpressionMatieresEssai : public test::TServicesImpressionListeEssai<IMondeImpressionMatieres>
{
public:
    TMondeImpressionMatieresEssai()
    {
        MondeEcran.Coefficients = true;
        Contexte.MatiereVisible = [](uint32_t) { return true; };
        Contexte.NumeroFamilleDIdent = [](uint32_t AIdent) { return AIdent; };
        Contexte.SousFamillesDElement = [this](uint32_t AFamille, uint32_t AMatiere) {
            return AFamille == 0 || AMatiere != Maths ? std::vector<uint32_t>{} : std::vector<uint32_t>{KSciences};
        };
        Contexte.NomSousFamille = [](uint32_t) { return QStringLiteral("Sciences"); };
        Contexte.TexteSousFamilles = [this](uint32_t, uint32_t AMatiere) {
            return AMatiere == Maths ? QStringLiteral("Sciences") : QString();
        };
        Contexte.CopieUtilisateurExiste = [](uint32_t) { return true; };
        Contexte.CopieGroupeExiste = [](uint32_t) { return true; };
        Contexte.RubriqueDeployee = [this](uint32_t R) { return Memo.Deployees.count(R) != 0; };
        Contexte.Rubriques = &Memo;
        Maths = Matiere(QStringLiteral("Maths"), QStringLiteral("ZZ"), 150, false);
        Histoire = Matiere(QStringLiteral("Histoire"), QStringLiteral("AA"), 0, true);
        Anglais = Matiere(QStringLiteral("Anglais"), QStringLiteral("MM"), 0, false);
    }
    uint32_t Matiere(const QString& ALibelle, const QString& ACode, uint32_t ACoeff, bool ANonImprimable)
    {
        TypeMatiere m;
        B.Base->XiMatiere()->InitialiserArticle(m);
        m.Libelle = ALibelle;
        m.CodeMatiere = ACode;
        m.CoeffCCCA = ACoeff;
        m.NonImprimable = ANonImprimable;
        const uint32_t n = B.Base->XiMatiere()->CreerCS(m);
        P.MarquerExtrait(TypeEnsembleExtraits::Matieres, n, true);
        return n;
    }

    const TContexteAffichageListeMatiere& ContexteTable() override { return Contexte; }
    TReglagesListeMatieres Reglages() override { return ReglagesEssai; }
    std::vector<uint32_t> MatieresSelectionnees() const override { return Selection; }
    IPtr<ISelectionFamille> SelectionParFamille() const override { return ParFamille; }
    uint32_t NombreMatieresVisibles(bool AExtraites) override { return NombreMatieres(Matieres, AExtraites ? 2 : 1); }
    bool ModeCFA() override { return CFA; }
    QString NomFamilleCourante() override { return QStringLiteral("Pôle"); }
    // The subject list on screen the print reads its cells through: a subject list of its own
    // world (with the coefficient column), made when first asked; its columns say the texts of
    // any subject row.
    const TSXSkinListe* ListeEcran() override
    {
        return test::ListeEcranEssai(Ecran, MondeEcran);
    }

    // The subject list's world on screen: the base is one for the process.
    test::TMondeListeMatieresEssai MondeEcran;
    test::TBaseEssaiVide& B = MondeEcran.F;
    test::TParametresUtilisateurEssai P;
    TContexteMatieres Matieres{*B.Base, P, [](uint32_t) { return true; }};
    TContexteAffichageListeMatiere Contexte{Matieres};
    TRubriquesMatieresImpEssai Memo;
    TReglagesListeMatieres ReglagesEssai;
    std::vector<uint32_t> Selection;
    IPtr<ISelectionFamille> ParFamille;
    bool CFA = true;
    Possede<TFichelisteMatiere> Ecran;
    uint32_t Maths = 0, Histoire = 0, Anglais = 0;
};

// Only these columns of the print kind printed, in this order, each that many tenths of a
// millimetre wide.
void ColonnesMatiereImprimees(TCatalogueColonnes& ACatalogue, const std::vector<std::pair<ColMat, uint32_t>>& AColonnes)
{
    test::ColonnesImprimees(ACatalogue, TypeEnumereListe::ListeImpressionMatiere, AColonnes, [](ColMat AColonne) { return QString::fromLatin1(NomColonneMatiere(AColonne)); });
}

struct FicheImpMatiereListeEssai : test::TFicheImpListeEcranEssai<TFicheImpMatiereListe, TMondeImpressionMatieresEssai>
{
    FicheImpMatiereListeEssai()
        : TFicheImpListeEcranEssai({QStringLiteral("MATIERES"), QStringLiteral("LISTE")}, QStringLiteral("ImpListeMatiere"), {{QStringLiteral("SupConstSans_rubrique2"), QStringLiteral("Sans rubrique")}, {QStringLiteral("EcrImpMatiereListeEstImprimable"), QStringLiteral("Visible")}},
                                   [](TCatalogueColonnes& ACatalogue) { ColonnesMatiereImprimees(ACatalogue, {{ColMat::ColMatiereLibelle, 400}, {ColMat::ColMatiereCoeff, 300}}); })
    {
    }

    std::pair<QString, QString> TitresCoefficient() const
    {
        TypeInfosColonne infos;
        EXPECT_TRUE(TInfosColonneImp::GetByNom(Monde.Catalogue, TypeEnumereListe::ListeImpressionMatiere,
                                               QStringLiteral("ColMatiereCoeff"), infos));
        return {infos.LibelleLong, infos.LibelleCourt};
    }
};

const QStringList KMatieres = {QStringLiteral("Anglais"), QStringLiteral("Histoire"), QStringLiteral("Maths")};

} // namespace

TEST(TableImpressionMatiere, CoefficientsAndSortFallBack)
{
    EXPECT_EQ(TexteCoefficientMatiere(0), QStringLiteral("-"));
    EXPECT_EQ(TexteCoefficientMatiere(150), QStringLiteral("1,5"));
    EXPECT_EQ(TexteCoefficientMatiere(200), QStringLiteral("2"));
    EXPECT_EQ(TexteCoefficientMatiere(125), QStringLiteral("1,25"));

    const TEnsembleColonnesLignes imprimees{ColMat::ColMatiereLibelle, ColMat::ColMatiereCode};
    const struct
    {
        int32_t Sauve;
        ColMat Attendu;
    } cas[] = {
        {int32_t(ColMat::ColMatiereCode), ColMat::ColMatiereCode},
        {int32_t(ColMat::ColMatiereMHJ), ColMat::ColMatiereLibelle}, // saved but no longer printed
        {-1, ColMat::ColMatiereLibelle},
        {0, ColMat::ColMatiereLibelle},
        {NombreColonnesMatiere, ColMat::ColMatiereLibelle},
    };
    for (const auto& c : cas)
        EXPECT_EQ(ColonneTriImpressionMatiere(c.Sauve, imprimees), c.Attendu) << c.Sauve;
}

TEST_F(FicheImpMatiereListeEssai, TheCoefficientPrintsOnlyInApprenticeshipCentreMode)
{
    for (bool cfa : {true, false}) {
        SCOPED_TRACE(cfa ? "CFA" : "sans CFA");
        Monde.CFA = cfa;
        Ouvrir();
        ASSERT_NE(Fiche->Gestionnaire(), nullptr);
        EXPECT_EQ(Fiche->Gestionnaire()->Autorisee(QStringLiteral("ColMatiereCoeff")), cfa);
        EXPECT_TRUE(Fiche->Gestionnaire()->Autorisee(QStringLiteral("ColMatiereLibelle")));
        EXPECT_FALSE(Fiche->Gestionnaire()->Autorisee(QStringLiteral("ColMatiereBidon")));
        Apercu(TDMat::impTout);
        EXPECT_EQ(Parmi(KMatieres), KMatieres);
        // The saved layout still holds the coefficient column.
        EXPECT_EQ(Textes.contains(QStringLiteral("1,5")), cfa);
        EXPECT_EQ(Textes.contains(QStringLiteral("-")), cfa);
        const auto [long_, court] = TitresCoefficient();
        EXPECT_EQ(Textes.contains(long_) || Textes.contains(court), cfa) << long_.toStdString();
    }
}

TEST_F(FicheImpMatiereListeEssai, TheSelectionPrintsNoHeading)
{
    Monde.ReglagesEssai = {1, 1, true};
    Monde.Selection = {Monde.Maths, Monde.Anglais};
    Ouvrir();
    Apercu(TDMat::impExtraction);
    const QStringList lignes = {QStringLiteral("Sciences"), QStringLiteral("Sans rubrique"), QStringLiteral("Anglais"),
                                QStringLiteral("Histoire"), QStringLiteral("Maths")};
    EXPECT_EQ(Parmi(lignes), (QStringList{QStringLiteral("Sciences"), QStringLiteral("Maths"),
                                          QStringLiteral("Sans rubrique"), QStringLiteral("Anglais"),
                                          QStringLiteral("Histoire")}));
    // Folded headings hide no selected subject; Maths named under Sciences by the family
    // selection, Anglais from its own row.
    Monde.Memo.Deployees.clear();
    for (bool parFamille : {false, true}) {
        SCOPED_TRACE(parFamille ? "par famille" : "par matieres");
        Monde.ParFamille = CreerSelectionFamille();
        if (parFamille) {
            Monde.ParFamille->AjouterUnArticleALaRubrique(KSciences, Monde.Maths);
        }
        Apercu(TDMat::impSelection);
        EXPECT_EQ(Parmi(lignes), (QStringList{QStringLiteral("Maths"), QStringLiteral("Anglais")}));
    }
    EXPECT_TRUE(Monde.Memo.Deployees.empty()) << "the user's folded headings stay";
}

TEST_F(FicheImpMatiereListeEssai, ASubjectNotPrintedLeavesItsPrintableCellEmpty)
{
    ColonnesMatiereImprimees(Monde.Catalogue, {{ColMat::ColMatiereLibelle, 400}, {ColMat::ColMatiereImprimable, 200}});
    Ouvrir();
    // In colour a tick for Maths and Anglais only, no text.
    Apercu(TDMat::impTout);
    EXPECT_EQ(Images.size(), 2u);
    EXPECT_FALSE(Textes.contains(QStringLiteral("Visible")));
    // In black and white the mark's text for the same two, no picture.
    Apercu(TDMat::impTout, true);
    EXPECT_EQ(Images.size(), 0u);
    EXPECT_EQ(Textes.count(QStringLiteral("Visible")), 2);
}

TEST_F(FicheImpMatiereListeEssai, ASavedSortOnAHiddenColumnSortsOnTheLabel)
{
    ColonnesMatiereImprimees(Monde.Catalogue, {{ColMat::ColMatiereLibelle, 400}, {ColMat::ColMatiereCode, 200}});
    Ouvrir();
    Monde.TrisImp[TypeEnumereListe::ListeImpressionMatiere].Tri1 = int32_t(ColMat::ColMatiereCode);
    Apercu(TDMat::impTout);
    // By code: AA Histoire, MM Anglais, ZZ Maths.
    EXPECT_EQ(Parmi(KMatieres),
              (QStringList{QStringLiteral("Histoire"), QStringLiteral("Anglais"), QStringLiteral("Maths")}));

    ColonnesMatiereImprimees(Monde.Catalogue, {{ColMat::ColMatiereLibelle, 400}});
    Ouvrir();
    Monde.TrisImp[TypeEnumereListe::ListeImpressionMatiere].Tri1 = int32_t(ColMat::ColMatiereCode);
    Apercu(TDMat::impTout);
    EXPECT_EQ(Parmi(KMatieres), KMatieres);
}

TEST_F(FicheImpMatiereListeEssai, ImageDeLaFiche)
{
    TFicheImpMatiereListe& fiche = Ouvrir();
    fiche.SetSXSkinData(&Skin);
    QApplication::processEvents();
    EXPECT_EQ(fiche.windowTitle(), QStringLiteral("Impression de la liste des matières"));
    EXPECT_TRUE(test::ComparerAvecReference(fiche.grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("fiche-impression-liste-matieres")));
}

// Each cell on paper is the subject list's cell for that subject, where its column lays it: the
// painted cells say the list's word for them, the coefficient its French form.
TEST_F(FicheImpMatiereListeEssai, LesCellulesImprimentLesTextesDeLaListe)
{
    TypeMatiere maths = Monde.B.Base->XiMatiere()->Get(Monde.Maths);
    maths.EstPublie = true;
    maths.NomComplet = QStringLiteral("Calcul");
    Monde.B.Base->XiMatiere()->ModifierCS(Monde.Maths, maths);
    const struct
    {
        ColMat Colonne;
        QString Texte;
        // Where the text starts past the name's, at least, in device dots (600 an inch).
        int32_t Decalage;
    } cas[] = {
        // Right-aligned in its 20 mm after the 40 mm name cell: past the cell's middle.
        {ColMat::ColMatiereCoeff, QStringLiteral("1,5"), (400 + 100) * 600 / 254},
        // Centred: past the cell's left, before its middle.
        {ColMat::ColMatierePubliable, QStringLiteral("X"), (400 + 40) * 600 / 254},
        {ColMat::ColMatiereImprimable, QStringLiteral("Visible"), (400 + 10) * 600 / 254},
        // Left-aligned: at the cell's left.
        {ColMat::ColMatiereLibelleLong, QStringLiteral("Calcul"), 400 * 600 / 254},
    };
    for (const auto& c : cas) {
        const QString nom = QString::fromLatin1(NomColonneMatiere(c.Colonne));
        SCOPED_TRACE(nom.toStdString());
        ColonnesMatiereImprimees(Monde.Catalogue, {{ColMat::ColMatiereLibelle, 400}, {c.Colonne, 200}});
        Ouvrir();
        Apercu(TDMat::impTout, true);
        // The list on screen says that text for Maths' row.
        TAffichageListeMatiere table(ColMat::ColMatiereLibelle, {ColMat::ColMatiereLibelle, c.Colonne}, Monde.Contexte);
        table.Initialiser(0, 0, false, true);
        TypeAffichageListeMatiere ligne;
        ASSERT_TRUE(table.GetElementDeRang(table.RangDuNumero(Monde.Maths), true, ligne));
        EXPECT_EQ(TTextesColonnesListeEcran<TypeAffichageListeMatiere>(Monde.ListeEcran()).Texte(nom, ligne), c.Texte);
        // The word on Maths' line.
        const std::optional<int32_t> decalage = DecalageSurLaLigne(c.Texte, QStringLiteral("Maths"));
        ASSERT_TRUE(decalage.has_value()) << c.Texte.toStdString();
        EXPECT_GE(*decalage, c.Decalage);
        EXPECT_LE(*decalage, (400 + 200) * 600 / 254);
    }
}

TEST_F(FicheImpMatiereListeEssai, NoVisibleSubjectNothingToPrint)
{
    Monde.Contexte.MatiereVisible = [](uint32_t) { return false; };
    Monde.Matieres.VisibleSelonFiltrage = [](uint32_t) { return false; };
    Ouvrir();
    EXPECT_FALSE(Fiche->StrAucuneDonnee().isEmpty());
}

} // namespace orv
