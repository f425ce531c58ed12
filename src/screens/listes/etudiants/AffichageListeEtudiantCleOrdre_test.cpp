// The student list numbers its rows from byte keys of its display order: the order they give
// must be the one its comparison of two rows (CompareOrdreAffichage, kept as the reference)
// gives, for every kind of column the list sorts by, flat and under headings, after a sort, a
// row changed and rows added.

#include "screens/listes/etudiants/AffichageListeEtudiant.h"

#include "data/lignes/ClesOrdreLignes.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/listes/etudiants/MondeListesEtudiantsEssai.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace orv {
namespace {

using Col = TypeColonneEleve;
using T = TypeAffichageListeEtudiant;

// The reference: every row sorted by the list's comparison, equal rows by article number.
std::vector<uint32_t> OrdreDeReference(TAffichageListeEtudiant& AListe)
{
    return AListe.TrierNumeros(AListe.NumerosArticles(),
                               [&](const T& A, const T& B) { return AListe.CompareOrdreAffichage(A, B); });
}

int32_t Signe(int32_t A)
{
    return A < 0 ? -1 : (A > 0 ? 1 : 0);
}

// The numbering's order (every row, folded ones included) is the reference's, and two rows' keys
// compare as the comparison compares the rows: every pair of a small list, otherwise pairs drawn
// with a fixed seed and the neighbours of the order.
void VerifierOrdre(TAffichageListeEtudiant& AListe, const char* AEtape)
{
    SCOPED_TRACE(AEtape);
    const std::vector<uint32_t> reference = OrdreDeReference(AListe);
    ASSERT_EQ(AListe.IndexTriSansDeploiement->NumerosArticles(), reference);
    std::vector<const T*> lignes;
    std::vector<std::vector<uint8_t>> cles;
    for (uint32_t n : reference) {
        lignes.push_back(&AListe.GetArticle(n)->Contenu);
        TOctetsCles octets;
        TEcritureCleOrdre ecriture(octets);
        AListe.EcrireCleOrdreAffichage(*lignes.back(), ecriture);
        cles.emplace_back(octets.data(), octets.data() + octets.size());
    }
    const auto verifierPaire = [&](size_t i, size_t j) {
        const int32_t attendu = Signe(AListe.CompareOrdreAffichage(*lignes[i], *lignes[j]));
        const int32_t obtenu = Signe(ComparerClesOrdre(cles[i].data(), cles[i].size(), cles[j].data(), cles[j].size()));
        ASSERT_EQ(obtenu, attendu) << "rows " << reference[i] << " and " << reference[j];
    };
    if (lignes.size() <= 80) {
        for (size_t i = 0; i < lignes.size(); ++i)
            for (size_t j = 0; j < lignes.size(); ++j)
                verifierPaire(i, j);
        return;
    }
    std::mt19937 alea(331);
    for (int32_t k = 0; k < 20000; ++k)
        verifierPaire(alea() % lignes.size(), alea() % lignes.size());
    for (size_t i = 0; i + 1 < lignes.size(); ++i)
        verifierPaire(i, i + 1);
}

class ListeEtudiantsCleOrdre : public ::testing::Test
{
protected:
    static constexpr uint32_t Classe = 101;

    ListeEtudiantsCleOrdre()
    {
        Traductions.Charger({{QStringLiteral("SupConstSans_rubrique2"), QStringLiteral("Sans rubrique")}});
        // Two sub-families of one title, one folded.
        Monde.SousFamilles = {{11, QStringLiteral("Arts")},
                              {12, QStringLiteral("Sciences")},
                              {13, QStringLiteral("Arts")},
                              {14, QStringLiteral("Élèves")}};
        Monde.Deployees = {0, 11, 12, 13};
    }

    // A student of the class with a value in every column a list may sort by.
    uint32_t Ajouter(const QString& ANom, const QString& APrenom, int32_t AValeur)
    {
        const uint32_t e = Monde.AjouterEleve(ANom, APrenom);
        auto& eleve = Monde.Eleves[e];
        const int32_t v = AValeur;
        eleve.Eleve.InfoNaissance.Date = TDateTime(double((v * 37) % 11 - 5) * 1234.5);
        eleve.Eleve.InfoNaissance.Sexe = v % 2 == 0;
        eleve.Eleve.EstPublie = v % 3 == 0;
        eleve.Eleve.AvecReceptionSMS = v % 5 < 2;
        eleve.Eleve.Email =
            v % 4 == 0 ? QString() : TextesProches[size_t(v * 3) % TextesProches.size()] + QStringLiteral("@ecole.fr");
        eleve.Eleve.NumeroNational = TextesProches[size_t(v * 5 + 1) % TextesProches.size()];
        eleve.JoursPresence = (v * 13) % 9 - 4;
        eleve.Visible = v % 7 != 3;
        eleve.Textes[Col::ColEleveClasse] = TextesProches[size_t(v) % 4];
        eleve.Textes[Col::ColEleveFamille] =
            v % 3 == 1 ? QString() : TextesProches[size_t(v * 7) % TextesProches.size()];
        eleve.Textes[Col::ColEleveCivilite] = v % 2 == 0 ? QStringLiteral("M.") : QStringLiteral("Mme");
        // None (rubric 0), one, or two of them.
        static const std::vector<uint32_t> rubriques[] = {{}, {11}, {12, 13}, {13}, {14, 11}, {12}};
        eleve.SousFamilles = rubriques[size_t(v) % std::size(rubriques)];
        Monde.Membres[{Classe, e}] = {double((v * 11) % 7) - 3.0, double((v * 5) % 3) * 10.0};
        return e;
    }

    // Texts that collate close to one another: accents, case, ligatures, the sharp s, empty.
    const std::vector<QString> TextesProches = {
        QStringLiteral("élise"),  QStringLiteral("Elise"),   QStringLiteral("elise"),   QStringLiteral("Élise"),
        QStringLiteral("œuvre"),  QStringLiteral("Oeuvre"),  QStringLiteral("Straße"),  QStringLiteral("strasse"),
        QStringLiteral(""),       QStringLiteral("ß"),       QStringLiteral("Zoé"),     QStringLiteral("zoe"),
        QStringLiteral("Jean-Luc"), QStringLiteral("Jean Luc"), QStringLiteral("Ærin"), QStringLiteral("aerin")};

    // The list of the class's students, flat or under the headings of family 77.
    static void Remplir(TAffichageListeEtudiant& AListe, bool AParRubriques)
    {
        AListe.InitialiserPourEtudiantsDePromo({Classe}, true, TDateTime(46000.0), AParRubriques ? 77u : 0u, 1,
                                               AParRubriques);
    }

    test::TTraductionsEssai Traductions;
    test::TMondeListesEtudiantsEssai Monde;
};

// Each kind of sort column, both levels, flat and under headings: the order after the fill,
// after a row changed in place, a few rows added (each placed by a search among the others),
// many added (every row numbered again), a change of sort column, and in the shared edit mode
// (its ranks frozen first).
TEST_F(ListeEtudiantsCleOrdre, LOrdreDesClesEstCeluiDeLaComparaison)
{
    const char* noms[] = {"Dupont", "dupont", "Dupond", "Élève", "eleve", "Œdipe", "Oedipe", "Strauß", "Strauss",
                          "Dupont"};
    const char* prenoms[] = {"Léa", "Lea", "", "Zoé", "Léa", "Anaïs"};
    const auto ajouterPlusieurs = [&](int32_t ANombre, int32_t ABase) {
        std::vector<uint32_t> eleves;
        for (int32_t i = 0; i < ANombre; ++i)
            eleves.push_back(Ajouter(QString::fromUtf8(noms[size_t(i * 7 + ABase) % std::size(noms)]),
                                     QString::fromUtf8(prenoms[size_t(i + ABase) % std::size(prenoms)]), ABase + i));
        return eleves;
    };
    struct Cas
    {
        Col Tri1, Tri2, Autre;
    } cas[] = {
        {Col::ColEleveNom, Col::ColElevePrenom, Col::ColElevePrenom},
        {Col::ColElevePrenom, Col::ColEleveBidon, Col::ColEleveMotDePasse},
        {Col::ColEleveNaissance, Col::ColEleveSexe, Col::ColEleveNbJoursPresent},
        {Col::ColEleveFamille, Col::ColEleveEmail, Col::ColEleveNoNation},
        {Col::ColEleveClasse, Col::ColEleveVisible, Col::ColEleveCivilite},
        {Col::ColElevePubliable, Col::ColEleveSMS, Col::ColElevePresents},
        {Col::ColEleveDateEntree, Col::ColEleveDateSortie, Col::ColEleveNom},
        {Col::ColEleveNbJoursPresent, Col::ColEleveNbJoursPresent, Col::ColEleveFamille},
    };
    for (const bool parRubriques : {false, true})
        for (const Cas& c : cas) {
            SCOPED_TRACE(NomColonneEleve(c.Tri1).toStdString() + ", " + NomColonneEleve(c.Tri2).toStdString()
                         + (parRubriques ? ", par rubriques" : ", a plat"));
            Monde.Eleves.clear();
            Monde.Membres.clear();
            const std::vector<uint32_t> eleves = ajouterPlusieurs(24, 0);
            TAffichageListeEtudiant liste(Monde, c.Tri1, c.Tri2, {}, true);
            Remplir(liste, parRubriques);
            ASSERT_GT(liste.NombreArticles(), 20u);
            VerifierOrdre(liste, "apres le remplissage");

            const uint32_t change = eleves[5];
            auto& e = Monde.Eleves[change];
            e.Eleve.Nom = QStringLiteral("Aaron");
            e.Eleve.Prenom = QString();
            e.Eleve.InfoNaissance.Date = TDateTime(-99999.0);
            e.JoursPresence = -40;
            e.Textes[Col::ColEleveFamille] = QStringLiteral("ŒUVRE");
            e.SousFamilles = {14};
            liste.MettreAJourLignes({change}, false);
            VerifierOrdre(liste, "une ligne changee");

            liste.MettreAJourLignes(ajouterPlusieurs(2, 101), false);
            VerifierOrdre(liste, "deux lignes ajoutees");

            liste.MettreAJourLignes(ajouterPlusieurs(30, 200), false);
            VerifierOrdre(liste, "beaucoup de lignes ajoutees");

            liste.SetColTri1(c.Autre);
            VerifierOrdre(liste, "autre colonne de tri");
            liste.SetColTri1(c.Autre);
            VerifierOrdre(liste, "la meme colonne de nouveau");

            static_cast<TAffichageLignes<T, Col>&>(liste).SetModeEdition(true);
            Monde.Eleves[eleves[0]].Eleve.Nom = QStringLiteral("Zzz");
            liste.MettreAJourLignes({eleves[0]}, false);
            VerifierOrdre(liste, "rangs figes");
            static_cast<TAffichageLignes<T, Col>&>(liste).SetModeEdition(false);
        }
}

// Three thousand students drawn with a fixed seed from small pools of names (values repeat), over
// orders of several column kinds, flat and under headings; then twenty changed (placed by
// searches) and five hundred added (numbered again).
TEST_F(ListeEtudiantsCleOrdre, DesElevesAuHasardDansLOrdreDeLaComparaison)
{
    const char* noms[] = {"Dupont", "dupont", "Dupond", "Élève", "eleve", "Œdipe", "Oedipe", "Strauß", "Strauss",
                          "Martin", "MARTIN", "Martín", "Lefèvre", "Lefevre", "Le Fèvre"};
    std::mt19937 alea(20270102);
    const auto tirer = [&](int32_t ABase) {
        return Ajouter(QString::fromUtf8(noms[alea() % std::size(noms)]) + QString::number(alea() % 30),
                       QString::fromUtf8(noms[alea() % std::size(noms)]), int32_t(alea() % 1000) + ABase);
    };
    for (int32_t i = 0; i < 3000; ++i)
        tirer(0);
    struct Cas
    {
        Col Tri1, Tri2;
        bool ParRubriques;
    } cas[] = {
        {Col::ColEleveNaissance, Col::ColEleveNom, false},
        {Col::ColElevePrenom, Col::ColEleveNbJoursPresent, true},
        {Col::ColEleveFamille, Col::ColEleveEmail, false},
        {Col::ColEleveClasse, Col::ColEleveSexe, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(NomColonneEleve(c.Tri1).toStdString() + (c.ParRubriques ? ", par rubriques" : ", a plat"));
        TAffichageListeEtudiant liste(Monde, c.Tri1, c.Tri2, {}, true);
        Remplir(liste, c.ParRubriques);
        VerifierOrdre(liste, "apres le remplissage");
        std::vector<uint32_t> changes;
        for (int32_t i = 0; i < 20; ++i) {
            const uint32_t e = 1 + alea() % 3000;
            Monde.Eleves[e].Eleve.Nom = QString::fromUtf8(noms[alea() % std::size(noms)]);
            Monde.Eleves[e].JoursPresence = int32_t(alea() % 21) - 10;
            changes.push_back(e);
        }
        liste.MettreAJourLignes(changes, false);
        VerifierOrdre(liste, "vingt lignes changees");
    }
    TAffichageListeEtudiant liste(Monde, Col::ColEleveNom, Col::ColEleveNaissance, {}, true);
    Remplir(liste, true);
    std::vector<uint32_t> nouveaux;
    for (int32_t i = 0; i < 500; ++i)
        nouveaux.push_back(tirer(5000));
    liste.MettreAJourLignes(nouveaux, false);
    VerifierOrdre(liste, "cinq cents lignes ajoutees");
}

} // namespace
} // namespace orv
