// The attendance sheets in the program with the program's print catalogue, on a copy of the
// reference base and of the school-size base: the menu command over the courses selected in the
// course list, and the timetable grid's command over a selection detail, open the dialog; its PDF
// target writes one sheet per lesson with the students, read back with pdftotext.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/mondes/appels/LignesSelectionRessourceBase.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "data/base/NetBaseTrans.h"
#include "display/menus/EcrMenus.h"
#include "domain/cours/Cours.h"
#include "domain/eleves/Eleve.h"
#include "grid/standard/DetailSelectionGrille.h"
#include "platform/rtl/Possede.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/listes/DefinitionImpressionClientOV.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "screens/impression/absences/FicheImpFeuillePresence.h"
#include "screens/impression/absences/ObjetSelectionGrille.h"
#include "screens/impression/absences/SeancesFeuillePresence.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesElevesCours.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Must be called after Preparer and before Executer, as the tests do, so that the factory is in
// place when the program runs. The IPtr is built while the temporary from CreerPartage is still
// alive.
void InstallerCatalogue(test::TProgrammeSurBaseEssai& AProgramme)
{
    AProgramme.Environnement.CreerCatalogue = [] {
        return IPtr<IDefinitionImpressionOV>(CreerPartage<TDefinitionImpressionClientOV>().get());
    };
}

// Up to AMaximum placed courses that give a sheet on week ASemaine, with their first student.
struct TCoursChoisis
{
    // One week shared by the chosen courses, 0 until the first is taken. Cours and Noms go
    // together by index: the name at i is that of a student of the course at i.
    uint32_t Semaine = 0;
    std::vector<uint32_t> Cours;
    QStringList Noms;
};

// Takes courses in table order; the first one kept fixes the week for the rest. If it has students
// from week 5 on, a course placed in weeks 2 and 3 is passed over, and one in weeks 5 and 6 is
// kept if it has students in week 5. The result is empty when no course qualifies.
TCoursChoisis ChoisirCours(TBaseXiOV& ABase, size_t AMaximum)
{
    TCoursChoisis r;
    for (uint32_t n : ABase.XiCours()->NumerosArticles()) {
        TypeCours c;
        if (!ABase.XiCours()->TryGet(n, c) || !CoursImprimable(c, false) || c.DomaineCours.EstVide())
            continue;
        // The first week the course has students (the chosen week once one is chosen).
        uint32_t semaine = 0;
        std::vector<uint32_t> eleves;
        for (uint32_t s : c.DomaineCours.EnTableau()) {
            if (r.Semaine != 0 && s != r.Semaine)
                continue;
            // A domain of a single week, so the query answers for that week and not for the
            // course's whole span.
            TypeDomaine d;
            d.Ajouter(s);
            eleves = ABase.RequetesElevesCours()->NumerosElevesDeCoursNumero(n, d);
            if (!eleves.empty()) {
                semaine = s;
                break;
            }
        }
        TypeEleve e;
        // The week is stored after this test, so a course dropped here does not impose its week on
        // the following ones.
        if (eleves.empty() || !ABase.XiEleve()->TryGet(eleves.front(), e))
            continue;
        r.Semaine = semaine;
        r.Cours.push_back(n);
        r.Noms << e.Nom;
        // Tested after the addition, so AMaximum has to be at least 1 to act as a limit.
        if (r.Cours.size() == AMaximum)
            break;
    }
    return r;
}

// What one passage through the dialog left behind. Origine starts on a value that none of the
// checks expects, so a dialog that was not seen cannot pass for the right one.
struct TBilan
{
    bool Vue = false;
    bool Fermee = false;
    // Still open after the print button (nothing to print): closed by the test.
    bool RestaitOuverte = false;
    QString Titre;
    TypeRessourceOrigine Origine = TypeRessourceOrigine::troFeuillePromotion;
    QStringList Fichiers;
};

// AOuvrir opens the dialog; it prints every lesson (compulsory calls or not) to PDF into ADossier.
TBilan Imprimer(const QString& ADossier, const std::function<void()>& AOuvrir)
{
    TBilan bilan;
    test::TPiloteBoites pilote;
    pilote.DefinirDelaiEchap(60000);
    // A QPointer becomes null when the dialog is destroyed, which may happen during the print or
    // before AOuvrir returns. A plain pointer would dangle in the tests made afterwards.
    QPointer<TFicheImpFeuillePresence> fiche;
    pilote.Puis([&](QWidget& ABoite) {
        fiche = dynamic_cast<TFicheImpFeuillePresence*>(&ABoite);
        bilan.Vue = fiche != nullptr;
        // Another box is closed at once so that AOuvrir can return; Vue stays false and the
        // caller's checks report it.
        if (!fiche) {
            ABoite.close();
            return;
        }
        bilan.Titre = fiche->Caption();
        bilan.Origine = fiche->Origine();
        // A click toggles the box, so it is clicked when ticked and left alone otherwise. Both
        // cases end unticked, which the next check confirms.
        if (fiche->CBCoursAvecAppel->Checked())
            test::CliquerCase(*fiche->CBCoursAvecAppel);
        EXPECT_FALSE(fiche->CBCoursAvecAppel->Checked());
        TSXSkinImprimanteListe& panneau = *fiche->QRVCLImprimante1;
        test::CliquerCase(*panneau.RBSortiePDF);
        EXPECT_EQ(panneau.CibleImpression(), TypeCibleRapport::impCiblePDF);
        TCibleRapportPDF* pdf = panneau.GetCiblePDF();
        if (!pdf) {
            ADD_FAILURE() << "the guest may write PDF files";
            fiche->close();
            return;
        }
        // Unticked so that the print does not open the folder on the machine running the test. The
        // check below reads the target's options, which shows that the click went further than the
        // box itself.
        if (panneau.PDFCBOuvertureDossier->Checked())
            test::CliquerCase(*panneau.PDFCBOuvertureDossier);
        EXPECT_FALSE(pdf->OptionsPDF().OuvertureDossier);
        // The folder is chosen in the folder dialog, which this test leaves out: set on the target.
        pdf->OptionsPDF().Repertoire = ADossier;
        pdf->OptionsPDF().ConfirmationRepertoire = false;
        // The print click waits until this handler has returned and the dialog's event loop is
        // running again. The dialog is the timer's context, so nothing fires if it is destroyed
        // first; bilan stays valid as long as AOuvrir has not returned.
        QTimer::singleShot(0, fiche, [fiche, &bilan] {
            test::CliquerBouton(*fiche->QRVCLImprimante1->BoutonPrint);
            // The pointer is tested before isVisible because a successful print may have destroyed
            // the dialog. If it is still open it must be closed here, or AOuvrir would go on
            // waiting.
            if (fiche && fiche->isVisible()) {
                bilan.RestaitOuverte = true;
                fiche->close();
            }
        });
    });
    AOuvrir();
    // Also true when RestaitOuverte was set, since the test itself then closed the dialog. The two
    // fields have to be read together.
    bilan.Fermee = fiche.isNull() || !fiche->isVisible();
    // Lists the whole folder, so the caller must give a new folder for each print to count its
    // files alone.
    bilan.Fichiers = QDir(ADossier).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    return bilan;
}

// The sheets of the chosen courses, from the course list's selection (the menu command) or from
// a timetable grid's selection detail (the grid's command).
void ImprimerLesFeuilles(const QString& ASource, size_t AMaximum)
{
    // Two folders keep the files of the two commands apart. They are deleted at the end of the
    // function, so the PDFs are read before that.
    QTemporaryDir listeDossier, grilleDossier;
    ASSERT_TRUE(listeDossier.isValid());
    ASSERT_TRUE(grilleDossier.isValid());
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(ASource));
    InstallerCatalogue(programme);
    TCoursChoisis choisis;
    TBilan liste, grille;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        choisis = ChoisirCours(ABase, AMaximum);
        ASSERT_FALSE(choisis.Cours.empty()) << "the base has placed courses with students";
        TypeDomaine semaine;
        semaine.Ajouter(choisis.Semaine);
        // The display is limited to the week in which the courses were found to have students, so
        // that the command prints lessons of that week.
        DonnerParametresUtilisateur()->SetDomaineAffichage(semaine);
        // The selection is shared by the program: it is emptied before being filled, and again
        // once both prints are done.
        InfosListes()[size_t(TypeGenreListe::GL_Cours)].Selection.Vider();
        for (uint32_t c : choisis.Cours)
            InfosListes()[size_t(TypeGenreListe::GL_Cours)].Selection.AjouterValeurs({c});
        liste = Imprimer(listeDossier.path(), [&] {
            programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdImprimerFeuillePresenceListeClick);
        });
        // Holds the first chosen course alone. It is declared outside the lambda because objet is
        // given its address and the dialog works on it until Imprimer returns.
        TDetailSelectionGrille detail;
        detail.Ajouter(choisis.Cours.front(), TypeRessourceEx{}, semaine);
        grille = Imprimer(grilleDossier.path(), [&] {
            TObjetSelectionGrille objet(&detail);
            // This print asks the catalogue directly by its two-part name, without going through
            // the menu form.
            IPtr<IDefinitionImpressionOV> catalogue = programme.Application->Catalogue();
            ASSERT_TRUE(catalogue);
            (void)catalogue->Imprimer({QStringLiteral("SPECIAL"), QStringLiteral("FEUILLEPRESENCE")}, &objet);
        });
        InfosListes()[size_t(TypeGenreListe::GL_Cours)].Selection.Vider();
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();

    EXPECT_TRUE(liste.Vue) << "the menu command opens the attendance-sheet dialog";
    EXPECT_EQ(liste.Titre, QStringLiteral("Impression d'une feuille de présence"));
    EXPECT_EQ(liste.Origine, TypeRessourceOrigine::troListeCours);
    EXPECT_TRUE(liste.Fermee) << "a print that went through closes the dialog";
    // Stopping here also protects the accesses below. If the run ended before printing, there is
    // no file to take first and perhaps no student name either.
    ASSERT_EQ(liste.Fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
    const QString texte = test::TexteDuPdf(QDir(listeDossier.path()).filePath(liste.Fichiers.first()));
    // One sheet a course at least (a long one runs over pages, each under the list title).
    EXPECT_GE(texte.count(QStringLiteral("Feuille de présence")), qsizetype(choisis.Cours.size())) << texte.toStdString();
    // Case is ignored because the sheet may not write the names as the base holds them.
    for (const QString& nom : choisis.Noms)
        EXPECT_TRUE(texte.contains(nom, Qt::CaseInsensitive)) << nom.toStdString();

    EXPECT_TRUE(grille.Vue) << "the grid's command opens the dialog over its selection";
    EXPECT_EQ(grille.Origine, TypeRessourceOrigine::troOZMPlanning);
    ASSERT_EQ(grille.Fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
    const QString texteGrille = test::TexteDuPdf(QDir(grilleDossier.path()).filePath(grille.Fichiers.first()));
    EXPECT_GE(texteGrille.count(QStringLiteral("Feuille de présence")), 1);
    // The grid printed one of the courses that the list printed, over the same week, so it cannot
    // give more sheets than the list did.
    EXPECT_LE(texteGrille.count(QStringLiteral("Feuille de présence")), texte.count(QStringLiteral("Feuille de présence")));
    EXPECT_TRUE(texteGrille.contains(choisis.Noms.front(), Qt::CaseInsensitive));
}

} // namespace

// The reference base's placed course has no student: the dialog opens from the menu command over
// it, says there is nothing to print and stays open.
TEST(FeuillesPresenceBaseOuverte, RienAImprimerSurLaBaseDeReference)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    InstallerCatalogue(programme);
    TBilan bilan;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        std::vector<uint32_t> poses;
        // Unlike ChoisirCours, this does not ask for students: a printable course without any is
        // just what the test needs.
        for (uint32_t n : ABase.XiCours()->NumerosArticles()) {
            TypeCours c;
            if (ABase.XiCours()->TryGet(n, c) && CoursImprimable(c, false))
                poses.push_back(n);
        }
        ASSERT_FALSE(poses.empty()) << "the reference base has a placed course";
        // The full domain makes sure that the lack of data comes from the missing students and not
        // from a week filter.
        DonnerParametresUtilisateur()->SetDomaineAffichage(DomainePlein);
        InfosListes()[size_t(TypeGenreListe::GL_Cours)].Selection.Vider();
        InfosListes()[size_t(TypeGenreListe::GL_Cours)].Selection.AjouterValeurs(poses);
        bilan = Imprimer(dossier.path(), [&] {
            programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdImprimerFeuillePresenceListeClick);
        });
        InfosListes()[size_t(TypeGenreListe::GL_Cours)].Selection.Vider();
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(bilan.Vue) << "the menu command opens the attendance-sheet dialog";
    EXPECT_EQ(bilan.Titre, QStringLiteral("Impression d'une feuille de présence"));
    EXPECT_EQ(bilan.Origine, TypeRessourceOrigine::troListeCours);
    // Set when the dialog was still visible after the print click. Fermee would tell nothing here,
    // as the helper closes the dialog itself in that case.
    EXPECT_TRUE(bilan.RestaitOuverte);
    EXPECT_TRUE(programme.Messages.contains(QStringLiteral("Il n'y a aucune donnée à imprimer."))) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(bilan.Fichiers.isEmpty());
}

// The base's path comes from the environment. If it is not set the test fails instead of being
// skipped, so a build that did not write the base is noticed. Up to 12 courses are printed.
TEST(FeuillesPresenceBaseOuverte, ImprimerLesFeuillesDePresenceDeLaBaseEcole)
{
    const QString source = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(source.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    ImprimerLesFeuilles(source, 12);
}

// The selection box's rows over the school-size base, with the promotions' TD and options shown:
// a promotion folds its parts away (they leave the rows, it stays, folded) and shows them again.
TEST(FeuillesPresenceBaseOuverte, UnePromotionDeLaBoitePlieSesParties)
{
    const QString source = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(source.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(source));
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        TParametresUtilisateur& parametres = *DonnerParametresUtilisateur();
        // The setting is changed just for the construction of the rows and put back right after
        // it. An ASSERT that leaves the lambda further down thus finds the user's parameters as
        // they were.
        const bool avant = parametres.GetAvecComposantes(TypeGenreRessource::Classe);
        parametres.SetAvecComposantes(TypeGenreRessource::Classe, true);
        TLignesSelectionRessourceBase lignes(ABase, parametres, nullptr, false);
        parametres.SetAvecComposantes(TypeGenreRessource::Classe, avant);
        const int32_t total = lignes.NombreLignes();
        // The first promotion followed by its parts.
        int32_t promotion = -1, parties = 0;
        // The loop stops one row before the end so that r + 1 exists. With the rows promotion,
        // promotion, part, part, promotion, it stops at 1, the first promotion with a part right
        // below it.
        for (int32_t r = 0; r + 1 < total && promotion < 0; ++r)
            if (lignes.Genre(r) == TypeGenreRessource::Classe && lignes.Genre(r + 1) != TypeGenreRessource::Classe)
                promotion = r;
        ASSERT_GE(promotion, 0) << "the school base has a promotion with TD or options";
        // Counts the rows up to the next promotion or the end; in the same example parties is 2.
        for (int32_t r = promotion + 1; r < total && lignes.Genre(r) != TypeGenreRessource::Classe; ++r)
            ++parties;
        const uint32_t numero = lignes.Numero(promotion);
        // The row after the parts, here 1 + 2 + 1 = 4. Zero means that the promotion is the last
        // one and there is no follower to check.
        const uint32_t suivante = promotion + parties + 1 < total ? lignes.Numero(promotion + parties + 1) : 0;
        EXPECT_TRUE(lignes.Deploye(promotion));
        EXPECT_NE(lignes.CouleurPartie(promotion + 1), 0u) << "a TD's row carries its partition's colour";
        EXPECT_EQ(lignes.CouleurPartie(promotion), 0u);

        // Folding takes away the parts and nothing else: 5 rows become 3, and the promotion keeps
        // its index because the rows removed come after it.
        lignes.PloyerOuDeployer(promotion);
        EXPECT_EQ(lignes.NombreLignes(), total - parties);
        EXPECT_EQ(lignes.Numero(promotion), numero);
        EXPECT_FALSE(lignes.Deploye(promotion));
        // The follower moves up by the number of parts, from row 4 to row 2 in the example, which
        // is promotion + 1.
        if (suivante != 0) {
            EXPECT_EQ(lignes.Numero(promotion + 1), suivante) << "the next promotion follows the folded one";
        }

        // The same call unfolds the promotion again. The index found at the start still holds, and
        // the total must come back to its first value.
        lignes.PloyerOuDeployer(promotion);
        EXPECT_EQ(lignes.NombreLignes(), total);
        EXPECT_TRUE(lignes.Deploye(promotion));
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
}
