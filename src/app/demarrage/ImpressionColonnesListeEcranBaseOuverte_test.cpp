// A list print follows the list on screen it is opened from, on a copy of the reference base:
// through the list's key button and its "Personnalisation des listes" dialog, driven by clicks,
// the user moves a column to the head of the list and hides another, which the list then shows;
// "Imprimer" opens the print dialog, whose printed columns are the list's shown ones in its order
// (the hidden one not printed, the columns the print cannot do without kept), and the PDF written
// by clicks reads the titles in that order; for a kind whose print reads its cells through the
// list's columns (every kind here), the cells of the list's first resource row in the moved column
// and the one the print cannot do without read back on paper as the list says them. One case per
// kind whose print follows its list.

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"
#include "app/demarrage/testing/RegroupementsProgrammeEssai.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/SXSkinTransfert.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "display/menus/EcrMenus.h"
#include "presentation/cellules/ColonnesListeSkinnee.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "printing/listes/InfosColonneImp.h"
#include "screens/cours/liste/EcrListeCours.h"
#include "screens/impression/listecours/FicheImpCoursListe.h"
#include "screens/impression/listes/FicheImpDiplomeListe.h"
#include "screens/impression/listes/FicheImpEleveListe.h"
#include "screens/impression/listes/FicheImpEnseignantListe.h"
#include "screens/impression/listes/FicheImpGroupeListe.h"
#include "screens/impression/listes/FicheImpMatiereListe.h"
#include "screens/impression/listes/FicheImpParentListe.h"
#include "screens/impression/listes/FicheImpSalleListe.h"
#include "screens/listes/classes/ecran/EcrListeClasse.h"
#include "screens/listes/eleves/FicheListeEtudiants.h"
#include "screens/listes/groupes/EcrListeGroupe.h"
#include "screens/listes/matieres/ecran/EcrListeMatiere.h"
#include "screens/listes/parents/EcrListeParents.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"
#include "screens/listes/salles/ecran/EcrListeSalle.h"
#include "screens/parametres/colonnes/FicheEditionDesListes.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"

#include <QAction>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

using namespace orv;

namespace {

using A = TypeAttributColonne;

// What a case reads after its print: the screen list's shown columns, the dialog's printed
// ones, and the PDF's text.
struct TLu
{
    QStringList Ecran;
    QStringList Imprimees;
    // The list's texts of its first resource row in the moved column and the one the print
    // cannot do without (empty ones left out).
    QStringList Cellules;
    test::TBilanImpressionListe Bilan;
    QString Texte;
};

struct TCasGenre
{
    const char* Nom;
    // The kind's resources listed first (none for the subjects, listed as they are).
    std::optional<TypeGenreRessource> Genre;
    // What the base is given before (the reference base has no group of its own).
    void (*Preparer)(TNetBaseTrans&, TBaseXiOV&);
    TypeEnumereListe ListeEcran;
    TypeEnumereListe ListeImpression;
    // The column moved first on screen, the one hidden there, one the print cannot do without.
    QString Deplacee, Cachee, Obligatoire;
    // The page's titles are text pdftotext reads back (the course list draws its titles band
    // otherwise).
    bool TitresLus;
    // The print's cells are the texts the list's columns say.
    bool CellulesDeLaListe;
    // Shows the list of the kind, then prints it by clicks into the folder.
    std::function<TLu(test::TProgrammeSurBaseEssai&, const QString&, const TCasGenre&)> Imprimer;
};

// The main menu's "Personaliser la liste" picked over the list on show; in the dialog it opens
// over that list, the row of ACas.Cachee among the shown columns clicked and the remove button
// clicked, then the row of ACas.Deplacee clicked and the up button clicked until it heads the shown
// columns; then "Fermer". The list on screen follows each gesture at once. A control the user
// cannot reach fails the test.
void PersonnaliserParClics(test::TProgrammeSurBaseEssai& AProgramme, TSXSkinListe& AListe, const TCasGenre& ACas)
{
    TFicheMenus* menus = AProgramme.Application->FicheMenus();
    ASSERT_NE(menus, nullptr);
    QAction* item = menus->Item(u"CmdPersonnalisationDesListes");
    ASSERT_NE(item, nullptr) << "the menu has no item to customise the list";
    bool vu = false;
    test::TPiloteBoites pilote;
    pilote.DefinirDelaiEchap(20000);
    pilote.PuisBoite<TFicheEditionDesListes>([&](TFicheEditionDesListes& AFiche) {
        vu = true;
        TSXSkinTransfert& transfert = *AFiche.OzMSelectionColonnes;
        const auto ligne = [&AFiche](const QString& ANom) {
            const std::vector<QString> noms = AFiche.NomsDestination();
            const auto it = std::find(noms.begin(), noms.end(), ANom);
            return it == noms.end() ? 0u : uint32_t(it - noms.begin()) + 1;
        };
        const auto gestes = [&] {
            const uint32_t cachee = ligne(ACas.Cachee);
            ASSERT_GT(cachee, 0u) << ACas.Cachee.toStdString() << " is not among the shown columns";
            ASSERT_NO_FATAL_FAILURE(test::CliquerLigne(*transfert.FenetreDestination(), cachee));
            ASSERT_NO_FATAL_FAILURE(test::CliquerBouton(*transfert.BtnEnlever()));
            ASSERT_EQ(ligne(ACas.Cachee), 0u) << ACas.Cachee.toStdString() << " stayed shown";
            EXPECT_FALSE(TColonnesListeSkinnee(AListe).ColonnesMontrees().contains(ACas.Cachee)) << "the list still shows it";
            const uint32_t deplacee = ligne(ACas.Deplacee);
            ASSERT_GT(deplacee, 0u) << ACas.Deplacee.toStdString() << " is not among the shown columns";
            ASSERT_NO_FATAL_FAILURE(test::CliquerLigne(*transfert.FenetreDestination(), deplacee));
            ASSERT_NE(transfert.BtnUp(), nullptr) << "the dialog has no up button";
            for (uint32_t l = deplacee; l > 1; --l) {
                ASSERT_NO_FATAL_FAILURE(test::CliquerBouton(*transfert.BtnUp()));
                ASSERT_EQ(ligne(ACas.Deplacee), l - 1) << ACas.Deplacee.toStdString() << " does not go up";
            }
            const QStringList montrees = TColonnesListeSkinnee(AListe).ColonnesMontrees();
            EXPECT_TRUE(!montrees.isEmpty() && montrees.front() == ACas.Deplacee) << "the list shows " << montrees.join(u'|').toStdString();
        };
        gestes();
        test::CliquerBouton(*AFiche.BtnFermer);
    });
    menus->Executer(TypeCommandeMenu::CmdPersonnalisationDesListesClick, item);
    ASSERT_TRUE(vu) << "the menu item opened no dialog";
}

template <class TFiche, class TListe>
TLu ImprimerGenre(test::TProgrammeSurBaseEssai& AProgramme, const QString& ADossier, const char* AAdresse,
                  const TCasGenre& ACas)
{
    TLu lu;
    TListe* liste = test::AfficherListeProgrammeEssai<TListe>(QString::fromLatin1(AAdresse));
    if (!liste || !liste->Liste()) {
        ADD_FAILURE() << "the display shows the list";
        return lu;
    }
    // The user's gestures: the main menu opens "Personnalisation des listes" over the list; there
    // the hidden column's row is clicked and sent to the available ones, the moved column's row
    // clicked and raised by the up button to the top of the shown ones, then "Fermer".
    PersonnaliserParClics(AProgramme, *liste->Liste(), ACas);
    if (::testing::Test::HasFatalFailure()) {
        return lu;
    }
    // "Fermer" keeps both on screen.
    {
        const QStringList montrees = TColonnesListeSkinnee(*liste->Liste()).ColonnesMontrees();
        EXPECT_FALSE(montrees.isEmpty() || montrees.front() != ACas.Deplacee) << "moved on screen: " << montrees.join(u'|').toStdString();
        EXPECT_FALSE(montrees.contains(ACas.Cachee)) << "hidden on screen: " << montrees.join(u'|').toStdString();
    }
    const TColonnesListeSkinnee colonnes(*liste->Liste());
    lu.Ecran = colonnes.ColonnesMontrees();
    for (int32_t rang = 1; size_t(rang) <= colonnes.NombreLignes() && lu.Cellules.isEmpty(); ++rang)
        if (!colonnes.TexteCellule(ACas.Obligatoire, rang).isEmpty())
            for (const QString& nom : {ACas.Obligatoire, ACas.Deplacee})
                if (const QString texte = colonnes.TexteCellule(nom, rang); !texte.isEmpty())
                    lu.Cellules << texte;
    lu.Bilan = test::ImprimerListeEnPdf<TFiche>(AProgramme, ADossier,
                                                [&lu](TFiche& AFiche) { lu.Imprimees = test::ColonnesImprimeesListe(AFiche); });
    if (lu.Bilan.Fichiers.size() == 1)
        // The page's ligatures ("ﬀ") read back as their letters.
        lu.Texte = test::TexteDuPdf(QDir(ADossier).filePath(lu.Bilan.Fichiers.first())).normalized(QString::NormalizationForm_KC);
    return lu;
}

// A column's printed title: its long one, or its short one where the long one does not fit.
struct TTitre
{
    QString Long, Court;
};

// Where each title stands, read from left to right on the first line of the text that holds the
// first one: each looked for after the one before, whole (long or short) or by its first letters
// where the print shortened it to fit its column; -1 for one not read back there. None without
// such a line.
std::vector<qsizetype> PlacesDesTitres(const QString& ATexte, const std::vector<TTitre>& ATitres)
{
    const auto place = [](const QString& ALigne, const TTitre& ATitre, qsizetype ADepuis) {
        for (const QString& t : {ATitre.Long, ATitre.Court, ATitre.Long.left(5), ATitre.Court.left(5)})
            if (!t.isEmpty())
                if (const qsizetype p = ALigne.indexOf(t, ADepuis); p >= 0)
                    return p;
        return qsizetype(-1);
    };
    if (ATitres.empty())
        return {};
    for (const QString& ligne : ATexte.split(u'\n')) {
        qsizetype depuis = place(ligne, ATitres.front(), 0);
        if (depuis < 0)
            continue;
        std::vector<qsizetype> places{depuis};
        for (size_t i = 1; i < ATitres.size(); ++i) {
            const qsizetype p = place(ligne, ATitres[i], depuis + 1);
            places.push_back(p);
            if (p >= 0)
                depuis = p;
        }
        return places;
    }
    return {};
}

// A cell's text read back on paper: whole, or by its first letters (four at least) and the point
// the print ends it with where it does not fit its column.
bool CelluleLue(const QString& ATexte, const QString& ACellule)
{
    if (ATexte.contains(ACellule))
        return true;
    for (qsizetype n = ACellule.size() - 1; n >= 4; --n)
        if (ATexte.contains(ACellule.left(n) + u'.'))
            return true;
    return false;
}

} // namespace

TEST(ImpressionColonnesListeEcranBaseOuverte, LesColonnesImprimeesSontCellesDeLaListeALEcran)
{
    using L = TypeEnumereListe;
    using G = TypeGenreRessource;
    const TCasGenre cas[] = {
        {"rooms", G::Salle, nullptr, L::ListeAffichageSalle, L::ListeImpressionSalle, QStringLiteral("ColSalleEff"),
         QStringLiteral("ColSalleFamille"), QStringLiteral("ColSalleNom"), true, true,
         [](test::TProgrammeSurBaseEssai& P, const QString& D, const TCasGenre& C) {
             return ImprimerGenre<TFicheImpSalleListe, TFicheListeSalle>(P, D, "PLANNINGS.SALLES.LISTE", C);
         }},
        {"teachers", G::Professeur, nullptr, L::ListeAffichageProf, L::ListeImpressionProf, QStringLiteral("ColProfPrenom"),
         QStringLiteral("ColProfCode"), QStringLiteral("ColProfNom"), true, true,
         [](test::TProgrammeSurBaseEssai& P, const QString& D, const TCasGenre& C) {
             return ImprimerGenre<TFicheImpEnseignantListe, TFicheListeProfesseur>(P, D, "PLANNINGS.PROFESSEURS.LISTE", C);
         }},
        {"promotions", G::Classe, nullptr, L::ListeAffichageClasse, L::ListeImpressionClasse, QStringLiteral("ColClasseFamille"),
         QStringLiteral("ColClasseCode"), QStringLiteral("ColClasseNom"), true, true,
         [](test::TProgrammeSurBaseEssai& P, const QString& D, const TCasGenre& C) {
             return ImprimerGenre<TFicheImpDiplomeListe, TFicheListeClasse>(P, D, "PLANNINGS.CLASSES.LISTE", C);
         }},
        {"groups", G::Groupe,
         [](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
             QString classe;
             test::CreerRegroupementsEssai(ANet, ABase, classe);
         },
         L::ListeAffichageGroupe, L::ListeImpressionGroupe, QStringLiteral("ColGroupeEffSaisi"),
         QStringLiteral("ColGroupeCode"), QStringLiteral("ColGroupeNom"), true, true,
         [](test::TProgrammeSurBaseEssai& P, const QString& D, const TCasGenre& C) {
             return ImprimerGenre<TFicheImpGroupeListe, TFicheListeGroupe>(P, D, "PLANNINGS.GROUPES.LISTE", C);
         }},
        {"subjects", std::nullopt, nullptr, L::ListeAffichageMatiere, L::ListeImpressionMatiere, QStringLiteral("ColMatiereCode"),
         QStringLiteral("ColMatiereFamille"), QStringLiteral("ColMatiereLibelle"), true, true,
         [](test::TProgrammeSurBaseEssai& P, const QString& D, const TCasGenre& C) {
             return ImprimerGenre<TFicheImpMatiereListe, TFichelisteMatiere>(P, D, "PLANNINGS.MATIERES.LISTE", C);
         }},
        {"students", std::nullopt, nullptr, L::ListeAffichageEleve, L::ListeImpressionEleve, QStringLiteral("ColEleveClasse"),
         QStringLiteral("ColEleveTD"), QStringLiteral("ColEleveNom"), true, true,
         [](test::TProgrammeSurBaseEssai& P, const QString& D, const TCasGenre& C) {
             return ImprimerGenre<TFicheImpEleveListe, TFicheListeEtudiants>(P, D, "PLANNINGS.ETUDIANTS.LISTE", C);
         }},
        {"parents", std::nullopt, nullptr, L::ListeAffichageParents, L::ListeImpressionParents,
         QStringLiteral("ColParentsProfession"), QStringLiteral("ColParentsCivilite"), QStringLiteral("ColParentsNom"), true, true,
         [](test::TProgrammeSurBaseEssai& P, const QString& D, const TCasGenre& C) {
             return ImprimerGenre<TFicheImpParentListe, TFicheListeParents>(P, D, "ABSENCES.PARENTS", C);
         }},
        {"courses", std::nullopt, nullptr, L::ListeAffichageCours, L::ListeImpressionCours, QStringLiteral("ColCoursProf"),
         QStringLiteral("ColCoursClasse"), QStringLiteral("ColCoursDuree"), false, true,
         [](test::TProgrammeSurBaseEssai& P, const QString& D, const TCasGenre& C) {
             return ImprimerGenre<TFicheImpCoursListe, TFicheListeCours2>(P, D, "PLANNINGS.COURS.LISTE", C);
         }},
    };
    for (const TCasGenre& c : cas) {
        SCOPED_TRACE(c.Nom);
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        test::TProgrammeSurBaseEssai programme(mrOk);
        ASSERT_TRUE(programme.Preparer());
        test::InstallerCatalogueImpressionListe(programme);
        TLu lu;
        std::vector<TTitre> titres;
        (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
            if (c.Preparer) {
                ASSERT_NO_FATAL_FAILURE(c.Preparer(ANet, ABase));
            }
            if (c.Genre) {
                ASSERT_FALSE(test::ListerRessourcesDuGenre(ANet, ABase, *c.Genre).isEmpty());
            }
            auto* net = dynamic_cast<TSupNetBaseUtilisateur*>(&ANet);
            TCatalogueColonnes* catalogue = net ? CatalogueColonnes(*net) : nullptr;
            ASSERT_NE(catalogue, nullptr);
            // The user's list before the gestures: the column to move and the one to hide shown.
            for (const QString& nom : {c.Deplacee, c.Cachee})
                catalogue->ModifierAttributsColonne(c.ListeEcran, nom, TypeAttributsColonne({A::ColVisible}), true);
            lu = c.Imprimer(programme, dossier.path(), c);
            for (const QString& nom : lu.Imprimees) {
                TypeInfosColonne infos;
                if (TInfosColonneImp::GetByNom(*catalogue, c.ListeImpression, nom, infos))
                    titres.push_back({infos.LibelleLong, infos.LibelleCourt});
            }
        });
        ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
        ASSERT_FALSE(lu.Ecran.isEmpty());
        EXPECT_EQ(lu.Ecran.front(), c.Deplacee) << lu.Ecran.join(u'|').toStdString();
        EXPECT_FALSE(lu.Ecran.contains(c.Cachee));
        // The printed columns: the list's shown ones the print has, in its order, and the one it
        // cannot do without.
        ASSERT_FALSE(lu.Imprimees.isEmpty());
        EXPECT_EQ(lu.Imprimees.front(), c.Deplacee) << lu.Imprimees.join(u'|').toStdString();
        EXPECT_FALSE(lu.Imprimees.contains(c.Cachee));
        EXPECT_TRUE(lu.Imprimees.contains(c.Obligatoire));
        qsizetype precedente = -1;
        for (const QString& nom : lu.Imprimees) {
            const qsizetype place = lu.Ecran.indexOf(nom);
            if (place < 0)
                continue;
            EXPECT_GT(place, precedente) << nom.toStdString() << ": in the list's order";
            precedente = place;
        }
        // On paper: the titles in that order on one line, and the cells as the list says them.
        ASSERT_EQ(lu.Bilan.Fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
        if (c.CellulesDeLaListe) {
            EXPECT_FALSE(lu.Cellules.isEmpty());
            for (const QString& texte : lu.Cellules)
                EXPECT_TRUE(CelluleLue(lu.Texte, texte)) << texte.toStdString() << " in " << lu.Texte.toStdString();
        }
        if (!c.TitresLus)
            continue;
        ASSERT_EQ(titres.size(), size_t(lu.Imprimees.size()));
        const std::vector<qsizetype> places = PlacesDesTitres(lu.Texte, titres);
        ASSERT_EQ(places.size(), titres.size()) << lu.Texte.toStdString();
        // Most titles read back in that order (the print shortens some past reading, and a page
        // holds the columns that fit).
        const auto lus = std::count_if(places.begin(), places.end(), [](qsizetype p) { return p >= 0; });
        EXPECT_GE(lus, std::max<qsizetype>(2, qsizetype(places.size()) / 2)) << lu.Texte.toStdString();
    }
}
