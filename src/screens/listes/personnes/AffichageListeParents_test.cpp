/*
 * Checks a list of parents built over a small test base: which parents get a row, how many are
 * counted, in what order they stand and which texts they show. The fixture fills the base and the
 * set of extracted parents; the tests then change parents straight in the base and tell a list
 * already built through MettreAJourLignes. Two row states run through the tests: sort values and
 * bare texts at first, then the drawn texts once a row has been read with completion. Filter,
 * translations and extracted set are put in place before the step that depends on them.
 */
#include "screens/listes/personnes/AffichageListeParents.h"

#include "screens/listes/personnes/ContexteListesPersonnes.h"
#include "screens/listes/personnes/VisibiliteParents.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Profession.h"
#include "rules/ressources/VisibiliteElements.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/testing/NumerosVisiblesEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "users/visibilite/PreferencesVisibilite.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using ColP = TypeColonneParents;
using VP = std::vector<uint32_t>;

// A small base: Martin (civility, profession, country, a visible student), a parent without a
// name, Dupont without students, Bernard whose second and fourth address lines are empty.
class ListeParents : public ::testing::Test
{
protected:
    // The member initializers have already created students and parents when this body runs, so
    // their numbers are known. Eleve1 is made visible and Eleve2 hidden, which is what separates
    // Martin from Bernard once the filter is on.
    ListeParents()
    {
        Parametres.Ensembles[size_t(TypeEnsembleExtraits::Parents)] = {Martin, SansNom, Dupont, Bernard};
        Visibilite.CreerVisibilite(Eleve1, true);
        Visibilite.CreerVisibilite(Eleve2, false);
    }
    TBaseXiOV& b() { return *Base.Base; }
    // Returns the number the base gives the new parent. With AEleve left at 0 no relation is made,
    // which is how Dupont comes to have no student.
    uint32_t Parent(const QString& ANom, const QString& APrenoms, uint32_t AEleve = 0)
    {
        TypeResponsable r;
        b().XiResponsable()->InitialiserArticle(r);
        r.Nom = ANom;
        r.Prenoms = APrenoms;
        const uint32_t n = b().XiResponsable()->CreerCS(r);
        if (AEleve != 0) {
            TypeRelationEleveResponsable l;
            b().XiRelationEleveResponsable()->InitialiserArticle(l);
            l.NumeroEleve = AEleve;
            l.NumeroResponsable = n;
            // A student's parents have ranks 1, 2, ...
            l.Niveau = uint32_t(b().XiRelationEleveResponsable()->NumerosResponsablesDEleveNumero(AEleve).size() + 1);
            // The rank above was counted before this relation is stored, so it does not count
            // itself: the first parent of a student gets 0 + 1 = 1, the next 1 + 1 = 2.
            b().XiRelationEleveResponsable()->CreerCS(l);
        }
        return n;
    }
    // Reads the whole record, lets the callback change it and writes it back, so fields the
    // callback leaves alone keep their values. No list is told of the change here; a test that has
    // one open must update it itself.
    template <class F>
    void Modifier(uint32_t ANumero, F AModif)
    {
        TypeResponsable r = b().XiResponsable()->Get(ANumero);
        AModif(r);
        b().XiResponsable()->ModifierCS(ANumero, r);
    }
    // Returns a copy of the row, so later changes in the list do not show in it. With ACompleter
    // the row in the list is completed as well and stays so for later reads. A parent without a
    // row fails the expectation but does not stop the test, and the record comes back as
    // constructed.
    TypeAffichageListeParents Ligne(TAffichageListeParents& AListe, uint32_t AParent, bool ACompleter)
    {
        TypeAffichageListeParents l;
        EXPECT_TRUE(AListe.GetElementDeRang(AListe.RangDuNumero(AParent), ACompleter, l)) << AParent;
        return l;
    }
    static TEnsembleColonnesLignes Toutes()
    {
        // The loop starts at 1, so column 0 is not in the set.
        TEnsembleColonnesLignes c;
        for (int32_t i = 1; i < TColonnesParents::Nombre; ++i)
            c.Inclure(i);
        return c;
    }

    // Declaration order matters from here on: members are initialized from top to bottom, the
    // context takes references to what stands above it, and the parents at the end need the base
    // and the student numbers.
    test::TBaseEssaiVide Base;
    test::TParametresUtilisateurEssai Parametres;
    TPreferencesVisibilite Preferences;
    // The filter is read through a lambda at the time of the question, so a test can switch
    // Parametres.Filtrage after the fixture is built.
    TVisibiliteElements Visibilite{b(), TypeElementVisible::Eleve, Preferences, [this] { return Parametres.Filtrage; }};
    TContexteListesPersonnes Contexte{b(), Parametres, Visibilite};

    uint32_t Eleve1 = Base.Eleve(QStringLiteral("Élève un"));
    uint32_t Eleve2 = Base.Eleve(QStringLiteral("Élève deux"));
    uint32_t Monsieur = [this] {
        TypeCivilite c;
        c.Nom = QStringLiteral("M.");
        return b().XiCivilite()->CreerCS(c);
    }();
    uint32_t France = [this] {
        TypePays p;
        p.Nom = QStringLiteral("France");
        return b().XiPays()->CreerCS(p);
    }();
    uint32_t Medecin = [this] {
        TypeProfession p;
        p.Libelle = QStringLiteral("Médecin");
        return b().XiProfession()->CreerCS(p);
    }();
    uint32_t Martin = Parent(QStringLiteral("Martin"), QStringLiteral("Paul"), Eleve1);
    uint32_t SansNom = Parent(QString(), QStringLiteral("Anonyme"), Eleve1);
    uint32_t Dupont = Parent(QStringLiteral("Dupont"), QStringLiteral("Jean"));
    uint32_t Bernard = Parent(QStringLiteral("Bernard"), QStringLiteral("Anne"), Eleve2);
};

// The rows shown and the count follow different rules. The count starts from the parents that pass
// the filter, extracted or not, and loses one for each parent that was tried for a row and refused
// for want of a name.
TEST_F(ListeParents, QuiEstListeEtCombien)
{
    Modifier(Martin, [](TypeResponsable& r) { r.Adresse.Adresse1 = QStringLiteral("1 rue"); });
    const uint32_t autre = Parent(QStringLiteral("Autre"), QStringLiteral("Non extrait"), Eleve1);
    const uint32_t autreSansNom = Parent(QString(), QStringLiteral("Non extrait"), Eleve1);
    const struct
    {
        const char* Cas;
        bool Filtrage;
        bool AvecNonExtrait;
        VP Lignes;
        uint32_t Nombre;
    } cas[] = {
        // Six parents, two without names; without the others, only the refused extracted one
        // is taken off.
        {"sans filtre, extraits", false, false, VP{Bernard, Dupont, Martin}, 5},
        {"sans filtre, tous", false, true, VP{autre, Bernard, Dupont, Martin}, 4},
        // Filtered: Dupont has no student, Bernard's student is hidden.
        {"filtre, extraits", true, false, VP{Martin}, 3},
        {"filtre, tous", true, true, VP{autre, Martin}, 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        Parametres.Filtrage = c.Filtrage;
        TAffichageListeParents liste(Contexte, ColP::ColParentsNom, ColP::ColParentsPrenom, Toutes());
        liste.Initialiser(c.AvecNonExtrait);
        EXPECT_EQ(test::NumerosVisiblesEssai(liste), c.Lignes);
        EXPECT_EQ(liste.NombreExtraitEtNonExtrait(), c.Nombre);
    }
    Parametres.Filtrage = false;
    EXPECT_TRUE(ParentVisibleSelonFiltrage(Contexte, Dupont)) << "filter off: everyone";
    Parametres.Filtrage = true;
    EXPECT_FALSE(ParentVisibleSelonFiltrage(Contexte, Dupont)) << "no student";
    EXPECT_FALSE(ParentVisibleSelonFiltrage(Contexte, Bernard)) << "a hidden student";
    // The filter looks at the students and not at the name: this parent passes it although the
    // list refuses it a row.
    EXPECT_TRUE(ParentVisibleSelonFiltrage(Contexte, autreSansNom));
}

// Follows the texts of a row from the stored values to the drawn ones, then back to the bare ones
// after a change of sort column.
TEST_F(ListeParents, TextesDesColonnes)
{
    Modifier(Martin, [&](TypeResponsable& r) {
        r.NumeroCivilite = Monsieur;
        r.NumeroProfession = Medecin;
        r.Adresse.NumeroPays = France;
        r.TelephonePortable.Indicatif = QStringLiteral("33");
        r.TelephonePortable.Numero = QStringLiteral("612345678");
    });
    Modifier(Bernard, [](TypeResponsable& r) {
        r.Adresse.Adresse1 = QStringLiteral("3 place");
        r.Adresse.Adresse3 = QStringLiteral("Bât. C");
        r.TelephonePortable.Indicatif = QStringLiteral("32");
    });
    TAffichageListeParents liste(Contexte, ColP::ColParentsTelPortIndicatif, ColP::ColParentsNom, Toutes());
    liste.Initialiser(false);
    // Dupont has no calling code and the empty text sorts first, then come "32" and "33".
    EXPECT_EQ(test::NumerosVisiblesEssai(liste), (VP{Dupont, Bernard, Martin})) << "by bare calling code, then name";

    // Before drawing: the sort values only, the address lines joined by blanks.
    TypeAffichageListeParents brute = Ligne(liste, Bernard, false);
    EXPECT_FALSE(brute.EstCalcule);
    // Four lines joined by three blanks: the empty second line leaves two blanks in the middle and
    // the empty fourth one a blank at the end. The drawn form below drops what follows the last
    // filled line.
    EXPECT_EQ(brute.Adresse, QStringLiteral("3 place  Bât. C "));
    EXPECT_EQ(brute.TelPortInd, QStringLiteral("32"));
    // The country is not a sort column here, so its text stays empty until the row is completed.
    EXPECT_TRUE(brute.Pays.isEmpty());
    // A hint reads the row as stored: no completion, the bare code.
    EXPECT_EQ(liste.GetHint(QStringLiteral("ColParentsTelPortIndicatif"), liste.RangDuNumero(Bernard)),
              QStringLiteral("32"));
    // Reading the hint must not have completed the row as a side effect.
    EXPECT_FALSE(Ligne(liste, Bernard, false).EstCalcule);

    const TypeAffichageListeParents bernard = Ligne(liste, Bernard, true);
    EXPECT_TRUE(bernard.EstCalcule);
    EXPECT_EQ(bernard.Adresse, QStringLiteral("3 place -  - Bât. C")) << "two separators side by side";
    EXPECT_EQ(bernard.TelPortInd, QStringLiteral("+32"));
    // Missing civility, profession and country: empty texts.
    EXPECT_TRUE(bernard.Civilite.isEmpty());
    EXPECT_TRUE(bernard.Profession.isEmpty());
    EXPECT_TRUE(bernard.Pays.isEmpty());
    EXPECT_TRUE(bernard.LienParente.isEmpty());

    const TypeAffichageListeParents martin = Ligne(liste, Martin, true);
    EXPECT_EQ(martin.Civilite, QStringLiteral("M."));
    EXPECT_EQ(martin.Profession, QStringLiteral("Médecin"));
    EXPECT_EQ(martin.Pays, QStringLiteral("France"));
    EXPECT_EQ(martin.TelPortInd, QStringLiteral("+33"));
    EXPECT_EQ(martin.TelPort, QStringLiteral("612345678"));
    // The "+" is added to the drawn text only; the sort still works on the bare code, so
    // completing two rows changes no rank.
    EXPECT_EQ(test::NumerosVisiblesEssai(liste), (VP{Dupont, Bernard, Martin})) << "drawing a row does not move it";
    EXPECT_EQ(liste.GetHint(QStringLiteral("ColParentsProfession"), liste.RangDuNumero(Martin)),
              QStringLiteral("Médecin"));
    EXPECT_EQ(liste.GetHint(QStringLiteral("ColParentsTelPortIndicatif"), liste.RangDuNumero(Martin)),
              QStringLiteral("+33"));
    // An unknown column name and a rank beyond the three rows both give an empty hint.
    EXPECT_TRUE(liste.GetHint(QStringLiteral("ColParentsInconnue"), 1).isEmpty());
    EXPECT_TRUE(liste.GetHint(QStringLiteral("ColParentsNom"), 9).isEmpty());

    // A new sort column: every row incomplete again, the drawn code bare until drawn again.
    liste.SetColTri2(ColP::ColParentsTelPortIndicatif);
    // Martin was completed above, so this shows that the change of sort column undid it.
    EXPECT_FALSE(Ligne(liste, Martin, false).EstCalcule);
    EXPECT_EQ(Ligne(liste, Martin, false).TelPortInd, QStringLiteral("33"));
    EXPECT_EQ(Ligne(liste, Martin, true).TelPortInd, QStringLiteral("+33"));

    // Address forms.
    const struct
    {
        const char* L1;
        const char* L2;
        const char* L3;
        const char* L4;
        const char* Texte;
    } adresses[] = {
        {"", "", "", "", ""},         {"a", "", "", "", "a"},         {"a", "b", "", "", "a - b"},
        {"", "b", "", "", " - b"},    {"a", "", "c", "", "a -  - c"}, {"a", "b", "c", "d", "a - b - c - d"},
        {"", "", "", "d", " -  -  - d"},
    };
    // A separator stands before each line up to the last filled one, even when the line before it
    // is empty. So "a", "", "c", "" gives "a -  - c", and a lone fourth line gives three
    // separators and then "d".
    for (const auto& a : adresses) {
        TypeAdresse adr;
        adr.Adresse1 = QString::fromUtf8(a.L1);
        adr.Adresse2 = QString::fromUtf8(a.L2);
        adr.Adresse3 = QString::fromUtf8(a.L3);
        adr.Adresse4 = QString::fromUtf8(a.L4);
        EXPECT_EQ(AdresseParentPourAffichage(adr), QString::fromUtf8(a.Texte)) << a.Texte;
    }
}

// The sign before the calling code is a translatable text and not a fixed character: with "00" in
// its place, "33" is drawn as "0033".
TEST_F(ListeParents, LePlusDeLIndicatifSuitLaLangue)
{
    test::TTraductionsEssai traductions;
    // Loaded before the list is built; a failed load ends the test here, since the expectation
    // below would then say nothing about the translation.
    ASSERT_TRUE(traductions.Charger({{QStringLiteral("EcrListeParentsPlusIndicatif"), QStringLiteral("00")}}));
    Modifier(Martin, [](TypeResponsable& r) { r.TelephonePortable.Indicatif = QStringLiteral("33"); });
    TAffichageListeParents liste(Contexte, ColP::ColParentsNom, ColP::ColParentsPrenom, Toutes());
    liste.Initialiser(false);
    EXPECT_EQ(Ligne(liste, Martin, true).TelPortInd, QStringLiteral("0033"));
}

// The calling code is shown with one "+" whether it was stored with it or not, and sorts as
// the bare code; no code shows nothing.
TEST_F(ListeParents, LIndicatifStockeAvecOuSansPlusSAfficheAvecUnSeul)
{
    struct Cas
    {
        const char* Stocke;
        const char* Affiche;
    };
    // Covers a bare code, one plus, blanks around it, two pluses and no code. The last case guards
    // against drawing a lone "+" for a parent without a code.
    for (const Cas& c : {Cas{"41", "+41"}, Cas{"+41", "+41"}, Cas{" +33 ", "+33"}, Cas{"++32", "+32"}, Cas{"", ""}}) {
        Modifier(Martin, [&c](TypeResponsable& r) { r.TelephonePortable.Indicatif = QString::fromLatin1(c.Stocke); });
        // The list is built anew for each case, so it reads the code just stored without needing
        // an update.
        TAffichageListeParents liste(Contexte, ColP::ColParentsTelPortIndicatif, ColP::ColParentsNom, Toutes());
        liste.Initialiser(false);
        // The expected sort value is the drawn text without its plus: "+33" gives "33", and the
        // empty text stays empty.
        EXPECT_EQ(Ligne(liste, Martin, false).TelPortInd, QString::fromLatin1(c.Affiche).remove(QLatin1Char('+')))
            << c.Stocke << ": the sort value is the bare code";
        EXPECT_EQ(Ligne(liste, Martin, true).TelPortInd, QString::fromLatin1(c.Affiche)) << c.Stocke;
    }
}

// Making columns visible must fill them in rows that already exist, including those not yet drawn.
TEST_F(ListeParents, ColonnesAjouteesDansToutesLesLignes)
{
    Modifier(Martin, [&](TypeResponsable& r) {
        r.NumeroProfession = Medecin;
        r.Adresse.NumeroPays = France;
    });
    TAffichageListeParents liste(Contexte, ColP::ColParentsNom, ColP::ColParentsPrenom,
                                 TEnsembleColonnesLignes{ColP::ColParentsNom, ColP::ColParentsPrenom});
    liste.Initialiser(false);
    ASSERT_FALSE(Ligne(liste, Martin, false).EstCalcule);
    TEnsembleColonnesLignes colonnes{ColP::ColParentsNom, ColP::ColParentsPrenom, ColP::ColParentsPays,
                                     ColP::ColParentsProfession};
    liste.SetColParentsVisibles(colonnes);
    // The new columns are in the row not drawn yet, which stays incomplete.
    const TypeAffichageListeParents martin = Ligne(liste, Martin, false);
    EXPECT_FALSE(martin.EstCalcule);
    EXPECT_EQ(martin.Pays, QStringLiteral("France"));
    EXPECT_EQ(martin.Profession, QStringLiteral("Médecin"));
}

// Covers rows that tie on the whole sort, then reads by rank that find no row.
TEST_F(ListeParents, LignesEgalesEtIndexInactif)
{
    // Two parents alike on every key of the sort (no civility and the empty civility).
    TypeCivilite vide;
    const uint32_t civiliteVide = b().XiCivilite()->CreerCS(vide);
    TypeResponsable r = b().XiResponsable()->Get(Martin);
    r.NumeroCivilite = civiliteVide;
    const uint32_t jumeau1 = b().XiResponsable()->CreerCS(r);
    // Without this the twin would not be extracted, and a list filled with extracted parents alone
    // would leave it out.
    Parametres.Ensembles[size_t(TypeEnsembleExtraits::Parents)].insert(jumeau1);
    TAffichageListeParents liste(Contexte, ColP::ColParentsNom, ColP::ColParentsPrenom, Toutes());
    liste.Initialiser(false);
    // The twin's civility is an empty text, just like Martin's missing one, so no key separates
    // them and the parent created first comes first.
    EXPECT_EQ(test::NumerosVisiblesEssai(liste), (VP{Bernard, Dupont, Martin, jumeau1}));

    TypeAffichageListeParents l;
    l.Nom = QStringLiteral("reste");
    EXPECT_FALSE(liste.GetElementDeRang(9, true, l));
    EXPECT_EQ(l.Nom, QStringLiteral("reste")) << "a rank without row leaves the record";
    // While the sort index is off no rank leads to a row: reads fail, the record passed in keeps
    // its content and the number is 0. Switching it on again brings the ranks back.
    liste.IndexTri->SetEnabled(false);
    EXPECT_FALSE(liste.GetElementDeRang(1, true, l));
    EXPECT_EQ(l.Nom, QStringLiteral("reste"));
    EXPECT_EQ(liste.NumeroDuRang(1), 0u);
    liste.IndexTri->SetEnabled(true);
    EXPECT_TRUE(liste.GetElementDeRang(1, true, l));
    EXPECT_EQ(l.Nom, QStringLiteral("Bernard"));
}

// The base is changed first and the list told afterwards, with numbers that cover a changed, a
// deleted, a new, a non-extracted and a repeated parent in one call.
TEST_F(ListeParents, MiseAJourDesLignes)
{
    TAffichageListeParents liste(Contexte, ColP::ColParentsNom, ColP::ColParentsPrenom, Toutes());
    liste.Initialiser(false);
    ASSERT_TRUE(Ligne(liste, Martin, true).EstCalcule);
    liste.SetSelectionSelonParents({Dupont, Martin});

    // Martin renamed, Dupont deleted, two parents created from elsewhere: one extracted, one not.
    Modifier(Martin, [](TypeResponsable& r) { r.Nom = QStringLiteral("Albert"); });
    const uint32_t nouveau = Parent(QStringLiteral("Nouveau"), QStringLiteral("Extrait"), Eleve1);
    const uint32_t horsExtraction = Parent(QStringLiteral("Hors"), QStringLiteral("Extraction"), Eleve1);
    b().XiResponsable()->DetruireCS(Dupont);
    Parametres.Ensembles[size_t(TypeEnsembleExtraits::Parents)].insert(nouveau);
    liste.MettreAJourLignes({Martin, Dupont, nouveau, horsExtraction, nouveau});

    // "Albert" moves Martin ahead of Bernard. The parent outside the extraction gets no row, as
    // the list was filled without such parents.
    EXPECT_EQ(test::NumerosVisiblesEssai(liste), (VP{Martin, Bernard, nouveau})) << "a new parent gets one row";
    const TypeAffichageListeParents martin = Ligne(liste, Martin, false);
    EXPECT_FALSE(martin.EstCalcule) << "a changed parent's row is incomplete again";
    EXPECT_EQ(martin.Nom, QStringLiteral("Albert"));
    EXPECT_EQ(liste.GetParentsSelectionnes(), (VP{Martin})) << "the deleted parent's row left the selection";
    EXPECT_EQ(liste.NombreParentsSelectionnees(), 1u);
    EXPECT_EQ(liste.NumeroPremierParentsSelectionne(), Martin);

    // A parent whose name is emptied leaves the list and the selection.
    Modifier(Martin, [](TypeResponsable& r) { r.Nom.clear(); });
    liste.MettreAJourLignes({Martin});
    EXPECT_EQ(test::NumerosVisiblesEssai(liste), (VP{Bernard, nouveau}));
    EXPECT_TRUE(liste.GetParentsSelectionnes().empty());

    // With the filter on, a new parent the user may not see gets no row.
    Parametres.Filtrage = true;
    const uint32_t cache = Parent(QStringLiteral("Caché"), QStringLiteral("Filtre"), Eleve2);
    // The parent is put in the extracted set so that the filter is the one thing left that can
    // refuse it; rank 0 below means no row.
    Parametres.Ensembles[size_t(TypeEnsembleExtraits::Parents)].insert(cache);
    liste.MettreAJourLignes({cache});
    EXPECT_EQ(liste.RangDuNumero(cache), 0u);
}

} // namespace
} // namespace orv
