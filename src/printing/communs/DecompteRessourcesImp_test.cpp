// The counts of a list's items by data choice over a fake program's lists and a small base: each
// list kind counts its own list (the display and print kinds of the column catalogue alike), the
// other kinds nothing; groups, promotions, TD parts and options by sub-kind, the folded
// components left out of every row but not of the selection and the extraction; a selected
// item that the list has no row for is not counted.

#include "printing/communs/DecompteRessourcesImp.h"

#include "domain/enums/Enumerations.h"
#include "presentation/colonnes/EnumereListe.h"
#include "printing/communs/ListesImpressionEssai.h"
#include "printing/testing/BaseGrillesEssai.h"

#include <gtest/gtest.h>

#include <array>

namespace orv {

namespace {

using C = TypeChoixDonneesImp;
using GL = TypeGenreListe;
using GR = TypeGenreRessource;
using L = TypeEnumereListe;
using TL = TypeListeImp;
using TParties = std::array<uint32_t, 4>;

// The four parts of each choice: selection, extraction, every row.
struct TAttendu
{
    TParties Selection, Extraction, Tout;
};

void Verifier(const TypeDecompteDonneesImp& ADecompte, const TAttendu& AAttendu)
{
    EXPECT_EQ(ADecompte.GetDecompteChoix(C::impSelection).FDecompte, AAttendu.Selection) << "sélection";
    EXPECT_EQ(ADecompte.GetDecompteChoix(C::impExtraction).FDecompte, AAttendu.Extraction) << "extraction";
    EXPECT_EQ(ADecompte.GetDecompteChoix(C::impTout).FDecompte, AAttendu.Tout) << "tout";
}

TParties P(uint32_t A0, uint32_t A1 = 0, uint32_t A2 = 0, uint32_t A3 = 0)
{
    return {A0, A1, A2, A3};
}

class DecompteImpEssai : public ::testing::Test
{
protected:
    DecompteImpEssai()
    {
        Regroupement = Base.RessourceListee(GR::Groupe, QStringLiteral("Langues"));
        Latin = Base.RessourceListee(GR::Option, QStringLiteral("Latin"));
        Classe5A = Base.RessourceListee(GR::Classe, QStringLiteral("5A"));
        // A list of each kind: n extracted rows and m more rows not extracted, one selected row.
        const auto liste = [this](TL AListe, GL AGenre, uint32_t AExtraits, uint32_t ANonExtraits) {
            for (uint32_t i = 0; i < AExtraits; ++i)
                Listes.Lignes[AListe].push_back({1000 + i, 0});
            for (uint32_t i = 0; i < ANonExtraits; ++i)
                Listes.LignesNonExtraites[AListe].push_back({2000 + i, 0});
            Listes.Selections[AGenre] = {1000};
        };
        liste(TL::Professeurs, GL::GL_Professeur, 2, 1);
        liste(TL::Salles, GL::GL_Salle, 3, 1);
        liste(TL::Eleves, GL::GL_Eleve, 4, 2);
        liste(TL::Modules, GL::GL_Module, 5, 1);
        liste(TL::Cursus, GL::GL_Cursus, 6, 1);
        liste(TL::Parents, GL::GL_Parents, 7, 0);
        // The promotions: 6A with its three TD parts and the Latin option, extracted; 5A not.
        Listes.Lignes[TL::Promotions] = {
            {Base.Classe6A, 300}, {Base.TD1, 301}, {Base.TD2, 302}, {Base.TD3, 303}, {Latin, 304}};
        Listes.LignesNonExtraites[TL::Promotions] = {{Classe5A, 305}};
        Listes.Selections[GL::GL_Classe] = {300, 302, 304};
        // The groups: the grouping with a promotion, a TD part and the option under it.
        Listes.Lignes[TL::Regroupements] = {{Regroupement, 400}, {Base.Classe6A, 401}, {Base.TD1, 402}, {Latin, 403}};
        // 999 names no row: gone from the list since it was selected.
        Listes.Selections[GL::GL_Groupe] = {400, 402, 999};
    }

    test::TBaseGrillesEssai Base;
    test::TListesEssai Listes;
    TDecompteImp Decompte{*Base.Base, Listes};
    uint32_t Regroupement = 0, Latin = 0, Classe5A = 0;
};

} // namespace

// Every kind of the column catalogue, display and print kinds alike: its own list, or three
// zeros for the lists these counts do not cover.
TEST_F(DecompteImpEssai, ChaqueGenreDeListeCompteSaListe)
{
    Listes.R.ComposantesClasses = true;
    Listes.R.ComposantesGroupes = true;
    const TAttendu rien{};
    const TAttendu profs{P(1), P(2), P(3)};
    const TAttendu salles{P(1), P(3), P(4)};
    const TAttendu eleves{P(1), P(4), P(6)};
    const TAttendu modules{P(1), P(5), P(6)};
    const TAttendu cursus{P(1), P(6), P(7)};
    const TAttendu parents{P(1), P(7), P(7)};
    const TAttendu classes{P(1, 1, 1), P(1, 3, 1), P(2, 3, 1)};
    const TAttendu groupes{P(1, 0, 1), P(1, 1, 1, 1), P(1, 1, 1, 1)};
    const auto attendu = [&](L AListe) -> const TAttendu& {
        switch (AListe) {
        case L::ListeAffichageProf:
        case L::ListeImpressionProf: return profs;
        case L::ListeAffichageSalle:
        case L::ListeImpressionSalle: return salles;
        case L::ListeAffichageEleve:
        case L::ListeImpressionEleve: return eleves;
        case L::ListeAffichageModule:
        case L::ListeImpressionModule: return modules;
        case L::ListeAffichageCursus:
        case L::ListeImpressionCursus: return cursus;
        case L::ListeAffichageParents:
        case L::ListeImpressionParents: return parents;
        case L::ListeAffichageClasse:
        case L::ListeImpressionClasse: return classes;
        case L::ListeAffichageGroupe:
        case L::ListeImpressionGroupe: return groupes;
        default: return rien;
        }
    };
    for (int32_t k = 0; k < NombreEnumereListe; ++k) {
        SCOPED_TRACE(NomEnumereListe(L(k)).data());
        Verifier(Decompte.CompterListe(L(k)), attendu(L(k)));
    }
    // By a display's list kind: the five resource lists; nothing for any other.
    struct TCas
    {
        GL Genre;
        const TAttendu& Attendu;
    };
    const TCas cas[] = {
        {GL::GL_Professeur, profs}, {GL::GL_Classe, classes}, {GL::GL_Groupe, groupes}, {GL::GL_Salle, salles},
        {GL::GL_Eleve, eleves},     {GL::GL_Aucune, rien},    {GL::GL_Matiere, rien},   {GL::GL_Module, rien},
        {GL::GL_Cours, rien},       {GL::GL_Parents, rien},   {GL::GL_AbsenceEleve, rien},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(int(c.Genre));
        Verifier(Decompte.CompterRessources(c.Genre), c.Attendu);
    }
}

// The folded components: every row counts the promotions (groupings) alone, every TD part and
// option none, while the selection and the extraction still count them by sub-kind.
TEST_F(DecompteImpEssai, SousGenresEtComposantesRepliees)
{
    struct TCas
    {
        const char* Nom;
        GR Genre;
        bool Composantes;
        TAttendu Attendu;
    };
    const TCas cas[] = {
        {"groupes dépliés", GR::Groupe, true, {P(1, 0, 1), P(1, 1, 1, 1), P(1, 1, 1, 1)}},
        {"groupes repliés", GR::Groupe, false, {P(1, 0, 1), P(1, 1, 1, 1), P(1)}},
        {"promotions dépliées", GR::Classe, true, {P(1, 1, 1), P(1, 3, 1), P(2, 3, 1)}},
        {"promotions repliées", GR::Classe, false, {P(1, 1, 1), P(1, 3, 1), P(2)}},
        {"TD et options dépliés", GR::TD, true, {P(0, 1, 1), P(0, 3, 1), P(0, 3, 1)}},
        {"TD et options repliés", GR::Option, false, {P(0, 1, 1), P(0, 3, 1), P(0)}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Listes.R.ComposantesClasses = c.Composantes;
        Listes.R.ComposantesGroupes = c.Composantes;
        Verifier(Decompte.CompterRessources(c.Genre), c.Attendu);
    }
}

} // namespace orv
