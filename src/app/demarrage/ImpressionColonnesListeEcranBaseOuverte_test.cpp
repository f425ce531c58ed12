// A list print follows the list on screen it is opened from, on a copy of the reference base:
// the user's list shows a column moved first and one hidden; "Imprimer" opens the print dialog,
// whose printed columns are the list's shown ones in its order (the hidden one not printed, the
// columns the print cannot do without kept), and the PDF written by clicks reads the titles in
// that order. One case per kind whose print follows its list.

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "controls/listes/OzMStringList.h"
#include "presentation/cellules/ColonnesListeSkinnee.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "printing/listes/InfosColonneImp.h"
#include "screens/impression/listes/FicheImpSalleListe.h"
#include "screens/listes/salles/ecran/EcrListeSalle.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace orv;

namespace {

using A = TypeAttributColonne;

// What a case reads after its print: the screen list's shown columns, the dialog's printed
// ones, and the PDF's text.
struct TLu
{
    QStringList Ecran;
    QStringList Imprimees;
    test::TBilanImpressionListe Bilan;
    QString Texte;
};

struct TCasGenre
{
    const char* Nom;
    TypeGenreRessource Genre;
    QString Adresse;
    TypeEnumereListe ListeEcran;
    TypeEnumereListe ListeImpression;
    // The column moved first on screen, the one hidden there, one the print cannot do without.
    QString Deplacee, Cachee, Obligatoire;
    // Shows the list of the kind, then prints it by clicks into the folder.
    std::function<TLu(test::TProgrammeSurBaseEssai&, const QString&)> Imprimer;
};

template <class TFiche, class TListe>
TLu ImprimerGenre(test::TProgrammeSurBaseEssai& AProgramme, const QString& ADossier, const QString& AAdresse)
{
    TLu lu;
    TListe* liste = test::AfficherListeProgrammeEssai<TListe>(AAdresse);
    if (!liste || !liste->Liste()) {
        ADD_FAILURE() << "the display shows the list";
        return lu;
    }
    lu.Ecran = TColonnesListeSkinnee(*liste->Liste()).ColonnesMontrees();
    lu.Bilan = test::ImprimerListeEnPdf<TFiche>(AProgramme, ADossier,
                                                [&lu](TFiche& AFiche) { lu.Imprimees = test::ColonnesImprimeesListe(AFiche); });
    if (lu.Bilan.Fichiers.size() == 1)
        lu.Texte = test::TexteDuPdf(QDir(ADossier).filePath(lu.Bilan.Fichiers.first()));
    return lu;
}

// The rank of the first column the kind's list shows.
uint32_t PremierRangMontre(const TCatalogueColonnes& ACatalogue, TypeEnumereListe AListe)
{
    for (uint32_t n : ACatalogue.NumerosParRang(AListe)) {
        const TypeInfosColonne e = ACatalogue.Table().Get(n);
        if (e.Attributs.Contient(A::ColAutorise) && e.Attributs.Contient(A::ColVisible))
            return e.Rang;
    }
    return 1;
}

// A column's printed title: its long one, or its short one where the long one does not fit.
struct TTitre
{
    QString Long, Court;
};

// The first line of the text that holds every title, and where each stands in it (none without
// such a line).
std::vector<qsizetype> PlacesDesTitres(const QString& ATexte, const std::vector<TTitre>& ATitres)
{
    for (const QString& ligne : ATexte.split(u'\n')) {
        std::vector<qsizetype> places;
        for (const TTitre& t : ATitres) {
            const qsizetype l = ligne.indexOf(t.Long);
            places.push_back(l >= 0 ? l : ligne.indexOf(t.Court));
        }
        if (std::find(places.begin(), places.end(), qsizetype(-1)) == places.end())
            return places;
    }
    return {};
}

} // namespace

TEST(ImpressionColonnesListeEcranBaseOuverte, LesColonnesImprimeesSontCellesDeLaListeALEcran)
{
    const TCasGenre cas[] = {
        {"rooms", TypeGenreRessource::Salle, QStringLiteral("PLANNINGS.SALLES.LISTE"), TypeEnumereListe::ListeAffichageSalle,
         TypeEnumereListe::ListeImpressionSalle, QStringLiteral("ColSalleEff"), QStringLiteral("ColSalleFamille"),
         QStringLiteral("ColSalleNom"),
         [](test::TProgrammeSurBaseEssai& P, const QString& D) {
             return ImprimerGenre<TFicheImpSalleListe, TFicheListeSalle>(P, D, QStringLiteral("PLANNINGS.SALLES.LISTE"));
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
            ASSERT_FALSE(test::ListerRessourcesDuGenre(ANet, ABase, c.Genre).isEmpty());
            auto* net = dynamic_cast<TSupNetBaseUtilisateur*>(&ANet);
            TCatalogueColonnes* catalogue = net ? CatalogueColonnes(*net) : nullptr;
            ASSERT_NE(catalogue, nullptr);
            // The user's list: the moved column first, the hidden one hidden, both shown before.
            for (const QString& nom : {c.Deplacee, c.Cachee})
                catalogue->ModifierAttributsColonne(c.ListeEcran, nom, TypeAttributsColonne({A::ColVisible}), true);
            catalogue->Table().ModifierRangColonne(c.ListeEcran, c.Deplacee, PremierRangMontre(*catalogue, c.ListeEcran));
            catalogue->ModifierAttributsColonne(c.ListeEcran, c.Cachee, TypeAttributsColonne({A::ColVisible}), false);
            lu = c.Imprimer(programme, dossier.path());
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
        // On paper: the titles in that order on one line.
        ASSERT_EQ(lu.Bilan.Fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
        ASSERT_EQ(titres.size(), size_t(lu.Imprimees.size()));
        const std::vector<qsizetype> places = PlacesDesTitres(lu.Texte, titres);
        ASSERT_EQ(places.size(), titres.size()) << lu.Texte.toStdString();
        for (size_t i = 1; i < places.size(); ++i)
            EXPECT_LT(places[i - 1], places[i]) << titres[i].Long.toStdString() << "\n" << lu.Texte.toStdString();
    }
}
