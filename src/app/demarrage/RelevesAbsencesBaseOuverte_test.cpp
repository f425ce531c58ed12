// The absence statements over a base the program opened: on a copy of the reference base, its
// first absence made to cover a child course of the student's class (the student kept in his
// class over the year) and given a subject, the statement content the program answers over the absence report's
// world: the absence by justification filter, the subjects missed, and the statement printed to
// one PDF for the student, read back with pdftotext; then the program's own road: the student
// selected in the student list, the absence statement display shown, "Imprimer" opens the
// statements' dialog, which writes one PDF for the student over the display's period.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"
#include "app/testing/AffichageProgrammeEssai.h"
#include "app/demarrage/testing/AbsenceCoursManquesEssai.h"
#include "app/mondes/coursmanques/ContenuRelevesAbsencesProgramme.h"
#include "app/mondes/coursmanques/EcransCoursManques.h"

#include "data/base/NetBaseTrans.h"
#include "domain/cours/Cours.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/Matiere.h"
#include "domain/temps/SemaineEtPlace.h"
#include "platform/rtl/Possede.h"
#include "platform/testing/TexteDuPdf.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimantesEssai.h"
#include "screens/absences/MondeListeAbsenceEleve.h"
#include "screens/coursmanques/releve/FicheAffichageReleveAbsences.h"
#include "screens/impression/absences/FicheImpAbsenceReleve.h"
#include "screens/impression/absences/ImprimableAbsenceReleve.h"
#include "screens/impression/absences/Module.h"
#include "screens/impression/absences/OptionsAbsenceReleve.h"
#include "screens/listes/etudiants/MondeListesEtudiants.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

} // namespace

// Works below the screens: the content object is questioned directly, then the same object feeds a
// report that is printed and read back. The values asked of it first therefore serve as the
// expected text of the PDF.
TEST(RelevesAbsencesBaseOuverte, ReleveDeLEleveAbsentEnPdf)
{
    InitialiserModule_screens_impression_absences();
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    // Becomes true only on the last line of the callback. A fatal assertion leaves the callback
    // alone, and a callback that never ran would fail nothing by itself, so the flag is checked
    // after the program returns.
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        ASSERT_NE(programme.Application->EcransCoursManques(), nullptr);
        const test::TypeAbsenceEssai essai = test::PreparerAbsence(ANet, ABase);
        // A zero number means that no suitable absence was found; everything below depends on this
        // course and its student.
        ASSERT_NE(essai.Fils, 0u) << "the reference base holds an absence of a student of a class";
        // The expected counts of the justification filter further down rest on this state.
        ASSERT_FALSE(essai.Contenu.Reglee) << "the base's absence starts unjustified";
        // The child course is given the base's first named subject, whose name the detail prints.
        uint32_t matiere = 0;
        // Stops at the first subject with a non-empty label. If none has one, the number stays 0
        // and the assertion after the loop ends the scenario.
        for (auto it = ABase.XiMatiere()->Articles(); it.Avancer() && it.FArticle;)
            if (!it.FArticle->Contenu.Libelle.isEmpty()) {
                matiere = it.FSearch.FNumero;
                break;
            }
        ASSERT_NE(matiere, 0u);
        {
            // The whole course is read, one field changed and the record written back, so its
            // other fields keep their values. The commit comes before the content is built and
            // questioned.
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            TypeCours fils = ABase.XiCours()->Get(essai.Fils);
            fils.NumeroMatiere = matiere;
            ABase.XiCours()->ModifierCS(essai.Fils, fils);
            t->Commit();
        }
        TMondeCoursManquesDeBase* monde = programme.Application->EcransCoursManques()->Monde();
        ASSERT_NE(monde, nullptr);
        TMondeReleveAbsences* releve = monde->Releve();
        ASSERT_NE(releve, nullptr) << "the absence list's world is made over the open base";
        const TContenuRelevesAbsencesProgramme contenu(releve->Absences, ABase, releve->Parametres);

        const uint32_t eleve = essai.Contenu.NumeroEleve;
        // The period is exactly the absence's own weeks, both ends included: an absence from week
        // 3 to week 5 gives weeks 3, 4 and 5.
        TypeDomaine semaines;
        semaines.AjouterIntervalle(essai.Contenu.SemaineDebut, essai.Contenu.SemaineFin);
        const TParametresSemaineEtPlace* positions = releve->Absences.ContextePositions();
        ASSERT_NE(positions, nullptr);
        // Places are counted from 0, so the last one is the count less one: with 40 places in a
        // week, the range asked for is 0 to 39, the full week.
        const int32_t derniere = int32_t(positions->PlacesParSemaine()) - 1;

        // The justification filter: the unjustified absence only where unjustified ones are asked.
        struct TCas
        {
            TypeFiltreJustification Filtre;
            size_t Lignes;
        };
        // The absence is unjustified, so it is counted under "all" and "unjustified" and missing
        // under "justified". The exact count of 1 also requires that the student has no other
        // absence line in these weeks.
        for (const TCas& c : {TCas{TypeFiltreJustification::fjToutes, 1}, TCas{TypeFiltreJustification::fjNonJustifiees, 1},
                              TCas{TypeFiltreJustification::fjJustifiees, 0}}) {
            const std::vector<TLigneReleveAbsence> lignes = contenu.AbsencesEleve(eleve, semaines, 0, derniere, c.Filtre);
            EXPECT_EQ(lignes.size(), c.Lignes) << int(c.Filtre);
            // With the justified filter the list is empty and this loop checks nothing.
            for (const TLigneReleveAbsence& l : lignes) {
                EXPECT_FALSE(l.DateEtHeure.isEmpty());
                EXPECT_FALSE(l.HCours.isEmpty());
            }
        }
        // The child course's subject with its missed time over the period.
        const std::vector<TLigneDetailMatiere> matieres = contenu.MatieresEleve(eleve, semaines, 0, derniere);
        // Guards the loops over the subjects, here and after the printing, which would pass
        // without checking anything on an empty list.
        ASSERT_FALSE(matieres.empty());
        bool manque = false;
        for (const TLigneDetailMatiere& m : matieres) {
            EXPECT_FALSE(m.Matiere.isEmpty());
            // A lone dash in this column is accepted for some subjects; one subject with another
            // value is enough to turn the flag true.
            manque = manque || m.HCoursPeriode != QStringLiteral("    -");
        }
        EXPECT_TRUE(manque) << "the child course's lesson is missed";
        EXPECT_TRUE(contenu.LigneEleve(eleve).startsWith(releve->Absences.Lignes().NomEtudiant(eleve) + QStringLiteral(" - ")));

        // Printed to one PDF for the student.
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        test::TImprimantesEssai imprimantes;
        test::TDialoguesCibleEssai dialogues;
        TRapport rapport;
        rapport.Options().AvecDate = false;
        rapport.Options().NomDuJob = QStringLiteral("Releves");
        TCibleRapportPDF cible(rapport, imprimantes, dialogues);
        // The link is made in both directions: the target was built on the report, and the report
        // is now told its target and the kind of target it is.
        rapport.SetCibleRapport(&cible, TypeCibleRapport::impCiblePDF);
        cible.OptionsPDF().Repertoire = dossier.path();
        cible.OptionsPDF().ConfirmationRepertoire = false;
        // One document per resource, with a single student given to Init, is what makes exactly
        // one file expected below.
        cible.OptionsPDF().UnDocumentParRessource = true;
        auto& imp = rapport.CreerImprimable<TImprimableAbsenceReleve>(contenu);
        // The subject detail is asked for before Init; the last loop of the test looks for each
        // subject's name in the printed text.
        imp.GetOptionsRecap().FAvecDetailMatiere = true;
        // The argument order differs from the content's calls: here the first place comes before
        // the weeks and the last place after them, while AbsencesEleve and MatieresEleve take the
        // weeks first and then both places.
        imp.Init({eleve}, 0, semaines, derniere);
        imp.PropagerPolice();
        ASSERT_TRUE(cible.Lancer());
        const QStringList fichiers = QDir(dossier.path()).entryList(QDir::Files);
        // Fatal, because the lines below take the first file of the list.
        ASSERT_EQ(fichiers.size(), 1);
        TypeEleve e;
        ASSERT_TRUE(releve->Absences.Lignes().Eleve(eleve, e));
        // Only the part of the name before its first space is looked for: "Le Goff" would be
        // checked as "Le".
        EXPECT_TRUE(fichiers.front().contains(e.Nom.section(QLatin1Char(' '), 0, 0))) << fichiers.front().toStdString();
        // Runs of spaces and line breaks are reduced to single spaces, on the expected strings as
        // well, so that the layout of the page cannot make a comparison fail.
        const QString texte = test::TexteDuPdf(QDir(dossier.path()).filePath(fichiers.front()), test::TypeTextePdf::Flux).simplified();
        EXPECT_TRUE(texte.contains(contenu.LigneEleve(eleve).simplified())) << texte.toStdString();
        EXPECT_TRUE(texte.contains(QStringLiteral("Absences du"))) << texte.toStdString();
        EXPECT_FALSE(texte.contains(QStringLiteral("Aucune absence."))) << texte.toStdString();
        for (const TLigneDetailMatiere& m : matieres)
            EXPECT_TRUE(texte.contains(m.Matiere.simplified())) << m.Matiere.toStdString();
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
}

// Goes through the program's shared state instead of passing arguments: the student and the weeks
// are set in the list selection and the user's parameters, then the display is shown and printed
// from.
TEST(RelevesAbsencesBaseOuverte, ImprimerDepuisLAffichageDuReleve)
{
    InitialiserModule_screens_impression_absences();
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    test::InstallerCatalogueImpressionListe(programme);
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        const test::TypeAbsenceEssai essai = test::PreparerAbsence(ANet, ABase);
        ASSERT_NE(essai.Fils, 0u) << "the reference base holds an absence of a student of a class";
        const uint32_t eleve = essai.Contenu.NumeroEleve;
        TypeDomaine semaines;
        semaines.AjouterIntervalle(essai.Contenu.SemaineDebut, essai.Contenu.SemaineFin);
        TParametresUtilisateur& parametres = *DonnerParametresUtilisateur();
        // Kept so that the display weeks can be put back at the end of the callback.
        const TypeDomaine domaineAvant = parametres.DomaineAffichage();
        parametres.SetDomaineAffichage(semaines);
        // A reference to the program's own entry for the student list, so the changes below act on
        // the live selection; the copy taken next is what allows it to be restored.
        TypeInfosListe& eleves = SelectionsDesListes()[size_t(TypeGenreListe::GL_Eleve)];
        const TEMPLATE_ENSEMBLE<uint32_t> avant = eleves.Selection;
        // Emptied first so that this student is the only one selected, which the single expected
        // file relies on.
        eleves.Selection.Vider();
        (void)eleves.Selection.Ajouter(eleve);
        eleves.NoElementSelectionne = eleve;
        (void)test::AfficherListeProgrammeEssai<QWidget>(QStringLiteral("ABSENCES.ETUDIANTS.RELEVEABSENCES"));

        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        // Presses the print command, handles the dialog of the given type and reports what
        // happened: whether the dialog was seen, whether it closed, and the files found.
        const test::TBilanImpressionListe bilan = test::ImprimerSelectionEnPdf<TFicheImpAbsenceReleve>(
            programme, dossier.path());
        EXPECT_TRUE(bilan.Vue) << "\"Imprimer\" on the statement display opens the statements' dialog";
        EXPECT_TRUE(bilan.Fermee) << "a print that went through closes the dialog";
        const QStringList& fichiers = bilan.Fichiers;
        ASSERT_EQ(fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
        // Named after the student.
        const TypeEleve e = ABase.XiEleve()->Get(eleve);
        EXPECT_TRUE(fichiers.front().contains(e.Nom.section(QLatin1Char(' '), 0, 0))) << fichiers.front().toStdString();
        const QString texte = test::TexteDuPdf(QDir(dossier.path()).filePath(fichiers.front())).simplified();
        EXPECT_TRUE(texte.contains(QStringLiteral("Relevé d'absences"))) << texte.toStdString();
        EXPECT_TRUE(texte.contains(QStringLiteral("Absences du"))) << texte.toStdString();
        // The heading alone would not prove that the absence was printed; the sentence for an
        // empty statement must be missing too.
        EXPECT_FALSE(texte.contains(QStringLiteral("Aucune absence."))) << texte.toStdString();
        eleves.Selection = avant;
        parametres.SetDomaineAffichage(domaineAvant);
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(verifie);
}
