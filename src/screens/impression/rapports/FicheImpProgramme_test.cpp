// The course programmes report over a small base (a teacher with a programme of three contents
// after a first one of four lessons, and a programme without content): the lesson numbers, the
// rows of a programme read in its order, a programme chosen by several selected lines printed
// once; the dialog offscreen: no teacher tells there is nothing to print, the only-selected
// programme offered only when lines are selected, "Après chaque programme" only under "Après
// chaque enseignant", the options kept across closing and reopening, and the PDF read back with
// its first page against its reference picture.

#include "screens/impression/rapports/FicheImpProgramme.h"
#include "screens/impression/rapports/LignesProgramme.h"
#include "screens/impression/rapports/MondeImpressionProgramme.h"

#include "business/testing/BaseEssaiRelations.h"
#include "screens/impression/ficheliste/testing/ServicesImpressionRapportEssai.h"
#include "screens/impression/rapports/testing/FicheRapportEssai.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SkinEssai.h"
#include "core/proprietes/Proprietes.h"
#include "domain/cursus/Programme.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/options/OptionsRapport.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace orv {

namespace {

using TD = TypeChoixDonneesImp;

// Base with one teacher and two programmes, one with four contents and one with none, which covers
// both the numbered rows and the text for an empty programme.
class TBaseProgrammesEssai : public test::TBaseEssaiVide
{
public:
    // Creation follows the links: the teacher first, then the programme that refers to it, then
    // the contents that refer to the programme.
    TBaseProgrammesEssai()
    {
        Durand = Ressource(TypeGenreRessource::Professeur, QStringLiteral("DURAND"));
        Maths = Programme(Durand, QStringLiteral("Algèbre"));
        // Contents stored out of order: the programme's order is NoOrdre.
        Equations = Contenu(Maths, QStringLiteral("Équations"), 3, 2);
        Bases = Contenu(Maths, QStringLiteral("Les bases"), 1, 4);
        Matrices = Contenu(Maths, QStringLiteral("Matrices"), 2, 1);
        Revisions = Contenu(Maths, QStringLiteral("Révisions"), 4, 3, QStringLiteral("Tout le programme"));
        Vide = Programme(Durand, QStringLiteral("Option"));
    }
    uint32_t Programme(uint32_t ARessource, const QString& ANom)
    {
        TypeProgramme p;
        // Fills the record with its starting values, so it has to run before the fields below are
        // set.
        Base->XiProgramme()->InitialiserArticle(p);
        p.NoRessource = ARessource;
        p.Nom = ANom;
        return Base->XiProgramme()->CreerCS(p);
    }
    // AOrdre is the place of the content in its programme and ANbSeance its number of lessons; the
    // two are independent, as with "Équations", third in order with 2 lessons.
    uint32_t Contenu(uint32_t AProgramme, const QString& ANom, int32_t AOrdre, int32_t ANbSeance,
                     const QString& ADescription = QString())
    {
        TypeProgrammeContenu c;
        Base->XiProgrammeContenu()->InitialiserArticle(c);
        c.NoProgramme = AProgramme;
        c.Nom = ANom;
        c.NoOrdre = AOrdre;
        c.NbSeance = ANbSeance;
        c.Description = ADescription;
        return Base->XiProgrammeContenu()->CreerCS(c);
    }

    uint32_t Durand = 0, Maths = 0, Vide = 0;
    uint32_t Bases = 0, Matrices = 0, Equations = 0, Revisions = 0;
};

TEST(LignesProgramme, NumerosDesSeancesSelonLeNombre)
{
    // Avant is the number of lessons already used by earlier contents, so numbering starts at
    // Avant + 1.
    struct TCas
    {
        int32_t Avant;
        int32_t Nombre;
        const char* Texte;
    };
    // One lesson gives its number, two are separated by a comma, three give a range and none gives
    // an empty text. With 4 lessons before, 3 more are 5, 6 and 7, written "5 - 7".
    for (const TCas& c : {TCas{4, 1, "5"}, TCas{4, 2, "5, 6"}, TCas{4, 3, "5 - 7"}, TCas{0, 1, "1"}, TCas{4, 0, ""}})
        EXPECT_EQ(TexteNumerosSeances(c.Avant, c.Nombre), QString::fromUtf8(c.Texte)) << c.Avant << " + " << c.Nombre;
}

TEST(LignesProgramme, LesContenusDansLOrdreDuProgrammeAvecLeursSeances)
{
    TBaseProgrammesEssai f;
    // The callback supplies the attachment names of a content; here only "Révisions" has some,
    // which shows they land on the right row.
    const auto lignes = LignesDuProgramme(*f.Base, f.Maths, [&f](uint32_t C) {
        return C == f.Revisions ? QStringLiteral("annales.pdf, corrigés.pdf") : QString();
    });
    // Fatal on purpose: the checks below index the rows, and a shorter list would be read past its
    // end.
    ASSERT_EQ(lignes.size(), 4u);
    EXPECT_EQ(lignes[0].Titre, QStringLiteral("Les bases"));
    // In programme order the contents have 4, 1, 2 and 3 lessons, so the running total before each
    // is 0, 4, 5 and 7. That gives "1 - 4", "5", "6, 7" and "8 - 10".
    EXPECT_EQ(lignes[0].Numeros, QStringLiteral("1 - 4"));
    EXPECT_EQ(lignes[1].Numeros, QStringLiteral("5"));
    EXPECT_EQ(lignes[2].Numeros, QStringLiteral("6, 7"));
    EXPECT_EQ(lignes[3].Numeros, QStringLiteral("8 - 10"));
    EXPECT_EQ(lignes[3].Description, QStringLiteral("Tout le programme"));
    EXPECT_EQ(lignes[3].PiecesJointes, QStringLiteral("annales.pdf, corrigés.pdf"));
    EXPECT_TRUE(LignesDuProgramme(*f.Base, f.Vide, {}).empty());
}

class TMondeProgrammeEssai : public test::TServicesImpressionRapportEssai<IMondeImpressionProgramme>
{
public:
    // The callbacks capture this and read the base when called, so this object must stay in place
    // and the base must outlive it.
    explicit TMondeProgrammeEssai(TBaseProgrammesEssai& AF) : F(AF)
    {
        Enseignants = {F.Durand};
        S.Lignes = [this](uint32_t P) { return LignesDuProgramme(*F.Base, P, {}); };
        S.Enseignant = [this](uint32_t P) { return F.Base->XiProgramme()->Get(P).NoRessource; };
        // The teacher's part is fixed text and only the programme name comes from the base; the
        // PDF test looks for these exact titles.
        S.Titre = [this](uint32_t P) { return QStringLiteral("M. DURAND Jean - ") + F.Base->XiProgramme()->Get(P).Nom; };
        // One key for all programmes, as they belong to the same teacher.
        S.CleEnseignant = [](uint32_t) { return QStringLiteral("DURAND"); };
        S.NomProgramme = [this](uint32_t P) { return F.Base->XiProgramme()->Get(P).Nom; };
    }

    // Extraction and all are both counted from Enseignants, so clearing that list empties the two
    // choices together.
    TypeDecompteDonneesImp Decompte() override
    {
        TypeDecompteDonneesImp d;
        d.GetDecompteChoix(TD::impSelection).Initialiser(uint32_t(Selection.size()));
        d.GetDecompteChoix(TD::impExtraction).Initialiser(uint32_t(Enseignants.size()));
        d.GetDecompteChoix(TD::impTout).Initialiser(uint32_t(Enseignants.size()));
        return d;
    }
    std::vector<uint32_t> EnseignantsAImprimer(TD AChoix) override { return AChoix == TD::impSelection ? Selection : Enseignants; }
    // The teacher's number is ignored: each one asked about gets the same two programmes, in this
    // order.
    std::vector<uint32_t> ProgrammesDeLEnseignant(uint32_t) override { return {F.Maths, F.Vide}; }
    // Returned as stored, duplicates included, so removing them is left to the dialog.
    std::vector<uint32_t> ProgrammesDesLignesSelectionnees() override { return LignesSelectionnees; }
    const TSourceProgramme& Source() override { return S; }

    TBaseProgrammesEssai& F;
    std::vector<uint32_t> Enseignants;
    std::vector<uint32_t> Selection;
    std::vector<uint32_t> LignesSelectionnees;
    TSourceProgramme S;
};

class FicheImpProgrammeEssai : public test::TFicheRapportEssai<TFicheImpProgramme>
{
protected:
    TFicheImpProgramme& Ouvrir()
    {
        return OuvrirFiche(M, {QStringLiteral("PROFESSEURS"), QStringLiteral("PROGRAMME")}, QStringLiteral("ImpEnseignantProgramme"));
    }

    // The base comes before the world that refers to it, so it is built first and destroyed last.
    TBaseProgrammesEssai F;
    TMondeProgrammeEssai M{F};
};

} // namespace

TEST_F(FicheImpProgrammeEssai, SansEnseignantRienAImprimer)
{
    // Selection is already empty, so clearing this list leaves no teacher in any of the three
    // choices. It is done before Ouvrir because the dialog counts when it is built.
    M.Enseignants.clear();
    EXPECT_EQ(Ouvrir().StrAucuneDonnee(), QStringLiteral("Il n'y a aucune donnée à imprimer."));
}

TEST_F(FicheImpProgrammeEssai, ChoixEtSautsDePageActivesEtGardes)
{
    {
        TFicheImpProgramme& fiche = Ouvrir();
        EXPECT_FALSE(fiche.RBLeProgramme->isEnabled()) << "no programme line selected on screen";
        EXPECT_TRUE(fiche.RBEnseignant->Checked());
        EXPECT_FALSE(fiche.RBSelection->isEnabled()) << "no teacher selected";
        // The selection counts 0 teachers and the extraction 1, so the fallback stops at the
        // extraction.
        EXPECT_TRUE(fiche.RBExtraction->Checked()) << "the selection falls back on the extracted teachers";
        EXPECT_TRUE(fiche.CBSdpApresProf->isEnabled());
        EXPECT_FALSE(fiche.CBSdpApresProg->isEnabled()) << "only under a page after each teacher";
        // The click handler runs Activer, which is what enables the second box.
        test::CocherCase(*fiche.CBSdpApresProf, true);
        EXPECT_TRUE(fiche.CBSdpApresProg->isEnabled());
        test::CocherCase(*fiche.CBSdpApresProg, true);
        EXPECT_TRUE(fiche.Imprimable()->OptionsProgramme().FSdpApresProgramme);
        Fermer();
    }
    // The second dialog takes its state from the settings kept at closing; no box has been clicked
    // in it yet.
    TFicheImpProgramme& fiche = Ouvrir();
    EXPECT_TRUE(fiche.CBSdpApresProf->Checked());
    EXPECT_TRUE(fiche.CBSdpApresProg->Checked());
    EXPECT_TRUE(fiche.CBSdpApresProg->isEnabled());
    // Unticking the first box greys the second one.
    test::CocherCase(*fiche.CBSdpApresProf, false);
    EXPECT_FALSE(fiche.CBSdpApresProg->isEnabled());
}

TEST_F(FicheImpProgrammeEssai, LeProgrammeDeLignesSelectionneesImprimeUneFois)
{
    // Needed for the lines below to count: the dialog asks for the selected lines only when at
    // least one teacher is selected.
    M.Selection = {F.Durand};
    // Three selected lines of one programme, as when several of its contents are selected.
    M.LignesSelectionnees = {F.Maths, F.Maths, F.Maths};
    TFicheImpProgramme& fiche = Ouvrir();
    ASSERT_TRUE(fiche.RBLeProgramme->isEnabled());
    test::CocherCase(*fiche.RBLeProgramme, true);
    // A single programme leaves no use for page breaks between teachers or for a choice of
    // teachers, so both groups are greyed.
    EXPECT_FALSE(fiche.CBSdpApresProf->isEnabled());
    EXPECT_FALSE(fiche.RBTout->isEnabled());
    EXPECT_EQ(fiche.ProgrammesAImprimer(), (std::vector<uint32_t>{F.Maths}));
    // While a run's waiting box disables the dialog, the choice still holds.
    fiche.setEnabled(false);
    EXPECT_EQ(fiche.ProgrammesAImprimer(), (std::vector<uint32_t>{F.Maths}));
    fiche.setEnabled(true);
    // Back to the teachers, the selected lines no longer count and both programmes of DURAND are
    // listed in the order given by the world.
    test::CocherCase(*fiche.RBEnseignant, true);
    EXPECT_EQ(fiche.ProgrammesAImprimer(), (std::vector<uint32_t>{F.Maths, F.Vide}));
}

TEST_F(FicheImpProgrammeEssai, LesProgrammesEnPdfEtLaPremierePage)
{
    TFicheImpProgramme& fiche = Ouvrir();
    // Keeps the page the same from day to day for the picture comparison.
    fiche.RapportListe()->Options().AvecDate = false;
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("programmes.pdf"));
    // No line is selected, so the run prints the teacher's programmes, including the one without
    // content.
    ASSERT_TRUE(fiche.ImprimerVersPdf(chemin));
    // pdftotext writes the "fi" ligature as one character.
    const QString texte = test::TexteDuPdf(chemin).replace(QChar(0xFB01), QStringLiteral("fi"));
    // The lesson ranges show that numbering runs on from one content to the next, and the last two
    // texts that an empty programme still prints its title and a message.
    for (const QString& attendu :
         {QStringLiteral("Programmes des cours"), QStringLiteral("M. DURAND Jean - Algèbre"), QStringLiteral("Les bases"),
          QStringLiteral("8 - 10"), QStringLiteral("6, 7"), QStringLiteral("Tout le programme"), QStringLiteral("Pièces jointes"),
          QStringLiteral("M. DURAND Jean - Option"), QStringLiteral("Aucune séance définie pour ce programme")})
        EXPECT_TRUE(texte.contains(attendu)) << attendu.toStdString() << "\n" << texte.toStdString();
    const QImage page = test::PremierePagePdf(chemin, dossier.path());
    // Fatal, so that a missing picture is reported as such and not as a difference from the
    // reference.
    ASSERT_FALSE(page.isNull()) << "pdftoppm renders the first page";
    EXPECT_TRUE(test::ComparerAvecReference(page, test::DossierReferencesEssai(), QStringLiteral("page-programmes")));
}

} // namespace orv
