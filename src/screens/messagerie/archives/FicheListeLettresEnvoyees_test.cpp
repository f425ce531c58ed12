// The archive of sent letters offscreen over the real skinned list and a fake of its world: the
// students' cumulative view (a student in two classes under both, reference picture), the
// teachers' tab without class, target, cumul or level buttons, "Tous" keeping the level for the
// return to the period, the day combos (a start after the end moves the end), the deletion
// (asked first, refused with the reason and the rows kept) and the reprint (nothing for
// cumulative rows, a missing archive skipped, password letters kept to the profile's
// administrators, one printer job a letter, the PDF target read back).

#include "screens/messagerie/archives/FicheListeLettresEnvoyees.h"

#include "controls/listes/OzMStringList.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "mail/courrier/ImprimableCourrier.h"
#include "platform/rtl/Possede.h"
#include "platform/testing/TexteDuPdf.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimantesEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/messagerie/archives/AffichageListeLettresEnvoyees.h"
#include "screens/messagerie/archives/testing/MondeArchivesCourriersEssai.h"
#include "users/parametres/InfosListes.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace orv {
namespace {

using G = TypeGenreIndividuMessage;
using CM = TypeCategorieMessage;
using Col = TypeColonneArchiveCourrier;

class FicheListeLettresEnvoyeesEssai : public ::testing::Test
{
protected:
    FicheListeLettresEnvoyeesEssai()
    {
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
        EXPECT_TRUE(Traductions.Charger({{QStringLiteral("SupConstSansDiplome"), QStringLiteral("Sans promotion")},
                                         {QStringLiteral("SupConstLettreTypeErreurSuppression"), QStringLiteral("Suppression impossible")},
                                         {QStringLiteral("EcrListeArchiveCourrierMotsDePasseNonReimprimes"),
                                          QStringLiteral("%d non réimprimé(s)")}}));
        // Alice is in 3A and in the Latin group, Bruno in 3B; letters in weeks 1 and 2.
        M.Classes[1] = {{10, QStringLiteral("3A")}, {20, QStringLiteral("Latin")}};
        M.Classes[2] = {{30, QStringLiteral("3B")}};
        M.Noms[{G::GIM_Etudiant, 1}] = QStringLiteral("ALICE Anne");
        M.Noms[{G::GIM_Etudiant, 2}] = QStringLiteral("BRUNO Paul");
        M.Noms[{G::GIM_Enseignant, 7}] = QStringLiteral("DURAND Marc");
        Alice = M.Lettre(G::GIM_Etudiant, 1, "Alice", M.Jour(1, 2));
        Bruno = M.Lettre(G::GIM_Etudiant, 2, "Bruno", M.Jour(2, 3), "Avertissement");
        Durand = M.Lettre(G::GIM_Enseignant, 7, "Durand", M.Jour(1, 4), "Mot de passe");
        for (uint32_t n : {Alice, Bruno, Durand})
            M.Archive(n, QStringLiteral("Bonjour ") + M.LettreEnvoyee(n).NomDestinataire);
        M.Semaines.Ajouter(1);
        M.Semaines.Ajouter(2);
        for (G g : {G::GIM_Enseignant, G::GIM_Etudiant, G::GIM_Parent}) {
            TypeReglagesArchiveCourriers r;
            r.SurPeriode = true;
            r.DateDebut = TDateTime(std::floor(M.Jour(1, 1)));
            r.DateFin = TDateTime(std::floor(M.Jour(2, 5)));
            r.Niveau = 3;
            r.NomColTri1 = QStringLiteral("ColArcCourrierDestinataire");
            r.NomColTri2 = QStringLiteral("ColArcCourrierDate");
            M.ReglagesParGenre[g] = r;
        }
    }
    ~FicheListeLettresEnvoyeesEssai() override
    {
        Fermer();
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    }

    void Fermer()
    {
        Possede<QWidget> fiche(std::exchange(Fiche, nullptr));
        fiche.reset();
    }
    TFicheListeLettresEnvoyees& Ouvrir(const char* AOnglet = "ETUDIANTS")
    {
        Fermer();
        M.Onglet = QString::fromLatin1(AOnglet);
        Fiche = TImplFrameAffichage::Construire<TFicheListeLettresEnvoyees>(&Parent, M);
        QRect r(0, 0, 520, 420);
        Fiche->RetaillerAffichage(nullptr, r);
        Fiche->InitialiserListe();
        return *Fiche;
    }
    // On show in its window, for the clicks on its controls.
    void Montrer()
    {
        Parent.resize(520, 420);
        Fiche->show();
        Parent.show();
        QApplication::processEvents();
    }
    // The level chosen by a click on its button at the right of the list (the plain view's for 0).
    void ChoisirNiveau(int ANiveau)
    {
        TSXSkinListe& liste = *Fiche->Liste();
        const int place = ANiveau == 0 ? TSXAscenseurVListe::PlaceSansCumul : liste.NombreNiveaux() - ANiveau;
        TSXFlatBoutonImage* bouton = liste.PanelDroite()->BoutonCumul(place);
        ASSERT_NE(bouton, nullptr) << "no button for level " << ANiveau;
        test::CliquerBouton(*bouton);
        ASSERT_EQ(liste.NiveauCourant(), ANiveau);
    }
    // The reprint button clicked; the letters it handed to the printer.
    int32_t Reimprimer()
    {
        const qsizetype avant = M.Journal.filter(QStringLiteral("Imprimer:")).size();
        test::CliquerBouton(*Fiche->BoutonReimprimer());
        return int32_t(M.Journal.filter(QStringLiteral("Imprimer:")).size() - avant);
    }
    TAffichageListeLettresEnvoyees& Table() { return *Fiche->TableAffichage(); }
    // The table's rows as "level:class/recipient", the letter number on letter rows.
    QStringList Lignes()
    {
        QStringList r;
        for (uint32_t rang = 1; rang <= Table().NombreArticlesVisibles(); ++rang) {
            TypeAffichageListeLettresEnvoyees L;
            if (Table().GetElementDeRang(rang, true, L))
                r << QStringLiteral("%1:%2/%3%4").arg(L.Niveau).arg(L.Classe, L.Destinataire,
                                                             L.EstLigneCumul ? QStringLiteral(":%1").arg(L.Cumul)
                                                                             : QStringLiteral("#%1").arg(L.Numero));
        }
        return r;
    }
    // The list's lines of the ranks given selected as the user does: a click on the first and a
    // Ctrl-click on each other.
    void SelectionnerRangs(const std::vector<uint32_t>& ARangs) { test::CliquerLignes(*Fiche->Liste(), ARangs); }
    // A letter's first row clicked in the list, on show, as the user does.
    void Selectionner(uint32_t ANumero)
    {
        const std::vector<TArticle<TypeAffichageListeLettresEnvoyees>*> lignes = Table().ArticlesDuNumero(ANumero);
        ASSERT_FALSE(lignes.empty());
        test::CliquerLigne(*Fiche->Liste(), Table().RangArticle(lignes.front()));
    }
    QStringList ColonnesAffichees()
    {
        QStringList r;
        TOzMStringList* grille = Fiche->Liste()->Liste();
        for (int32_t p = 1; p <= grille->ColCount(); ++p)
            r << grille->NomColonneAffichee(p);
        return r;
    }

    test::TTraductionsEssai Traductions;
    test::TMondeArchivesCourriersEssai M;
    QWidget Parent;
    TFicheListeLettresEnvoyees* Fiche = nullptr;
    uint32_t Alice = 0, Bruno = 0, Durand = 0;
};

TEST_F(FicheListeLettresEnvoyeesEssai, VueCumuleeDesElevesParClasse)
{
    Ouvrir();
    EXPECT_EQ(Lignes(), (QStringList{QStringLiteral("1:3A/:1"), QStringLiteral("2:3A/ALICE Anne:1"),
                                     QStringLiteral("3:3A/ALICE Anne#%1").arg(Alice), QStringLiteral("1:3B/:1"),
                                     QStringLiteral("2:3B/BRUNO Paul:1"), QStringLiteral("3:3B/BRUNO Paul#%1").arg(Bruno),
                                     QStringLiteral("1:Latin/:1"), QStringLiteral("2:Latin/ALICE Anne:1"),
                                     QStringLiteral("3:Latin/ALICE Anne#%1").arg(Alice)}))
        << Lignes().join(u' ').toStdString();
    EXPECT_EQ(Fiche->Liste()->NombreNiveaux(), 3);
    EXPECT_TRUE(Fiche->Liste()->AvecBoutonSansCumul());
    EXPECT_TRUE(ColonnesAffichees().contains(QStringLiteral("ColArcCourrierCumul")));

    // One of Alice's rows selects both and publishes her letter once.
    Montrer();
    Selectionner(Alice);
    EXPECT_EQ(M.Selection, std::vector<uint32_t>{Alice});
    EXPECT_EQ(Table().GetSelection().size(), 2u);
    EXPECT_EQ(Fiche->MonoSelection(), Alice);
    EXPECT_TRUE(Fiche->BoutonSupprimer()->isEnabled());
    EXPECT_TRUE(Fiche->BoutonReimprimer()->isEnabled());
    // A class row is never selected.
    EXPECT_FALSE(Fiche->ListeSurRequeteSelection(Fiche->Liste()->Liste()->FixedRows()));

    ASSERT_TRUE(Traductions.Charger({{QStringLiteral("SupConstSansDiplome"), QStringLiteral("Sans promotion")},
                                     {QStringLiteral("SupConstDu"), QStringLiteral("du")},
                                     {QStringLiteral("SupConstAu"), QStringLiteral("au")},
                                     {QStringLiteral("EcrListeArchiveCourrierSupprimerLaSelection"), QStringLiteral("Supprimer la sélection")},
                                     {QStringLiteral("EcrListeArchiveCourrierReimprimerLaSelection"), QStringLiteral("Réimprimer la sélection")}}));
    Ouvrir();
    Montrer();
    Selectionner(Alice);
    // The widths the display composition gives in the program.
    const int32_t largeurs[] = {70, 90, 80, 90, 50, 50};
    for (int32_t p = 1; p <= Fiche->Liste()->Liste()->ColCount(); ++p)
        Fiche->Liste()->ModifierLargeurColonne(p, largeurs[p - 1]);
    Fiche->resize(520, 420);
    Fiche->show();
    QApplication::processEvents();
    EXPECT_TRUE(test::ComparerAvecReference(Fiche->grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("liste_archive_courriers_eleves")));
}

TEST_F(FicheListeLettresEnvoyeesEssai, LesEnseignantsSansClasseNiCibleNiCumulNiNiveaux)
{
    Ouvrir("PROFESSEURS");
    EXPECT_EQ(ColonnesAffichees(), (QStringList{QStringLiteral("ColArcCourrierDestinataire"), QStringLiteral("ColArcCourrierDate"),
                                                QStringLiteral("ColArcCourrierModele"), QStringLiteral("ColArcCourrierCategorie")}));
    EXPECT_EQ(Fiche->Liste()->NombreNiveaux(), 0);
    EXPECT_FALSE(Table().EstVueCumulee()) << "a saved level 3 gives plain rows to teachers";
    EXPECT_EQ(Lignes(), QStringList{QStringLiteral("0:/DURAND Marc#%1").arg(Durand)});

    Ouvrir("PARENTS");
    EXPECT_TRUE(ColonnesAffichees().contains(QStringLiteral("ColArcCourrierCible")));
    EXPECT_FALSE(ColonnesAffichees().contains(QStringLiteral("ColArcCourrierClasse")));
    EXPECT_EQ(Fiche->Liste()->NombreNiveaux(), 0);
}

TEST_F(FicheListeLettresEnvoyeesEssai, TousGardeLeNiveauPourLeRetourALaPeriode)
{
    // A letter outside the period shows only under "Tous".
    const uint32_t ancienne = M.Lettre(G::GIM_Etudiant, 2, "Bruno", M.Jour(6, 1));
    Ouvrir();
    Montrer();
    EXPECT_TRUE(Fiche->BoutonPeriodeActive()->isChecked());
    EXPECT_EQ(Table().NumeroDuRang(1), 0u);

    test::CliquerCase(*Fiche->BoutonTous());
    EXPECT_TRUE(Fiche->BoutonTous()->isChecked());
    EXPECT_FALSE(M.ReglagesParGenre[G::GIM_Etudiant].SurPeriode);
    EXPECT_EQ(M.ReglagesParGenre[G::GIM_Etudiant].Niveau, 3u) << "the level is kept";
    EXPECT_FALSE(Table().EstVueCumulee());
    EXPECT_EQ(Table().NombreArticlesVisibles(), 3u);
    EXPECT_NE(Table().RangDuNumero(ancienne), 0u);
    EXPECT_EQ(Fiche->Liste()->NombreNiveaux(), 0);
    EXPECT_FALSE(Fiche->PanelDates()->isEnabled());
    EXPECT_EQ(Fiche->ComboDateDebut()->count(), 0);
    EXPECT_FALSE(ColonnesAffichees().contains(QStringLiteral("ColArcCourrierCumul")));

    // The old letter selected is dropped on the way back: it is not in the period.
    Selectionner(ancienne);
    test::CliquerCase(*Fiche->BoutonPeriodeActive());
    EXPECT_TRUE(M.ReglagesParGenre[G::GIM_Etudiant].SurPeriode);
    EXPECT_EQ(Fiche->NiveauAffichageListe(), 3);
    EXPECT_TRUE(Table().EstVueCumulee());
    EXPECT_EQ(Fiche->Liste()->NombreNiveaux(), 3);
    EXPECT_TRUE(M.Selection.empty());
    EXPECT_EQ(Table().RangDuNumero(ancienne), 0u);
}

TEST_F(FicheListeLettresEnvoyeesEssai, BoutonDeNiveauEnregistreEtReconstruit)
{
    Ouvrir();
    Montrer();
    Selectionner(Alice);
    // Level 1: classes only, nothing selected.
    ChoisirNiveau(1);
    EXPECT_EQ(M.ReglagesParGenre[G::GIM_Etudiant].Niveau, 1u);
    EXPECT_EQ(Table().NombreArticlesVisibles(), 3u);
    EXPECT_TRUE(M.Selection.empty());
    // No cumulation: one plain row a letter, the two sort cursors back.
    ChoisirNiveau(0);
    EXPECT_EQ(M.ReglagesParGenre[G::GIM_Etudiant].Niveau, 0u);
    EXPECT_FALSE(Table().EstVueCumulee());
    EXPECT_EQ(Fiche->Liste()->NombreTris(), 2);
    EXPECT_FALSE(ColonnesAffichees().contains(QStringLiteral("ColArcCourrierCumul")));
    // Type-ahead only in the plain view.
    EXPECT_GT(Table().GetRangPourParseur(QStringLiteral("BRU")), 0);
}

TEST_F(FicheListeLettresEnvoyeesEssai, UnCurseurDeTriDeplaceEstEnregistreEtLaSelectionGardee)
{
    M.ReglagesParGenre[G::GIM_Etudiant].Niveau = 0;
    Ouvrir();
    Montrer();
    ASSERT_EQ(Fiche->Liste()->NombreTris(), 2);
    Selectionner(Bruno);
    // Sorted on the template first: "Avertissement" (Bruno) before "Convocation" (Alice).
    Fiche->Liste()->DefinirColonneTri(1, QStringLiteral("ColArcCourrierModele"));
    Fiche->TrierColonnes(1u << 1);
    EXPECT_EQ(M.ReglagesParGenre[G::GIM_Etudiant].NomColTri1, QStringLiteral("ColArcCourrierModele"));
    EXPECT_EQ(M.ReglagesParGenre[G::GIM_Etudiant].NomColTri2, QStringLiteral("ColArcCourrierDate")) << "cursor 2 untouched";
    EXPECT_EQ(Table().NumeroDuRang(1), Bruno);
    EXPECT_EQ(Table().GetLettresEnvoyeesSelectionnees(), std::vector<uint32_t>{Bruno});
    EXPECT_EQ(Fiche->Liste()->LigneSelectionnee(1), Table().RangDuNumero(Bruno));
}

TEST_F(FicheListeLettresEnvoyeesEssai, UnDebutApresLaFinDeplaceLaFin)
{
    // One active week, the end saved on the Tuesday, the start on the Thursday.
    M.Semaines = TypeDomaine();
    M.Semaines.Ajouter(2);
    TypeReglagesArchiveCourriers& r = M.ReglagesParGenre[G::GIM_Etudiant];
    r.DateDebut = TDateTime(std::floor(M.Jour(2, 4)));
    r.DateFin = TDateTime(std::floor(M.Jour(2, 2)));
    Ouvrir();
    // On show in its window, for the clicks on its day boxes.
    Montrer();
    EXPECT_EQ(M.ReglagesParGenre[G::GIM_Etudiant].DateFin.Valeur(), std::floor(M.Jour(2, 4)));
    EXPECT_EQ(Fiche->ComboDateFin()->ItemIndex(), 3) << "the end combo shows Thursday";
    EXPECT_EQ(Table().RangDuNumero(Bruno), 0u) << "Bruno's Wednesday letter is outside Thursday";

    // The start moved to Monday: the end stays; Bruno's letter is back.
    test::ChoisirDansLaListe(*Fiche->ComboDateDebut(), 0);
    EXPECT_EQ(Fiche->ComboDateDebut()->ItemIndex(), 0);
    EXPECT_EQ(M.ReglagesParGenre[G::GIM_Etudiant].DateDebut.Valeur(), std::floor(M.Jour(2, 1)));
    EXPECT_EQ(M.ReglagesParGenre[G::GIM_Etudiant].DateFin.Valeur(), std::floor(M.Jour(2, 4)));
    EXPECT_NE(Table().RangDuNumero(Bruno), 0u);
    // The start moved to Friday, after the end: the end follows.
    test::ChoisirDansLaListe(*Fiche->ComboDateDebut(), 4);
    EXPECT_EQ(Fiche->ComboDateDebut()->ItemIndex(), 4);
    EXPECT_EQ(M.ReglagesParGenre[G::GIM_Etudiant].DateFin.Valeur(), std::floor(M.Jour(2, 5)));
    EXPECT_EQ(Fiche->ComboDateFin()->ItemIndex(), 4);
    // An end chosen before the start is the start.
    test::ChoisirDansLaListe(*Fiche->ComboDateFin(), 1);
    EXPECT_EQ(M.ReglagesParGenre[G::GIM_Etudiant].DateFin.Valeur(), std::floor(M.Jour(2, 5)));
}

TEST_F(FicheListeLettresEnvoyeesEssai, SuppressionDemandeeRefuseeOuFaite)
{
    Ouvrir();
    Montrer();
    Selectionner(Alice);

    // Refused by the user: nothing asked of the service.
    M.Reponses = {false};
    test::CliquerBouton(*Fiche->BoutonSupprimer());
    EXPECT_EQ(M.Questions.size(), 1);
    EXPECT_FALSE(M.Journal.join(u' ').contains(QStringLiteral("Supprimer:")));
    EXPECT_EQ(Table().NombreArticlesVisibles(), 9u);

    // Refused by the service: told with its reason, the rows kept.
    M.RefusSuppression = QStringLiteral("archive verrouillée");
    M.Reponses = {true};
    test::CliquerBouton(*Fiche->BoutonSupprimer());
    EXPECT_EQ(M.Bips, 1);
    ASSERT_FALSE(M.Messages.isEmpty());
    EXPECT_TRUE(M.Messages.last().contains(QStringLiteral("archive verrouillée"))) << M.Messages.last().toStdString();
    EXPECT_EQ(Table().NombreArticlesVisibles(), 9u);
    EXPECT_TRUE(M.LettreEnvoyeeExiste(Alice));

    // Done: both of Alice's classes lose their row; the Latin group, empty, goes.
    M.RefusSuppression.clear();
    M.Reponses = {true};
    test::CliquerBouton(*Fiche->BoutonSupprimer());
    EXPECT_TRUE(M.Journal.contains(QStringLiteral("Supprimer:%1").arg(Alice)));
    EXPECT_EQ(Lignes(), (QStringList{QStringLiteral("1:3B/:1"), QStringLiteral("2:3B/BRUNO Paul:1"),
                                     QStringLiteral("3:3B/BRUNO Paul#%1").arg(Bruno)}))
        << Lignes().join(u' ').toStdString();
    EXPECT_TRUE(M.Selection.empty());
    EXPECT_FALSE(Fiche->BoutonSupprimer()->isEnabled());
}

TEST_F(FicheListeLettresEnvoyeesEssai, SuppressionDePlusieursLettresEnUnAppel)
{
    Ouvrir();
    Montrer();
    ChoisirNiveau(0);
    SelectionnerRangs({1, 2});
    ASSERT_EQ(M.Selection.size(), 2u);
    M.Reponses = {true};
    test::CliquerBouton(*Fiche->BoutonSupprimer());
    EXPECT_EQ(M.Journal.filter(QStringLiteral("SupprimerTableau:")).size(), 1);
    EXPECT_EQ(Table().NombreArticlesVisibles(), 0u);
}

// ---- reprint

TEST_F(FicheListeLettresEnvoyeesEssai, ReimpressionUneTacheParLettreEtArchivesAbsentes)
{
    const uint32_t sansFichier = M.Lettre(G::GIM_Etudiant, 2, "Bruno", M.Jour(2, 4), "Retard");
    M.Archive(sansFichier, QStringLiteral("jamais lue"));
    M.FichiersAbsents = {M.LettreEnvoyee(sansFichier).NumeroFichierExterne};
    Ouvrir();
    Montrer();
    ChoisirNiveau(0);

    // Only cumulative rows would select no letter: here the level-3 view's class line.
    struct Cas
    {
        const char* Nom;
        std::vector<uint32_t> Lettres;
        size_t Travaux;
        bool Alerte;
    };
    for (const Cas& c : {Cas{"deux lettres", {Alice, Bruno}, 2, false}, Cas{"archive absente du disque", {sansFichier}, 0, true},
                         Cas{"une lue, une absente", {Bruno, sansFichier}, 1, false}}) {
        SCOPED_TRACE(c.Nom);
        M.Imprimante.Travaux.clear();
        M.Messages.clear();
        std::vector<uint32_t> rangs;
        for (uint32_t n : c.Lettres)
            rangs.push_back(Table().RangDuNumero(n));
        SelectionnerRangs(rangs);
        M.Reponses = {true};
        EXPECT_EQ(Reimprimer(), int32_t(c.Travaux));
        EXPECT_EQ(M.Imprimante.Travaux.size(), c.Travaux);
        for (const auto& t : M.Imprimante.Travaux)
            EXPECT_TRUE(t.Termine);
        EXPECT_EQ(M.Messages.contains(QStringLiteral("Les archives ne sont pas présentes sur le disque.")), c.Alerte);
    }
    EXPECT_FALSE(M.TextesImprimes.contains(QStringLiteral("jamais lue")));
    EXPECT_TRUE(M.Attentes.size() >= 3);
}

TEST_F(FicheListeLettresEnvoyeesEssai, ReimpressionDeLignesCumuleesSeulement)
{
    Ouvrir();
    Montrer();
    // The class line 3A of the cumulative view alone: clicked, it takes no selection.
    ASSERT_TRUE(test::CliquerLigneAvec(*Fiche->Liste(), 1, {}));
    EXPECT_TRUE(M.Selection.empty());
    M.Reponses = {true};
    // The button is off for class lines alone: its handler is run in code to show it still tells.
    EXPECT_FALSE(Fiche->BoutonReimprimer()->isEnabled());
    EXPECT_EQ(Fiche->ReimprimerSelection(), 0);
    EXPECT_TRUE(M.Imprimante.Travaux.empty());
    ASSERT_FALSE(M.Messages.isEmpty());
    EXPECT_EQ(M.Messages.last(), QStringLiteral("Les archives ne sont pas présentes sur le disque."));
    EXPECT_EQ(M.TitresMessages.last(), QStringLiteral("Réimpression des archives sélectionnées impossible !"));
}

TEST_F(FicheListeLettresEnvoyeesEssai, LesLettresDeMotDePasseSeulementPourLAdministrateur)
{
    M.Lettres[Durand]._Categorie = EnumEnEntierStocke(CM::CM_MotDePasse);
    const uint32_t autre = M.Lettre(G::GIM_Enseignant, 7, "Durand", M.Jour(1, 5), "Convocation");
    M.Archive(autre, QStringLiteral("Convocation"));
    for (const bool administrateur : {false, true}) {
        SCOPED_TRACE(administrateur);
        M.Administrateur = administrateur;
        M.Imprimante.Travaux.clear();
        M.Messages.clear();
        M.TextesImprimes.clear();
        Ouvrir("PROFESSEURS");
        Montrer();
        SelectionnerRangs({1, 2});
        M.Reponses = {true};
        EXPECT_EQ(Reimprimer(), administrateur ? 2 : 1);
        EXPECT_EQ(M.TextesImprimes.contains(QStringLiteral("Bonjour Durand")), administrateur);
        EXPECT_EQ(M.Messages.contains(QStringLiteral("1 non réimprimé(s)")), !administrateur)
            << M.Messages.join(u'|').toStdString();
    }
}

// What a poppler tool prints of a file; the test fails when the tool is missing (scripts/setup).
QString TextePdfArchive(const QString& AChemin, const char* AOutil, const QStringList& AOptions)
{
    const QString outil = QStandardPaths::findExecutable(QString::fromLatin1(AOutil));
    if (outil.isEmpty())
        return QStringLiteral("%1 introuvable").arg(QString::fromLatin1(AOutil));
    QProcess p;
    p.start(outil, AOptions + QStringList{AChemin});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(FicheListeLettresEnvoyeesEssai, ReimpressionVersLeFichierPdf)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    test::TImprimantesEssai imprimantes;
    test::TDialoguesCibleEssai dialogues;
    int32_t fichier = 0;
    // Each letter one PDF document, as the PDF target writes a job.
    M.Imprimer = [&](const TCourrier& ALettre) {
        TRapport rapport;
        TCibleRapportPDF cible(rapport, imprimantes, dialogues);
        rapport.SetCibleRapport(&cible, TypeCibleRapport::impCiblePDF);
        ConfigurerRapportCourrier(rapport.Options());
        rapport.Options().NomDuJob = QStringLiteral("Archive%1").arg(++fichier);
        cible.OptionsPDF().Repertoire = dossier.path();
        cible.OptionsPDF().ConfirmationRepertoire = false;
        rapport.CreerImprimable<TImprimableCourrier>();
        rapport.AjouterSourceImprimable(TImprimableCourrier::Source(ALettre, QString()));
        return cible.Lancer();
    };
    Ouvrir();
    Montrer();
    Selectionner(Bruno);
    M.Reponses = {true};
    ASSERT_EQ(Reimprimer(), 1);
    const QStringList fichiers = QDir(dossier.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(fichiers.size(), 1) << fichiers.join(u' ').toStdString();
    const QString chemin = dossier.filePath(fichiers.at(0));
    const QString infos = TextePdfArchive(chemin, "pdfinfo", {});
    EXPECT_TRUE(infos.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b")))) << infos.toStdString();
    const QString texte = test::TexteDuPdf(chemin);
    EXPECT_EQ(texte.simplified(), QStringLiteral("Bonjour Bruno")) << texte.toStdString();
}

} // namespace
} // namespace orv
