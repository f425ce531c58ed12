// The subject incompatibilities screen offscreen over a small base with a recording
// incompatibility service: nothing selected, the question of a removal by what is selected, the
// ignored self-constraint (hint and pixels), the pairs asked when adding, a subject given twice,
// consultation, the refusals named after the run, and the creation answering the new relation.

#include "screens/matieres/FicheAffichageContraintesMatiere.h"

#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "data/acces/Enveloppes.h"
#include "display/cadres/ImplFrameAffichage.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/matieres/SupAffContraintesMatiere.h"
#include "screens/matieres/testing/MatieresEssai.h"
#include "timetable/tables/RelationMatieres.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

namespace orv {
namespace {

using L = TypeGenreListe;

class EcranContraintes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QHash<QString, QString> t;
        for (const char* cle : {"EcrAffContraintesMatiereAucuneSelection", "SupAffContraintesMatiereSuppressionLaContrainte",
                                "SupAffContraintesMatiereSuppressionDesContraintes", "EcrAffContraintesMatiereContrainteIgnoree",
                                "EcrAffContraintesMatiereEchecCreation", "EcrAffContraintesMatiereEchecSuppression"})
            t.insert(QString::fromLatin1(cle), QString::fromLatin1(cle));
        t.insert(QStringLiteral("SupConstVoulez-vous_supprimer3"), QStringLiteral("Supprimer"));
        ASSERT_TRUE(Traductions.Charger(t));
        Maths = B.Matiere(QStringLiteral("Maths"));
        Physique = B.Matiere(QStringLiteral("Physique"));
        Histoire = B.Matiere(QStringLiteral("Histoire"));
        Anglais = B.Matiere(QStringLiteral("Anglais"));
        B.Monde.GenreCourant = L::GL_Matiere;
        B.Monde.MatiereCourante = Maths;
    }
    void TearDown() override { Possede<QWidget> fin(Fiche.data()); }

    TFicheAffichageContraintesMatiere& Ecran()
    {
        if (!Fiche) {
            Fiche = TImplFrameAffichage::Construire<TFicheAffichageContraintesMatiere>(nullptr, B.Monde);
            Fiche->resize(600, 400);
        }
        return *Fiche;
    }
    void Selectionner(std::vector<uint32_t> AMatieres) { B.Monde.Selections[L::GL_Matiere] = std::move(AMatieres); }
    void Paire(uint32_t A, uint32_t C)
    {
        uint32_t n = 0;
        B.Incompatibilites->Creer(A, C, n);
        B.Incompatibilites->Appels.clear();
    }
    // The rank (from 1) of the row (first, second).
    int32_t Rang(uint32_t A, uint32_t C)
    {
        const auto& lignes = Ecran().Table().Lignes();
        for (size_t i = 0; i < lignes.size(); ++i)
            if (lignes[i].NumeroMatiere1 == A && lignes[i].NumeroMatiere2 == C)
                return int32_t(i + 1);
        return 0;
    }
    // How many pixels of a data row are drawn in the struck-out grey.
    int32_t PixelsGris(int32_t ARang)
    {
        TOzMStringList* grille = Ecran().ListeContraintesMatiere->Liste();
        Ecran().show();
        const QImage image = grille->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int32_t ligne = grille->FixedRows() + ARang - 1;
        const QRect r = grille->CellRect(0, ligne).united(grille->CellRect(1, ligne)).intersected(image.rect());
        int32_t n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += image.pixel(x, y) == qRgb(0x80, 0x80, 0x80) ? 1 : 0;
        return n;
    }

    test::TTraductionsEssai Traductions;
    test::TBaseMatieresEssai B;
    QPointer<TFicheAffichageContraintesMatiere> Fiche;
    uint32_t Maths = 0, Physique = 0, Histoire = 0, Anglais = 0;
};

TEST_F(EcranContraintes, SansSelectionLaListeEtLeTitreSontCaches)
{
    Paire(Maths, Physique);
    EXPECT_TRUE(Ecran().ListeContraintesMatiere->isHidden());
    EXPECT_TRUE(Ecran().TitreListeContraintesMatiere->isHidden());
    EXPECT_FALSE(Ecran().LabelMessageAucuneSelection->isHidden());
    EXPECT_EQ(Ecran().LabelMessageAucuneSelection->text(), QStringLiteral("EcrAffContraintesMatiereAucuneSelection"));

    Selectionner({Maths});
    Ecran().Actualiser();
    EXPECT_FALSE(Ecran().ListeContraintesMatiere->isHidden());
    EXPECT_TRUE(Ecran().LabelMessageAucuneSelection->isHidden());
    EXPECT_EQ(Ecran().Table().Lignes().size(), 1u);
}

// Each selected subject counts once; a pair whose second subject only is selected gives no row.
TEST_F(EcranContraintes, RemplissageUneFoisParMatiereEtPremiereMatiereSeule)
{
    Paire(Maths, Physique);
    Paire(Maths, Maths);
    Paire(Histoire, Anglais);
    TTableContraintesMatiere table;
    const auto tri = [&](uint32_t AMatiere) { return B.Monde.ValeurTriMatiere(AMatiere); };
    table.Remplir(B.Monde.Base(), {Maths, Maths}, tri);
    EXPECT_EQ(table.Lignes().size(), 2u);
    table.Remplir(B.Monde.Base(), {Anglais}, tri);
    ASSERT_EQ(table.Lignes().size(), 1u);
    EXPECT_EQ(table.Lignes()[0].NumeroMatiere1, Anglais);
    table.Remplir(B.Monde.Base(), {Physique, Anglais, Physique}, tri);
    EXPECT_EQ(table.Lignes().size(), 2u);
    // Sorted by the first subject's sort value, then the second's.
    table.Remplir(B.Monde.Base(), {Maths, Histoire}, tri);
    ASSERT_EQ(table.Lignes().size(), 3u);
    for (size_t i = 1; i < table.Lignes().size(); ++i) {
        const auto& a = table.Lignes()[i - 1];
        const auto& b = table.Lignes()[i];
        EXPECT_TRUE(a.ValeurTri < b.ValeurTri || (a.ValeurTri == b.ValeurTri && a.ValeurTri2 <= b.ValeurTri2));
    }
}

TEST_F(EcranContraintes, LaQuestionDependDesLignesSupprimees)
{
    struct TCas
    {
        const char* Nom;
        std::vector<std::pair<int, int>> Lignes; // indices in {Maths, Physique}
        const char* Question;
    };
    const TCas cas[] = {
        {"one self-pair", {{0, 0}}, "SupAffContraintesMatiereSuppressionLaContrainte"},
        {"one pair of two subjects", {{0, 1}}, "SupAffContraintesMatiereSuppressionDesContraintes"},
        {"two rows", {{0, 0}, {0, 1}}, "SupAffContraintesMatiereSuppressionDesContraintes"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t m[2] = {Maths, Physique};
        Paire(Maths, Maths);
        Paire(Maths, Physique);
        Selectionner({Maths});
        Ecran().Actualiser();
        std::vector<uint32_t> lignes;
        for (const auto& [a, b] : c.Lignes)
            lignes.push_back(uint32_t(Rang(m[a], m[b])));
        Ecran().show();
        test::CliquerLignes(*Ecran().ListeContraintesMatiere, lignes);
        // No: nothing changes.
        B.Monde.Questions.clear();
        B.Monde.Reponses = {false};
        Ecran().SupprimerSelection();
        ASSERT_EQ(B.Monde.Questions.size(), 1);
        EXPECT_EQ(B.Monde.Questions[0], QStringLiteral("Supprimer ") + QString::fromLatin1(c.Question));
        EXPECT_TRUE(B.Incompatibilites->Appels.isEmpty());
        // Yes: each row made compatible, the display refreshed.
        B.Monde.Reponses = {true};
        Ecran().SupprimerSelection();
        QStringList attendus;
        for (const auto& [a, b] : c.Lignes)
            attendus << QStringLiteral("RendreCompatible %1 %2").arg(m[a]).arg(m[b]);
        EXPECT_EQ(B.Incompatibilites->Appels, attendus);
        EXPECT_TRUE(B.Monde.Alertes.isEmpty());
        B.Incompatibilites->Appels.clear();
        TearDown();
    }
}

TEST_F(EcranContraintes, AutoContrainteIgnoreeGriseeEtBarreeAvecSonHint)
{
    Paire(Maths, Maths);
    Paire(Physique, Physique);
    B.MaxHeuresJour(Maths, 4);
    Selectionner({Maths, Physique});
    // In consultation the cells keep the list's own background: the non-editable one of the
    // test skin is that very grey, the text would not show on it.
    B.Monde.AccesSession = TypeAcces::Consultation;
    Ecran().Actualiser();
    const int32_t maths = Rang(Maths, Maths), physique = Rang(Physique, Physique);
    ASSERT_GT(maths, 0);
    ASSERT_GT(physique, 0);
    EXPECT_EQ(Ecran().HintLigne(maths), QStringLiteral("EcrAffContraintesMatiereContrainteIgnoree"));
    EXPECT_EQ(Ecran().HintLigne(physique), QString());
    // The grey text and its strike-out line against at most a few grey pixels of the grid.
    const int32_t barree = PixelsGris(maths), normale = PixelsGris(physique);
    EXPECT_GT(barree, 40);
    EXPECT_LT(normale, 10);
}

// Each chosen subject with each selected subject, the selected one first, in increasing number.
TEST_F(EcranContraintes, DeuxMatieresChoisiesPourTroisSelectionneesDemandentSixRelations)
{
    const uint32_t sport = B.Matiere(QStringLiteral("Sport"));
    Selectionner({Physique, Maths, Histoire});
    B.Monde.Choix = {{Anglais, sport}};
    Ecran().Ajouter(QRect());
    QStringList attendus;
    std::vector<uint32_t> selection = {Physique, Maths, Histoire};
    std::sort(selection.begin(), selection.end());
    for (const uint32_t choisie : {Anglais, sport})
        for (const uint32_t s : selection)
            attendus << QStringLiteral("Creer %1 %2").arg(s).arg(choisie);
    EXPECT_EQ(B.Incompatibilites->Appels, attendus);
    // The list shows the stored pairs whose first subject is selected.
    EXPECT_EQ(Ecran().Table().Lignes().size(), 6u);
    EXPECT_TRUE(B.Monde.Alertes.isEmpty());
}

// The creation answers the new relation's number and leaves the relations' cursor on the row it
// was on; a refusal answers the service's reason.
TEST_F(EcranContraintes, LaCreationRepondLaRelationSansBougerLeCurseur)
{
    const QString table = QStringLiteral("TXiRelationMatieres");
    TXiRelationMatieres* relations = B.Base->XiRelationMatieres();
    Paire(Maths, Physique);
    const uint32_t avant = relations->NumeroArticleDeMatiere1EtMatiere2(Maths, Physique);
    ASSERT_TRUE(enveloppes::RendreCourant(*B.Base, table, avant));

    const TStatutOu<uint32_t> cree = CreerIncompatibiliteMatieres(*B.Base, Maths, Histoire);
    ASSERT_TRUE(cree) << cree.Message().toStdString();
    EXPECT_EQ(cree.Valeur(), relations->NumeroArticleDeMatiere1EtMatiere2(Maths, Histoire));
    EXPECT_EQ(enveloppes::NumeroCourant(*B.Base, table), avant);

    B.Incompatibilites->Refusees.insert({Maths, Anglais});
    const TStatutOu<uint32_t> refus = CreerIncompatibiliteMatieres(*B.Base, Maths, Anglais);
    EXPECT_FALSE(refus);
    EXPECT_EQ(refus.Message(), QStringLiteral("refus"));
    EXPECT_EQ(enveloppes::NumeroCourant(*B.Base, table), avant);
}

TEST_F(EcranContraintes, AjoutAnnuleOuSansMatiereCouranteNeCreeRien)
{
    Selectionner({Maths});
    Ecran().Ajouter(QRect()); // the dialog is cancelled
    B.Monde.MatiereCourante = 0;
    B.Monde.Choix = {{Anglais}};
    Ecran().Ajouter(QRect());
    EXPECT_EQ(B.Monde.Dialogues, 2);
    EXPECT_TRUE(B.Incompatibilites->Appels.isEmpty());
}

TEST_F(EcranContraintes, EnConsultationRienNEstAjouteNiSupprime)
{
    Paire(Maths, Physique);
    Selectionner({Maths});
    B.Monde.AccesSession = TypeAcces::Consultation;
    Ecran().Actualiser();
    EXPECT_FALSE(Ecran().ListeContraintesMatiere->Liste()->OzMOptions() & AvecSuppression);
    EXPECT_FALSE(Ecran().ListeContraintesMatiere->Liste()->OzMOptions() & AvecCreation);
    B.Monde.Choix = {{Anglais}};
    Ecran().Ajouter(QRect());
    Ecran().show();
    test::CliquerLignes(*Ecran().ListeContraintesMatiere, {1});
    Ecran().SupprimerSelection();
    Ecran().PreparerMenu();
    EXPECT_EQ(B.Monde.Dialogues, 0);
    EXPECT_TRUE(B.Monde.Questions.isEmpty());
    EXPECT_TRUE(B.Incompatibilites->Appels.isEmpty());
    EXPECT_FALSE(Ecran().MenuSupprimer->isEnabled());
    EXPECT_FALSE(Ecran().MenuToutSelectionner->isEnabled());
}

// A refusal does not stop the run; one message afterwards names the pairs left unchanged.
TEST_F(EcranContraintes, LesRefusSontNommesApresLaSuite)
{
    Selectionner({Maths, Physique});
    B.Incompatibilites->Refusees = {{Maths, Anglais}};
    B.Monde.Choix = {{Anglais}};
    Ecran().Ajouter(QRect());
    EXPECT_EQ(B.Incompatibilites->Appels.size(), 2);
    ASSERT_EQ(B.Monde.Alertes.size(), 1);
    EXPECT_EQ(B.Monde.Alertes[0], QStringLiteral("EcrAffContraintesMatiereEchecCreation\nMaths - Anglais"));
    EXPECT_EQ(Ecran().Table().Lignes().size(), 1u);

    B.Monde.Alertes.clear();
    B.Incompatibilites->Refusees = {{Physique, Anglais}};
    Ecran().ToutSelectionner();
    Ecran().SupprimerSelection();
    ASSERT_EQ(B.Monde.Alertes.size(), 1);
    EXPECT_EQ(B.Monde.Alertes[0], QStringLiteral("EcrAffContraintesMatiereEchecSuppression\nPhysique - Anglais"));
}

} // namespace
} // namespace orv
