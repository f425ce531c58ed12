// The print dialog of the courses of a resource in the program, on a copy of the reference
// base: the base's teacher, whose child course is given four weeks and whose own row of the
// lists is added, is selected in the teachers list and his display of courses shown; "Imprimer"
// opens the dialog, which writes the timetable as a list to one PDF for the teacher (named after
// him, his course's subject and its lessons' dates read back with pdftotext), then the
// cumulated list from the same dialog; the same on the base of school size. There too: the
// counts of the display's selection the dialog shows, a student's answers and his timetable list.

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
#include "controls/boutons/SXbsSkinButton.h"
#include "domain/eleves/Eleve.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "screens/impression/coursderessource/ListeCoursOZM.h"
#include "screens/impression/coursderessource/OptionsOZM.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/requetes/RequetesEleves.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "controls/testing/ClicsEssai.h"

#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <functional>
#include <set>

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
            test::CliquerCase(*fiche->RadioButtonModeOZM);
        else
            test::CliquerCase(*fiche->RadioButtonModeCumul);
        TSXSkinImprimanteListe& panneau = *fiche->QRVCLImprimante1;
        test::CocherCase(*panneau.ChkBoxSelection, true);
        test::CocherCase(*panneau.RBSortiePDF, true);
        // The PDF target's folder and questions are its settings, not controls of the dialog.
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
        QTimer::singleShot(0, fiche, [fiche] { test::CliquerBouton(*fiche->QRVCLImprimante1->BoutonPrint); });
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

namespace {

// A placed course of a subject with weeks, neither a parent course nor unplaced.
bool CoursPlaceImprimable(const TypeCours& ACours)
{
    return (ACours.Etat == TypeEtatCours::Pose || ACours.Etat == TypeEtatCours::Impose) && !ACours.DomaineCours.EstVide() &&
           ACours.ParenteCours != TypeParenteCours::CoursPere && ACours.NumeroMatiere != 0;
}

// A student whose class attends placed courses over weeks he stays in it, with one of them.
struct TEleveAvecCours
{
    uint32_t Eleve = 0;
    uint32_t Classe = 0;
    uint32_t Cours = 0;
};

TEleveAvecCours EleveDontLaClasseSuitDesCours(TBaseXiOV& ABase)
{
    for (const uint32_t e : ABase.XiEleve()->NumerosArticles()) {
        if (ABase.XiEleve()->Get(e).Nom.isEmpty())
            continue;
        for (const uint32_t p : ABase.XiRelationRessourceEleve()->NumerosArticlesClassesTdsEtOptionsDEleveNumero(e)) {
            if (!ABase.XiRessource()->Existe(p) || ABase.XiRessource()->GenreRessourceNumero(p) != TypeGenreRessource::Classe)
                continue;
            for (const uint32_t c : ABase.RequetesCours()->NumerosCoursDeRessourceNumero(p)) {
                const TypeCours k = ABase.XiCours()->Get(c);
                if (CoursPlaceImprimable(k) &&
                    ABase.RequetesEleves()->LEleveEstPresentDansLaPromoDansLeDomaine(e, p, k.DomaineCours))
                    return {e, p, c};
            }
        }
    }
    return {};
}

// "Imprimer" on the display on show; AInspecter looks at the dialog, which is then closed.
bool InspecterFiche(test::TProgrammeSurBaseEssai& AProgramme, const std::function<void(TFicheImpCoursDeRessource&)>& AInspecter)
{
    test::TPiloteBoites pilote;
    pilote.DefinirDelaiEchap(60000);
    bool vue = false;
    pilote.Puis([&](QWidget& ABoite) {
        auto* fiche = dynamic_cast<TFicheImpCoursDeRessource*>(&ABoite);
        vue = fiche != nullptr;
        if (fiche)
            AInspecter(*fiche);
        ABoite.close();
    });
    AProgramme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdImpressionContexteClick);
    return vue;
}

} // namespace

// The data choice's counts the dialog shows, from the program's lists on the base of school
// size: the display's own resources (a class with one of its TD parts in the promotions list; a
// class and a TD part in the groupings list, counted after the groupings) counted by kind
// under the selection, their number beside it.
TEST(ImpressionCoursRessourceBaseOuverte, DecomptesDeLaSelectionSurLaBaseEcole)
{
    const QString source = test::CheminBaseEcole();
    ASSERT_TRUE(QFile::exists(source)) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(source));
    test::InstallerCatalogueImpressionListe(programme);
    const int32_t codeSortie = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        // A class and one of its TD parts (the class's row that shows the part), a grouping.
        uint32_t classe = 0, td = 0, groupe = 0;
        std::vector<uint32_t> classes, tds;
        for (const uint32_t n : ABase.XiRessource()->NumerosArticles()) {
            const TypeGenreRessource g = ABase.XiRessource()->GenreRessourceNumero(n);
            if (g == TypeGenreRessource::Classe)
                classes.push_back(n);
            else if (g == TypeGenreRessource::TD)
                tds.push_back(n);
            else if (g == TypeGenreRessource::Groupe && groupe == 0)
                groupe = n;
        }
        for (const uint32_t c : classes)
            for (const uint32_t t : tds)
                if (classe == 0 && ABase.XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(c, t) != 0) {
                    classe = c;
                    td = t;
                }
        ASSERT_NE(classe, 0u) << "the school base's classes list their TD parts";
        ASSERT_NE(groupe, 0u);

        const struct
        {
            const char* Nom;
            TypeGenreListe Genre;
            const char* Adresse;
            std::vector<std::pair<uint32_t, uint32_t>> Lignes;
            std::array<uint32_t, 4> Selection;
        } cas[] = {
            {"une classe et son TD", TypeGenreListe::GL_Classe, "ETATS.CLASSES.COURSRESSOURCE", {{classe, classe}, {classe, td}},
             {1, 1, 0, 0}},
            {"une classe et un TD d'un regroupement", TypeGenreListe::GL_Groupe, "PLANNINGS.GROUPES.COURSRESSOURCE",
             {{groupe, classe}, {groupe, td}}, {0, 1, 1, 0}},
        };
        for (const auto& k : cas) {
            SCOPED_TRACE(k.Nom);
            TEMPLATE_ENSEMBLE<uint32_t> lignes;
            {
                IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
                // Rows of the list on show, as the extraction leaves them.
                for (const auto& [conteneur, composante] : k.Lignes) {
                    const uint32_t n = test::RelierRessourcesImpression(ABase, conteneur, composante);
                    TypeRelationRessources ligne = ABase.XiRelationRessources()->Get(n);
                    ligne.EstExtrait = true;
                    ligne.EstVisualisable = true;
                    ABase.XiRelationRessources()->ModifierCS(n, ligne);
                    (void)lignes.Ajouter(n);
                }
                t->Commit();
            }
            DefinirGenreListeCourant(k.Genre);
            TypeInfosListe& liste = SelectionsDesListes()[size_t(k.Genre)];
            const TEMPLATE_ENSEMBLE<uint32_t> avant = liste.Selection;
            (void)test::AfficherListeProgrammeEssai<QWidget>(QString::fromLatin1(k.Adresse));
            // Both rows selected in the list on show, as a click with Ctrl would.
            liste.Selection = lignes;
            // The list's shared selection, the world's, as the screen before left it.
            if (liste.FInfosListe)
                liste.FInfosListe->SetSelection(lignes);
            std::array<uint32_t, 4> selection{};
            QString caption;
            EXPECT_TRUE(InspecterFiche(programme, [&](TFicheImpCoursDeRessource& AFiche) {
                selection = AFiche.Decompte().GetDecompteChoix(TypeChoixDonneesImp::impSelection).FDecompte;
                caption = AFiche.QRVCLImprimante1->ChkBoxSelection->Caption();
            }));
            EXPECT_EQ(selection, k.Selection);
            EXPECT_TRUE(caption.endsWith(QStringLiteral("(2)"))) << caption.toStdString();
            liste.Selection = avant;
        }
    });
    EXPECT_TRUE(programme.BaseOuverte) << codeSortie << " " << programme.Messages.join(u'|').toStdString();
}

// A student's answers on the base of school size, for a student whose class attends courses:
// his address and name from the students table, his promotions from his stays, his presence on
// the course's day, and the rows of his timetable list: the placed courses of his promotions he
// stays in, each with its subject.
TEST(ImpressionCoursRessourceBaseOuverte, ReponsesPourUnEtudiantSurLaBaseEcole)
{
    const QString source = test::CheminBaseEcole();
    ASSERT_TRUE(QFile::exists(source)) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(source));
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        const TEleveAvecCours choisi = EleveDontLaClasseSuitDesCours(ABase);
        ASSERT_NE(choisi.Eleve, 0u) << "a student of the school base attends his class's courses";
        const TypeEleve eleve = ABase.XiEleve()->Get(choisi.Eleve);
        TParametresUtilisateur& parametres = *DonnerParametresUtilisateur();
        const TSourcesImpressionCoursDeRessource sources(ABase, parametres, TypeGenreListe::GL_Eleve, nullptr);
        const TSourceImpressionOZM& s = sources.EmploiEnListe();
        EXPECT_EQ(s.AdresseEleve(choisi.Eleve), eleve.Email.trimmed());
        EXPECT_TRUE(s.TitreRessource(choisi.Eleve).contains(eleve.Nom)) << s.TitreRessource(choisi.Eleve).toStdString();

        // His promotions: those of his stays, the class among them.
        TOptionsOZM options(DomainePlein);
        const std::vector<uint32_t> promotions = s.Liste.RessourcesAssociees(TypeGenreListe::GL_Eleve, choisi.Eleve, options);
        std::vector<uint32_t> sejours = ABase.XiRelationRessourceEleve()->NumerosArticlesClassesTdsEtOptionsDEleveNumero(choisi.Eleve);
        std::vector<uint32_t> triees = promotions;
        std::sort(triees.begin(), triees.end());
        std::sort(sejours.begin(), sejours.end());
        sejours.erase(std::unique(sejours.begin(), sejours.end()), sejours.end());
        EXPECT_EQ(triees, sejours);

        const TypeCours cours = ABase.XiCours()->Get(choisi.Cours);
        ASSERT_TRUE(s.Liste.ElevePresent);
        EXPECT_TRUE(s.Liste.ElevePresent(choisi.Eleve, choisi.Classe, s.Liste.Jour(cours.Place), cours.DomaineCours));

        // The rows of the whole year: every placed course of his promotions in weeks he stays
        // there, and only those.
        options.FDateDebut = s.Liste.PremiereDate;
        options.FDateFin = TDateTime(s.Liste.PremiereDate.Valeur() + 7.0 * 53);
        std::set<uint32_t> attendus;
        for (const uint32_t p : sejours)
            for (const uint32_t c : ABase.RequetesCours()->NumerosCoursDeRessourceNumero(p)) {
                const TypeCours k = ABase.XiCours()->Get(c);
                if (CoursPlaceImprimable(k) && ABase.RequetesEleves()->LEleveEstPresentDansLaPromoDansLeDomaine(
                                                   choisi.Eleve, p, k.DomaineCours))
                    attendus.insert(c);
            }
        const TListeCoursOZM liste(TypeGenreListe::GL_Eleve, choisi.Eleve, options, s.Liste, true);
        std::set<uint32_t> listes;
        for (const TypeInfosCoursListe& l : liste.Lignes()) {
            listes.insert(l.NumeroCours);
            EXPECT_NE(l.NumeroMatiere, 0u) << l.NumeroCours;
            EXPECT_FALSE(l.LibelleMatiere.isEmpty()) << l.NumeroCours;
        }
        EXPECT_TRUE(listes.count(choisi.Cours)) << choisi.Cours;
        EXPECT_EQ(listes, attendus);
    });
    EXPECT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
}

// A student's timetable as a list from the program, on the base of school size: the student
// selected in the students list and his display of courses shown; "Imprimer" writes one PDF
// named after him with a course of his class, its subject and its first lesson's dates.
TEST(ImpressionCoursRessourceBaseOuverte, EmploiEnListeDUnEtudiantSurLaBaseEcole)
{
    const QString source = test::CheminBaseEcole();
    ASSERT_TRUE(QFile::exists(source)) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(source));
    test::InstallerCatalogueImpressionListe(programme);
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        const TEleveAvecCours choisi = EleveDontLaClasseSuitDesCours(ABase);
        ASSERT_NE(choisi.Eleve, 0u) << "a student of the school base attends his class's courses";
        DefinirGenreListeCourant(TypeGenreListe::GL_Eleve);
        TypeInfosListe& eleves = SelectionsDesListes()[size_t(TypeGenreListe::GL_Eleve)];
        const TEMPLATE_ENSEMBLE<uint32_t> avant = eleves.Selection;
        eleves.Selection.Vider();
        (void)eleves.Selection.Ajouter(choisi.Eleve);
        (void)test::AfficherListeProgrammeEssai<QWidget>(QStringLiteral("ETATS.ETUDIANTS.COURSRESSOURCE"));

        TParametresUtilisateur& parametres = *DonnerParametresUtilisateur();
        const TypeCours cours = ABase.XiCours()->Get(choisi.Cours);
        QString matiere;
        {
            const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(parametres);
            matiere = DonnerNomMatiereSelonParametres(TContexteMatieres{ABase, *client, {}}, cours.NumeroMatiere,
                                                      TypeGenreAffichage::GA_Liste);
        }
        ASSERT_FALSE(matiere.isEmpty());
        const QString nom = ABase.XiEleve()->Get(choisi.Eleve).Nom;

        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        const TBilanCoursRessource ozm = ImprimerCoursEnPdf(programme, dossier.path(), TypeImpressionListeCours::impOZMListe);
        EXPECT_TRUE(ozm.Vue);
        EXPECT_TRUE(ozm.Fermee);
        ASSERT_EQ(ozm.Fichiers.size(), 1) << ozm.Fichiers.join(u' ').toStdString() << programme.Messages.join(u'|').toStdString();
        EXPECT_TRUE(ozm.Fichiers.first().contains(QString(nom).replace(u' ', u'_'))) << ozm.Fichiers.first().toStdString();
        const QString texte = test::TexteDuPdf(QDir(dossier.path()).filePath(ozm.Fichiers.first()));
        EXPECT_TRUE(texte.contains(nom)) << texte.toStdString();
        EXPECT_TRUE(texte.contains(matiere)) << matiere.toStdString() << "\n" << texte.toStdString();
        const TSourcesImpressionCoursDeRessource sources(ABase, parametres, TypeGenreListe::GL_Eleve, nullptr);
        const TSourceListeCoursOZM& liste = sources.EmploiEnListe().Liste;
        const TDateTime premiere = liste.Date(liste.Jour(cours.Place), cours.DomaineCours.PremiereSemaine());
        bool date = false;
        for (const char* format : {"dd mmmm", "dd mmm", "dd/mm"})
            date = date || texte.contains(FormatDateTime(QString::fromLatin1(format), premiere, FormatSettingsFrancais()));
        EXPECT_TRUE(date) << FormatDateTime(QStringLiteral("dd mmmm"), premiere, FormatSettingsFrancais()).toStdString() << "\n"
                          << texte.toStdString();
        eleves.Selection = avant;
    });
    EXPECT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
}
