// The missed courses on paper through the recording target, over the small base of the calls:
// the columns follow the display's levels, then date and hours; one list over every row or one
// list per first-level group, each its own document named by its heading; the heading rows
// painted, the detail rows not.

#include "screens/impression/absences/ImprimableCoursManques.h"

#include "domain/cours/Cours.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"
#include "screens/appels/testing/BaseAppelsEssai.h"
#include "screens/coursmanques/calcul/AffichageListeCoursManques.h"
#include "screens/impression/absences/Module.h"

#include <variant>

namespace orv {

namespace {

using CCM = TypeColonneCoursManques;

class CoursManquesImprimes : public test::BaseAppelsEssai
{
protected:
    void SetUp() override
    {
        test::BaseAppelsEssai::SetUp();
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        InitialiserModule_screens_impression_absences();
        const uint32_t martin = Eleve(QStringLiteral("Martin"), QStringLiteral("Paul"), TDateTime(35000), Classe);
        const uint32_t zola = Eleve(QStringLiteral("Zola"), QStringLiteral("Paul"), TDateTime(35000), Classe);
        const uint32_t maths = F.Matiere(QStringLiteral("Maths"));
        const uint32_t physique = F.Matiere(QStringLiteral("Physique"));
        for (const auto& [place, matiere] : {std::pair{0u, maths}, std::pair{2u, physique}}) {
            const uint32_t c = Cours(Prof, Classe, TypeEtatCours::Pose, place, 2, Semaines(3, 3));
            TypeCours cours = B.XiCours()->Get(c);
            cours.NumeroMatiere = matiere;
            B.XiCours()->ModifierCS(c, cours);
        }
        Absence(martin, 3, 0, 3, 19, false);
        Absence(zola, 3, 0, 3, 19, false);
    }

    // Grouped by subject then student, every row shown.
    TAffichageListeCoursManques& Table()
    {
        FTable.Initialiser(Semaines(3, 3), 0, 119, {CCM::ColCoursManquesMatiere, CCM::ColCoursManquesEtudiant}, 3);
        return FTable;
    }
    TImprimableCoursManques& Imprimer(bool AParPage)
    {
        TAffichageListeCoursManques& table = Table();
        std::vector<uint32_t> premiers;
        for (uint32_t r = 1; r <= table.NombreArticlesVisibles(); ++r)
            if (table.GetElementDeRang(r, false).NiveauCumul == CCM::ColCoursManquesMatiere)
                premiers.push_back(r);
        auto& imp = E.Rapport.CreerImprimable<TImprimableCoursManques>();
        imp.OptionsListe().Titre = QStringLiteral("Liste des cours manqués des étudiants");
        imp.OptionsListe().AutoriserSautPageAnticipe = AParPage;
        imp.Init(premiers, table, QStringLiteral("lundi 14"), QStringLiteral("samedi 19"));
        imp.PropagerPolice();
        E.Cible.Lancer();
        return imp;
    }
    static size_t Remplissages(const TPageEnregistree& APage)
    {
        size_t n = 0;
        for (const TOperationPage& op : APage.Operations())
            if (const auto* r = std::get_if<TOpRemplissage>(&op); r && r->Couleur != clWhite)
                ++n;
        return n;
    }

    test::TRapportEssai E;
    TAffichageListeCoursManques FTable{{B, Parametres, {}}};
};

} // namespace

TEST_F(CoursManquesImprimes, UneListeSurToutesLesLignes)
{
    Imprimer(false);
    ASSERT_EQ(E.Cible.Pages.size(), 1u);
    const QStringList textes = test::TextesPage(E.Cible.Pages[0]);
    // The levels' columns in the display's order, then date and hours.
    const qsizetype matiere = textes.indexOf(QStringLiteral("Matière"));
    ASSERT_GE(matiere, 0);
    EXPECT_EQ(textes.mid(matiere, 5), QStringList({QStringLiteral("Matière"), QStringLiteral("Etudiant"),
                                                   QStringLiteral("Date"), QStringLiteral("Tous"),
                                                   QStringLiteral("Oblig.")}));
    EXPECT_TRUE(textes.contains(QStringLiteral("Du lundi 14 au samedi 19"))) << textes.join(u'|').toStdString();
    EXPECT_TRUE(textes.contains(QStringLiteral("Maths")));
    EXPECT_TRUE(textes.contains(QStringLiteral("Physique")));
    ASSERT_EQ(E.Cible.Documents.size(), 1u);
    EXPECT_EQ(E.Cible.Documents[0].Nom, QStringLiteral("CoursManques"));
    // Two subjects and two students under each: six heading rows painted, part of each.
    EXPECT_GT(Remplissages(E.Cible.Pages[0]), 0u);
}

TEST_F(CoursManquesImprimes, UneListeParGroupeNommeeParSonEnTete)
{
    Imprimer(true);
    ASSERT_EQ(E.Cible.Documents.size(), 2u);
    EXPECT_EQ(E.Cible.Documents[0].Nom.trimmed(), QStringLiteral("Maths"));
    EXPECT_EQ(E.Cible.Documents[1].Nom.trimmed(), QStringLiteral("Physique"));
    ASSERT_EQ(E.Cible.Pages.size(), 2u);
    // Each group on its own page, with its students only under it.
    const QStringList premiere = test::TextesPage(E.Cible.Pages[0]);
    EXPECT_TRUE(premiere.contains(QStringLiteral("Maths")));
    EXPECT_FALSE(premiere.contains(QStringLiteral("Physique")));
}

} // namespace orv
