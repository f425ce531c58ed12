// The rows of the teaching-team print, written as one letter a row (R names, - blank, T title,
// L team line, p padding line not drawn) for a few teams laid out on short pages: a resource with
// no shown line adds nothing, one list for all is padded up to its number of resources, a list
// that does not fit on the rest of a page moves to the next one, a page starting inside a list
// repeats its title (and, one list per resource, its names marked continued), one list per page
// fills each page; the pages belong to the resource of their first row.

#include "screens/impression/listes/TableImpressionEquipe.h"

#include <gtest/gtest.h>

#include <map>

namespace orv {

namespace {

constexpr uint32_t KRessourceA = 11, KRessourceB = 12, KRessourceC = 13;

std::vector<TRessourceEquipeImp> Ressources()
{
    return {{101, KRessourceA, TypeGenreRessource::Classe, QStringLiteral("1ère A")},
            {102, KRessourceB, TypeGenreRessource::TD, QStringLiteral("1ère A TD1")},
            {103, KRessourceC, TypeGenreRessource::Option, QStringLiteral("Latin")}};
}

// Each relation's team: that many teacher lines.
TParametresTableEquipe Parametres(std::map<uint32_t, int32_t> ALignes, bool AParRessource, bool AParPage, int32_t ALignesParPage)
{
    TParametresTableEquipe p;
    p.UneListeParRessource = AParRessource;
    p.UneListeParPage = AParPage;
    p.LignesParPage = ALignesParPage;
    p.MarqueSuite = QStringLiteral(" (suite)");
    p.TitreNom = QStringLiteral("Nom");
    p.Equipe = [ALignes](const std::vector<TRessourceEquipeImp>& ARessources) {
        std::vector<TLigneEquipeImp> lignes;
        for (const TRessourceEquipeImp& r : ARessources) {
            const auto it = ALignes.find(r.Relation);
            for (int32_t i = 0; it != ALignes.end() && i < it->second; ++i)
                lignes.push_back({1, QStringLiteral("Prof %1").arg(i + 1), QStringLiteral("Maths"), 90});
        }
        return lignes;
    };
    return p;
}

QString Lettres(const TTableImpressionEquipe& ATable)
{
    QString s;
    for (int32_t rang = 1; rang <= ATable.Nombre(); ++rang) {
        const TypeImpressionEquipe& l = ATable.Ligne(rang);
        switch (l.Marqueur) {
        case TypeMarqueurEquipe::LigneRessource: s += u'R'; break;
        case TypeMarqueurEquipe::LigneTabEntete: s += u'T'; break;
        case TypeMarqueurEquipe::LigneTabRessource: s += l.BCadre ? u'L' : u'p'; break;
        case TypeMarqueurEquipe::Vide: s += u'-'; break;
        }
    }
    return s;
}

QStringList Noms(const TTableImpressionEquipe& ATable)
{
    QStringList noms;
    for (int32_t rang = 1; rang <= ATable.Nombre(); ++rang)
        if (ATable.Ligne(rang).Marqueur == TypeMarqueurEquipe::LigneRessource)
            noms << ATable.Ligne(rang).StrRessource;
    return noms;
}

} // namespace

TEST(TableImpressionEquipe, LesListesSurLesPages)
{
    const struct
    {
        const char* Cas;
        std::map<uint32_t, int32_t> Lignes;
        bool ParRessource, ParPage;
        int32_t LignesParPage;
        const char* Attendu;
        QStringList NomsAttendus;
    } cas[] = {
        // B shows no line: nothing of it, not even its names.
        {"ressource sans ligne", {{101, 2}, {103, 1}}, true, false, 60, "R-TLL-R-TL-",
         {QStringLiteral("1ère A"), QStringLiteral("Latin")}},
        // One list for all: the three names in one heading, the one line padded to three.
        {"une liste pour tous", {{102, 1}}, false, false, 60, "R-TLpp", {QStringLiteral("1ère A, 1ère A TD1, Latin")}},
        {"une liste pour tous sans ligne", {}, false, false, 60, "", {}},
        // B's list (7 rows) does not fit in the 2 rows left after A's: the page is filled first.
        {"liste reportée", {{101, 4}, {102, 4}}, true, false, 10, "R-TLLLL---R-TLLLL-", {QStringLiteral("1ère A"), QStringLiteral("1ère A TD1")}},
        // One list a page: each page filled, no blank line after a list.
        {"une liste par page", {{101, 1}, {103, 2}}, true, true, 6, "R-TL--R-TLL-",
         {QStringLiteral("1ère A"), QStringLiteral("Latin")}},
        // Longer than a page: each new page repeats the names, continued, and the title.
        {"liste sur trois pages", {{101, 8}}, true, false, 6, "R-TLLLR-TLLLR-TLL-",
         {QStringLiteral("1ère A"), QStringLiteral("1ère A (suite)"), QStringLiteral("1ère A (suite)")}},
        // One list for all longer than a page repeats its title alone.
        {"une liste pour tous sur deux pages", {{101, 5}, {103, 2}}, false, false, 6, "R-TLLLTLLLL",
         {QStringLiteral("1ère A, 1ère A TD1, Latin")}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        TTableImpressionEquipe table;
        RemplirTableImpressionEquipe(table, Ressources(), Parametres(c.Lignes, c.ParRessource, c.ParPage, c.LignesParPage));
        EXPECT_EQ(Lettres(table), QString::fromLatin1(c.Attendu));
        EXPECT_EQ(Noms(table), c.NomsAttendus);
    }
}

// The team lines' texts and the resource each page belongs to (naming the documents).
TEST(TableImpressionEquipe, TextesEtRessourcesDesPages)
{
    TParametresTableEquipe p = Parametres({}, true, true, 6);
    p.Equipe = [](const std::vector<TRessourceEquipeImp>& ARessources) {
        if (ARessources.front().Relation == 102)
            return std::vector<TLigneEquipeImp>{};
        return std::vector<TLigneEquipeImp>{{1, QStringLiteral("Durand Paul"), QStringLiteral("ignorée"), 90},
                                            {2, QStringLiteral("Durand Paul"), QStringLiteral("Maths"), 65},
                                            {3, QStringLiteral("Durand Paul"), QStringLiteral("Algèbre"), 5}};
    };
    TTableImpressionEquipe table;
    RemplirTableImpressionEquipe(table, Ressources(), p);
    ASSERT_EQ(Lettres(table), QStringLiteral("R-TLLLR-TLLL"));
    const TypeImpressionEquipe& titre = table.Ligne(3);
    EXPECT_EQ(titre.StrEnsNom, QStringLiteral("Nom"));
    const struct
    {
        int32_t Rang;
        uint32_t Niveau;
        const char* Matiere;
        const char* Duree;
    } lignes[] = {{4, 1, "", "1h30"}, {5, 2, "Maths", "1h05"}, {6, 3, "Algèbre", "0h05"}};
    for (const auto& l : lignes) {
        SCOPED_TRACE(l.Rang);
        const TypeImpressionEquipe& r = table.Ligne(l.Rang);
        EXPECT_EQ(r.Niveau, l.Niveau);
        EXPECT_EQ(r.StrEnsNom, QStringLiteral("Durand Paul"));
        EXPECT_EQ(r.StrEnsMatiere, QString::fromUtf8(l.Matiere));
        EXPECT_EQ(r.StrEnsDuree, QString::fromLatin1(l.Duree));
    }
    EXPECT_EQ(table.Ligne(1).InfosGenre, TypeGenreRessource::Classe);
    EXPECT_EQ(table.Ligne(7).InfosGenre, TypeGenreRessource::Option);
    EXPECT_EQ(RessourceDeLaPageEquipe(table, 1, 6), std::optional<uint32_t>(KRessourceA));
    EXPECT_EQ(RessourceDeLaPageEquipe(table, 2, 6), std::optional<uint32_t>(KRessourceC));
    EXPECT_EQ(RessourceDeLaPageEquipe(table, 3, 6), std::nullopt);
}

} // namespace orv
