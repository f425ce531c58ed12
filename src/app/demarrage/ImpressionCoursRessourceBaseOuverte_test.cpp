// The print dialog of the courses of a resource in the program, on a copy of the reference
// base: the base's teacher, whose child course is given four weeks and whose own row of the
// lists is added, is selected in the teachers list and his display of courses shown; "Imprimer"
// opens the dialog, which writes the timetable as a list to one PDF for the teacher (named after
// him, his course's subject and its lessons' dates read back with pdftotext), then the
// cumulated list from the same dialog; the same on the base of school size.

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "app/mondes/coursressource/SourcesImpressionCoursDeRessource.h"
#include "app/testing/AffichageProgrammeEssai.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "data/base/NetBaseTrans.h"
#include "domain/cours/Cours.h"
#include "platform/rtl/FormatSettings.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "screens/impression/coursderessource/FicheImpCoursDeRessource.h"
#include "screens/listes/matieres/AffichageMatieres.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "values/testing/DomaineEssai.h"
#include "business/testing/BaseEcoleEssai.h"
#include "timetable/requetes/RequetesCours.h"

#include <QTemporaryDir>

using namespace orv;

namespace {

struct TBilanCoursRessource
{
    bool Vue = false;
    bool Fermee = false;
    QStringList Fichiers;
};

// "Imprimer" on the display on show; the dialog prints the selection to one PDF a resource in
// the presentation asked.
TBilanCoursRessource ImprimerCoursEnPdf(test::TProgrammeSurBaseEssai& AProgramme, const QString& ADossier,
                                        TypeImpressionListeCours APresentation)
{
    TBilanCoursRessource bilan;
    test::TPiloteBoites pilote;
    pilote.DefinirDelaiEchap(60000);
    QPointer<TFicheImpCoursDeRessource> fiche;
    pilote.Puis([&](QWidget& ABoite) {
        fiche = dynamic_cast<TFicheImpCoursDeRessource*>(&ABoite);
        bilan.Vue = fiche != nullptr;
        if (!fiche) {
            ABoite.close();
            return;
        }
        if (APresentation == TypeImpressionListeCours::impOZMListe)
            fiche->RadioButtonModeOZM->Click();
        else
            fiche->RadioButtonModeCumul->Click();
        TSXSkinImprimanteListe& panneau = *fiche->QRVCLImprimante1;
        panneau.SetChoixDonnees(TypeChoixDonneesImp::impSelection);
        panneau.SetCibleImpression(TypeCibleRapport::impCiblePDF);
        TCibleRapportPDF* pdf = panneau.GetCiblePDF();
        if (!pdf) {
            ADD_FAILURE() << "the guest may write PDF files";
            fiche->close();
            return;
        }
        pdf->OptionsPDF().Repertoire = ADossier;
        pdf->OptionsPDF().ConfirmationRepertoire = false;
        pdf->OptionsPDF().OuvertureDossier = false;
        pdf->Options().UnDocumentParRessource = true;
        QTimer::singleShot(0, fiche, [fiche] { fiche->QRVCLImprimante1->BoutonPrint->ButtonClick(); });
    });
    AProgramme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdImpressionContexteClick);
    bilan.Fermee = fiche.isNull() || !fiche->isVisible();
    bilan.Fichiers = QDir(ADossier).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    return bilan;
}

// The teacher selected in the teachers list and his display of courses shown; the timetable
// list to one PDF named after him with a course's subject and its first lesson's dates, then the
// cumulated list naming him.
void ImprimerEnseignant(test::TProgrammeSurBaseEssai& AProgramme, TNetBaseTrans& ANet, TBaseXiOV& ABase, uint32_t AProfesseur,
                        uint32_t ACours)
{
    uint32_t relation = 0;
    {
        IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
        relation = test::RelierRessourcesImpression(ABase, AProfesseur, AProfesseur);
        t->Commit();
    }
    ASSERT_NE(relation, 0u);
    DefinirGenreListeCourant(TypeGenreListe::GL_Professeur);
    TypeInfosListe& professeurs = SelectionsDesListes()[size_t(TypeGenreListe::GL_Professeur)];
    const TEMPLATE_ENSEMBLE<uint32_t> avant = professeurs.Selection;
    professeurs.Selection.Vider();
    (void)professeurs.Selection.Ajouter(relation);
    (void)test::AfficherListeProgrammeEssai<QWidget>(QStringLiteral("ETATS.PROFESSEURS.COURSRESSOURCE"));

    const QString nom = ABase.XiRessource()->Get(AProfesseur).Nom;
    TParametresUtilisateur& parametres = *DonnerParametresUtilisateur();
    QString matiere;
    {
        const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(parametres);
        matiere = DonnerNomMatiereSelonParametres(TContexteMatieres{ABase, *client, {}}, ABase.XiCours()->Get(ACours).NumeroMatiere,
                                                  TypeGenreAffichage::GA_Liste);
    }
    ASSERT_FALSE(matiere.isEmpty());

    QTemporaryDir emploi;
    ASSERT_TRUE(emploi.isValid());
    const TBilanCoursRessource ozm = ImprimerCoursEnPdf(AProgramme, emploi.path(), TypeImpressionListeCours::impOZMListe);
    EXPECT_TRUE(ozm.Vue) << "\"Imprimer\" opens the print dialog of the courses of a resource";
    EXPECT_TRUE(ozm.Fermee) << "a print that went through closes the dialog";
    ASSERT_EQ(ozm.Fichiers.size(), 1) << ozm.Fichiers.join(u' ').toStdString() << AProgramme.Messages.join(u'|').toStdString();
    // Blanks become underscores in file names.
    EXPECT_TRUE(ozm.Fichiers.first().contains(QString(nom).replace(u' ', u'_'))) << ozm.Fichiers.first().toStdString();
    const QString texte = test::TexteDuPdf(QDir(emploi.path()).filePath(ozm.Fichiers.first()));
    EXPECT_TRUE(texte.contains(nom)) << texte.toStdString();
    EXPECT_TRUE(texte.contains(matiere)) << matiere.toStdString() << "\n" << texte.toStdString();
    // The course's lessons, from its day in its first week.
    const TSourcesImpressionCoursDeRessource sources(ABase, parametres, TypeGenreListe::GL_Professeur, nullptr);
    const TSourceListeCoursOZM& liste = sources.EmploiEnListe().Liste;
    const TypeCours cours = ABase.XiCours()->Get(ACours);
    const TDateTime premiere = liste.Date(liste.Jour(cours.Place), cours.DomaineCours.PremiereSemaine());
    // The month in full, short or as a number, as the column's width allows.
    bool date = false;
    for (const char* format : {"dd mmmm", "dd mmm", "dd/mm"})
        date = date || texte.contains(FormatDateTime(QString::fromLatin1(format), premiere, FormatSettingsFrancais()));
    EXPECT_TRUE(date) << FormatDateTime(QStringLiteral("dd mmmm"), premiere, FormatSettingsFrancais()).toStdString() << "\n"
                      << texte.toStdString();

    QTemporaryDir cumul;
    ASSERT_TRUE(cumul.isValid());
    const TBilanCoursRessource c = ImprimerCoursEnPdf(AProgramme, cumul.path(), TypeImpressionListeCours::impCumul);
    EXPECT_TRUE(c.Vue);
    ASSERT_EQ(c.Fichiers.size(), 1) << AProgramme.Messages.join(u'|').toStdString();
    const QString texteCumul = test::TexteDuPdf(QDir(cumul.path()).filePath(c.Fichiers.first()));
    EXPECT_TRUE(texteCumul.contains(nom)) << texteCumul.toStdString();
    professeurs.Selection = avant;
}

} // namespace

TEST(ImpressionCoursRessourceBaseOuverte, EmploiEnListeEtCumulDUnEnseignantEnPdf)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    test::InstallerCatalogueImpressionListe(programme);
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        uint32_t fils = 0;
        for (uint32_t n : ABase.XiCours()->NumerosArticles())
            if (ABase.XiCours()->Get(n).ParenteCours == TypeParenteCours::CoursFils)
                fils = n;
        uint32_t professeur = 0;
        for (uint32_t n : ABase.XiRessource()->NumerosArticles())
            if (const TypeRessource r = ABase.XiRessource()->Get(n); r.Genre == TypeGenreRessource::Professeur && !r.Nom.isEmpty())
                professeur = n;
        ASSERT_NE(fils, 0u);
        ASSERT_NE(professeur, 0u);
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            // The file keeps the child course placed but without weeks of its own: give it four.
            TypeCours place = ABase.XiCours()->Get(fils);
            place.DomaineCours = test::Intervalle(1, 4);
            place.DomainePotentiel = place.DomaineCours;
            ABase.XiCours()->ModifierCS(fils, place);
            t->Commit();
        }
        ImprimerEnseignant(programme, ANet, ABase, professeur, fils);
    });
}

// The same on the base of school size, for its first teacher with a placed course.
TEST(ImpressionCoursRessourceBaseOuverte, SurLaBaseEcole)
{
    const QString source = test::CheminBaseEcole();
    ASSERT_TRUE(QFile::exists(source)) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(source));
    test::InstallerCatalogueImpressionListe(programme);
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        uint32_t professeur = 0, cours = 0;
        for (uint32_t n : ABase.XiRessource()->NumerosArticles()) {
            if (ABase.XiRessource()->Get(n).Genre != TypeGenreRessource::Professeur)
                continue;
            for (uint32_t c : ABase.RequetesCours()->NumerosCoursDeRessourceNumero(n)) {
                const TypeCours k = ABase.XiCours()->Get(c);
                if ((k.Etat == TypeEtatCours::Pose || k.Etat == TypeEtatCours::Impose) && !k.DomaineCours.EstVide() &&
                    k.ParenteCours != TypeParenteCours::CoursPere && k.NumeroMatiere != 0) {
                    cours = c;
                    break;
                }
            }
            if (cours != 0) {
                professeur = n;
                break;
            }
        }
        ASSERT_NE(professeur, 0u) << "the school base has a teacher with a placed course";
        ImprimerEnseignant(programme, ANet, ABase, professeur, cours);
    });
}
