#pragma once
// For the tests of the printed subjects by course type (the modules' subjects, the cursus
// detail): a subject's line filled as the tests print it (six credits, two contributions), the
// two course types their sources offer, a source's reader over rows kept by resource, and where
// a text stands on a recorded page.
//
//   Source.Types = test::TypesCoursEssai();
//   Source.Lignes = test::LecteurLignes(Lignes);
//   EXPECT_GT(test::AbscisseTexte(page, "Espagnol"), test::AbscisseTexte(page, "Algèbre"));
//
// The fixture of a printable of subjects by course type over its source (TSource, rows TLigne):
//
//   class CursusImprimes
//       : public test::TMatieresParTypeImprimees<TSourceDetailCursus, TLigneDetailCursusImp, TImprimableCursus>
//   ...  Imprimer({1, 2});
//
// Threads: the test's.

#include "printing/plateforme/PageEnregistree.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/impression/rapports/LigneMatiereImp.h"
#include "screens/impression/rapports/TypeCoursImp.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <QHash>

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace orv::test {

// A subject's line of six credits with its nature and contributions by course type.
template <class TLigne>
TLigne LigneMatiereEssai(uint32_t AMatiere, const QString& ANom, const QString& ANature,
                         std::vector<std::pair<uint32_t, QString>> AApports)
{
    TLigne l;
    l.NumeroMatiere = AMatiere;
    l.Matiere = ANom;
    l.Nature = ANature;
    l.ECTS = QStringLiteral("6");
    l.Apports = std::move(AApports);
    return l;
}

// The same, "Au choix" or "Obligatoire" (a subject chosen among others, or the heading of such a
// choice), AApport for the course type 1 and "4h30" for the type 2.
template <class TLigne>
TLigne LigneMatiereEssai(uint32_t AMatiere, const QString& ANom, const QString& AApport, bool AAuChoix,
                         bool ALibelleAuChoix)
{
    auto l = LigneMatiereEssai<TLigne>(AMatiere, ANom, AAuChoix ? QStringLiteral("Au choix") : QStringLiteral("Obligatoire"),
                                       {{1, AApport}, {2, QStringLiteral("4h30")}});
    l.EstMatiereAuChoix = AAuChoix;
    l.EstLigneLibelleAuChoix = ALibelleAuChoix;
    return l;
}

// "Magistral" (blue) and "Dirigés" (green), numbered 1 and 2.
inline std::vector<TTypeCoursImp> TypesCoursEssai()
{
    return {{1, QStringLiteral("Magistral"), 0x000000FF}, {2, QStringLiteral("Dirigés"), 0x0000FF00}};
}

// A source's reader: the rows of each resource asked, in the order asked, read from ALignes
// (which outlives the reader) when the report runs.
template <class TLigne>
std::function<std::vector<TLigne>(const std::vector<uint32_t>&)> LecteurLignes(
    std::map<uint32_t, std::vector<TLigne>>& ALignes)
{
    return [&ALignes](const std::vector<uint32_t>& ARessources) {
        std::vector<TLigne> r;
        for (const uint32_t c : ARessources)
            for (const TLigne& l : ALignes[c])
                r.push_back(l);
        return r;
    };
}

// Where a text is first written on a page, across and down; -1 when it is not there.
inline int AbscisseTexte(const TPageEnregistree& APage, const char* ATexte)
{
    const std::vector<QPoint> p = PositionsTexte(APage, QString::fromUtf8(ATexte));
    return p.empty() ? -1 : p.front().x();
}

inline int OrdonneeTexte(const TPageEnregistree& APage, const char* ATexte)
{
    const std::vector<QPoint> p = PositionsTexte(APage, QString::fromUtf8(ATexte));
    return p.empty() ? -1 : p.front().y();
}

// A subject chosen among others is indented by its row's height; the heading of the choice
// (AChoix) stays in place with the other subjects (ASujet).
inline void VerifierMatiereAuChoixDecalee(const TPageEnregistree& APage, const char* ASujet, const char* AChoix,
                                          const char* AChoisie)
{
    ASSERT_GT(AbscisseTexte(APage, ASujet), 0);
    EXPECT_EQ(AbscisseTexte(APage, AChoix), AbscisseTexte(APage, ASujet)) << "a choice's heading line stays in place";
    EXPECT_GT(AbscisseTexte(APage, AChoisie), AbscisseTexte(APage, ASujet)) << "a subject chosen among others is indented";
}

// One list a resource: no heading names both (ATous, "A, B"), each has its own, and each list
// has its column titles (ATitreColonne twice).
inline void VerifierUneListeParRessource(const TCibleEnregistreuse& ACible, const QString& ATous, const QString& APremiere,
                                         const QString& ASeconde, const QString& ATitreColonne)
{
    ASSERT_GE(ACible.Pages.size(), 1u);
    QStringList tous;
    for (const TPageEnregistree& p : ACible.Pages)
        tous << TextesPage(p);
    const QString texte = tous.join(u'|');
    EXPECT_FALSE(texte.contains(ATous)) << texte.toStdString();
    EXPECT_TRUE(tous.contains(APremiere));
    EXPECT_TRUE(tous.contains(ASeconde));
    EXPECT_EQ(tous.count(ATitreColonne), 2) << "each list has its column titles";
}

// A printed subject written once a page, at the page's first row, on every page.
inline void VerifierUneFoisParPage(const TCibleEnregistreuse& ACible, const QString& AMatiere)
{
    ASSERT_GE(ACible.Pages.size(), 2u);
    for (const TPageEnregistree& p : ACible.Pages)
        EXPECT_EQ(CompterTexte(p, AMatiere), 1) << "once a page, at its first row";
}

// The test of a printable of subjects by course type: the print fonts, the column titles'
// translations the test names, and the source reading Lignes (kept by resource) with the two
// course types. The test's SetUp calls Preparer first.
template <class TSource, class TLigne, class TImprimable>
class TMatieresParTypeImprimees : public ::testing::Test
{
protected:
    // The printable's options for one run: its title, one list for all or one a resource.
    virtual void Regler(TImprimable& AImprimable, bool AUneListeParRessource) = 0;

    void Preparer(const QHash<QString, QString>& ATraductions)
    {
        ASSERT_TRUE(ChargerPolicesImpressionEssai());
        ASSERT_TRUE(FTraductions.Charger(ATraductions));
        Source.Types = TypesCoursEssai();
        Source.Lignes = LecteurLignes(Lignes);
    }

    // A printable of the rows of ARessources, laid out and printed on the recording target.
    TImprimable& Imprimer(const std::vector<uint32_t>& ARessources, bool AUneListeParRessource = false)
    {
        auto& imp = E.Rapport.template CreerImprimable<TImprimable>(Source);
        Regler(imp, AUneListeParRessource);
        imp.Init(ARessources);
        imp.PropagerPolice();
        E.Cible.Lancer();
        return imp;
    }

    // The one page printed, one list for all: its heading names every resource (AEnTete).
    const TPageEnregistree& PageUniqueNommant(const QString& AEnTete)
    {
        EXPECT_EQ(E.Cible.Pages.size(), 1u);
        const TPageEnregistree& page = E.Cible.Pages.at(0);
        const QStringList textes = TextesPage(page);
        EXPECT_TRUE(textes.join(u' ').contains(AEnTete)) << textes.join(u'|').toStdString();
        return page;
    }

    TTraductionsEssai FTraductions;
    TSource Source;
    std::map<uint32_t, std::vector<TLigne>> Lignes;
    TRapportEssai E;
};

} // namespace orv::test
