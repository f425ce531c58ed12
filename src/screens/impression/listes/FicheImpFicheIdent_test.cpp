// The information sheets' dialogs over a world of two students and a teacher: the students'
// option chooses the history of changes or the list of assignments for the preview and is saved
// with the dialog's settings; the teachers' dialog previews a teacher's sheet; nobody to print,
// nothing to print.

#include "screens/impression/listes/FicheImpEleveFicheIdent.h"
#include "screens/impression/listes/FicheImpEnseignantFicheIdent.h"

#include "controls/cases/SXSkinRadioButton.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/SkinEssai.h"
#include "controls/skin/SXbsSkinData.h"
#include "core/proprietes/Proprietes.h"
#include "screens/impression/ficheliste/MondeImpressionListe.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsRapport.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "printing/testing/PolicesEssai.h"
#include "screens/impression/ficheliste/testing/ServicesImpressionListeEssai.h"
#include "screens/impression/listes/ContenuFichesRenseignement.h"
#include "screens/impression/listes/ImprimableFicheRenseignement.h"
#include "screens/impression/listes/MondeImpressionFichesRenseignement.h"
#include "screens/personnes/scolarite/testing/MondeScolariteEleveEssai.h"

#include <QApplication>
#include "screens/impression/listes/testing/FicheImpListeEssai.h"

#include <gtest/gtest.h>

#include <map>
#include <variant>

namespace orv {

namespace {

using TDFiche = TypeChoixDonneesImp;

// TServicesImpressionListeEssai takes one interface as its argument, so this struct joins the two
// that the test world answers for.
struct IMondeFichesEssai : IMondeImpressionFichesRenseignement, IMondeImpressionListe
{
};

// The world is also the content of the sheets: Contenu() returns the object itself, so counts,
// lists and sheets all draw on the same two maps.
class TMondeFichesEssai : public test::TServicesImpressionListeEssai<IMondeFichesEssai>,
                          public IContenuFichesRenseignement
{
public:
    TMondeFichesEssai()
    {
        for (uint32_t n : {1u, 2u}) {
            TFicheEleveImp& e = Eleves[n];
            e.Nom = QStringLiteral("ELEVE%1").arg(n);
            e.Prenom = QStringLiteral("Paul");
        }
        Enseignants[9].Nom = QStringLiteral("PROF");
        Enseignants[9].Prenom = QStringLiteral("Anne");
    }
    IContenuFichesRenseignement& Contenu() override { return *this; }
    // The data choice is ignored, so selection, extraction and all give the same persons. A
    // std::map iterates by key, hence 1 then 2 for the students and 9 for the teacher; a genre
    // other than rfiEnseignant gets the students.
    std::vector<uint32_t> Ressources(TypeRessourceFicheImp AGenre, TypeChoixDonneesImp) override
    {
        std::vector<uint32_t> r;
        if (AGenre == TypeRessourceFicheImp::rfiEnseignant)
            for (const auto& [n, p] : Enseignants)
                r.push_back(n);
        else
            for (const auto& [n, e] : Eleves)
                r.push_back(n);
        return r;
    }
    TypeDecompteDonneesImp Decompte(TypeRessourceFicheImp AGenre) override
    {
        // Counting through Ressources() keeps the counts in step with the lists: with the default
        // maps, the three choices get 2 for the students and 1 for the teachers.
        TypeDecompteDonneesImp d;
        for (TDFiche c : {TDFiche::impSelection, TDFiche::impExtraction, TDFiche::impTout})
            d.GetDecompteChoix(c).Initialiser(uint32_t(Ressources(AGenre, c).size()));
        return d;
    }
    bool LireEleve(uint32_t ANumero, TFicheEleveImp& AEleve) override
    {
        const auto it = Eleves.find(ANumero);
        // The comma expression copies the record only when the number is found, then yields true.
        // For an unknown number the result is false and AEleve keeps its content.
        return it != Eleves.end() && (AEleve = it->second, true);
    }
    bool LireEnseignant(uint32_t ANumero, TFicheEnseignantImp& AEnseignant) override
    {
        const auto it = Enseignants.find(ANumero);
        return it != Enseignants.end() && (AEnseignant = it->second, true);
    }
    IMondeAppartenancesEleve& Appartenances() override { return Scolarite; }
    // A fixed day keeps whatever depends on the date the same from one run to the next.
    TDateTime Aujourdhui() override { return EncodeDate(2027, 9, 6); }

    std::map<uint32_t, TFicheEleveImp> Eleves;
    std::map<uint32_t, TFicheEnseignantImp> Enseignants;
    test::MondeScolariteEleveEssai Scolarite;
};

struct FicheImpFicheIdentEssai : test::TFicheImpListeEssai<TFicheImpFicheIdent, TMondeFichesEssai>
{
    // The base gets neither tab nor key, because the tests open two different dialogs and name
    // both through Ouvrir().
    FicheImpFicheIdentEssai() : TFicheImpListeEssai({}, QString()) {}

    // The information sheets' dialog of a tab, under its settings key.
    template <class TFiche>
    TFiche& Ouvrir(const QString& AOnglet, const QString& ACle)
    {
        // The qualified name is needed: this template hides the base's one of the same name.
        return TFicheImpListeEssai::Ouvrir<TFiche>({AOnglet, QStringLiteral("IDENTITE")}, ACle);
    }
};

} // namespace

TEST_F(FicheImpFicheIdentEssai, LOptionDesEtudiantsChoisitLHistoriqueOuLesAffectationsEtEstGardee)
{
    auto& fiche = Ouvrir<TFicheImpEleveFicheIdent>(QStringLiteral("ETUDIANTS"), QStringLiteral("ImpEleveFicheIdent"));
    EXPECT_EQ(fiche.windowTitle(), QStringLiteral("Impression des fiches des étudiants"));
    EXPECT_TRUE(fiche.RBHistorique->Checked()) << "the history by default";
    Apercu();
    // One page for each of the two students.
    EXPECT_EQ(Pages.size(), 2u);
    EXPECT_TRUE(Textes.contains(QStringLiteral("ELEVE1 Paul")));
    EXPECT_TRUE(Textes.contains(QStringLiteral("Historique des changements")));
    // Only the second radio button is touched; the first must lose its mark by itself.
    test::CocherCase(*fiche.RBListeAffectation, true);
    EXPECT_FALSE(fiche.RBHistorique->Checked());
    Apercu();
    EXPECT_TRUE(Textes.contains(QStringLiteral("Liste des affectations"))) << Textes.join(u'|').toStdString();
    // The first preview did hold this heading, so the check also needs Textes to be renewed by
    // each preview.
    EXPECT_FALSE(Textes.contains(QStringLiteral("Historique des changements")));
    fiche.close();
    // Lets events queued by the close run before the settings are read.
    QApplication::processEvents();
    // The default passed is true, so a missing key would fail the test: only a false that was
    // really saved passes.
    EXPECT_FALSE(Reglages.Get(QStringLiteral("HistoriqueChangement"), true));
    // Opened under the same key, the second dialog must start from the saved choice and not from
    // the history default.
    auto& rouverte =
        Ouvrir<TFicheImpEleveFicheIdent>(QStringLiteral("ETUDIANTS"), QStringLiteral("ImpEleveFicheIdent"));
    EXPECT_TRUE(rouverte.RBListeAffectation->Checked());
    EXPECT_FALSE(rouverte.RBHistorique->Checked());
}

TEST_F(FicheImpFicheIdentEssai, LesEnseignantsOntLeurFiche)
{
    auto& fiche =
        Ouvrir<TFicheImpEnseignantFicheIdent>(QStringLiteral("PROFESSEURS"), QStringLiteral("ImpEnseignantFicheIdent"));
    EXPECT_EQ(fiche.windowTitle(), QStringLiteral("Impression des fiches des enseignants"));
    // Empty means there is somebody to print, here teacher 9.
    EXPECT_TRUE(fiche.StrAucuneDonnee().isEmpty());
    Apercu();
    EXPECT_EQ(Pages.size(), 1u);
    EXPECT_TRUE(Textes.contains(QStringLiteral("PROF Anne"))) << Textes.join(u'|').toStdString();
    EXPECT_FALSE(Textes.contains(QStringLiteral("Scolarité")));
}

TEST_F(FicheImpFicheIdentEssai, PersonneAImprimer)
{
    // Emptied before Ouvrir(), because the dialog counts in its constructor; done later, the count
    // would still be 2. The teacher stays in the world, so the message also shows that only the
    // dialog's own genre is counted.
    Monde.Eleves.clear();
    auto& fiche = Ouvrir<TFicheImpEleveFicheIdent>(QStringLiteral("ETUDIANTS"), QStringLiteral("ImpEleveFicheIdent"));
    EXPECT_FALSE(fiche.StrAucuneDonnee().isEmpty());
}

} // namespace orv
