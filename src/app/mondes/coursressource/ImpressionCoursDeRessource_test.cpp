// The cumulated list of the courses of a resource printed to PDF over the program's
// courses-of-a-resource table on a copy of the reference base: two teachers' totals read back
// with pdftotext are those the display shows for them, and one document a resource writes a
// PDF for each, named after the teacher.

#include "app/mondes/coursressource/CoursDeRessourceProgramme.h"
#include "app/mondes/coursressource/SourcesImpressionCoursDeRessource.h"
#include "screens/impression/coursderessource/ImprimableCoursDeRessourceOZM.h"
#include "screens/impression/coursderessource/ListeCoursOZM.h"
#include "screens/impression/coursderessource/OptionsOZM.h"
#include "business/parcours/OperationsDomaine.h"
#include "business/textes/SeancesCours.h"
#include "timetable/requetes/RequetesCours.h"

#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/eleves/Eleve.h"
#include "timetable/requetes/RequetesEleves.h"
#include "timetable/requetes/RequetesClasses.h"
#include "timetable/requetes/RequetesRessources.h"

#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "controls/testing/MessagesEssai.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/cibles/CibleRapportMailImprimante.h"
#include "printing/options/OptionsCible.h"
#include "printing/cibleemail/EnvoiCourrielsImp.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "screens/impression/coursderessource/CibleMailImprimanteCoursDeRessource.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "platform/rtl/Possede.h"
#include "printing/testing/PolicesEssai.h"
#include "screens/impression/coursderessource/ImprimableCoursDeRessourceCumul.h"
#include "screens/listes/coursressource/CoursDeRessource.h"
#include "storage/baseov/Module.h"
#include "storage/testing/BaseOVNetEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/testing/GlobalesEssai.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/RelationRessources.h"
#include "users/base/DroitsFonctionnels.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv {

namespace {

using C = TypeColonneCoursDeRessource;

// The folder comes from the ORV_TEST_DATA environment variable, and the base is reached by going
// up from it. If the file cannot be opened, SetUp stops and prints this path.
QString CheminBaseReference()
{
    return QDir(qEnvironmentVariable("ORV_TEST_DATA"))
        .filePath(QStringLiteral("../../../storage/baseov/testdata/base_courante.orv"));
}

// The file keeps its child course placed but without weeks of its own, and names no teacher
// through its own row of the resource relations: give the course four weeks, as a placement
// would, and each named teacher its row, as the teacher list's creation does.
void PreparerEnseignants(TBaseXiOV& ABase)
{
    for (const uint32_t n : ABase.XiCours()->NumerosArticles()) {
        // Each record is a copy: it is changed here and has to be written back to take effect.
        // Courses that are not children are left as the file has them.
        TypeCours c = ABase.XiCours()->Get(n);
        if (c.ParenteCours != TypeParenteCours::CoursFils)
            continue;
        // Weeks 1 to 4 go into both sets of weeks, so the potential weeks agree with those the
        // course is placed in.
        c.DomaineCours = TypeDomaine(TypeDomaine::BitsIntervalle(1, 4));
        c.DomainePotentiel = c.DomaineCours;
        ABase.XiCours()->ModifierCS(n, c);
    }
    // A second teacher, without courses.
    uint32_t modele = 0;
    // The last named teacher found is kept as the model. With none, modele stays 0, no second
    // teacher is made, and the tests that expect two stop at their count.
    for (const uint32_t n : ABase.XiRessource()->NumerosArticles())
        if (ABase.XiRessource()->Get(n).Genre == TypeGenreRessource::Professeur && !ABase.XiRessource()->Get(n).Nom.isEmpty())
            modele = n;
    if (modele != 0) {
        // Starting from a copy gives the new teacher valid values in the fields not set here;
        // those that identify a person are then replaced, so the two can be told apart. The
        // address is cleared, which makes this the teacher without mail in the mailing tests.
        TypeRessource nouveau = ABase.XiRessource()->Get(modele);
        nouveau.Nom = QStringLiteral("Zeller");
        nouveau.Code = QStringLiteral("ZEL");
        nouveau.Email.clear();
        nouveau.IdentifiantConnexion = QStringLiteral("zeller");
        nouveau.Ident = 0;
        ABase.XiRessource()->CreerCS(nouveau);
    }
    // The numbers are listed again after the creation above, so the new teacher gets a row too.
    for (const uint32_t n : ABase.XiRessource()->NumerosArticles()) {
        const TypeRessource r = ABase.XiRessource()->Get(n);
        if (r.Genre != TypeGenreRessource::Professeur || r.Nom.isEmpty())
            continue;
        TypeRelationRessources ligne;
        // The defaults come first, then the teacher is written at both ends of the relation. A
        // lookup from either end therefore leads back to the same teacher.
        ABase.XiRelationRessources()->InitialiserArticle(ligne);
        ligne.GenreRessource1 = ligne.GenreRessource2 = r.Genre;
        ligne.NumeroRessource1 = ligne.NumeroRessource2 = n;
        ligne.NomRessource1 = ligne.NomRessource2 = r.Nom;
        ligne.CodeRessource1 = ligne.CodeRessource2 = r.Code;
        ABase.XiRelationRessources()->CreerCS(ligne);
    }
}

// Each test gets a base freshly read from the reference file, so changes made by one do not reach
// the next. The recording printer, the dialogs, the common options and the rights are shared by
// the reports a test makes and must outlive them, which holds because the reports are locals of
// the test.
class ImpressionCoursDeRessource : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The storage module is set up before the base image is read, and the fonts are loaded
        // before a report is laid out.
        InitialiserModule_storage_baseov();
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        QFile f(CheminBaseReference());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << CheminBaseReference().toStdString();
        const IPtr<IErreur> e = FBase.LireImage(f.readAll());
        // A null error means the image was read; otherwise the test stops with the complete
        // message.
        ASSERT_FALSE(e) << MessageErreurComplet(e.get(), QStringLiteral(" / ")).toStdString();
        // The base read becomes the open one, as the program's list of bases makes it.
        FGlobales = CreerPartage<TMajGlobalesTablesXiOV>();
        FGlobales->MettreAJourGlobales(0, FBase.BaseXi.get());
        // The printable area leaves 100 units on each side of the sheet: 4961 - 100 = 4861 across
        // and 7016 - 100 = 6916 down.
        Imprimante.AvecImprimante(600, QSize(4961, 7016), TRect{100, 100, 4861, 6916});
        // Paper and PDF are two separate rights, and both are granted since the tests use both
        // kinds of output.
        Droits.ActivationImpressions = true;
        Droits.ActivationGenerationPDF = true;
    }
    void TearDown() override
    {
        // The global tables point at FBase's base, so they are cleared before the members are
        // destroyed. SetUp may have stopped at an assertion before FGlobales was made, hence the
        // test.
        if (FGlobales)
            FGlobales->MettreAJourGlobales(0, nullptr);
    }

    // A PDF target of ARapport into ADossier that asks nothing: one document per resource, or one
    // in all.
    Possede<TCibleRapportPDF> CiblePdf(TRapportOldListeOV& ARapport, const QTemporaryDir& ADossier, bool AUnParRessource)
    {
        // The report receives a raw pointer to the target, so the caller has to keep the returned
        // owner until the printing is over. The folder confirmation and the opening of the folder
        // are switched off so that a run waits for nobody.
        auto pdf = FairePossede<TCibleRapportPDF>(ARapport, Imprimante, Dialogues);
        pdf->OptionsPDF().Repertoire = ADossier.path();
        pdf->OptionsPDF().ConfirmationRepertoire = false;
        pdf->OptionsPDF().OuvertureDossier = false;
        pdf->Options().UnDocumentParRessource = AUnParRessource;
        ARapport.SetCibleRapport(pdf.get(), TypeCibleRapport::impCiblePDF);
        return pdf;
    }
    // The PDF files written into ADossier, by name.
    static QStringList Pdfs(const QTemporaryDir& ADossier)
    {
        // Sorting by name gives an order that does not depend on the file system, and the filter
        // keeps other files out of the counts.
        return QDir(ADossier.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    }

    test::TGlobalesBaseOVEssai Globales;
    test::TBaseOVNetEssai FBase;
    IPtr<TMajGlobalesTablesXiOV> FGlobales;
    test::TImprimanteEssai Imprimante;
    test::TDialoguesCibleEssai Dialogues;
    TOptionsImpressionCommunOV Communes;
    TypeDroitsFonctionnels Droits;
};

TEST_F(ImpressionCoursDeRessource, CumulDeDeuxEnseignantsEnPdf)
{
    TBaseXiOV& base = *FBase.BaseXi;
    TParametresUtilisateur parametres(base);
    // The program reads the list kind from the current tab; here the callback answers the teachers
    // list, so the test needs no screen.
    TCoursDeRessourceProgramme cours(base, parametres, [] { return TypeGenreListe::GL_Professeur; });
    const TDateTime debut = base.ParametresTemps()->PremiereDate();
    // 364 days is 52 × 7, so the period ends on the same weekday as it starts.
    const TDateTime fin(debut.Valeur() + 364.0);
    const auto deploiement = parametres.DeploiementCoursDeRessource();
    PreparerEnseignants(base);

    // The display's own totals of the first two teachers that have courses.
    struct TEnseignant
    {
        uint32_t Numero;
        QString Nom, Total;
    };
    // The expected texts are copied out as strings because the next Construire replaces the table
    // they come from, and the printing uses the same table object through its source.
    std::vector<TEnseignant> enseignants;
    for (const uint32_t n : base.XiRessource()->NumerosArticles()) {
        if (base.XiRessource()->Get(n).Genre != TypeGenreRessource::Professeur)
            continue;
        // One teacher at a time is asked for, cumulated by resource at depth 0, so the first line
        // is that teacher's total. A teacher without lines is left out.
        ASSERT_TRUE(cours.Construire({n}, TypeGenreAffichageCoursDeRessource::CumulRessource, 0, deploiement, DomainePlein,
                                     debut, fin));
        const std::vector<uint32_t> lignes = cours.LignesAffichees(true);
        if (!lignes.empty())
            enseignants.push_back({n, cours.Texte(lignes[0], C::Ressources), cours.Texte(lignes[0], C::Duree)});
    }
    // One teacher comes from the file and one from PreparerEnseignants; the code below indexes
    // both entries, hence an assertion that stops the test.
    ASSERT_EQ(enseignants.size(), 2u) << "both teachers of the reference base listed";
    // A teacher without courses may have an empty total, and empty totals are skipped further on.
    // One of the two must have a real one, or no duration would be compared.
    EXPECT_TRUE(std::any_of(enseignants.begin(), enseignants.end(), [](const TEnseignant& T) { return !T.Total.isEmpty(); }))
        << "one of them teaches";
    std::vector<uint32_t> numeros{enseignants[0].Numero, enseignants[1].Numero};

    // The same print is made twice, first as one document for both teachers, then as one for each:
    // one file is expected, then two.
    for (const bool unParRessource : {false, true}) {
        SCOPED_TRACE(unParRessource);
        // Each pass writes into a folder of its own, so the files of the first do not add to the
        // count of the second.
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        TRapportOldListeOV rapport(TIdentiteRapportOV{QStringLiteral("Lycée"), QStringLiteral("lycee.orv")},
                                   TServicesRapportListe{Imprimante, Dialogues, Communes, Droits});
        TSourceCumul source(cours);
        source.Deploiement = deploiement;
        TAnneeCalendrier annee;
        annee.PremiereDate = debut;
        auto& imp = rapport.CreerImprimable<TImprimableCoursDeRessourceCumul>(TypeGenreListe::GL_Professeur, nullptr,
                                                                            annee, source, DomainePlein);
        // The document takes the teacher's name, which is what lets the end of the loop find each
        // teacher's file.
        imp.NommerDocument = [&](const TypeRessourceImp& R) {
            const TypeRessource r = base.XiRessource()->Get(R.Numero);
            return r.Nom;
        };
        // The dates, the level 0 and the deployment match those given to Construire above. If they
        // differed, the printed totals could rightly differ from the display's and the comparison
        // would mean nothing.
        TOptionsCumul& o = imp.OptionsCumul();
        o.FDateDebut = debut;
        o.FDateFin = fin;
        o.FNiveauDeploiement = 0;
        o.BUneRessourceParPage = false;
        const Possede<TCibleRapportPDF> pdf = CiblePdf(rapport, dossier, unParRessource);
        // The list is passed by address, so it is declared outside the loop and outlives the
        // launch.
        imp.SetRessources(&numeros);
        ASSERT_TRUE(imp.LancerImpression(2));
        const QStringList pdfs = Pdfs(dossier);
        ASSERT_EQ(pdfs.size(), unParRessource ? 2 : 1) << pdfs.join(u' ').toStdString();
        // The texts of the files are joined, so the same checks serve one document and two.
        QString texte;
        for (const QString& p : pdfs)
            texte += test::TexteDuPdf(QDir(dossier.path()).filePath(p));
        for (const TEnseignant& t : enseignants) {
            EXPECT_TRUE(texte.contains(t.Nom)) << t.Nom.toStdString() << "\n" << texte.toStdString();
            // A text contains the empty string whatever it holds, so an empty total would prove
            // nothing.
            if (!t.Total.isEmpty()) {
                EXPECT_TRUE(texte.contains(t.Total)) << t.Total.toStdString() << "\n" << texte.toStdString();
            }
        }
        if (unParRessource) {
            for (const TEnseignant& t : enseignants) {
                const QString nom = base.XiRessource()->Get(t.Numero).Nom;
                EXPECT_TRUE(std::any_of(pdfs.begin(), pdfs.end(), [&](const QString& p) { return p.contains(nom); }))
                    << nom.toStdString() << " in " << pdfs.join(u' ').toStdString();
            }
        }
    }
}

// Takes the place of the mail sender: it keeps the mails it is given and answers that all were
// sent, so a test can count them and open their attachments without a network.
class TEnvoiEnregistreur : public IEnvoiCourrielsImp
{
public:
    std::vector<TCourrielImp> Recus;
    std::optional<bool> TousEnCopieCachee() override { return false; }
    std::optional<int32_t> Envoyer(const std::vector<TCourrielImp>& ACourriels) override
    {
        // Mails are added to those already received, so several calls within one launch are
        // counted together.
        Recus.insert(Recus.end(), ACourriels.begin(), ACourriels.end());
        return int32_t(ACourriels.size());
    }
};

// A report whose mail target sends through a recorder, the fixture's printer being both its
// printer and its mail printer.
struct TRapportMailEssai
{
    // Members are built in the order of their declaration, not that of this list: Envoi and
    // Rapport must exist before Mail, whose constructor takes the address of the one and a
    // reference to the other. The reverse order at destruction removes Mail first.
    TRapportMailEssai(test::TImprimanteEssai& AImprimante, test::TDialoguesCibleEssai& ADialogues,
                      TOptionsImpressionCommunOV& ACommunes, TypeDroitsFonctionnels& ADroits, TBaseXiOV& ABase)
        : Rapport(TIdentiteRapportOV{QStringLiteral("Lycée"), QStringLiteral("lycee.orv")},
                  TServicesRapportListe{AImprimante, ADialogues, ACommunes, ADroits}),
          OptionsImprimante(AImprimante), Mail(Rapport, AImprimante, ABase, &Envoi, AImprimante, ADialogues)
    {
        Mail.SetOptionsImprimante(OptionsImprimante);
    }

    TEnvoiEnregistreur Envoi;
    TRapportOldListeOV Rapport;
    TOptionsCibleImprimante OptionsImprimante;
    TCibleMailImprimanteCoursDeRessource Mail;
};

// Mailing the two teachers, the one with an address only mailed: mails only print nothing on
// paper; the two other modes print first (the one without an address, or both), then mail; a
// cancelled mail dialog prints and sends nothing; with nobody to mail or print, the user is told
// there is nothing to print.
TEST_F(ImpressionCoursDeRessource, EnvoiParModes)
{
    TBaseXiOV& base = *FBase.BaseXi;
    PreparerEnseignants(base);
    TParametresUtilisateur parametres(base);
    TCoursDeRessourceProgramme cours(base, parametres, [] { return TypeGenreListe::GL_Professeur; });
    std::vector<uint32_t> enseignants;
    for (const uint32_t n : base.XiRessource()->NumerosArticles()) {
        TypeRessource r = base.XiRessource()->Get(n);
        if (r.Genre != TypeGenreRessource::Professeur || r.Nom.isEmpty())
            continue;
        // The teacher from the file gets a lower-cased name at the test domain, and Zeller gets no
        // address. This split of one and one is what the expected numbers below rest on.
        r.Email = r.Nom == QStringLiteral("Zeller") ? QString() : QStringLiteral("%1@lycee.fr").arg(r.Nom.toLower());
        ASSERT_TRUE(base.XiRessource()->ModifierArticle(n, r));
        enseignants.push_back(n);
    }
    ASSERT_EQ(enseignants.size(), 2u);
    using M = TypeModeEmail;
    // Travaux counts the paper jobs and Courriers the mails expected. With one address for two
    // teachers, mail-else-paper gives 1 job for the teacher without an address and 1 mail for the
    // other; paper-and-mail also gives 1 and 1, but its job holds both teachers.
    const struct
    {
        const char* Nom;
        M Mode;
        bool Confirme;
        bool SansAdresse;
        size_t Travaux, Courriers;
        bool AucuneDonnee;
    } cas[] = {
        {"mails seuls", M::impMail, true, false, 0, 1, false},
        {"mails sinon papier", M::impMailSinonImprimer, true, false, 1, 1, false},
        {"papier et mails", M::impImprimerDoubleMail, true, false, 1, 1, false},
        {"dialogue annulé", M::impImprimerDoubleMail, false, false, 0, 0, false},
        {"personne à qui écrire", M::impMail, true, true, 0, 0, true},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        // The addresses are wiped in the base itself and stay so for the rest of the loop, so this
        // case has to come last: any case after it would find nobody to mail.
        if (k.SansAdresse)
            for (const uint32_t n : enseignants) {
                TypeRessource r = base.XiRessource()->Get(n);
                r.Email.clear();
                ASSERT_TRUE(base.XiRessource()->ModifierArticle(n, r));
            }
        // The printer belongs to the fixture and keeps its jobs from one case to the next, unlike
        // the mail recorder, which is new in each pass.
        Imprimante.Travaux.clear();
        test::TEnregistreurMessages messages;
        TRapportMailEssai e(Imprimante, Dialogues, Communes, Droits, base);
        TOptionsEmailOV& options = e.Mail.OptionsEmailOV();
        TSourceCumul source(cours);
        source.Deploiement = parametres.DeploiementCoursDeRessource();
        // The print asks, for each teacher and each filter, whether to keep that teacher. The
        // answer comes from the mail options, which look at the address in the base, so the paper
        // and mail runs can pick different teachers from the same list.
        source.RessourceRetenue = [&](uint32_t R, TypeCibleEmail AFiltre) {
            return options.RessourceATraiter(base, R, TypeGenreRessourceGrilleImp::ProfesseurImp, AFiltre);
        };
        TAnneeCalendrier annee;
        annee.PremiereDate = base.ParametresTemps()->PremiereDate();
        // The mail options are passed here, where the PDF tests pass null; they are the same
        // object that the target and the filter above use.
        auto& imp = e.Rapport.CreerImprimable<TImprimableCoursDeRessourceCumul>(TypeGenreListe::GL_Professeur, &options,
                                                                            annee, source, DomainePlein);
        imp.NommerDocument = [&](const TypeRessourceImp& R) { return base.XiRessource()->Get(R.Numero).Nom; };
        imp.OptionsCumul().FDateDebut = annee.PremiereDate;
        imp.OptionsCumul().FDateFin = TDateTime(annee.PremiereDate.Valeur() + 364.0);
        EXPECT_EQ(options.TextesAffiches().Objet, QStringLiteral("Vos services")) << "the teachers' mail texts";
        options.Mode = k.Mode;
        options.Documents = impTypePDF;
        e.Rapport.SetCibleRapport(&e.Mail, TypeCibleRapport::impCibleMail);
        imp.SetRessources(&enseignants);
        bool demande = false;
        // Replaces the screen's dialog. The flag proves that it was asked, even in the case where
        // the user cancels and nothing else happens.
        imp.DialogueEmail = [&] {
            demande = true;
            return k.Confirme;
        };
        const bool resultat = imp.LancerImpression(2);
        EXPECT_TRUE(demande) << "the mail dialog first";
        // The launch answers true when it produced something: 1 job + 1 mail gives true, while the
        // cancelled dialog and the case with nobody to write to, both 0 + 0, give false.
        EXPECT_EQ(resultat, k.Travaux + k.Courriers > 0);
        EXPECT_EQ(Imprimante.Travaux.size(), k.Travaux);
        // An assertion, because the lines below read the first mail.
        ASSERT_EQ(e.Envoi.Recus.size(), k.Courriers);
        if (k.Courriers > 0) {
            ASSERT_EQ(e.Envoi.Recus[0].Destinataires.size(), 1u);
            EXPECT_TRUE(e.Envoi.Recus[0].Destinataires[0].Adresse.endsWith(QStringLiteral("@lycee.fr")));
            ASSERT_EQ(e.Envoi.Recus[0].Pieces.size(), 1u) << "the teacher's own pages as a PDF";
            EXPECT_TRUE(e.Envoi.Recus[0].Pieces[0].Nom.endsWith(QStringLiteral(".pdf")));
        }
        // Both modes that print expect one job, so the number of jobs cannot tell them apart; the
        // number of sheets can, since this one prints the two teachers.
        if (k.Mode == M::impImprimerDoubleMail && k.Travaux > 0) {
            EXPECT_GE(Imprimante.Travaux[0].Feuilles.size(), 2u) << "both teachers on paper, each on pages of his own";
        }
        const bool aucuneDonnee = std::any_of(messages.Messages.begin(), messages.Messages.end(), [](const auto& AMessage) {
            return AMessage.Message.contains(QStringLiteral("Aucune donnée"));
        });
        // The message is compared in each case, so it must appear when there is nobody to write to
        // and must stay away after a cancelled dialog, although neither case prints or mails
        // anything.
        EXPECT_EQ(aucuneDonnee, k.AucuneDonnee);
    }
}

} // namespace

} // namespace orv

namespace orv {

namespace {

// The timetable as a list over the program's answers, one PDF a teacher: each file is named
// after its teacher and shows the subjects of that teacher's courses, with the block's dates.
TEST_F(ImpressionCoursDeRessource, EmploiEnListeUnPdfParEnseignant)
{
    TBaseXiOV& base = *FBase.BaseXi;
    PreparerEnseignants(base);
    TParametresUtilisateur parametres(base);
    // The null argument stands where the mail options go when the list is mailed; this test writes
    // files only.
    TSourcesImpressionCoursDeRessource sources(base, parametres, TypeGenreListe::GL_Professeur, nullptr);
    std::vector<uint32_t> enseignants;
    for (const uint32_t n : base.XiRessource()->NumerosArticles())
        if (base.XiRessource()->Get(n).Genre == TypeGenreRessource::Professeur && !base.XiRessource()->Get(n).Nom.isEmpty())
            enseignants.push_back(n);
    ASSERT_EQ(enseignants.size(), 2u);

    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    TRapportOldListeOV rapport(TIdentiteRapportOV{QStringLiteral("Lycée"), QStringLiteral("lycee.orv")},
                               TServicesRapportListe{Imprimante, Dialogues, Communes, Droits});
    TAnneeCalendrier annee;
    annee.PremiereDate = base.ParametresTemps()->PremiereDate();
    auto& imp = rapport.CreerImprimable<TImprimableCoursDeRessourceOZM>(TypeGenreListe::GL_Professeur, nullptr, annee,
                                                                      sources.EmploiEnListe(), DomainePlein);
    imp.NommerDocument = [&](const TypeRessourceImp& R) { return base.XiRessource()->Get(R.Numero).Nom; };
    TOptionsOZM& o = imp.OptionsOZM();
    o.FDateDebut = annee.PremiereDate;
    o.FDateFin = TDateTime(annee.PremiereDate.Valeur() + 364.0);
    const Possede<TCibleRapportPDF> pdf = CiblePdf(rapport, dossier, true);
    imp.SetRessources(&enseignants);
    ASSERT_TRUE(imp.LancerImpression(2));

    const QStringList pdfs = Pdfs(dossier);
    // No exact number of files is required, because a teacher without a placed course gives none.
    // Which files must be there is decided for each teacher in the loop.
    ASSERT_FALSE(pdfs.isEmpty());
    bool unCoursLu = false;
    for (const uint32_t e : enseignants) {
        const QString nom = base.XiRessource()->Get(e).Nom;
        // The search may fail for a teacher without courses, so the iterator is not checked until
        // it is known that a file is due.
        const auto p = std::find_if(pdfs.begin(), pdfs.end(), [&](const QString& P) { return P.contains(nom); });
        // A teacher without a placed course has no page.
        std::vector<uint32_t> places;
        for (const uint32_t c : base.RequetesCours()->NumerosCoursDeRessourceNumero(e)) {
            const TypeCours cours = base.XiCours()->Get(c);
            // A course counts when it is placed or imposed and is not a parent; it is for these
            // that a page and a subject are expected.
            if ((cours.Etat == TypeEtatCours::Pose || cours.Etat == TypeEtatCours::Impose) &&
                cours.ParenteCours != TypeParenteCours::CoursPere)
                places.push_back(c);
        }
        if (places.empty())
            continue;
        ASSERT_NE(p, pdfs.end()) << nom.toStdString() << " in " << pdfs.join(u' ').toStdString();
        const QString texte = test::TexteDuPdf(QDir(dossier.path()).filePath(*p));
        EXPECT_TRUE(texte.contains(nom)) << texte.toStdString();
        for (const uint32_t c : places) {
            // The expected label comes from the same source as the printed one, so the test
            // follows the way subjects are named instead of fixing a text. Courses without a label
            // are passed over.
            const QString matiere = sources.EmploiEnListe().Liste.LibelleMatiere(base.XiCours()->Get(c).NumeroMatiere, 0);
            if (matiere.isEmpty())
                continue;
            EXPECT_TRUE(texte.contains(matiere)) << matiere.toStdString() << "\n" << texte.toStdString();
            unCoursLu = true;
        }
    }
    // The loops could run through without comparing a single subject, when no course is placed or
    // labelled; this makes sure that one was read in a PDF.
    EXPECT_TRUE(unCoursLu) << "one course of the reference base printed";
}

} // namespace

} // namespace orv

namespace orv {

namespace {

// The timetable as a list mailed to the teachers over the program's answers: the teacher with
// an address gets one mail whose PDF, read back with pdftotext, holds his name and his
// course's subject; the one without an address gets nothing in the mail-only mode.
TEST_F(ImpressionCoursDeRessource, EmploiEnListeEnvoyeAvecSonPdf)
{
    TBaseXiOV& base = *FBase.BaseXi;
    PreparerEnseignants(base);
    TParametresUtilisateur parametres(base);
    std::vector<uint32_t> enseignants;
    uint32_t avecAdresse = 0;
    for (const uint32_t n : base.XiRessource()->NumerosArticles()) {
        TypeRessource r = base.XiRessource()->Get(n);
        if (r.Genre != TypeGenreRessource::Professeur || r.Nom.isEmpty())
            continue;
        const bool zeller = r.Nom == QStringLiteral("Zeller");
        r.Email = zeller ? QString() : QStringLiteral("%1@lycee.fr").arg(r.Nom.toLower());
        ASSERT_TRUE(base.XiRessource()->ModifierArticle(n, r));
        enseignants.push_back(n);
        // The number of the one teacher with an address is kept, to check further on that the mail
        // is his.
        if (!zeller)
            avecAdresse = n;
    }
    ASSERT_EQ(enseignants.size(), 2u);
    ASSERT_NE(avecAdresse, 0u);

    // The report comes before the sources, because they take the address of the mail options that
    // its target holds.
    TRapportMailEssai e(Imprimante, Dialogues, Communes, Droits, base);
    TOptionsEmailOV& options = e.Mail.OptionsEmailOV();
    TSourcesImpressionCoursDeRessource sources(base, parametres, TypeGenreListe::GL_Professeur, &options);
    TAnneeCalendrier annee;
    annee.PremiereDate = base.ParametresTemps()->PremiereDate();
    auto& imp = e.Rapport.CreerImprimable<TImprimableCoursDeRessourceOZM>(TypeGenreListe::GL_Professeur, &options, annee,
                                                                      sources.EmploiEnListe(), DomainePlein);
    imp.NommerDocument = [&](const TypeRessourceImp& R) { return base.XiRessource()->Get(R.Numero).Nom; };
    imp.OptionsOZM().FDateDebut = annee.PremiereDate;
    imp.OptionsOZM().FDateFin = TDateTime(annee.PremiereDate.Valeur() + 364.0);
    options.Mode = TypeModeEmail::impMail;
    options.Documents = impTypePDF;
    e.Rapport.SetCibleRapport(&e.Mail, TypeCibleRapport::impCibleMail);
    imp.SetRessources(&enseignants);
    // The dialog is accepted without changing the options, so the mode and the document type set
    // above are those used.
    imp.DialogueEmail = [] { return true; };
    ASSERT_TRUE(imp.LancerImpression(2));
    EXPECT_TRUE(Imprimante.Travaux.empty()) << "mails only: nothing on paper";
    // One mail for two selected teachers: the one without an address is left out, and in this mode
    // nothing is printed for him either.
    ASSERT_EQ(e.Envoi.Recus.size(), 1u);
    const TCourrielImp& c = e.Envoi.Recus[0];
    EXPECT_EQ(c.NumeroRessource, avecAdresse);
    ASSERT_EQ(c.Destinataires.size(), 1u);
    EXPECT_TRUE(c.Destinataires[0].Adresse.endsWith(QStringLiteral("@lycee.fr")));
    ASSERT_EQ(c.Pieces.size(), 1u);
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = QDir(dossier.path()).filePath(QStringLiteral("piece.pdf"));
    {
        // The inner block closes the file at its end, which writes the whole content to disk
        // before the text extraction opens it.
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.Pieces[0].Contenu);
    }
    const QString texte = test::TexteDuPdf(chemin);
    EXPECT_TRUE(texte.contains(base.XiRessource()->Get(avecAdresse).Nom)) << texte.toStdString();
    bool matiere = false;
    // One subject found is enough: not every course of the teacher need be on the list, and the
    // empty labels are excluded because any text would contain them.
    for (const uint32_t k : base.RequetesCours()->NumerosCoursDeRessourceNumero(avecAdresse)) {
        const QString m = sources.EmploiEnListe().Liste.LibelleMatiere(base.XiCours()->Get(k).NumeroMatiere, 0);
        matiere = matiere || (!m.isEmpty() && texte.contains(m));
    }
    EXPECT_TRUE(matiere) << texte.toStdString();
}

} // namespace

} // namespace orv

namespace orv {

namespace {

// The first resource with exactly this name, or 0 when there is none; its callers assert that the
// number is not 0 before using it.
uint32_t RessourceNommee(TBaseXiOV& ABase, const QString& ANom)
{
    for (const uint32_t n : ABase.XiRessource()->NumerosArticles())
        if (ABase.XiRessource()->Get(n).Nom == ANom)
            return n;
    return 0;
}

// What the timetable list of a resource gathers, on the reference base (class "3A", its TD
// parts "3A Anglais" and "3A Espagnol" linked to each other, the student Bernard in "3A") with a
// grouping "G3A" holding the class: a class brings its own courses, TD parts and options as
// asked, a part its class and linked parts as asked, a grouping its members each by its own
// kind, a student the promotions of his stays.
TEST_F(ImpressionCoursDeRessource, RessourcesRassembleesSelonOptions)
{
    TBaseXiOV& base = *FBase.BaseXi;
    const uint32_t classe = RessourceNommee(base, QStringLiteral("3A"));
    const uint32_t anglais = RessourceNommee(base, QStringLiteral("3A Anglais"));
    const uint32_t espagnol = RessourceNommee(base, QStringLiteral("3A Espagnol"));
    ASSERT_NE(classe, 0u);
    ASSERT_NE(anglais, 0u);
    ASSERT_NE(espagnol, 0u);
    uint32_t groupe = 0;
    // The first grouping of the file serves as a model: its copy is renamed and created as a new
    // record, whose number CreerCS returns. The loop stops there, so a single grouping is added.
    for (const uint32_t n : base.XiRessource()->NumerosArticles())
        if (base.XiRessource()->Get(n).Genre == TypeGenreRessource::Groupe) {
            TypeRessource g = base.XiRessource()->Get(n);
            g.Nom = QStringLiteral("G3A");
            g.Code = QStringLiteral("G3A");
            groupe = base.XiRessource()->CreerCS(g);
            break;
        }
    ASSERT_NE(groupe, 0u);
    TypeRelationRessources lien;
    base.XiRelationRessources()->InitialiserArticle(lien);
    lien.GenreRessource1 = TypeGenreRessource::Groupe;
    lien.NumeroRessource1 = groupe;
    lien.GenreRessource2 = TypeGenreRessource::Classe;
    lien.NumeroRessource2 = classe;
    base.XiRelationRessources()->CreerCS(lien);
    // Checks the preparation itself: the rows of the table below would fail for a misleading
    // reason if the grouping did not lead to the class.
    ASSERT_EQ(base.RequetesRessources()->ListeComposantesDuGroupe(groupe), std::vector<uint32_t>{classe});
    // The file keeps the parts' partition but not the class's rows towards its parts: add them,
    // as the parts' creation does.
    for (const uint32_t partie : {anglais, espagnol}) {
        TypeRelationRessources p;
        base.XiRelationRessources()->InitialiserArticle(p);
        p.GenreRessource1 = TypeGenreRessource::Classe;
        p.NumeroRessource1 = classe;
        p.GenreRessource2 = TypeGenreRessource::TD;
        p.NumeroRessource2 = partie;
        base.XiRelationRessources()->CreerCS(p);
    }
    // Both parts must now be seen from the class, since the cases that ask for its TD expect the
    // two of them.
    ASSERT_EQ(base.RequetesClasses()->ListeTdsOptionsDeClasseNumero(classe).Count(), 2u);
    uint32_t bernard = 0;
    for (const uint32_t e : base.XiEleve()->NumerosArticles())
        if (base.XiEleve()->Get(e).Nom == QStringLiteral("Bernard"))
            bernard = e;
    ASSERT_NE(bernard, 0u);

    using GL = TypeGenreListe;
    // The six flags of a row follow the order of the six options set in the loop. Attendu is
    // compared as a vector, so the order counts as well as the content: the resource asked for
    // comes first when it is kept, then those it brings.
    const struct
    {
        const char* Nom;
        GL Genre;
        uint32_t Ressource;
        bool Diplome, DiplomeTD, DiplomeOption, TDDiplome, TDLiees, Composantes;
        std::vector<uint32_t> Attendu;
    } cas[] = {
        {"la classe seule", GL::GL_Classe, classe, true, false, false, false, false, false, {classe}},
        {"la classe et ses TD", GL::GL_Classe, classe, true, true, false, false, false, false, {classe, anglais, espagnol}},
        {"les TD sans la classe", GL::GL_Classe, classe, false, true, false, false, false, false, {anglais, espagnol}},
        {"les options d'une classe sans option", GL::GL_Classe, classe, false, false, true, false, false, false, {}},
        {"un TD seul", GL::GL_Classe, anglais, true, false, false, false, false, false, {anglais}},
        {"un TD et sa classe", GL::GL_Classe, anglais, true, false, false, true, false, false, {anglais, classe}},
        {"un TD et ses parties liées", GL::GL_Classe, anglais, true, false, false, false, true, false, {anglais, espagnol}},
        {"un regroupement seul", GL::GL_Groupe, groupe, true, true, false, false, false, false, {groupe}},
        {"un regroupement et ses membres", GL::GL_Groupe, groupe, true, true, false, false, false, true,
         {groupe, classe, anglais, espagnol}},
        {"les membres sans les cours du diplôme", GL::GL_Groupe, groupe, false, true, false, false, false, true,
         {groupe, anglais, espagnol}},
        {"un étudiant", GL::GL_Eleve, bernard, false, false, false, false, false, false, {classe}},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        // The options are new for each case and the six flags are all written, so nothing is
        // carried over from the row before. For the grouping with the class's courses off, its TD
        // on and its members on, the result is the grouping and the two parts, without the class.
        TOptionsOZM o(DomainePlein);
        o.BPourDiplomeCoursDiplome = k.Diplome;
        o.BPourDiplomeCoursTD = k.DiplomeTD;
        o.BPourDiplomeCoursOption = k.DiplomeOption;
        o.BPourTDCoursDiplome = k.TDDiplome;
        o.BPourTDCoursPartiesLies = k.TDLiees;
        o.BPourRegroupementCoursComposante = k.Composantes;
        // The student's row has every flag off and still expects the class: it is reached through
        // his stay and not through these options.
        EXPECT_EQ(RessourcesAssocieesOZM(base, k.Genre, k.Ressource, o), k.Attendu);
    }
}

// A student list's answers: the student's address and name come from the students table (the
// teacher numbered as the student has another address and no name), his stay decides his
// presence, and a course's head count is the entered one, "-" without one nor public.
TEST_F(ImpressionCoursDeRessource, ReponsesPourLesEtudiants)
{
    TBaseXiOV& base = *FBase.BaseXi;
    uint32_t bernard = 0;
    for (const uint32_t e : base.XiEleve()->NumerosArticles())
        if (base.XiEleve()->Get(e).Nom == QStringLiteral("Bernard"))
            bernard = e;
    ASSERT_NE(bernard, 0u);
    TypeEleve eleve = base.XiEleve()->Get(bernard);
    eleve.Email = QStringLiteral("bernard@exemple.fr");
    base.XiEleve()->ModifierCS(bernard, eleve);
    TypeRessource homonyme;
    // Students and resources are numbered separately, so the same number can exist in both tables.
    // Giving that resource another address makes a lookup in the wrong table show up as a wrong
    // answer below.
    ASSERT_TRUE(base.XiRessource()->TryGet(bernard, homonyme)) << "a resource carries the student's number";
    homonyme.Email = QStringLiteral("autre@exemple.fr");
    base.XiRessource()->ModifierCS(bernard, homonyme);

    TParametresUtilisateur parametres(base);
    TSourcesImpressionCoursDeRessource sources(base, parametres, TypeGenreListe::GL_Eleve, nullptr);
    // The source is kept by reference and questioned both before and after the base is changed, so
    // its answers have to follow the base.
    const TSourceImpressionOZM& s = sources.EmploiEnListe();
    EXPECT_EQ(s.AdresseEleve(bernard), QStringLiteral("bernard@exemple.fr"));
    EXPECT_TRUE(s.TitreRessource(bernard).contains(QStringLiteral("Bernard"))) << s.TitreRessource(bernard).toStdString();
    EXPECT_TRUE(s.NomDestinataire(0, bernard).contains(QStringLiteral("Bernard")));

    const uint32_t classe = RessourceNommee(base, QStringLiteral("3A"));
    const uint32_t anglais = RessourceNommee(base, QStringLiteral("3A Anglais"));
    ASSERT_TRUE(s.Liste.ElevePresent);
    // The file's stay lies outside the year: open it on both sides, every week.
    for (const uint32_t n : base.XiRelationRessourceEleve()->NumerosArticlesDEleveEtRessourceNumero(bernard, classe)) {
        TypeRelationRessourceEleve sejour = base.XiRelationRessourceEleve()->Get(n);
        // An empty date leaves that end of the stay open. With both empty, the student belongs to
        // the class throughout the year, and the question for a Monday over all weeks can be
        // answered yes.
        sejour.DateEntree = sejour.DateSortie = TDateTime();
        base.XiRelationRessourceEleve()->ModifierCS(n, sejour);
    }
    EXPECT_TRUE(s.Liste.ElevePresent(bernard, classe, JourLundi, DomainePlein));
    EXPECT_FALSE(s.Liste.ElevePresent(bernard, anglais, JourLundi, DomainePlein)) << "no stay in that part";

    uint32_t cours = 0;
    // The last course with at least one resource is kept; a teacher is needed among those
    // resources further on, which an assertion checks.
    for (const uint32_t n : base.XiCours()->NumerosArticles())
        if (base.RequetesCours()->ListeRessourcesDeCoursNumero(n).size() > 0)
            cours = n;
    ASSERT_NE(cours, 0u);
    TypeCours c = base.XiCours()->Get(cours);
    // An entered head count of 0 stands for none and reads as a dash; the same source answers 12
    // once 12 is written, without being made again.
    c.EffectifCours = 0;
    base.XiCours()->ModifierCS(cours, c);
    EXPECT_EQ(s.Effectif(cours, DomainePlein), QStringLiteral("-"));
    c.EffectifCours = 12;
    base.XiCours()->ModifierCS(cours, c);
    EXPECT_EQ(s.Effectif(cours, DomainePlein), QStringLiteral("12"));

    // The subject as the student sees it: none for a course his promotions do not attend, the
    // course's own for its teacher.
    TypeCoursTrouveOZM trouve;
    // Just the course number is filled in; the rest of the found course keeps its defaults.
    trouve.NumeroCours = cours;
    uint32_t enseignant = 0;
    for (const uint32_t r : base.RequetesCours()->ListeRessourcesDeCoursNumero(cours))
        if (base.XiRessource()->GenreRessourceNumero(r) == TypeGenreRessource::Professeur)
            enseignant = r;
    ASSERT_NE(enseignant, 0u);
    ASSERT_NE(c.NumeroMatiere, 0u);
    // The same course is asked for two people. The third argument tells whether the number is a
    // student's, which matters because a resource may carry the same number.
    EXPECT_EQ(s.Liste.Matiere(trouve, enseignant, false, DomainePlein), c.NumeroMatiere);
    EXPECT_EQ(s.Liste.Matiere(trouve, bernard, true, DomainePlein), 0u);
}

} // namespace

} // namespace orv

namespace orv {

namespace {

// A lesson's number on the timetable list is the one the lessons' numbering gives in the order
// the user shows them numbered, by teaching service when he shows none, over all weeks.
TEST_F(ImpressionCoursDeRessource, NumerosDesSeancesSelonLOrdreDeLUtilisateur)
{
    TBaseXiOV& base = *FBase.BaseXi;
    PreparerEnseignants(base);
    using O = TypeNumeroOrdreSeance;
    // The first of each pair is the user's setting and the second the order expected from it. They
    // differ in the first pair alone, where no numbering shown falls back on the teaching service.
    const std::pair<O, O> cas[] = {{O::TNOS_Sans, O::TNOS_FonctionDuService},
                                   {O::TNOS_FonctionDuService, O::TNOS_FonctionDuService},
                                   {O::TNOS_FonctionDePublicMatiere, O::TNOS_FonctionDePublicMatiere},
                                   {O::TNOS_FonctionDePublicEnseignant, O::TNOS_FonctionDePublicEnseignant}};
    for (const auto& [reglage, ordre] : cas) {
        SCOPED_TRACE(int(reglage));
        // The settings and the sources are made anew for each pair, after the setting is written,
        // so that no case depends on the previous one.
        TParametresUtilisateur parametres(base);
        parametres.SetAfficherNumeroOrdreSessionCours(reglage);
        TSourcesImpressionCoursDeRessource sources(base, parametres, TypeGenreListe::GL_Professeur, nullptr);
        uint32_t lecons = 0;
        uint32_t plusGrand = 0;
        for (const uint32_t c : base.XiCours()->NumerosArticles()) {
            const TypeCours cours = base.XiCours()->Get(c);
            if (cours.Etat != TypeEtatCours::Pose && cours.Etat != TypeEtatCours::Impose)
                continue;
            // Weeks are numbered from 1, hence the inclusive bound. A placed child course, given
            // weeks 1 to 4 by the preparation, is compared four times.
            for (uint32_t w = 1; w <= 52; ++w) {
                if (!DomaineContient(cours.DomaineCours, w))
                    continue;
                // The expected number comes from the numbering itself, asked with the order of the
                // pair, so the test checks that the list passes on the right order and not the
                // numbering's own arithmetic.
                const uint32_t attendu = TCours::GetDatesEtNbrSeances(base, c, w, ordre);
                EXPECT_EQ(sources.EmploiEnListe().NumeroSeance(c, w), attendu) << "course " << c << " week " << w;
                ++lecons;
                plusGrand = std::max(plusGrand, attendu);
            }
        }
        // Without these two checks the loop could pass with no lesson at all, or with numbers that
        // are all 1 and tell nothing about the order.
        EXPECT_GT(lecons, 0u);
        EXPECT_GT(plusGrand, 1u) << "a lesson past the first of its gathering";
    }
}

} // namespace

} // namespace orv

namespace orv {

namespace {

// A mobile course not yet placed, three sessions to place over ten possible weeks: its row in the
// timetable list counts the three sessions and keeps the ten weeks apart.
TEST_F(ImpressionCoursDeRessource, UnCoursMobileNonPlaceCompteSesSeancesAPlacer)
{
    TBaseXiOV& base = *FBase.BaseXi;
    PreparerEnseignants(base);
    uint32_t prof = 0, matiere = 0;
    for (const uint32_t n : base.XiRessource()->NumerosArticles())
        if (base.XiRessource()->Get(n).Genre == TypeGenreRessource::Professeur && !base.XiRessource()->Get(n).Nom.isEmpty())
            prof = n;
    // Any subject already used by a course will do; it gives the new course a real one.
    for (const uint32_t n : base.XiCours()->NumerosArticles())
        if (base.XiCours()->Get(n).NumeroMatiere != 0)
            matiere = base.XiCours()->Get(n).NumeroMatiere;
    ASSERT_NE(prof, 0u);
    ASSERT_NE(matiere, 0u);
    const TypeDomaine possibles(TypeDomaine::BitsIntervalle(1, 10));
    // The state is to be placed and the course mobile. Its three sessions and its ten possible
    // weeks, 1 to 10, are chosen to differ so that mixing up the two counts would show.
    TypeCours c;
    base.XiCours()->InitialiserArticle(c);
    c.ParenteCours = TypeParenteCours::CoursSimple;
    c.Etat = TypeEtatCours::APoser;
    c.CoursMobile = true;
    c.NombreSemaines = 3;
    c.Duree = 2;
    c.NumeroMatiere = matiere;
    c.DomainePotentiel = possibles;
    c.EstVisualisable = true;
    c.DansDomaine = true;
    const uint32_t cours = base.XiCours()->CreerCS(c);
    // The relation attaches the course to the teacher over the same ten weeks; the list is asked
    // for this teacher, so the course is looked for through it.
    TypeRelationCours rel;
    base.XiRelationCours()->InitialiserArticle(rel);
    rel.NumeroCours = cours;
    rel.NumeroRessource = prof;
    rel.Genre = TypeGenreRessource::Professeur;
    rel.DomaineRelation = possibles;
    (void)base.XiRelationCours()->CreerCS(rel);

    TParametresUtilisateur parametres(base);
    TSourcesImpressionCoursDeRessource sources(base, parametres, TypeGenreListe::GL_Professeur, nullptr);
    TOptionsOZM o(DomainePlein);
    // Weeks 1 to 20 cover the ten possible ones, so the period cuts none of them and the row can
    // still count ten.
    o.Domaine = TypeDomaine(TypeDomaine::BitsIntervalle(1, 20));
    // All known states are chosen, so that a course still to be placed is not filtered out.
    o.ChoixEtatsCours = TOptionsOZM::EtatsConnus();
    const std::vector<TypeInfosCoursListe> lignes =
        TListeCoursOZM(TypeGenreListe::GL_Professeur, prof, o, sources.EmploiEnListe().Liste, false).Lignes();
    const auto l =
        std::find_if(lignes.begin(), lignes.end(), [&](const TypeInfosCoursListe& L) { return L.NumeroCours == cours; });
    // The row must exist before it is read: the end iterator cannot be dereferenced.
    ASSERT_NE(l, lignes.end());
    // The sessions to place come from the course's number of weeks, 3, while the possible weeks,
    // 10 - 1 + 1 = 10, are counted apart.
    EXPECT_EQ(l->NombreCoursMobilesNonPlaces, 3);
    EXPECT_EQ(l->NombreSemainesPotentiels, 10u);
}

} // namespace

} // namespace orv
