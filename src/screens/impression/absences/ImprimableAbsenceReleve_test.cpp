// The absence statements through the recording target: one statement a student on its own
// pages and in its own document, "Aucune absence." or nothing for a student without absences,
// the subject detail after the absences, the title taken again with "Suite" (and without the
// student's line) on the pages a long statement continues on, and the filter and period handed
// to the content.

#include "screens/impression/absences/ImprimableAbsenceReleve.h"

#include "platform/testing/TexteDuPdf.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/options/OptionsCible.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimantesEssai.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"
#include "screens/impression/absences/ContenuRelevesAbsences.h"
#include "screens/impression/absences/Module.h"
#include "screens/impression/absences/OptionsAbsenceReleve.h"
#include "runtime/testing/ApplicationEssai.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace orv {

namespace {

// Content held in memory: a test fills the three maps by student number, and the const queries
// note the filter and period they were handed so that the test can check them after the run.
class TContenuReleveEssai : public IContenuRelevesAbsences
{
public:
    // Looked up with at(), so a student printed without a name here throws, while a student
    // missing from the two maps below simply has no rows.
    std::map<uint32_t, QString> Noms;
    std::map<uint32_t, std::vector<TLigneReleveAbsence>> Absences;
    std::map<uint32_t, std::vector<TLigneDetailMatiere>> Matieres;
    mutable std::vector<TypeFiltreJustification> Filtres;
    mutable std::vector<TypeDomaine> Domaines;

    QString LigneEleve(uint32_t ANumeroEleve) const override { return Noms.at(ANumeroEleve) + QStringLiteral(" - 1A"); }
    QString NomDocumentEleve(uint32_t ANumeroEleve) const override { return Noms.at(ANumeroEleve); }
    std::vector<TLigneReleveAbsence> AbsencesEleve(uint32_t ANumeroEleve, const TypeDomaine& ADomaine, int32_t,
                                                   int32_t, TypeFiltreJustification AFiltre) const override
    {
        // Noted before the lookup, so a student without absences leaves his entry too.
        Filtres.push_back(AFiltre);
        Domaines.push_back(ADomaine);
        const auto it = Absences.find(ANumeroEleve);
        return it == Absences.end() ? std::vector<TLigneReleveAbsence>{} : it->second;
    }
    std::vector<TLigneDetailMatiere> MatieresEleve(uint32_t ANumeroEleve, const TypeDomaine&, int32_t,
                                                   int32_t) const override
    {
        const auto it = Matieres.find(ANumeroEleve);
        return it == Matieres.end() ? std::vector<TLigneDetailMatiere>{} : it->second;
    }
    // Monday 6 September 2027; ten places a day from Monday.
    TDateTime PremiereDate() const override { return EncodeDate(2027, 9, 6); }
    // Integer division turns a place into a day: place 12 gives 1, Tuesday, and place 49 gives 4,
    // Friday. The week is not in the place; it comes from the domain.
    TypeJourOV JourDeLaPlace(uint32_t APlace) const override { return TypeJourOV(JourLundi + APlace / 10); }

    // Appends ANombre rows numbered from 1. A second call for the same student adds to his rows
    // and numbers them from 1 again. The rows begin with "absence ", which the count over a long
    // statement relies on.
    void AjouterAbsences(uint32_t AEleve, int32_t ANombre)
    {
        for (int32_t i = 1; i <= ANombre; ++i)
            Absences[AEleve].push_back({QStringLiteral("absence %1").arg(i), QStringLiteral("2h00"),
                                        QStringLiteral("1h00"), QStringLiteral("Oui")});
    }
};

// Three students cover the cases: 1 has absences and subjects, 2 has neither, 3 has absences
// without subjects. GoogleTest builds a new fixture for each test, so a test may change the
// content freely.
class RelevesAbsences : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        InitialiserModule_screens_impression_absences();
        Contenu.Noms = {{1, QStringLiteral("DUPONT Jean")}, {2, QStringLiteral("MARTIN Luc")},
                        {3, QStringLiteral("PETIT Anne")}};
        Contenu.AjouterAbsences(1, 3);
        Contenu.Matieres[1] = {{QStringLiteral("Mathématiques"), QStringLiteral("4h00"), QStringLiteral("2h00")},
                               {QStringLiteral("Physique"), QStringLiteral("2h00"), QStringLiteral("0h00")}};
        Contenu.AjouterAbsences(3, 2);
        // Weeks 3, 10 and 20, from Tuesday to Friday.
        Semaines.Ajouter(3);
        Semaines.Ajouter(10);
        Semaines.Ajouter(20);
    }

    // Runs a whole print on the fixture's report, with options, students and fonts in place before
    // Lancer starts it. The returned reference lets a test question the printable after the run.
    TImprimableAbsenceReleve& Imprimer(std::vector<uint32_t> AEleves, bool AIgnorerVide, bool AAvecDetail = true)
    {
        auto& imp = E.Rapport.CreerImprimable<TImprimableAbsenceReleve>(Contenu);
        imp.GetOptionsRecap().Titre = QStringLiteral("Relevé d'absences");
        imp.GetOptionsRecap().FIgnorerReleveVide = AIgnorerVide;
        imp.GetOptionsRecap().FAvecDetailMatiere = AAvecDetail;
        imp.Init(std::move(AEleves), 12, Semaines, 49);
        imp.PropagerPolice();
        E.Cible.Lancer();
        return imp;
    }

    const TPageEnregistree& Page(size_t ANumero) const { return E.Cible.Pages.at(ANumero); }

    // Declared before E, so destroyed after it: the printable in E's report keeps a reference to
    // this content.
    TContenuReleveEssai Contenu;
    TypeDomaine Semaines;
    test::TRapportEssai E;
};

// From week 3 at place 12 to week 20 at place 49: 6 September plus 14 days and 1 gives Tuesday 21
// September 2027, plus 133 days and 4 gives Friday 21 January 2028. Week 10 in the middle leaves
// no trace in the title.
const QString KTitreAbsences = QStringLiteral("Absences du 21/09/2027 au 21/01/2028");

TEST_F(RelevesAbsences, UnReleveParEleveDansSonDocument)
{
    // Empty statements are kept and the detail is asked for, so the three students take a page
    // each.
    Imprimer({1, 2, 3}, false);
    ASSERT_EQ(E.Cible.Pages.size(), 3u);
    // The first student: line, title over the first and last weeks, absences, then the detail.
    const QStringList premiere = test::TextesPage(Page(0));
    EXPECT_TRUE(premiere.contains(QStringLiteral("DUPONT Jean - 1A")));
    EXPECT_TRUE(premiere.contains(KTitreAbsences));
    EXPECT_TRUE(premiere.contains(QStringLiteral("Date et heure")));
    EXPECT_TRUE(premiere.contains(QStringLiteral("absence 3")));
    EXPECT_TRUE(premiere.contains(QStringLiteral("Détail des matières")));
    EXPECT_TRUE(premiere.contains(QStringLiteral("Physique")));
    EXPECT_LT(premiere.indexOf(QStringLiteral("absence 3")), premiere.indexOf(QStringLiteral("Détail des matières")));
    // Without absences: the title alone, no columns, no detail.
    const QStringList deuxieme = test::TextesPage(Page(1));
    EXPECT_TRUE(deuxieme.contains(QStringLiteral("MARTIN Luc - 1A")));
    EXPECT_TRUE(deuxieme.contains(QStringLiteral("Aucune absence.")));
    EXPECT_FALSE(deuxieme.contains(QStringLiteral("Date et heure")));
    EXPECT_FALSE(deuxieme.contains(QStringLiteral("Détail des matières")));
    // Absences without subjects: no detail list.
    const QStringList troisieme = test::TextesPage(Page(2));
    EXPECT_TRUE(troisieme.contains(QStringLiteral("absence 2")));
    EXPECT_FALSE(troisieme.contains(QStringLiteral("Détail des matières")));

    ASSERT_EQ(E.Cible.Documents.size(), 3u);
    EXPECT_EQ(E.Cible.Documents[0].Nom, QStringLiteral("DUPONT Jean"));
    EXPECT_EQ(E.Cible.Documents[1].Nom, QStringLiteral("MARTIN Luc"));
    EXPECT_EQ(E.Cible.Documents[2].Nom, QStringLiteral("PETIT Anne"));
    // The whole period asked of the content, all absences.
    for (const auto& d : Contenu.Domaines) {
        // The content gets the period whole, with its three separate weeks, not just the first and
        // last ones of the title.
        EXPECT_EQ(d, Semaines);
    }
    for (const auto f : Contenu.Filtres) {
        EXPECT_EQ(f, TypeFiltreJustification::fjToutes);
    }
}

TEST_F(RelevesAbsences, ReleveVideIgnoreSansPage)
{
    // Student 2 is skipped and the detail is off, so student 1 loses his subjects although he has
    // some.
    auto& imp = Imprimer({1, 2, 3}, true, false);
    ASSERT_EQ(E.Cible.Pages.size(), 2u);
    for (size_t p = 0; p < 2; ++p) {
        const QStringList textes = test::TextesPage(Page(p));
        EXPECT_FALSE(textes.contains(QStringLiteral("Aucune absence.")));
        EXPECT_FALSE(textes.contains(QStringLiteral("MARTIN Luc - 1A")));
        EXPECT_FALSE(textes.contains(QStringLiteral("Détail des matières")));
    }
    ASSERT_EQ(E.Cible.Documents.size(), 2u);
    // The skipped student takes no document either, so the second one is student 3's.
    EXPECT_EQ(E.Cible.Documents[1].Nom, QStringLiteral("PETIT Anne"));
    // The page number is taken from the document itself, so the test need not know where page
    // numbers start.
    EXPECT_EQ(imp.RessourceDePage(E.Cible.Documents[1].Pages.front()), 3u);
    EXPECT_EQ(imp.RessourceDePage(E.Cible.Documents[0].Pages.front()), 1u);
    EXPECT_EQ(imp.RessourceDePage(99), 0u);
}

TEST_F(RelevesAbsences, ReleveLongContinueAvecSuiteSansLigneEleve)
{
    // SetUp already gave students 1 and 3 rows; without this the count at the end would be 207
    // instead of 202.
    Contenu.Absences.clear();
    Contenu.AjouterAbsences(1, 200);
    Contenu.AjouterAbsences(3, 2);
    Imprimer({1, 3}, true);
    ASSERT_GE(E.Cible.Pages.size(), 3u);
    ASSERT_EQ(E.Cible.Documents.size(), 2u);
    const auto& pagesDupont = E.Cible.Documents[0].Pages;
    ASSERT_GE(pagesDupont.size(), 2u);
    EXPECT_EQ(test::CompterTexte(Page(0), QStringLiteral("DUPONT Jean - 1A")), 1);
    EXPECT_EQ(test::CompterTexte(Page(0), KTitreAbsences), 1);
    // Page(p) counts over the whole run. It matches the student's own pages because his document
    // is the first; page 0 has the plain title and is checked above.
    for (size_t p = 1; p < pagesDupont.size(); ++p) {
        SCOPED_TRACE(p);
        const QStringList textes = test::TextesPage(Page(p));
        EXPECT_FALSE(textes.contains(QStringLiteral("DUPONT Jean - 1A")));
        EXPECT_TRUE(textes.contains(KTitreAbsences + QStringLiteral(" Suite")));
        // The column titles come again over the rows.
        EXPECT_TRUE(textes.contains(QStringLiteral("Date et heure")));
    }
    // Every absence printed once.
    int32_t lignes = 0;
    // The prefix in lower case with its space picks the rows and leaves out titles such as
    // "Absences du", since startsWith minds case.
    for (const auto& page : E.Cible.Pages)
        for (const QString& t : test::TextesPage(page))
            lignes += t.startsWith(QStringLiteral("absence ")) ? 1 : 0;
    EXPECT_EQ(lignes, 202);
    // The next student starts on a new page with its own line.
    EXPECT_TRUE(test::TextesPage(E.Cible.Pages.back()).contains(QStringLiteral("PETIT Anne - 1A")));
}

TEST_F(RelevesAbsences, FiltreDeJustificationTransmis)
{
    struct TCas
    {
        bool Justifiees;
        bool NonJustifiees;
        TypeFiltreJustification Filtre;
    };
    // One flag alone narrows the filter to its kind; both together ask for the lot.
    for (const TCas& c : {TCas{true, false, TypeFiltreJustification::fjJustifiees},
                          TCas{false, true, TypeFiltreJustification::fjNonJustifiees},
                          TCas{true, true, TypeFiltreJustification::fjToutes}}) {
        SCOPED_TRACE(int(c.Filtre));
        // The content is shared by the three cases, so the filter noted by the one before must go
        // or the size check below would find 2.
        Contenu.Filtres.clear();
        // A new report for each case holds a single printable, so one Lancer asks for student 1's
        // absences once.
        test::TRapportEssai e;
        auto& imp = e.Rapport.CreerImprimable<TImprimableAbsenceReleve>(Contenu);
        imp.GetOptionsRecap().FImprimerAbsencesJustifiees = c.Justifiees;
        imp.GetOptionsRecap().FImprimerAbsencesNonJustifiees = c.NonJustifiees;
        imp.Init({1}, 12, Semaines, 49);
        imp.PropagerPolice();
        e.Cible.Lancer();
        ASSERT_EQ(Contenu.Filtres.size(), 1u);
        EXPECT_EQ(Contenu.Filtres[0], c.Filtre);
    }
}

// One PDF file a student, named after the student, each holding only that student's statement.
TEST_F(RelevesAbsences, UnPdfParEleveLuParPdftotext)
{
    // Declared first, so the directory is removed last, after the target and the report are gone.
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    test::TImprimantesEssai imprimantes;
    test::TDialoguesCibleEssai dialogues;
    test::TFauxDialogues messages;
    TRapport rapport;
    rapport.Options().AvecDate = false;
    rapport.Options().NomDuJob = QStringLiteral("Releves");
    TCibleRapportPDF cible(rapport, imprimantes, dialogues);
    rapport.SetCibleRapport(&cible, TypeCibleRapport::impCiblePDF);
    cible.OptionsPDF().Repertoire = dossier.path();
    cible.OptionsPDF().ConfirmationRepertoire = false;
    // Both students come from one printable and one run; this option splits the output into a file
    // each.
    cible.OptionsPDF().UnDocumentParRessource = true;
    auto& imp = rapport.CreerImprimable<TImprimableAbsenceReleve>(Contenu);
    // Student 2 has no absences, so his statement must be kept for his file to exist.
    imp.GetOptionsRecap().FIgnorerReleveVide = false;
    imp.Init({1, 2}, 12, Semaines, 49);
    imp.PropagerPolice();
    ASSERT_TRUE(cible.Lancer());

    QStringList fichiers = QDir(dossier.path()).entryList(QDir::Files);
    fichiers.sort();
    // Job name, an underscore, then the document name with its space turned into an underscore.
    // Fatal, since the two entries are then read by index.
    ASSERT_EQ(fichiers, (QStringList{"Releves_DUPONT_Jean.pdf", "Releves_MARTIN_Luc.pdf"}));
    // Reads one file back as text. The check inside is EXPECT because ASSERT returns without a
    // value and cannot stand in a lambda that returns the text.
    const auto texte = [&](const QString& AFichier) {
        QString erreur;
        const QString lu = test::TexteDuPdf(QDir(dossier.path()).filePath(AFichier), test::TypeTextePdf::Flux, &erreur);
        EXPECT_TRUE(erreur.isEmpty()) << erreur.toStdString();
        return lu;
    };
    const QString dupont = texte(fichiers[0]);
    EXPECT_TRUE(dupont.contains(QStringLiteral("DUPONT Jean - 1A")));
    EXPECT_TRUE(dupont.contains(KTitreAbsences));
    EXPECT_TRUE(dupont.contains(QStringLiteral("Mathématiques")));
    EXPECT_FALSE(dupont.contains(QStringLiteral("MARTIN")));
    const QString martin = texte(fichiers[1]);
    EXPECT_TRUE(martin.contains(QStringLiteral("MARTIN Luc - 1A")));
    EXPECT_TRUE(martin.contains(QStringLiteral("Aucune absence.")));
    EXPECT_FALSE(martin.contains(QStringLiteral("DUPONT")));
}

} // namespace

} // namespace orv
