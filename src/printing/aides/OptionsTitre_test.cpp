#include "printing/aides/OptionsTitre.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/textes/TextesRessource.h"
#include "core/proprietes/Proprietes.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/JourOV.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/RequetesVisuRessources.h"

#include <gtest/gtest.h>

namespace orv {

namespace {

using BT = TypeImpBalise;
using RGT = TypeGenreRessourceGrille;

class OptionsTitreEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FTraductions.Charger({{QStringLiteral("SupConstCode"), QStringLiteral("Code")},
                                          {QStringLiteral("SupConstCivilité2"), QStringLiteral("Civilité")},
                                          {QStringLiteral("SupConstNom1"), QStringLiteral("Nom")},
                                          {QStringLiteral("SupConstNom"), QStringLiteral("NomObjet")},
                                          {QStringLiteral("SupConstPrénom2"), QStringLiteral("Prénom")},
                                          {QStringLiteral("SupConstMatière2"), QStringLiteral("Matière")},
                                          {QStringLiteral("SupConstEffectif1"), QStringLiteral("Effectif")},
                                          {QStringLiteral("SupConstCapacité2"), QStringLiteral("Capacité")},
                                          {QStringLiteral("SupConstDate1"), QStringLiteral("Date")},
                                          {QStringLiteral("SupConstSemaine"), QStringLiteral("Semaine")},
                                          {QStringLiteral("SupConstJour1"), QStringLiteral("Jour")},
                                          {QStringLiteral("SupConstPériode2"), QStringLiteral("Période")},
                                          {QStringLiteral("SupConstPlanning1"), QStringLiteral("Planning")},
                                          {QStringLiteral("SupConstLundi"), QStringLiteral("lundi")},
                                          {QStringLiteral("SupConstMardi"), QStringLiteral("mardi")},
                                          {QStringLiteral("SupConstMercredi"), QStringLiteral("mercredi")}}));
    }

    std::vector<BT> Offertes(const TOptionsTitre& ATitre) const
    {
        std::vector<BT> r;
        for (int32_t i = 0; i <= ATitre.BalisesTitre.NombreDeBalises(); ++i)
            r.push_back(ATitre.BalisesTitre.TypeBaliseNumero(i));
        return r;
    }

    test::TTraductionsEssai FTraductions;
    test::TBaseEssaiRelations F;
};

} // namespace

TEST_F(OptionsTitreEssai, TitreParDefautEtTitreLu)
{
    TOptionsTitre nouveau;
    nouveau.Init(RGT::RG_Professeur, QStringLiteral("GRILLEOZMNG"));
    EXPECT_EQ(nouveau.TexteTitre, QStringLiteral("<<Civilité>> <<Nom>> - <<Date>>"));
    EXPECT_FALSE(nouveau.AvecTexteTitreInitialise);
    EXPECT_TRUE(nouveau.AvecDateDansTitre());
    EXPECT_TRUE(nouveau.AvecNomDansTitre);
    EXPECT_FALSE(nouveau.AvecSemaineDansTitre());

    TProprietes p;
    nouveau.TexteTitre = QStringLiteral("Service de <<Nom>> <<Semaine>>");
    nouveau.AvecReglette = true;
    nouveau.EcrireProps(p);
    TOptionsTitre lu;
    lu.LireProps(p);
    EXPECT_TRUE(lu.AvecTexteTitreInitialise);
    EXPECT_TRUE(lu.AvecRegletteActifEtChoisi());
    lu.Init(RGT::RG_Professeur, QStringLiteral("GRILLEOZMNG"));
    EXPECT_EQ(lu.TexteTitre, QStringLiteral("Service de <<Nom>> <<Semaine>>"));
    EXPECT_TRUE(lu.AvecSemaineDansTitre());
    EXPECT_FALSE(lu.AvecDateDansTitre());
    lu.AvecRegletteActif = false;
    EXPECT_FALSE(lu.AvecRegletteActifEtChoisi());
    lu.LireProps(TProprietes());
    EXPECT_FALSE(lu.AvecTexteTitreInitialise);
}

TEST_F(OptionsTitreEssai, BalisesOffertes)
{
    struct Cas
    {
        RGT Genre;
        const char* Affichage;
        std::vector<BT> Attendues;
    };
    const std::vector<Cas> cas = {
        {RGT::RG_Classe, "PLANNINGRESSNG", {BT::BaliseImpDate, BT::BaliseImpSemaine, BT::BaliseImpJour}},
        {RGT::RG_Classe, "PLANNINGHEBDONG",
         {BT::BaliseImpCode, BT::BaliseImpNomObjet, BT::BaliseImpLibLong, BT::BaliseImpEffectif, BT::BaliseImpDate,
          BT::BaliseImpSemaine, BT::BaliseImpPeriode}},
        {RGT::RG_Groupe, "PLANNINGHEBDONG", {BT::BaliseImpDate, BT::BaliseImpSemaine}},
        {RGT::RG_Groupe, "GRILLEOZMNG", {BT::BaliseImpCode, BT::BaliseImpNomObjet, BT::BaliseImpDate, BT::BaliseImpSemaine}},
        {RGT::RG_Eleve, "GRILLEINDISPONG", {BT::BaliseImpDate, BT::BaliseImpSemaine}},
        {RGT::RG_Classe, "PLANNINGGENERALNG", {BT::BaliseImpDate, BT::BaliseImpSemaine, BT::BaliseImpPeriode}},
        {RGT::RG_Professeur, "AUTRE", {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Affichage);
        TOptionsTitre titre;
        titre.Init(c.Genre, QString::fromLatin1(c.Affichage));
        EXPECT_EQ(Offertes(titre), c.Attendues);
    }
    TOptionsTitre eleve;
    eleve.Init(RGT::RG_Eleve, QStringLiteral("GRILLEOZMNG"));
    EXPECT_EQ(eleve.BalisesTitre.NombreDeBalises(), 11);
    EXPECT_FALSE(eleve.BalisesTitre.Balise(3).EstGenrePrincipal);
    EXPECT_EQ(eleve.GenrePrincipalBalise, TypeGenreBalise::GenreEleveImp);
}

TEST_F(OptionsTitreEssai, JoursDUnPlanning)
{
    TOptionsTitre titre;
    titre.Init(RGT::RG_Classe, QStringLiteral("PLANNINGRESSNG"));
    titre.TexteTitre = QStringLiteral("<<Jour>>");
    EXPECT_EQ(titre.RemplacerBalisesPlanningAvecJours(DomainePlein, TypeEnsembleJoursOV{1, 2, 3},
                                                      TypeLongueurLibelle::tiLibelleLong, false, false),
              QStringLiteral("Lundi - Mercredi"));
    EXPECT_EQ(titre.RemplacerBalisesPlanningAvecJours(DomainePlein, TypeEnsembleJoursOV{1, 3},
                                                      TypeLongueurLibelle::tiLibelleLong, false, false),
              QStringLiteral("Lundi, Mercredi"));
    EXPECT_EQ(titre.RemplacerBalisesPlanningAvecJours(DomainePlein, TypeEnsembleJoursOV{2},
                                                      TypeLongueurLibelle::tiLibelleLong, false, false),
              QStringLiteral("Mardi"));
    titre.AvecJourDansTitreActif = false;
    EXPECT_EQ(titre.RemplacerBalisesPlanningAvecJours(DomainePlein, TypeEnsembleJoursOV{1, 3},
                                                      TypeLongueurLibelle::tiLibelleLong, false, false),
              QString());

    // The default titles: the general planning offers no day tag, and its title holds none.
    TOptionsTitre general;
    general.Init(RGT::RG_Classe, QStringLiteral("PLANNINGGENERALNG"));
    const QString imprime = general.RemplacerBalisesPlanningAvecJours(
        test::TBaseEssaiVide::Semaines(2, 2), TypeEnsembleJoursOV{1, 2}, TypeLongueurLibelle::tiLibelleLong, false, false);
    EXPECT_FALSE(imprime.contains(QStringLiteral("<<"))) << imprime.toStdString();
    EXPECT_TRUE(imprime.startsWith(QStringLiteral("Planning "))) << imprime.toStdString();
    TOptionsTitre ressources;
    ressources.Init(RGT::RG_Classe, QStringLiteral("PLANNINGRESSNG"));
    EXPECT_EQ(ressources.TexteTitre, QStringLiteral("Planning <<Date>> (<<Jour>>) "));
}

TEST_F(OptionsTitreEssai, Remplacements)
{
    const TypeDomaine semaine = test::TBaseEssaiVide::Semaines(2, 2);
    TOptionsTitre titre;
    titre.Init(RGT::RG_Classe, QStringLiteral("PLANNINGHEBDONG"));

    // The period tag, shown, empties the date tag.
    titre.TexteTitre = QStringLiteral("[<<Date>>][<<Période>>]");
    const QString avecPeriode = titre.RemplacerBalises(F.Classe6A, semaine, 0, 0, 4, TypeLongueurLibelle::tiLibelleLong,
                                                       false, false);
    EXPECT_TRUE(avecPeriode.startsWith(QStringLiteral("[][")));
    EXPECT_GT(avecPeriode.size(), 5);
    titre.AvecPeriodeDansTitreActif = false;
    const QString sansPeriode = titre.RemplacerBalises(F.Classe6A, semaine, 0, 0, 4,
                                                       TypeLongueurLibelle::tiLibelleLong, false, false);
    EXPECT_TRUE(sansPeriode.endsWith(QStringLiteral("][]")));
    EXPECT_EQ(sansPeriode.mid(1, sansPeriode.size() - 4), avecPeriode.mid(3, avecPeriode.size() - 4));

    // A tag the display does not offer stays as written; the others are replaced.
    titre.TexteTitre = QStringLiteral("<<NomObjet>> <<Jour>> <<Effectif>>");
    const QString nom = F.Base->RequetesVisuRessources()->StrNomRessource(F.Classe6A);
    EXPECT_TRUE(titre.RemplacerBalises(F.Classe6A, semaine, 0, 0, 4, TypeLongueurLibelle::tiLibelleLong, false, false)
                    .startsWith(nom + QStringLiteral(" <<Jour>> ")));
}

TEST_F(OptionsTitreEssai, CodeSansCodeDonneLeNom)
{
    TypeRessource durand = F.Base->XiRessource()->Get(F.Durand);
    durand.Code.clear();
    F.Base->XiRessource()->ModifierArticle(F.Durand, durand);
    const QString nom = NomCompletRessource(F.Durand, false, false);
    ASSERT_FALSE(nom.isEmpty());

    TOptionsTitre titre;
    titre.Init(RGT::RG_Professeur, QStringLiteral("GRILLEOZMNG"));
    const TypeDomaine semaine = test::TBaseEssaiVide::Semaines(2, 2);
    titre.TexteTitre = QStringLiteral("<<Code>>");
    EXPECT_EQ(titre.RemplacerBalises(F.Durand, semaine, 0, 0, 4, TypeLongueurLibelle::tiLibelleLong, false, false), nom);
    // With the name in the title, the code stays empty and the name tag still gives the name.
    titre.TexteTitre = QStringLiteral("<<Code>>/<<Nom>>");
    EXPECT_EQ(titre.RemplacerBalises(F.Durand, semaine, 0, 0, 4, TypeLongueurLibelle::tiLibelleLong, false, false),
              QStringLiteral("/") + nom);
    titre.TexteTitre = QStringLiteral("<<Nom>>-<<Code>>");
    EXPECT_EQ(titre.RemplacerBalises(F.Martin, semaine, 0, 0, 4, TypeLongueurLibelle::tiLibelleLong, false, false),
              NomCompletRessource(F.Martin, false, false) + QLatin1Char('-') + CodeRessource(F.Martin).trimmed());
}

} // namespace orv
