#include "screens/impression/listecours/CellulesColonnesCours.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

// A first line whose every text names its field.
TypeImpressionCours LigneCompleteCellules()
{
    TypeImpressionCours l;
    l.Marqueur = TypeMarqueurLigneCours::LIGNE_COURS;
    l.StrRegroupement = QStringLiteral("regroupement");
    l.StrDuree = QStringLiteral("1h00");
    l.StrDureePeriode = QStringLiteral("10h00");
    l.StrDureeAnnuelle = QStringLiteral("36h00");
    l.StrPeriode = QStringLiteral("periode");
    l.StrPeriodeAnnuelle = QStringLiteral("annuelle");
    l.StrJourHeure = QStringLiteral("lundi 8h00");
    l.StrMobile = QStringLiteral("M");
    l.StrNbSeance = QStringLiteral("36");
    l.StrTypologie = QStringLiteral("CM");
    l.StrFamille = QStringLiteral("famille");
    l.StrMatiere = QStringLiteral("Maths");
    l.StrProf = QStringLiteral("Durand");
    l.StrClasse = QStringLiteral("L1");
    l.StrSalle = QStringLiteral("B12");
    l.StrNomSite = QStringLiteral("site");
    l.StrEff = QStringLiteral("30");
    l.StrEffCalcule = QStringLiteral("28");
    l.StrPond = QStringLiteral("pond");
    l.StrPondT2 = QStringLiteral("t2");
    l.StrProprietaire = QStringLiteral("Dupont");
    l.StrProfil = QStringLiteral("profil");
    l.StrMemo = QStringLiteral("memo");
    l.StrImgDemandeReservation = QStringLiteral("ReservationSalle");
    l.StrImgExportLumerel = QStringLiteral("ExportLumerelOk");
    l.StrCreateur = QStringLiteral("createur");
    l.StrDernierModifiant = QStringLiteral("modifiant");
    l.StrDateModif = QStringLiteral("01/09");
    l.StrDerniereModif = QStringLiteral("operation");
    l.StrNbSeancesPlacables = QStringLiteral("12");
    l.StrCursus = QStringLiteral("cursus");
    l.StrFractionnement = QStringLiteral("F");
    l.StrEtat = QStringLiteral("Posé");
    l.EtatCours = TypeEtatCours::Pose;
    l.BMotifEtat = true;
    l.BMotifFractionnement = true;
    l.BFractionnementFixe = true;
    l.BPause = true;
    l.PresOblig = true;
    return l;
}

} // namespace

TEST(CellulesColonnesCours, ChaqueColonneImprimeSaValeur)
{
    using C = TypeColonneCours;
    const TypeImpressionCours ligne = LigneCompleteCellules();
    for (int32_t i = 0; i < NombreColonnesCoursImprimees; ++i) {
        const auto colonne = TypeColonneCours(i);
        const TypeCelluleCours c = CelluleColonneCours(ligne, colonne, false);
        const bool vide = c.Texte.isEmpty() && c.Image.isEmpty();
        // Only the dummy column and the colour column (a background) draw no value; the
        // annual period, family, creator and cursus columns print their texts.
        EXPECT_EQ(vide, colonne == C::ColCoursBidon || colonne == C::ColCoursCouleur) << i;
    }
    struct Cas { C Colonne; const char* Texte; const char* Image; TypeAlignementCelluleCours Alignement; };
    const Cas cas[] = {
        {C::ColCoursDuree, "1h00", "", TypeAlignementCelluleCours::Droite},
        {C::ColCoursPeriodeAnnuelle, "annuelle", "", TypeAlignementCelluleCours::Gauche},
        {C::ColCoursFamille, "famille", "", TypeAlignementCelluleCours::Droite},
        {C::ColCoursCreateur, "createur", "", TypeAlignementCelluleCours::Gauche},
        {C::ColCoursCursus, "cursus", "", TypeAlignementCelluleCours::Gauche},
        {C::ColCoursEtat, "", "EtatPlace", TypeAlignementCelluleCours::Centre},
        {C::ColCoursFractionnement, "", "CoursFixe", TypeAlignementCelluleCours::Centre},
        {C::ColCoursStatusExportLumerel, "", "ExportLumerelOk", TypeAlignementCelluleCours::Centre},
        {C::ColCoursAppelOblig, "", "CocheVerte", TypeAlignementCelluleCours::Centre},
        {C::ColCoursMobile, "M", "", TypeAlignementCelluleCours::Centre},
    };
    for (const Cas& c : cas) {
        const TypeCelluleCours cellule = CelluleColonneCours(ligne, c.Colonne, false);
        EXPECT_EQ(cellule.Texte, QString::fromUtf8(c.Texte)) << int(c.Colonne);
        EXPECT_EQ(cellule.Image, QString::fromUtf8(c.Image)) << int(c.Colonne);
        EXPECT_EQ(cellule.Alignement, c.Alignement) << int(c.Colonne);
    }
}

TEST(CellulesColonnesCours, NoirEtBlancSansImage)
{
    using C = TypeColonneCours;
    TypeImpressionCours ligne = LigneCompleteCellules();
    ligne.BAccesProtege = true;
    EXPECT_EQ(CelluleColonneCours(ligne, C::ColCoursEtat, true).Texte, QStringLiteral("Posé"));
    EXPECT_TRUE(CelluleColonneCours(ligne, C::ColCoursEtat, true).Image.isEmpty());
    EXPECT_EQ(CelluleColonneCours(ligne, C::ColCoursFractionnement, true).Texte, QStringLiteral("F"));
    EXPECT_TRUE(CelluleColonneCours(ligne, C::ColCoursFractionnement, true).Image.isEmpty());
    EXPECT_EQ(CelluleColonneCours(ligne, C::ColCoursProprietaire, true).Texte, QStringLiteral("(V) Dupont"));
    ligne.BImpSigneAccesProtege = true;
    EXPECT_EQ(CelluleColonneCours(ligne, C::ColCoursProprietaire, true).Texte, QStringLiteral("(R) Dupont"));
    // In colour the mark is a picture, the text the owner alone.
    EXPECT_EQ(CelluleColonneCours(ligne, C::ColCoursProprietaire, false).Texte, QStringLiteral("Dupont"));

    ligne.BImpSignePbCapacite = true;
    EXPECT_TRUE(AvecSigneCapaciteSalle(ligne, true));
    EXPECT_FALSE(AvecSigneCapaciteSalle(ligne, false));
}

TEST(CellulesColonnesCours, LignesQuiDessinentEtEnfantsEnRetrait)
{
    using C = TypeColonneCours;
    TypeImpressionCours sub = LigneCompleteCellules();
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
    EXPECT_TRUE(CelluleColonneCours(vide, C::ColCoursMatiere, false).Texte.isEmpty());

    TypeImpressionCours fils = LigneCompleteCellules();
    fils.Cours = TypeFamilleLigneCours::DernierFils;
    fils.BAccesProtege = true;
    EXPECT_TRUE(CelluleColonneCours(fils, C::ColCoursMatiere, false).Retrait);
    EXPECT_TRUE(CelluleColonneCours(fils, C::ColCoursProf, false).Retrait);
    EXPECT_FALSE(CelluleColonneCours(fils, C::ColCoursDuree, false).Retrait);
    EXPECT_TRUE(CelluleColonneCours(fils, C::ColCoursProprietaire, false).Texte.isEmpty());
    EXPECT_TRUE(MarqueAccesProtegeNoirEtBlanc(fils).isEmpty());

    // A middle or last block does not repeat the year's start.
    TypeImpressionCours milieu = LigneCompleteCellules();
    for (uint8_t code : {CadreOuvert, CadreOuvertEnHaut}) {
        milieu.TraitCours = code;
        EXPECT_TRUE(CelluleColonneCours(milieu, C::ColCoursPeriodeAnnuelle, false).Texte.isEmpty()) << int(code);
    }
    milieu.TraitCours = CadreOuvertEnBas;
    EXPECT_FALSE(CelluleColonneCours(milieu, C::ColCoursPeriodeAnnuelle, false).Texte.isEmpty());
}
