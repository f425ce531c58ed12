// The cells of the course list print over the print's lines of the small test base's courses:
// each prints the text and alignment the course list's column on screen says for the course,
// but where the paper sets them itself; the black-and-white words and marks; which lines draw a
// value and which texts a child's line indents.

#include "screens/impression/listecours/CellulesColonnesCours.h"

#include "controls/socle/Canevas.h"
#include "screens/impression/listecours/CouleursLignesCours.h"
#include "screens/impression/listecours/testing/LignesCoursEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

using namespace orv;

namespace {

using C = TypeColonneCours;
using A = TypeAlignementCelluleCours;

A AlignementEcran(uint32_t AFormat)
{
    return (AFormat & DT_RIGHT) ? A::Droite : (AFormat & DT_CENTER) ? A::Centre : A::Gauche;
}

struct CellulesColonnesCoursEssai : ::testing::Test
{
    std::vector<uint32_t> Cours() const
    {
        const auto& b = f.Monde.B;
        return {b.MathsA, b.TPLabo, b.EPSPere, b.EPSFils1, b.EPSFils2, b.Impose, b.Mobile, b.NonPlace};
    }
    // The first line of every course of Cours() in the rows.
    std::vector<const TypeImpressionCours*> PremieresLignes(const TTableImpressionCours& ATable) const
    {
        std::vector<const TypeImpressionCours*> r;
        for (const uint32_t c : Cours())
            if (const TypeImpressionCours* l = test::TLignesCoursEssai::PremiereLigne(ATable, c))
                r.push_back(l);
        return r;
    }

    test::TLignesCoursEssai f;
};

} // namespace

// In colour, every column of every course's first line prints what the course list's column says
// (its text and alignment) but for what the paper sets itself, each such difference a case here:
// a case that no line tells from the list's cell would prove nothing, so each must differ from the
// list on some line (removing a difference from the print fails it).
TEST_F(CellulesColonnesCoursEssai, LesCellulesImprimentLesTextesDeLaListeSaufCeQueLePapierFixe)
{
    const TTableImpressionCours table = f.Construire(Cours());
    const TTextesColonnesCours textes = f.Textes();
    std::vector<const TypeImpressionCours*> lignes = PremieresLignes(table);
    ASSERT_EQ(lignes.size(), Cours().size());
    // The same lines with their own teacher, class, room and period, as a detailed course's middle
    // block, and with a family and a head-count (the small base has none).
    std::vector<TypeImpressionCours> variantes;
    for (const TypeImpressionCours* l : lignes) {
        TypeImpressionCours v = *l;
        v.ParLigne = {QStringLiteral("prof de la ligne"), QStringLiteral("classe de la ligne"),
                      QStringLiteral("salle de la ligne"), QStringLiteral("période de la ligne")};
        v.TraitCours = CadreOuvert;
        auto rangee = std::make_shared<TypeAffichageListeCours>(*v.Ligne);
        rangee->Rubriques = QStringLiteral("Options");
        rangee->Effectif = QStringLiteral("30");
        v.Ligne = rangee;
        variantes.push_back(v);
    }
    for (const TypeImpressionCours& v : variantes)
        lignes.push_back(&v);

    using TAttendu = std::function<TypeCelluleCours(const TypeImpressionCours&)>;
    const auto texte = [](QString (*ATexte)(const TypeImpressionCours&), A AAlignement) {
        return [=](const TypeImpressionCours& L) { return TypeCelluleCours{ATexte(L), {}, AAlignement, false}; };
    };
    const auto image = [](QString (*AImage)(const TypeImpressionCours&)) {
        return [=](const TypeImpressionCours& L) { return TypeCelluleCours{{}, AImage(L), A::Centre, false}; };
    };
    // The list's text, right-aligned.
    const auto aDroite = [&textes](C AColonne) {
        return [&textes, AColonne](const TypeImpressionCours& L) {
            return TypeCelluleCours{textes.Texte(NomColonneCours(AColonne), *L.Ligne), {}, A::Droite, false};
        };
    };
    const struct
    {
        C Colonne;
        TAttendu Papier;
    } papier[] = {
        // One teacher, class, room and period a line.
        {C::ColCoursProf, texte([](const TypeImpressionCours& L) { return L.ParLigne.Prof; }, A::Gauche)},
        {C::ColCoursClasse, texte([](const TypeImpressionCours& L) { return L.ParLigne.Classe; }, A::Gauche)},
        {C::ColCoursSalle, texte([](const TypeImpressionCours& L) { return L.ParLigne.Salle; }, A::Gauche)},
        {C::ColCoursPeriode, texte([](const TypeImpressionCours& L) { return L.ParLigne.Periode; }, A::Gauche)},
        // Figures, day and hour and family at the right.
        {C::ColCoursDureePlaceeSurPeriode, aDroite(C::ColCoursDureePlaceeSurPeriode)},
        {C::ColCoursDureeAnnuelle, aDroite(C::ColCoursDureeAnnuelle)},
        {C::ColCoursJourHeure, aDroite(C::ColCoursJourHeure)},
        {C::ColCoursFamille, aDroite(C::ColCoursFamille)},
        {C::ColCoursEff, aDroite(C::ColCoursEff)},
        {C::ColCoursPond, aDroite(C::ColCoursPond)},
        {C::ColCoursPondT2, aDroite(C::ColCoursPondT2)},
        // The computed head-count once on a family's parent, "-" for none.
        {C::ColCoursEffCalcule, texte(
                                    [](const TypeImpressionCours& L) {
                                        if (L.Ligne->ParenteCours == TypeParenteCours::CoursFils)
                                            return QString();
                                        return L.Ligne->ValeurEffCalcule == 0 ? QStringLiteral("-") : L.Ligne->EffectifCalcule;
                                    },
                                    A::Droite)},
        // A detailed course's later blocks do not repeat the year's start.
        {C::ColCoursPeriodeAnnuelle,
         [&textes](const TypeImpressionCours& L) {
             const bool suite = L.TraitCours == CadreOuvert || L.TraitCours == CadreOuvertEnHaut;
             return TypeCelluleCours{suite ? QString() : textes.Texte(NomColonneCours(C::ColCoursPeriodeAnnuelle), *L.Ligne), {},
                                     A::Gauche, false};
         }},
        // Pictures where the list paints its own, and the site's name.
        {C::ColCoursEtat, image([](const TypeImpressionCours& L) { return L.BMotifEtat ? NomImageEtatImprime(L.EtatCours) : QString(); })},
        {C::ColCoursFractionnement, image([](const TypeImpressionCours& L) {
             return !L.BMotifFractionnement ? QString() : L.BFractionnementFixe ? QStringLiteral("CoursFixe") : QStringLiteral("CoursVariable");
         })},
        {C::ColCoursAppelOblig, image([](const TypeImpressionCours& L) { return L.Ligne->Cours.AppelOblig ? QStringLiteral("CocheVerte") : QString(); })},
        {C::ColCoursRespecterPause,
         image([](const TypeImpressionCours& L) { return L.Ligne->Cours.RespecterPauses ? QStringLiteral("CocheVerte") : QString(); })},
        {C::ColCoursDemandeReservation,
         image([](const TypeImpressionCours& L) { return L.Ligne->LieADemandeReservation ? QStringLiteral("ReservationSalle") : QString(); })},
        {C::ColCoursStatusExportLumerel, image([](const TypeImpressionCours& L) { return L.StrImgExportLumerel; })},
        {C::ColCoursSite, texte([](const TypeImpressionCours& L) { return L.StrNomSite; }, A::Gauche)},
    };
    // Pictures and the site only where they show (a picture column painted empty is the list's too).
    const C peutEgaler[] = {C::ColCoursAppelOblig, C::ColCoursRespecterPause, C::ColCoursDemandeReservation,
                            C::ColCoursStatusExportLumerel, C::ColCoursSite};
    for (int32_t i = 1; i < TColonnesCours::Nombre; ++i) {
        const C colonne = C(i);
        if (colonne == C::ColCoursCouleur)
            continue;
        const QString nom = NomColonneCours(colonne);
        SCOPED_TRACE(nom.toStdString());
        const auto* cas = std::find_if(std::begin(papier), std::end(papier), [&](const auto& P) { return P.Colonne == colonne; });
        bool differe = false;
        for (const TypeImpressionCours* l : lignes) {
            SCOPED_TRACE(l->Ligne->Numero);
            const TypeCelluleCours cellule = CelluleColonneCours(*l, colonne, false, textes);
            const TypeCelluleCours liste{textes.Texte(nom, *l->Ligne), {}, AlignementEcran(textes.Format(nom)), false};
            const TypeCelluleCours attendu = cas != std::end(papier) ? cas->Papier(*l) : liste;
            EXPECT_EQ(cellule.Texte, attendu.Texte);
            EXPECT_EQ(cellule.Image, attendu.Image);
            if (!attendu.Texte.isEmpty()) {
                EXPECT_EQ(int(cellule.Alignement), int(attendu.Alignement));
            }
            differe = differe || attendu.Texte != liste.Texte || !attendu.Image.isEmpty() ||
                      (!attendu.Texte.isEmpty() && attendu.Alignement != liste.Alignement);
        }
        if (cas != std::end(papier) && std::find(std::begin(peutEgaler), std::end(peutEgaler), colonne) == std::end(peutEgaler)) {
            EXPECT_TRUE(differe) << "no line tells the paper's cell from the list's";
        }
    }
}

// Without the list on screen a course's cells print no text: the print says what the list says.
TEST_F(CellulesColonnesCoursEssai, SansLaListeALEcranAucunTexteDuCours)
{
    const TTableImpressionCours table = f.Construire({f.Monde.B.MathsA});
    const TypeImpressionCours& l = *test::TLignesCoursEssai::PremiereLigne(table, f.Monde.B.MathsA);
    ASSERT_FALSE(CelluleColonneCours(l, C::ColCoursDuree, false, f.Textes()).Texte.isEmpty());
    EXPECT_TRUE(CelluleColonneCours(l, C::ColCoursDuree, false, TTextesColonnesCours()).Texte.isEmpty());
    EXPECT_FALSE(CelluleColonneCours(l, C::ColCoursProf, false, TTextesColonnesCours()).Texte.isEmpty()) << "the line's own";
}

TEST_F(CellulesColonnesCoursEssai, NoirEtBlancSansImage)
{
    f.Monde.Ecran.Modifier(f.Monde.B.MathsA, [](TypeCours& AC) { AC.Protection = TypeProtectionAcces::AccesProtege; });
    const TTableImpressionCours table = f.Construire({f.Monde.B.MathsA}, {}, true);
    TypeImpressionCours ligne = *test::TLignesCoursEssai::PremiereLigne(table, f.Monde.B.MathsA);
    const TTextesColonnesCours textes = f.Textes();
    ASSERT_TRUE(ligne.BAccesProtege);
    const TypeCelluleCours etat = CelluleColonneCours(ligne, C::ColCoursEtat, true, textes);
    EXPECT_EQ(etat.Texte, TexteEtatNoirEtBlanc(ligne.Ligne->Cours.Etat));
    EXPECT_EQ(int(etat.Alignement), int(A::Centre));
    EXPECT_TRUE(etat.Image.isEmpty());
    const bool fractionnable = ligne.Ligne->Cours.Fractionnement != TypeGenreFractionnement::NonFractionnable;
    EXPECT_EQ(CelluleColonneCours(ligne, C::ColCoursFractionnement, true, textes).Texte, TexteFractionnementNoirEtBlanc(fractionnable));
    EXPECT_TRUE(CelluleColonneCours(ligne, C::ColCoursFractionnement, true, textes).Image.isEmpty());
    const QString proprietaire = textes.Texte(NomColonneCours(C::ColCoursProprietaire), *ligne.Ligne);
    EXPECT_EQ(CelluleColonneCours(ligne, C::ColCoursProprietaire, true, textes).Texte, QStringLiteral("(V) ") + proprietaire);
    ligne.BImpSigneAccesProtege = true;
    EXPECT_EQ(CelluleColonneCours(ligne, C::ColCoursProprietaire, true, textes).Texte, QStringLiteral("(R) ") + proprietaire);
    // In colour the mark is a picture, the text the owner alone.
    EXPECT_EQ(CelluleColonneCours(ligne, C::ColCoursProprietaire, false, textes).Texte, proprietaire);

    ligne.BImpSignePbCapacite = true;
    EXPECT_TRUE(AvecSigneCapaciteSalle(ligne, true));
    EXPECT_FALSE(AvecSigneCapaciteSalle(ligne, false));
}

TEST_F(CellulesColonnesCoursEssai, LignesQuiDessinentEtEnfantsEnRetrait)
{
    const TTableImpressionCours table = f.Construire(Cours());
    const TTextesColonnesCours textes = f.Textes();
    TypeImpressionCours sub = *test::TLignesCoursEssai::PremiereLigne(table, f.Monde.B.MathsA);
    sub.Marqueur = TypeMarqueurLigneCours::LIGNE_COURS_SUB;
    struct Cas { C Colonne; bool SansRedondance; bool AvecRedondance; };
    const Cas cas[] = {
        {C::ColCoursMatiere, false, true}, {C::ColCoursDuree, false, true},
        {C::ColCoursProf, true, true},     {C::ColCoursSalle, true, true},
        {C::ColCoursPeriode, true, true},  {C::ColCoursStatusExportLumerel, false, false},
        {C::ColCoursDemandeReservation, false, false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(ValeurDessinee(sub, c.Colonne, false), c.SansRedondance) << int(c.Colonne);
        EXPECT_EQ(ValeurDessinee(sub, c.Colonne, true), c.AvecRedondance) << int(c.Colonne);
    }
    TypeImpressionCours vide;
    vide.Marqueur = TypeMarqueurLigneCours::VIDE;
    EXPECT_FALSE(ValeurDessinee(vide, C::ColCoursPeriode, true));
    EXPECT_TRUE(CelluleColonneCours(vide, C::ColCoursMatiere, false, textes).Texte.isEmpty());
    // A line that does not carry the course's values (a later block) prints only its own.
    TypeImpressionCours suite = sub;
    suite.Ligne.reset();
    EXPECT_TRUE(CelluleColonneCours(suite, C::ColCoursMatiere, false, textes).Texte.isEmpty());
    EXPECT_EQ(CelluleColonneCours(suite, C::ColCoursProf, false, textes).Texte, suite.ParLigne.Prof);

    const TypeImpressionCours* fils = test::TLignesCoursEssai::PremiereLigne(table, f.Monde.B.EPSFils2);
    ASSERT_NE(fils, nullptr);
    ASSERT_TRUE(fils->Cours == TypeFamilleLigneCours::Fils || fils->Cours == TypeFamilleLigneCours::DernierFils);
    EXPECT_TRUE(CelluleColonneCours(*fils, C::ColCoursMatiere, false, textes).Retrait);
    EXPECT_TRUE(CelluleColonneCours(*fils, C::ColCoursProf, false, textes).Retrait);
    EXPECT_FALSE(CelluleColonneCours(*fils, C::ColCoursDuree, false, textes).Retrait);
    EXPECT_FALSE(CelluleColonneCours(sub, C::ColCoursMatiere, false, textes).Retrait);
    TypeImpressionCours filsProtege = *fils;
    filsProtege.BAccesProtege = true;
    EXPECT_TRUE(CelluleColonneCours(filsProtege, C::ColCoursProprietaire, true, textes).Texte.isEmpty());
    EXPECT_TRUE(MarqueAccesProtegeNoirEtBlanc(filsProtege).isEmpty());
}

// With redundancy every line of a course prints that course's values, and a course's first line
// none of the course before it: a parent after a simple course leaves empty what its children do
// not share, a child after its parent what the parent alone shows.
TEST_F(CellulesColonnesCoursEssai, AvecRedondanceChaqueLigneImprimeLesValeursDeSonCours)
{
    // A second teacher makes Maths two lines.
    f.Monde.B.RelationCours(f.Monde.B.MathsA, f.Monde.B.Martin, test::TBaseEssaiRelations::Semaines(1, 52));
    TOptionsImpCoursListe options;
    options.AvecRedondance = true;
    const TTableImpressionCours table = f.Construire(Cours(), options);
    const TTextesColonnesCours textes = f.Textes();
    uint32_t cours = 0;
    int32_t suites = 0;
    for (int32_t r = 1; r <= table.Nombre(); ++r) {
        const TypeImpressionCours& l = table.Ligne(r);
        if (l.Marqueur == TypeMarqueurLigneCours::LIGNE_COURS && l.Ligne)
            cours = l.Ligne->Numero;
        if (l.Marqueur != TypeMarqueurLigneCours::LIGNE_COURS_SUB)
            continue;
        ++suites;
        ASSERT_TRUE(l.Ligne) << r;
        EXPECT_EQ(l.Ligne->Numero, cours) << r;
    }
    EXPECT_GT(suites, 0) << "a course of several lines";
    for (const TypeImpressionCours* l : PremieresLignes(table))
        for (const C c : {C::ColCoursDuree, C::ColCoursRegroupement, C::ColCoursProfil, C::ColCoursCursus, C::ColCoursMemo})
            EXPECT_EQ(CelluleColonneCours(*l, c, false, textes).Texte, textes.Texte(NomColonneCours(c), *l->Ligne))
                << l->Ligne->Numero << " " << NomColonneCours(c).toStdString();
}
