/*
 * Prepares an options object for a kind of resource and a display, writes a title holding tags,
 * and compares the replaced text with the expected one. The fixture first loads the translations
 * that name the tags, and some tests then change a few records of the base. Init comes before the
 * text is set, because it adds the offered tags and may fill in a default title. After that the
 * text can change on the same object with no new Init or Analyse. The tables of cases reuse one
 * object in this way, except the table of offered tags, which checks Init itself.
 */
#include "printing/aides/OptionsTitre.h"

#include "business/effectifs/EffectifCalcule.h"
#include "business/effectifs/Module.h"
#include "business/testing/BaseEssaiRelations.h"
#include "business/textes/TextesRessource.h"
#include "core/proprietes/Proprietes.h"
#include "core/trace/PublisherStd.h"
#include "domain/etablissements/LibelleClasse.h"
#include "domain/ressources/Ressource.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/temps/JourOV.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/RequetesVisuRessources.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv {

namespace {

using BT = TypeImpBalise;
using RGT = TypeGenreRessourceGrille;

// The translations and the base are members, so each test gets new ones and the records it changes
// do not reach the next test.
class OptionsTitreEssai : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, not before each one. The head-count test
    // relies on this module through TCacheEffectifCalcule.
    static void SetUpTestSuite() { InitialiserModule_business_effectifs(); }
    void SetUp() override
    {
        // The second text of a pair is what stands between << and >> in the titles below, so
        // changing one here breaks the titles that use it. Two keys are close: SupConstNom1 gives
        // Nom, the person's name, and SupConstNom gives NomObjet, the name of a class or group.
        // The day names are loaded in lower case, while the day tag prints them with a capital.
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

    // Lists the offered tags in their order, so that a comparison with a vector checks the order
    // as well as the content.
    std::vector<BT> Offertes(const TOptionsTitre& ATitre) const
    {
        // The bound is included because NombreDeBalises gives the last index, not a count: three
        // tags give 2, and an empty list gives -1, so that the loop does not run.
        std::vector<BT> r;
        for (int32_t i = 0; i <= ATitre.BalisesTitre.NombreDeBalises(); ++i)
            r.push_back(ATitre.BalisesTitre.TypeBaliseNumero(i));
        return r;
    }

    // Works on a copy of the record: the change reaches the base only with ModifierArticle, which
    // writes the whole record back under the same number.
    void ModifierRessource(uint32_t ANumero, const std::function<void(TypeRessource&)>& AModification)
    {
        TypeRessource r = F.Base->XiRessource()->Get(ANumero);
        AModification(r);
        F.Base->XiRessource()->ModifierArticle(ANumero, r);
    }

    // Replaces the tags of ATexte for week 2 and the working days 0 to 4, five days. The month
    // stays at 0 since weeks are given. ATitre must have been through Init, and it keeps ATexte as
    // its title afterwards.
    QString Titre(TOptionsTitre& ATitre, const QString& ATexte, uint32_t ARessource)
    {
        ATitre.TexteTitre = ATexte;
        return ATitre.RemplacerBalises(*F.Base, ARessource, test::TBaseEssaiVide::Semaines(2, 2), 0, 0, 4,
                                       TypeLongueurLibelle::tiLibelleLong, false, false);
    }

    test::TTraductionsEssai FTraductions;
    test::TBaseEssaiRelations F;
};

} // namespace

// Follows a title through its two origins: the default one given by Init, then one saved and read
// again.
TEST_F(OptionsTitreEssai, TitreParDefautEtTitreLu)
{
    TOptionsTitre nouveau;
    nouveau.Init(RGT::RG_Professeur, QStringLiteral("GRILLEOZMNG"));
    EXPECT_EQ(nouveau.TexteTitre, QStringLiteral("<<Civilité>> <<Nom>> - <<Date>>"));
    EXPECT_FALSE(nouveau.AvecTexteTitreInitialise);
    // Nobody calls Analyse here: Init leaves the flags in step with the title it has just
    // proposed.
    EXPECT_TRUE(nouveau.AvecDateDansTitre());
    EXPECT_TRUE(nouveau.AvecNomDansTitre);
    EXPECT_FALSE(nouveau.AvecSemaineDansTitre());

    TProprietes p;
    nouveau.TexteTitre = QStringLiteral("Service de <<Nom>> <<Semaine>>");
    nouveau.AvecReglette = true;
    nouveau.EcrireProps(p);
    TOptionsTitre lu;
    // LireProps comes before Init: it marks the title as read, and Init then keeps that text
    // instead of proposing the default one, while still working out the flags from it.
    lu.LireProps(p);
    EXPECT_TRUE(lu.AvecTexteTitreInitialise);
    EXPECT_TRUE(lu.AvecRegletteActifEtChoisi());
    lu.Init(RGT::RG_Professeur, QStringLiteral("GRILLEOZMNG"));
    EXPECT_EQ(lu.TexteTitre, QStringLiteral("Service de <<Nom>> <<Semaine>>"));
    EXPECT_TRUE(lu.AvecSemaineDansTitre());
    EXPECT_FALSE(lu.AvecDateDansTitre());
    // The choice of the ruler was saved, but its availability counts too: either one being false
    // is enough to leave the ruler out.
    lu.AvecRegletteActif = false;
    EXPECT_FALSE(lu.AvecRegletteActifEtChoisi());
    // Reading settings that hold no title clears the mark left by the earlier reading.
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
    // The same kind of resource gets different tags from one display to another: a class has its
    // code and name in PLANNINGHEBDONG but not in PLANNINGGENERALNG. The reverse holds too: in
    // PLANNINGHEBDONG a group gets neither the resource tags nor the period that a class gets. A
    // display that is not known, the last case, offers nothing.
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
        // A new object for each case, since Init adds its tags to the list and is meant to run
        // once per object.
        TOptionsTitre titre;
        titre.Init(c.Genre, QString::fromLatin1(c.Affichage));
        EXPECT_EQ(Offertes(titre), c.Attendues);
    }
    TOptionsTitre eleve;
    eleve.Init(RGT::RG_Eleve, QStringLiteral("GRILLEOZMNG"));
    // The last index is 11, so a student's grid offers twelve tags. The one at index 3 is not of
    // the principal kind, although the object's own principal kind is the student.
    EXPECT_EQ(eleve.BalisesTitre.NombreDeBalises(), 11);
    EXPECT_FALSE(eleve.BalisesTitre.Balise(3).EstGenrePrincipal);
    EXPECT_EQ(eleve.GenrePrincipalBalise, TypeGenreBalise::GenreEleveImp);
}

TEST_F(OptionsTitreEssai, JoursDUnPlanning)
{
    TOptionsTitre titre;
    titre.Init(RGT::RG_Classe, QStringLiteral("PLANNINGRESSNG"));
    titre.TexteTitre = QStringLiteral("<<Jour>>");
    // Days are numbered from 1 for Monday. Consecutive days are joined as a range, so 1, 2, 3
    // gives the first and the last name; with a gap, as in 1, 3, the names are listed with commas.
    EXPECT_EQ(titre.RemplacerBalisesPlanningAvecJours(*F.Base, DomainePlein, TypeEnsembleJoursOV{1, 2, 3},
                                                      TypeLongueurLibelle::tiLibelleLong, false, false),
              QStringLiteral("Lundi - Mercredi"));
    EXPECT_EQ(titre.RemplacerBalisesPlanningAvecJours(*F.Base, DomainePlein, TypeEnsembleJoursOV{1, 3},
                                                      TypeLongueurLibelle::tiLibelleLong, false, false),
              QStringLiteral("Lundi, Mercredi"));
    EXPECT_EQ(titre.RemplacerBalisesPlanningAvecJours(*F.Base, DomainePlein, TypeEnsembleJoursOV{2},
                                                      TypeLongueurLibelle::tiLibelleLong, false, false),
              QStringLiteral("Mardi"));
    // A tag that is offered but switched off gives an empty text. This differs from a tag that is
    // not offered, which stays as written.
    titre.AvecJourDansTitreActif = false;
    EXPECT_EQ(titre.RemplacerBalisesPlanningAvecJours(*F.Base, DomainePlein, TypeEnsembleJoursOV{1, 3},
                                                      TypeLongueurLibelle::tiLibelleLong, false, false),
              QString());

    // The default titles: the general planning offers no day tag, and its title holds none.
    TOptionsTitre general;
    general.Init(RGT::RG_Classe, QStringLiteral("PLANNINGGENERALNG"));
    // The title is left as Init proposed it, so any << still present would show a default title
    // that uses a tag its display does not offer.
    const QString imprime = general.RemplacerBalisesPlanningAvecJours(*F.Base, test::TBaseEssaiVide::Semaines(2, 2), TypeEnsembleJoursOV{1, 2}, TypeLongueurLibelle::tiLibelleLong, false, false);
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
    const QString avecPeriode = titre.RemplacerBalises(*F.Base, F.Classe6A, semaine, 0, 0, 4, TypeLongueurLibelle::tiLibelleLong,
                                                       false, false);
    EXPECT_TRUE(avecPeriode.startsWith(QStringLiteral("[][")));
    // With both values empty the text would be [][], four characters, so a size above 5 proves
    // that the period tag gave a real text.
    EXPECT_GT(avecPeriode.size(), 5);
    titre.AvecPeriodeDansTitreActif = false;
    const QString sansPeriode = titre.RemplacerBalises(*F.Base, F.Classe6A, semaine, 0, 0, 4,
                                                       TypeLongueurLibelle::tiLibelleLong, false, false);
    EXPECT_TRUE(sansPeriode.endsWith(QStringLiteral("][]")));
    // Both texts hold four brackets around the same value of n characters, so size - 4 is n. The
    // value starts at 1 in [value][] and at 3 in [][value]. Their equality shows that the date tag
    // takes over the very text the period tag printed.
    EXPECT_EQ(sansPeriode.mid(1, sansPeriode.size() - 4), avecPeriode.mid(3, avecPeriode.size() - 4));

    // A tag the display does not offer stays as written; the others are replaced.
    titre.TexteTitre = QStringLiteral("<<NomObjet>> <<Jour>> <<Effectif>>");
    const QString nom = F.Base->RequetesVisuRessources()->StrNomRessource(F.Classe6A);
    // Compares the beginning only: the head-count that follows depends on the establishment's
    // mode, which has its own test below.
    EXPECT_TRUE(titre.RemplacerBalises(*F.Base, F.Classe6A, semaine, 0, 0, 4, TypeLongueurLibelle::tiLibelleLong, false, false)
                    .startsWith(nom + QStringLiteral(" <<Jour>> ")));
}

TEST_F(OptionsTitreEssai, CodeSansCodeDonneLeNom)
{
    // Empties Durand's code so that the code tag has nothing of its own to print.
    TypeRessource durand = F.Base->XiRessource()->Get(F.Durand);
    durand.Code.clear();
    F.Base->XiRessource()->ModifierArticle(F.Durand, durand);
    const QString nom = NomCompletRessource(*F.Base, F.Durand, false, false);
    ASSERT_FALSE(nom.isEmpty());

    TOptionsTitre titre;
    titre.Init(RGT::RG_Professeur, QStringLiteral("GRILLEOZMNG"));
    const TypeDomaine semaine = test::TBaseEssaiVide::Semaines(2, 2);
    titre.TexteTitre = QStringLiteral("<<Code>>");
    // The code tag falls back on the full name, so the title still says whose timetable it is.
    EXPECT_EQ(titre.RemplacerBalises(*F.Base, F.Durand, semaine, 0, 0, 4, TypeLongueurLibelle::tiLibelleLong, false, false), nom);
    // With the name in the title, the code stays empty and the name tag still gives the name.
    titre.TexteTitre = QStringLiteral("<<Code>>/<<Nom>>");
    // The name tag comes after the code tag, yet it decides what the code prints: the title has to
    // be looked at as a whole before the first tag is replaced.
    EXPECT_EQ(titre.RemplacerBalises(*F.Base, F.Durand, semaine, 0, 0, 4, TypeLongueurLibelle::tiLibelleLong, false, false),
              QStringLiteral("/") + nom);
    titre.TexteTitre = QStringLiteral("<<Nom>>-<<Code>>");
    // Martin's code is untouched, so both tags print their own value. The expected code is trimmed
    // because the tag prints it without surrounding spaces.
    EXPECT_EQ(titre.RemplacerBalises(*F.Base, F.Martin, semaine, 0, 0, 4, TypeLongueurLibelle::tiLibelleLong, false, false),
              NomCompletRessource(*F.Base, F.Martin, false, false) + QLatin1Char('-') + CodeRessource(*F.Base,
                                                                                                      F.Martin).trimmed());
}

// The room tags: entered capacity, number of rooms of a room group, the group a room is in.
TEST_F(OptionsTitreEssai, ValeursDesBalisesDeSalle)
{
    ModifierRessource(F.Labo1, [](TypeRessource& ARessource) { ARessource.EffectifSaisi = 24; });
    TOptionsTitre titre;
    titre.Init(RGT::RG_Salle, QStringLiteral("GRILLEOZMNG"));
    struct Cas
    {
        const char* Nom;
        uint32_t Salle;
        const char* Attendu;
    };
    // The bars keep the three values apart, so an empty one stays visible: 24||Labo is a capacity
    // of 24, no number of rooms and the group Labo. A capacity with no value prints nothing, not
    // 0, and a number that matches no room gives three empty values rather than an error.
    const std::vector<Cas> cas = {
        {"salle d'un groupe, capacité saisie", F.Labo1, "24||Labo"},
        {"groupe de trois salles", F.Labo, "|3|"},
        {"salle seule", F.Salle101, "||"},
        {"salle absente", 99999, "||"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Puts the resource cursor on a record that is not a room. The check after the replacement
        // then shows that reading the room and its group gave the cursor back, even when the room
        // does not exist.
        ASSERT_TRUE(F.Base->XiRessource()->_Courant()->Acceder(F.Durand));
        EXPECT_EQ(Titre(titre, QStringLiteral("<<Capacité>>|<<NbSalle>>|<<GroupeSalle>>"), c.Salle),
                  QString::fromUtf8(c.Attendu));
        EXPECT_EQ(F.Base->XiRessource()->_Courant()->Numero(), F.Durand);
    }
}

// The head-count tag follows the establishment's head-count mode: the entered head-count, or
// the students of the class on the printed weeks (always when asked, otherwise when none was
// entered).
TEST_F(OptionsTitreEssai, EffectifSelonLaGestion)
{
    // 6A has 28 entered but only three students enrolled, and 6B has nothing entered and one
    // student, so each result tells which source was used.
    ModifierRessource(F.Classe6A, [](TypeRessource& ARessource) { ARessource.EffectifSaisi = 28; });
    for (const char* nom : {"Bernard", "Leroy", "Moreau"})
        F.Inscrire(F.Eleve(QString::fromUtf8(nom)), F.Classe6A);
    F.Inscrire(F.Eleve(QStringLiteral("Petit")), F.Classe6B);
    TOptionsTitre titre;
    titre.Init(RGT::RG_Classe, QStringLiteral("GRILLEOZMNG"));
    struct Cas
    {
        const char* Nom;
        bool GestionParEleves;
        bool GestionEffectifSaisi;
        uint32_t Classe;
        const char* Attendu;
    };
    // FGestionEffectifSaisi set to true makes the count of students win over the entered number:
    // 6A gives 3, not 28. With false, 28 wins, and 6B, with nothing entered, falls back on its one
    // student. Without management by students, 6B gives 0, whereas an absent class gives an empty
    // text.
    const std::vector<Cas> cas = {
        {"sans les élèves : effectif saisi", false, false, F.Classe6A, "28"},
        {"sans les élèves : rien de saisi", false, false, F.Classe6B, "0"},
        {"par les élèves, toujours calculé", true, true, F.Classe6A, "3"},
        {"par les élèves, le saisi l'emporte", true, false, F.Classe6A, "28"},
        {"par les élèves, rien de saisi", true, false, F.Classe6B, "1"},
        {"classe absente", true, true, 99999, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        F.Base->ParametresConfiguration()->FGestionParEleves = c.GestionParEleves;
        F.Base->ParametresConfiguration()->FGestionEffectifSaisi = c.GestionEffectifSaisi;
        // The cache is told of an opening once the two modes are set and of a closing at the end
        // of the turn, so that a count made for one case does not serve the next.
        TCacheEffectifCalcule::SurOuvertureFermetureBase(F.Base, TypeOperationOuverture::cNotifApresOuverture);
        EXPECT_EQ(Titre(titre, QStringLiteral("<<Effectif>>"), c.Classe), QString::fromUtf8(c.Attendu));
        TCacheEffectifCalcule::SurOuvertureFermetureBase(F.Base, TypeOperationOuverture::cNotifAvantFermeture);
    }
}

// The student's classes, parts and options, each as the tag asks: code (the name when the code
// is empty, then not repeated), name, long label (the name when missing and no name was used).
TEST_F(OptionsTitreEssai, ClassesDeLEleve)
{
    // The spaces around the code, and around the long label below, check that the printed values
    // are trimmed.
    ModifierRessource(F.Classe6A, [](TypeRessource& ARessource) { ARessource.Code = QStringLiteral(" SIXA "); });
    ModifierRessource(F.TD6AG1, [](TypeRessource& ARessource) { ARessource.Code.clear(); });
    // The long label is a record of its own, tied to the class by its number, so ModifierRessource
    // cannot set it. Only 6A gets one here.
    TypeLibelleClasse libelle;
    libelle.NumeroClasse = F.Classe6A;
    libelle.NomComplet = QStringLiteral(" Sixième A ");
    F.Base->XiLibelleClasse()->CreerCS(libelle);
    const uint32_t eleve = F.Eleve(QStringLiteral("Bernard"));
    F.Inscrire(eleve, F.Classe6A);
    F.Inscrire(eleve, F.TD6AG1);
    const uint32_t sansClasse = F.Eleve(QStringLiteral("Leroy"));

    TOptionsTitre titre;
    titre.Init(RGT::RG_Eleve, QStringLiteral("GRILLEOZMNG"));
    struct Cas
    {
        const char* Balise;
        const char* Attendu;
    };
    // 6A has a code, a name and a long label, while 6A G1 has only its name. It therefore prints
    // that name once whatever the tag asks: for Code,Nom,LLg. the empty code gives the name, the
    // name is not repeated, and the missing label adds nothing since a name was used.
    const std::vector<Cas> cas = {
        {"<<NomPromotion>>", "6A, 6A G1"},
        {"<<CodePromotion>>", "SIXA, 6A G1"},
        {"<<LibLongPromotion>>", "Sixième A, 6A G1"},
        {"<<Code,NomPromotion>>", "SIXA 6A, 6A G1"},
        {"<<Code,LLg.Promotion>>", "SIXA Sixième A, 6A G1"},
        {"<<Nom,LLg.Promotion>>", "6A Sixième A, 6A G1"},
        {"<<Code,Nom,LLg.Promotion>>", "SIXA 6A Sixième A, 6A G1"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Balise);
        EXPECT_EQ(Titre(titre, QString::fromUtf8(c.Balise), eleve), QString::fromUtf8(c.Attendu));
        // A student enrolled nowhere gives an empty text, with no separator left and no tag
        // printed as written.
        EXPECT_EQ(Titre(titre, QString::fromUtf8(c.Balise), sansClasse), QString());
    }
}

} // namespace orv
