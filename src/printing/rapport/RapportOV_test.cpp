// The program's report and targets: the page header's base name and establishment, the
// developers' frame option read when a report is made, the typed accessors on a timetable and a
// planning report, the folders of the PDF and iCalendar targets kept from one dialog to the
// next, and the page-count alert of the common options on the recording printer.
#include "printing/rapport/AccesRapport.h"
#include "printing/rapport/CiblesRapportOV.h"
#include "printing/rapport/OptionsWrapperImpressionOV.h"
#include "printing/rapport/RapportOV.h"

#include "platform/rtl/Exception.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/communs/OptionsImprimablePlanning.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/grille/ImprimableGrille.h"
#include "printing/grille/RenduGrille.h"
#include "printing/grillesimprimees/CoursDansGrilleOV.h"
#include "printing/grillesimprimees/ImprimableEmploi.h"
#include "printing/grillesimprimees/ImprimablePlanning.h"
#include "printing/grillesimprimees/JoursGrilles.h"
#include "printing/grillesimprimees/RessourcesGrilles.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/options/OptionsRapport.h"
#include "printing/testing/BaseGrillesEssai.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/ImprimantesEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "runtime/application/Dialogues.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// A grid printable of the program's options over the program's grid sources, drawing nothing
// of its own: enough for what the accessors read.
class TImprimableGrilleAcces : public TImprimableGrille
{
public:
    // Takes ownership of both arguments; a test that needs to compare addresses must keep a raw
    // pointer before moving them in.
    TImprimableGrilleAcces(TRapport& ARapport, Possede<TSourcesGrilles> ASources, Possede<TOptionsImprimable> AOptions)
        : TImprimableGrille(ARapport, std::move(ASources))
    {
        SetOptions(std::move(AOptions));
    }
    void ImprimerTitreGrille(TBlocImpression&) override {}
    void DessinerDisponibilites(bool, bool, TCoordsUtilesGrille&, TMatriceDisponibilites*, TBlocImpression&) override {}
};

// The options record is shared by the whole process, so it is reset before and after each test;
// otherwise a switch left on by one test would change the reports of the next.
class RapportOVEssai : public ::testing::Test
{
protected:
    void SetUp() override { OptionsImpressionOV() = TypeOptionsImpressionOV(); }
    void TearDown() override { OptionsImpressionOV() = TypeOptionsImpressionOV(); }

    // Reads TraceCadre at the moment of the call, so two calls in one test can give reports with
    // different frames.
    TRapportOV NouveauRapport()
    {
        return TRapportOV(TIdentiteRapportOV{QStringLiteral("Lycée Victor Hugo"), QStringLiteral("/bases/Lycee.2012.orv"),
                                             OptionsImpressionOV().TraceCadre});
    }
};

TEST_F(RapportOVEssai, EnteteDeLaBaseEtDeLEtablissement)
{
    struct Cas
    {
        const char* Fichier;
        const char* Nom;
    };
    // The cases cover a name with several dots, one dot, no dot (kept whole), a leading dot (cut
    // at position 0, so nothing is left) and an empty path.
    const Cas cas[] = {
        {"/bases/Lycee.2012.orv", "Lycee"},
        {"Lycee.orv", "Lycee"},
        {"C:/Bases/Collège Jean Moulin", "Collège Jean Moulin"},
        {"/bases/.cachee.orv", ""},
        {"", ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TRapportOV::NomBaseRapport(QString::fromUtf8(c.Fichier)), QString::fromUtf8(c.Nom)) << c.Fichier;

    const TRapportOV rapport(TIdentiteRapportOV{QStringLiteral("Lycée Victor Hugo"), QStringLiteral("/bases/Lycee.2012.orv"), false});
    EXPECT_EQ(rapport.Options().EnteteGauche, QStringLiteral("Lycée Victor Hugo"));
    EXPECT_EQ(rapport.Options().NomBase, QStringLiteral("Lycee"));
    EXPECT_FALSE(rapport.Options().DebugTrace);
}

TEST_F(RapportOVEssai, TraceCadreSAppliqueAuRapportSuivant)
{
    // Made while the switch is off and kept, to show that turning it on later does not reach a
    // report that already exists.
    TRapportOV avant = NouveauRapport();
    OptionsImpressionOV().TraceCadre = true;
    EXPECT_FALSE(avant.Options().DebugTrace);
    EXPECT_TRUE(NouveauRapport().Options().DebugTrace);
    OptionsImpressionOV().TraceCadre = false;
    EXPECT_FALSE(NouveauRapport().Options().DebugTrace);
}

TEST_F(RapportOVEssai, LeWrapperLieLesDeuxOptions)
{
    TOptionsWrapperImpressionOV wrapper;
    wrapper.Initialiser();
    EXPECT_EQ(wrapper.NomOptions(), QStringLiteral("Options OV Impression"));
    ASSERT_EQ(wrapper.NbOptions(), 2);
    // The options by number follow the tree's order of names.
    int trace = -1;
    // The position of each option is looked up by its path instead of being assumed; with exactly
    // two options, whatever is not TraceCadre must be the other one.
    for (int i = 0; i < wrapper.NbOptions(); ++i) {
        if (wrapper.CheminOption(i) == QStringLiteral("TraceCadre")) {
            trace = i;
            EXPECT_EQ(wrapper.DescriptionOption(i), QStringLiteral("trace les cadres d'impression"));
        } else {
            EXPECT_EQ(wrapper.CheminOption(i), QStringLiteral("ReinitialisationParametres"));
            EXPECT_EQ(wrapper.DescriptionOption(i),
                      QStringLiteral("Réinitialise parametres à chaque ouverture de fiche d'impression"));
        }
        EXPECT_TRUE(wrapper.EstValeurParDefaut(i));
    }
    // Stops here if TraceCadre was not found, since -1 would not be a usable number for the edit
    // below.
    ASSERT_GE(trace, 0);
    // Inverted through the wrapper, then written back into the record.
    EXPECT_TRUE(wrapper.EditerOptionNumero(trace, nullptr));
    wrapper.Valider();
    EXPECT_TRUE(OptionsImpressionOV().TraceCadre);
    EXPECT_FALSE(OptionsImpressionOV().ReinitialisationParametres);
    // Automatic tests print with both off, whatever was set.
    OptionsImpressionOV().ReinitialisationParametres = true;
    // With true the option file is not read, so the result depends on nothing on disk. TraceCadre
    // is still on from Valider and the other switch was just set, so the comparison proves that
    // both are cleared.
    InitialiserOptionsImpressionOV(true);
    EXPECT_EQ(OptionsImpressionOV(), TypeOptionsImpressionOV());
}

// Declaration order matters: Contexte is built from the base inside F, so F must come first.
// Members are destroyed in reverse, so the report and its printable go before the context and the
// base they were built on.
class AccesRapportEssai : public ::testing::Test
{
protected:
    test::TBaseGrillesEssai F;
    TContexteGrillesImp Contexte{*F.Base};
    TRapport Rapport;
};

TEST_F(AccesRapportEssai, RapportDEmploiDuTemps)
{
    auto options = FairePossede<TOptionsImprimableEmploi>(TParametresBaseGrilleImp::DeLaBase(*F.Base));
    // The raw pointers are taken before ownership moves into the report; the checks then compare
    // addresses, proving that the accessors return the very objects handed in and not copies.
    TOptionsImprimableEmploi* emploi = options.get();
    auto sources = FairePossede<TRessourcesGrilles>(Contexte, TypeGenreRessourceGrilleImp::SalleImp);
    TRessourcesGrilles* grilles = sources.get();
    Rapport.CreerImprimable<TImprimableGrilleAcces>(std::move(sources), std::move(options));

    EXPECT_EQ(&DonnerOptionsEmploi(Rapport), emploi);
    EXPECT_EQ(&DonnerOptionsGrilleOV(Rapport), emploi);
    // The rendering settings are a member of the options, so their address is enough to tell which
    // options were reached.
    EXPECT_EQ(&DonnerRenduGrille(Rapport), &emploi->RenduGrille);
    EXPECT_EQ(&DonnerRessourcesGrilles(Rapport), grilles);
    EXPECT_EQ(DonnerGenreImp(Rapport), TypeGenreRessourceGrilleImp::SalleImp);
    // The same report asked for planning options, day sources or label options must raise an
    // exception, not return a reference of the wrong type.
    EXPECT_THROW(DonnerOptionsPlanning(Rapport), EInvalidCast);
    EXPECT_THROW(DonnerJoursGrilles(Rapport), EInvalidCast);
    EXPECT_THROW(DonnerOptionsEtiquette(Rapport), EInvalidCast);
}

TEST_F(AccesRapportEssai, RapportDePlanning)
{
    // The same genre goes to the options and to the day sources; it is read back from the sources
    // at the end.
    const auto genre = TypeGenreListeAvecImpressionPlanning::glipEnseignant;
    auto options = FairePossede<TOptionsImprimablePlanning>(TParametresBaseGrilleImp::DeLaBase(*F.Base), genre);
    TOptionsImprimablePlanning* planning = options.get();
    Rapport.CreerImprimable<TImprimableGrilleAcces>(FairePossede<TJoursGrilles>(Contexte, genre), std::move(options));

    // Mirror of the timetable test: the accessors that succeeded there for timetable options,
    // resource sources and resource genre must now throw.
    EXPECT_THROW(DonnerOptionsEmploi(Rapport), EInvalidCast);
    EXPECT_THROW(DonnerRessourcesGrilles(Rapport), EInvalidCast);
    EXPECT_THROW(DonnerGenreImp(Rapport), EInvalidCast);
    // DonnerOptionsGrilleOV accepts both kinds of report, unlike the two accessors specific to a
    // timetable or a planning.
    EXPECT_EQ(&DonnerOptionsGrilleOV(Rapport), planning);
    EXPECT_EQ(&DonnerOptionsPlanning(Rapport), planning);
    EXPECT_EQ(&DonnerRenduGrille(Rapport), &planning->RenduGrille);
    EXPECT_EQ(DonnerJoursGrilles(Rapport).GenreImp(), genre);
}

TEST_F(AccesRapportEssai, ImprimablesDuProgramme)
{
    // Here the printables are the program's own and provide their options themselves, so the
    // expected addresses come from the printable returned by CreerImprimable.
    auto& planning = Rapport.CreerImprimable<TImprimablePlanning>(
        FairePossede<TJoursGrilles>(Contexte, TypeGenreListeAvecImpressionPlanning::glipSalle), Contexte);
    EXPECT_EQ(&DonnerImprimablePlanning(Rapport), &planning);
    EXPECT_EQ(&DonnerImprimableGrilleOV(Rapport), &planning);
    EXPECT_EQ(&DonnerOptionsPlanning(Rapport), &planning.OptionsPlanning());
    EXPECT_THROW(DonnerImprimableEmploi(Rapport), EInvalidCast);
    EXPECT_THROW(DonnerOptionsEmploi(Rapport), EInvalidCast);

    // A second report is used because the first already holds a planning printable.
    TRapport emplois;
    auto& emploi = emplois.CreerImprimable<TImprimableEmploi>(
        FairePossede<TRessourcesGrilles>(Contexte, TypeGenreRessourceGrilleImp::EleveImp), Contexte);
    EXPECT_EQ(&DonnerImprimableEmploi(emplois), &emploi);
    EXPECT_EQ(&DonnerOptionsEmploi(emplois), &emploi.OptionsEmploi());
    EXPECT_EQ(DonnerGenreImp(emplois), TypeGenreRessourceGrilleImp::EleveImp);
    EXPECT_THROW(DonnerImprimablePlanning(emplois), EInvalidCast);
}

TEST_F(AccesRapportEssai, RapportSansImprimableGrille)
{
    // A report without a printable raises the same exception as one of the wrong kind.
    EXPECT_THROW(DonnerOptionsImprimable(Rapport), EInvalidCast);
    test::TRapportDocumentsEssai liste;
    liste.AjouterDocuments({QStringLiteral("A")});
    // A document list has general options but no grid options, so only the least specific accessor
    // succeeds.
    EXPECT_NO_THROW(DonnerOptionsImprimable(liste.Rapport));
    EXPECT_THROW(DonnerOptionsGrille(liste.Rapport), EInvalidCast);
    EXPECT_THROW(DonnerOptionsGrilleOV(liste.Rapport), EInvalidCast);
}

TEST(CiblesRapportOV, LesDossiersPassentDUnDialogueAuSuivant)
{
    // Declared before the targets and outliving them, since they write their folders back into it
    // when destroyed.
    TOptionsImpressionCommunOV communes;
    communes.RepertoirePDF = QStringLiteral("/srv/pdf");
    communes.RepertoireICAL = QStringLiteral("/srv/ical");
    test::TImprimantesEssai imprimantes;
    test::TDialoguesCibleEssai dialogues;
    {
        // The block plays the first dialog: both targets are destroyed at its closing brace,
        // before the report they were given, and only then can the new folders be checked in the
        // common options.
        test::TRapportDocumentsEssai e;
        TCibleRapportPDFOV pdf(e.Rapport, imprimantes, dialogues, communes);
        TCibleRapportICALOV ical(e.Rapport, dialogues, communes, TypeLibellesAffichage());
        EXPECT_EQ(pdf.OptionsPDF().Repertoire, QStringLiteral("/srv/pdf"));
        EXPECT_EQ(ical.OptionsICAL().Repertoire, QStringLiteral("/srv/ical"));
        // Typed in the first dialog.
        pdf.OptionsPDF().Repertoire = QStringLiteral("/home/prof/emplois");
        ical.OptionsICAL().Repertoire = QStringLiteral("/home/prof/agendas");
    }
    EXPECT_EQ(communes.RepertoirePDF, QStringLiteral("/home/prof/emplois"));
    EXPECT_EQ(communes.RepertoireICAL, QStringLiteral("/home/prof/agendas"));
    test::TRapportDocumentsEssai e;
    // A second dialog's target, built on the same common options, starts from the folder typed in
    // the first.
    TCibleRapportPDFOV pdf(e.Rapport, imprimantes, dialogues, communes);
    EXPECT_EQ(pdf.OptionsPDF().Repertoire, QStringLiteral("/home/prof/emplois"));
}

// Message boxes that answer No and count the questions.
class TDialoguesNon : public IDialoguesApplication
{
public:
    // Registers itself as the application's dialogs for its own lifetime. The destructor registers
    // null and not an earlier instance, so two of these must not overlap.
    TDialoguesNon() { DefinirDialoguesApplication(this); }
    ~TDialoguesNon() override { DefinirDialoguesApplication(nullptr); }
    int32_t Questions = 0;
    int32_t OzmMessage(const QString&, const QString&, TOzMMsgDlgType, TOzMMsgDlgButtons) override
    {
        ++Questions;
        return mrNo;
    }
    int32_t OzmMessageAvecDelai(const QString& AMessage, const QString& ATitre, int32_t, TOzMMsgDlgType,
                                TOzMMsgDlgButtons ABoutons) override
    {
        // Passes through OzmMessage so that a timed question is counted and answered No as well;
        // the delay and the dialog type are dropped.
        return OzmMessage(AMessage, ATitre, TOzMMsgDlgType::MDTInformation, ABoutons);
    }
    Possede<IFichePatience> CreerFichePatience(const QString&, const QString&, bool, bool, bool) override
    {
        return nullptr;
    }
};

TEST(CiblesRapportOV, LAlerteDesOptionsCommunesDemandeAvantLeTravail)
{
    ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
    test::TImprimanteEssai imprimante;
    // The rectangle leaves 30 units free on each side of the page: 1240 - 1210 and 1754 - 1724.
    imprimante.AvecImprimante(150, QSize(1240, 1754), TRect{30, 30, 1210, 1724});
    TOptionsImpressionCommunOV communes;
    communes.DeclencherAlerteImpression = true;
    communes.LimiteAlerteImpression = 100;
    // Both sides of the limit of 100: exactly 100 pages print without a question, 101 ask first.
    for (const int32_t pages : {100, 101}) {
        test::TRapportDocumentsEssai e;
        QStringList noms;
        for (int32_t i = 1; i <= pages; ++i)
            noms << QString::number(i);
        e.AjouterDocuments(noms);
        TCibleRapportImprimanteOV cible(e.Rapport, imprimante, communes);
        // The alert settings are already in the target's own options after construction, before
        // anything is launched.
        EXPECT_TRUE(cible.OptionsImprimante().DeclencherAlerteCible);
        EXPECT_EQ(cible.OptionsImprimante().LimiteAlerteCible, 100);
        e.Rapport.SetCibleRapport(&cible, TypeCibleRapport::impCibleImprimante);
        // The printer is shared by both passes; without this the job of the 100-page pass would
        // still be listed and the check for no job at 101 pages would fail.
        imprimante.Travaux.clear();
        // Created anew in each pass, so the count of questions starts at zero.
        TDialoguesNon dialogues;
        if (pages == 100) {
            EXPECT_TRUE(cible.Lancer());
            EXPECT_EQ(dialogues.Questions, 0);
            EXPECT_EQ(imprimante.Travaux.size(), 1u);
        } else {
            // Answering No surfaces as an interruption exception and not as a false result, and no
            // job has reached the printer by then.
            EXPECT_THROW(cible.Lancer(), EExceptionImpressionInterruption);
            EXPECT_EQ(dialogues.Questions, 1);
            EXPECT_TRUE(imprimante.Travaux.empty());
        }
    }
}

} // namespace
} // namespace orv
