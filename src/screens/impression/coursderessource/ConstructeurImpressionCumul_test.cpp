// The rows of the cumulated list over a courses-of-a-resource table of test lines: the tree
// kept to the depth asked, one resource a page, the chronological order's first-resource
// marks, the mailing's filter and pages, student rows carrying the student, the cursus warning.

#include "screens/impression/coursderessource/ConstructeurImpressionCumul.h"

#include "printing/cibleemail/OptionsEmailOV.h"
#include "screens/impression/coursderessource/OptionsCumul.h"
#include "screens/listes/coursressource/AffichageCoursDeRessource.h"
#include "screens/listes/coursressource/ICoursDeRessource.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"
#include "screens/impression/coursderessource/ImprimableCoursDeRessourceCumul.h"

#include <gtest/gtest.h>

#include <map>

namespace orv {

namespace {

using C = TypeColonneCoursDeRessource;
using A = TypeGenreAffichageCoursDeRessource;

// Each resource r gets a total line (level 0), a type, a subject, and r % 100 lessons; in date
// order the lessons only. Texts name the resource and the level.
class TCoursEssai : public ICoursDeRessource
{
public:
    struct TLigne
    {
        TypeAffichageCoursDeRessource A;
        uint32_t Ressource = 0;
    };

    bool Construire(const std::vector<uint32_t>& ANumeros, A APresentation, uint32_t, TypeDeploiementCoursDeRessource,
                    const TypeDomaine&, TDateTime, TDateTime) override
    {
        Constructions.push_back(ANumeros);
        FLignes.clear();
        for (const uint32_t r : ANumeros) {
            if (APresentation == A::CumulRessource)
                for (uint32_t niveau = 0; niveau <= 2; ++niveau)
                    Ajouter(r, niveau);
            for (uint32_t i = 0; i < r % 100; ++i)
                Ajouter(r, 4);
        }
        return true;
    }
    void Liberer() override { FLignes.clear(); }
    std::vector<uint32_t> LignesAffichees(bool AExtraites) override
    {
        std::vector<uint32_t> r;
        for (const auto& [n, l] : FLignes)
            if (!AExtraites || l.A.EstExtrait)
                r.push_back(n);
        return r;
    }
    bool LireLigne(uint32_t ANumero, TypeAffichageCoursDeRessource& ALigne) override
    {
        const auto it = FLignes.find(ANumero);
        if (it == FLignes.end())
            return false;
        ALigne = it->second.A;
        return true;
    }
    void DefinirExtrait(uint32_t ANumero, bool AExtrait) override { FLignes[ANumero].A.EstExtrait = AExtrait; }
    QString Texte(uint32_t ANumero, C AColonne) override
    {
        const TLigne& l = FLignes[ANumero];
        switch (AColonne) {
        case C::Ressources:
        case C::Etudiants: return QStringLiteral("R%1").arg(l.Ressource);
        case C::Duree: return l.A.Niveau == 0 ? QStringLiteral("%1h00").arg(l.Ressource % 10) : QStringLiteral("1h00");
        case C::Matiere: return QStringLiteral("Maths");
        default: return {};
        }
    }
    TColor CouleurType(uint32_t) override { return 0; }
    uint32_t NumeroMatiere(uint32_t) override { return 0; }

    std::vector<std::vector<uint32_t>> Constructions;
    // Level-0 lines of promotions: a cursus with a gap.
    bool EcartCursus = false;

private:
    void Ajouter(uint32_t ARessource, uint32_t ANiveau)
    {
        TLigne l;
        l.Ressource = ARessource;
        l.A.Niveau = ANiveau;
        l.A.NoCours = ANiveau == 4 ? 1 : 0;
        if (ANiveau == 0 && EcartCursus) {
            l.A.CursusDuree = 3600;
            l.A.CursusEcart = 1800;
        }
        FLignes[uint32_t(FLignes.size()) + 1] = l;
    }

    std::map<uint32_t, TLigne> FLignes;
};

class ConstructeurImpressionCumul : public ::testing::Test
{
protected:
    TConstructeurImpressionCumul& Constructeur(TypeGenreListe AGenre)
    {
        FConstructeur = std::make_unique<TConstructeurImpressionCumul>(Options, AGenre, nullptr, Source);
        FConstructeur->OuvrirPointeurImpression();
        return *FConstructeur;
    }

    TCoursEssai Cours;
    TSourceCumul Source{Cours};
    TOptionsCumul Options{DomainePlein};
    std::unique_ptr<TConstructeurImpressionCumul> FConstructeur;
};

// Depth 0: one total row a resource; one resource a page pads each to a page of its own.
TEST_F(ConstructeurImpressionCumul, NiveauZeroUneLigneParRessource)
{
    const struct
    {
        bool UneParPage;
        uint32_t Lignes;
        size_t Constructions;
    } cas[] = {{false, 2, 1}, {true, 10, 2}};
    for (const auto& k : cas) {
        SCOPED_TRACE(k.UneParPage);
        Cours.Constructions.clear();
        Options.FNiveauDeploiement = 0;
        Options.BUneRessourceParPage = k.UneParPage;
        auto& c = Constructeur(TypeGenreListe::GL_Professeur);
        c.ConstruireImpression(TypeCibleEmail::impCiblePourImpression, {13, 25}, 5);
        ASSERT_EQ(c.NombreLignesImpression(), k.Lignes);
        EXPECT_EQ(Cours.Constructions.size(), k.Constructions) << "alone when one a page, else together once";
        std::vector<TypeImpressionCumul> pleines;
        for (const auto& l : c.Lignes())
            if (l.GenreLigne != TypeGenreLigneCours::Ligne_Vide)
                pleines.push_back(l);
        ASSERT_EQ(pleines.size(), 2u);
        EXPECT_EQ(pleines[0].Str_Ress1ere, QStringLiteral("R13"));
        EXPECT_EQ(pleines[0].Str_CoursDuree, QStringLiteral("3h00"));
        EXPECT_EQ(pleines[1].Str_CoursDuree, QStringLiteral("5h00"));
        EXPECT_EQ(pleines[0].NumeroCumul, 0u);
        if (k.UneParPage) {
            EXPECT_EQ(c.RessourcePageNumero(1).Numero, 13u);
            EXPECT_EQ(c.RessourcePageNumero(2).Numero, 25u);
            EXPECT_EQ(c.Lignes()[4].RessourceImp.Numero, 13u) << "the filler rows are the resource's own";
            EXPECT_EQ(c.Lignes()[0].GenreLigne, TypeGenreLigneCours::Ligne_Fin);
        }
    }
}

// Depth 2 keeps total, type and subject; depth 4 adds the lessons.
TEST_F(ConstructeurImpressionCumul, ProfondeurDeLArbre)
{
    for (const auto& [profondeur, lignes] : {std::pair{2u, 3u}, std::pair{4u, 6u}}) {
        SCOPED_TRACE(profondeur);
        Options.FNiveauDeploiement = profondeur;
        Options.BUneRessourceParPage = false;
        auto& c = Constructeur(TypeGenreListe::GL_Professeur);
        c.ConstruireImpression(TypeCibleEmail::impCiblePourImpression, {3}, 40);
        EXPECT_EQ(c.NombreLignesImpression(), lignes);
    }
}

// Date order: the first-resource text is marked only where it changes.
TEST_F(ConstructeurImpressionCumul, ChronologiqueMarqueLesChangements)
{
    Options.TriListe = A::OrdreChronologique;
    Options.BUneRessourceParPage = false;
    auto& c = Constructeur(TypeGenreListe::GL_Professeur);
    c.ConstruireImpression(TypeCibleEmail::impCiblePourImpression, {2, 3}, 40);
    ASSERT_EQ(c.NombreLignesImpression(), 5u);
    const bool attendus[] = {true, false, true, false, false};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(c.Lignes()[i].B_LibRess1ereDiff, attendus[i]) << i;
    }
}

// A mailing builds each mailed teacher alone on pages of its own, whatever the option, and
// only the teachers the mail options accept; a plain print keeps them all.
TEST_F(ConstructeurImpressionCumul, EnvoiForceUneRessourceParPageEtFiltre)
{
    Options.BUneRessourceParPage = false;
    Source.RessourceRetenue = [](uint32_t R, TypeCibleEmail) { return R != 12; };
    const struct
    {
        TypeCibleEmail Filtre;
        std::vector<uint32_t> Pages;
    } cas[] = {{TypeCibleEmail::impCiblePourEmail, {11, 13}},
               {TypeCibleEmail::impCiblePourImpressionMail, {11, 13}},
               // Built together once, as the last resource's.
               {TypeCibleEmail::impCiblePourImpression, {13}}};
    for (const auto& k : cas) {
        SCOPED_TRACE(int(k.Filtre));
        auto& c = Constructeur(TypeGenreListe::GL_Professeur);
        c.ConstruireImpression(k.Filtre, {11, 12, 13}, 5);
        std::vector<uint32_t> pages;
        for (uint32_t p = 1; p <= c.NombrePages(c.NombreLignesImpression()); ++p)
            pages.push_back(c.RessourcePageNumero(p).Numero);
        EXPECT_EQ(pages, k.Pages);
        QStringList premieres;
        for (const auto& l : c.Lignes())
            if (l.GenreLigne != TypeGenreLigneCours::Ligne_Vide)
                premieres << l.Str_Ress1ere;
        EXPECT_EQ(premieres.contains(QStringLiteral("R12")), k.Filtre == TypeCibleEmail::impCiblePourImpression);
        EXPECT_EQ(c.UneRessourceParPage(), k.Filtre != TypeCibleEmail::impCiblePourImpression);
    }
}

// A student list's rows carry the student, so that its documents split and are named by student.
TEST_F(ConstructeurImpressionCumul, LignesEtudiantsPortentLEtudiant)
{
    auto& c = Constructeur(TypeGenreListe::GL_Eleve);
    c.ConstruireImpression(TypeCibleEmail::impCiblePourImpression, {41, 42}, 5);
    EXPECT_EQ(c.RessourcePageNumero(1), TypeRessourceImp(41, TypeGenreRessourceGrilleImp::EleveImp));
    EXPECT_EQ(c.RessourcePageNumero(2), TypeRessourceImp(42, TypeGenreRessourceGrilleImp::EleveImp));
}

// A promotion's total with a cursus gap: the warning picture, or "!" in black and white.
TEST_F(ConstructeurImpressionCumul, EcartCursusPromotion)
{
    Cours.EcartCursus = true;
    for (const bool noirEtBlanc : {false, true}) {
        SCOPED_TRACE(noirEtBlanc);
        Options.NoirEtBlanc = noirEtBlanc;
        auto& c = Constructeur(TypeGenreListe::GL_Classe);
        c.ConstruireImpression(TypeCibleEmail::impCiblePourImpression, {1}, 40);
        ASSERT_FALSE(c.Lignes().empty());
        EXPECT_EQ(c.Lignes()[0].B_ImgAnomalie, !noirEtBlanc);
        EXPECT_EQ(c.Lignes()[0].Str_CurAppEcart, noirEtBlanc ? QStringLiteral("!") : QString());
    }
}

// A teacher's groupings listed after his rows, after one empty row: kept on the page when the
// block fits what is left of it, else moved whole to the next page.
TEST_F(ConstructeurImpressionCumul, BlocDesComposantesGardeSurUnePage)
{
    Options.FNiveauDeploiement = 4;
    Options.BUneRessourceParPage = false;
    Options.BCumulDetailComposante = true;
    Source.TexteComposante = [](uint32_t G) { return QStringLiteral("G%1 : Alice, Bruno").arg(G); };
    const struct
    {
        uint32_t Composantes;
        uint32_t PremiereComposante;
    } cas[] = {{2, 8}, {3, 12}};
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Composantes);
        // The same groupings met on several lines are listed once, in rank order.
        Source.Composantes = [&](uint32_t) {
            std::vector<uint32_t> g;
            for (uint32_t i = k.Composantes; i >= 1; --i)
                g.push_back(40 + i);
            return g;
        };
        auto& c = Constructeur(TypeGenreListe::GL_Professeur);
        // 3 tree lines and 3 lessons on pages of 10: 4 lines left for the block.
        c.ConstruireImpression(TypeCibleEmail::impCiblePourImpression, {3}, 10);
        const auto& lignes = c.Lignes();
        ASSERT_EQ(lignes.size(), size_t(k.PremiereComposante - 1 + k.Composantes));
        EXPECT_EQ(lignes[5].GenreLigne, TypeGenreLigneCours::Ligne_Fin);
        EXPECT_EQ(lignes[k.PremiereComposante - 2].GenreLigne, TypeGenreLigneCours::Ligne_Vide);
        for (uint32_t i = 0; i < k.Composantes; ++i) {
            const TypeImpressionCumul& l = lignes[k.PremiereComposante - 1 + i];
            EXPECT_EQ(l.GenreLigne, TypeGenreLigneCours::Ligne_Composante);
            EXPECT_EQ(l.Str_Diplome, QStringLiteral("G%1 : Alice, Bruno").arg(41 + i));
        }
    }
}

// The printable over a recording target: rows built on the band's own lines a page, as the
// report measures them before a print.
class TImprimableCumulEssai : public TImprimableCoursDeRessourceCumul
{
public:
    using TImprimableCoursDeRessourceCumul::TImprimableCoursDeRessourceCumul;

    void DebuterImpression() override
    {
        PrepareImpression();
        Configurer(Cible);
        Construire(1);
        FMesure = false;
        TImprimableCoursDeRessourceCumul::DebuterImpression();
    }
    bool ImprimerBloc(TBlocImpression& ABloc, bool AEstNouvellePage) override
    {
        if (!FMesure) {
            FMesure = true;
            Construire(ABloc.Rect().Hauteur() / OptionsOldListe().HauteurLigneListe() - OptionsOldListe().NombreLignesFixes);
        }
        return TImprimableCoursDeRessourceCumul::ImprimerBloc(ABloc, AEstNouvellePage);
    }
    int32_t LignesParPage = 0;
    // The build the rows are made for (a mailing's when impCiblePourEmail).
    TypeCibleEmail Cible = TypeCibleEmail::impCiblePourImpression;

private:
    void Construire(int32_t ALignes)
    {
        LignesParPage = ALignes;
        OptionsOldListe().NombreLignesParPage = ALignes;
        Constructeur()->OuvrirPointeurImpression();
        ConstruireImpression(Cible);
        InitSourcesListes(int32_t(Constructeur()->NombreLignesImpression()));
    }
    bool FMesure = false;
};

TEST_F(ConstructeurImpressionCumul, ImprimableSurPagesEnregistrees)
{
    ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
    TAnneeCalendrier annee;
    annee.PremiereDate = EncodeDate(2027, 8, 30);
    const struct
    {
        const char* Nom;
        A Tri;
        std::vector<uint32_t> Ressources;
        std::vector<QString> Textes;
    } cas[] = {
        {"cumul, deux enseignants", A::CumulRessource, {13, 25}, {"Enseignant", "Promotion", "Matière", "Cours/Séance", "Durée", "R13", "R25", "3h00", "5h00"}},
        {"chronologique sur plusieurs pages", A::OrdreChronologique, {180}, {"Place", "Durée", "R180", "Maths"}},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        test::TRapportEssai e;
        Options.FNiveauDeploiement = 0;
        auto& imp = e.Rapport.CreerImprimable<TImprimableCumulEssai>(TypeGenreListe::GL_Professeur, nullptr, annee, Source);
        imp.NommerDocument = [](const TypeRessourceImp& R) { return QStringLiteral("R%1").arg(R.Numero); };
        imp.OptionsCumul().TriListe = k.Tri;
        imp.OptionsCumul().BUneRessourceParPage = false;
        imp.SetRessources(&k.Ressources);
        ASSERT_TRUE(e.Cible.Lancer());
        ASSERT_FALSE(e.Cible.Pages.empty());
        QStringList tout;
        for (const TPageEnregistree& p : e.Cible.Pages)
            tout << test::TextesPage(p);
        for (const QString& t : k.Textes) {
            EXPECT_TRUE(tout.contains(t)) << t.toStdString() << "\n" << tout.join(u'|').toStdString();
        }
        EXPECT_EQ(tout.count(QStringLiteral("Cours/Séance")), int(e.Cible.Pages.size())) << "spread once over its columns";
        if (k.Tri == A::OrdreChronologique) {
            ASSERT_GE(e.Cible.Pages.size(), 2u) << imp.LignesParPage;
            // The teacher's name on its first row, then again at each page's top only.
            for (const TPageEnregistree& p : e.Cible.Pages) {
                EXPECT_EQ(test::CompterTexte(p, QStringLiteral("R180")), 1);
            }
        }
    }
}

// A mailed chronological list bands each lesson from its duration to the last column in its
// level's colour; a printed one fills cell by cell.
TEST_F(ConstructeurImpressionCumul, EnvoiChronologiqueBandeLaLigneDepuisLaDuree)
{
    ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
    TAnneeCalendrier annee;
    annee.PremiereDate = EncodeDate(2027, 8, 30);
    size_t bandes[2] = {0, 0};
    for (const bool envoi : {false, true}) {
        SCOPED_TRACE(envoi);
        test::TRapportEssai e;
        auto& imp = e.Rapport.CreerImprimable<TImprimableCumulEssai>(TypeGenreListe::GL_Professeur, nullptr, annee, Source);
        imp.NommerDocument = [](const TypeRessourceImp& R) { return QStringLiteral("R%1").arg(R.Numero); };
        imp.Cible = envoi ? TypeCibleEmail::impCiblePourEmail : TypeCibleEmail::impCiblePourImpression;
        imp.OptionsCumul().TriListe = A::OrdreChronologique;
        // Columns after the duration: the weighting and the total.
        imp.OptionsCumul().BColPonderation = true;
        imp.OptionsCumul().BColTotalOcc = true;
        const std::vector<uint32_t> ressources{3};
        imp.SetRessources(&ressources);
        ASSERT_TRUE(e.Cible.Lancer());
        ASSERT_FALSE(e.Cible.Pages.empty());
        // The fills reaching the right edge of the table, and the narrowest of them (a cell).
        // One row high at most: the page's own frame is left out.
        std::vector<TRect> remplis;
        const auto garder = [&remplis](const TRect& R) {
            if (R.Hauteur() < 4 * 102)
                remplis.push_back(R);
        };
        for (const TOperationPage& op : e.Cible.Pages[0].Operations()) {
            if (const auto* r = std::get_if<TOpRectangle>(&op))
                garder(r->Rect);
            else if (const auto* f = std::get_if<TOpRemplissage>(&op))
                garder(f->Rect);
        }
        int32_t bord = 0;
        for (const TRect& r : remplis)
            bord = std::max(bord, r.Right);
        std::vector<TRect> droite;
        for (const TRect& r : remplis)
            if (r.Right == bord)
                droite.push_back(r);
        ASSERT_FALSE(droite.empty());
        int32_t cellule = droite.front().Largeur();
        for (const TRect& r : droite)
            cellule = std::min(cellule, r.Largeur());
        for (const TRect& r : droite)
            if (r.Largeur() > 2 * cellule)
                ++bandes[envoi ? 1 : 0];
    }
    EXPECT_EQ(bandes[0], 0u) << "printed: cell by cell";
    EXPECT_EQ(bandes[1], 3u) << "mailed: one band for each of the three lessons";
}

} // namespace

} // namespace orv
