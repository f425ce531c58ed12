// Column widths of the list screens of the program over a copy of the reference base: a column
// widened as the user drags its edge is kept in the user's column catalogue under the main
// window's screen-size class, and comes back when the list rebuilds its columns and when its
// display is shown again; with the main window at 1280 × 1024 and at 1024 × 768 each list reads
// and writes the class of that size, leaving the other's width alone.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/AffichageProgrammeEssai.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/EnumereListe.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/AffichageListeOV.h"
#include "users/parametres/EtatSession.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <map>
#include <optional>

using namespace orv;

namespace {

struct Cas
{
    const char* Adresse;
    TypeEnumereListe Genre;
};

const Cas KListes[] = {
    {"PLANNINGS.PROFESSEURS.LISTE", TypeEnumereListe::ListeAffichageProf},
    {"PLANNINGS.SALLES.LISTE", TypeEnumereListe::ListeAffichageSalle},
    {"PLANNINGS.GROUPES.LISTE", TypeEnumereListe::ListeAffichageGroupe},
    {"PLANNINGS.CLASSES.LISTE", TypeEnumereListe::ListeAffichageClasse},
    {"PLANNINGS.ETUDIANTS.LISTE", TypeEnumereListe::ListeAffichageEleve},
    {"PLANNINGS.COURS.LISTE", TypeEnumereListe::ListeAffichageCours},
    {"PLANNINGS.MATIERES.LISTE", TypeEnumereListe::ListeAffichageMatiere},
};

void Tourner()
{
    for (int passe = 0; passe < 3; ++passe) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

// The width of the column of that name, none when the list does not show it (the shown column
// at grid column c is the shown position c + 1).
std::optional<int32_t> Largeur(TOzMStringList& AListe, const QString& ANom)
{
    for (int32_t c = AListe.FixedCols(); c < AListe.ColCount(); ++c)
        if (const int32_t n = AListe.NumeroColonneAffichee(c + 1); n > 0 && AListe.NomColonne(n) == ANom)
            return AListe.ColWidths(c);
    return std::nullopt;
}

uint32_t TailleCataloguee(TCatalogueColonnes& ACatalogue, TypeEnumereListe AGenre, const QString& ANom, int32_t AClasse)
{
    return ACatalogue.ChercherInfosColonneParNom(AGenre, ANom) ? ACatalogue.Courant().Taille[size_t(AClasse)] : 0;
}

} // namespace

TEST(LargeursColonnesBaseOuverte, UneLargeurChangeeRevientDansLaClasseDeLaFenetre)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    std::map<int32_t, int32_t> classes; // window width -> screen-size class
    bool vu = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV&) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        QWidget* fenetre = app->EcranPrincipal();
        auto* net = dynamic_cast<TSupNetBaseUtilisateur*>(&ANet);
        TCatalogueColonnes* catalogue = net ? CatalogueColonnes(*net) : nullptr;
        ASSERT_NE(catalogue, nullptr);
        // Per list, the column widened and its width under the class of the first size.
        std::map<int, std::pair<QString, uint32_t>> premieres;
        int32_t ecart = 20;
        for (const QSize taille : {QSize(1280, 1024), QSize(1024, 768)}) {
            fenetre->showNormal();
            fenetre->setGeometry(0, 0, taille.width(), taille.height());
            Tourner();
            for (int i = 0; i < int(std::size(KListes)); ++i) {
                const Cas& c = KListes[i];
                SCOPED_TRACE(std::string(c.Adresse) + " " + std::to_string(taille.width()));
                auto* ecran = test::AfficherListeProgrammeEssai<IAffichageListeOV>(QString::fromLatin1(c.Adresse));
                ASSERT_NE(ecran, nullptr);
                ASSERT_NE(ecran->Liste(), nullptr);
                const int32_t classe = EtatTailleAffichage().GenreTailleColonneCourant;
                classes[taille.width()] = classe;
                TOzMStringList& liste = *ecran->Liste()->Liste();
                // The first shown column the catalogue keeps; the same column at both sizes.
                QString nom = premieres.count(i) ? premieres[i].first : QString();
                int32_t colonne = -1;
                for (int32_t k = liste.FixedCols(); k < liste.ColCount() && colonne < 0; ++k) {
                    const QString n = liste.NomColonne(liste.NumeroColonneAffichee(k + 1));
                    if ((nom.isEmpty() && catalogue->ChercherInfosColonneParNom(c.Genre, n)) || n == nom) {
                        colonne = k;
                        nom = n;
                    }
                }
                ASSERT_GE(colonne, 0) << "a catalogued column is shown";
                const int32_t largeur = liste.ColWidths(colonne) + ecart;
                ecart += 3;
                // As the user's drag of the column's edge ends.
                liste.SetColWidths(colonne, largeur);
                EXPECT_EQ(TailleCataloguee(*catalogue, c.Genre, nom, classe), uint32_t(largeur))
                    << "kept under the window's class " << classe;
                if (premieres.count(i) && classes.begin()->second != classe) {
                    EXPECT_EQ(TailleCataloguee(*catalogue, c.Genre, nom, classes.begin()->second), premieres[i].second)
                        << "the other size's width is left alone";
                }
                premieres.emplace(i, std::make_pair(nom, uint32_t(largeur)));

                ecran->MettreAJourColonnes();
                Tourner();
                EXPECT_EQ(Largeur(liste, nom), largeur) << "after the columns are rebuilt";

                // Another display, then this one again.
                (void)test::AfficherListeProgrammeEssai<IAffichageListeOV>(
                    QString::fromLatin1(i == 0 ? KListes[1].Adresse : KListes[0].Adresse));
                auto* retour = test::AfficherListeProgrammeEssai<IAffichageListeOV>(QString::fromLatin1(c.Adresse));
                ASSERT_NE(retour, nullptr);
                ASSERT_NE(retour->Liste(), nullptr);
                EXPECT_EQ(Largeur(*retour->Liste()->Liste(), nom), largeur) << "after the display is shown again";
            }
        }
        vu = true;
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(vu);
    ASSERT_EQ(classes.size(), 2u);
    EXPECT_NE(classes[1280], classes[1024]) << "the two sizes have their own classes";
}
