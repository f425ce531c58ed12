// The families of screens as start-up holds them: opened in order over the base handed in,
// closed and freed in the reverse order, a failing family told while the others still open; and
// the two templates every family is written on (screens registered for the family's life, the
// world made over the open base when the user's settings are there, freed before it closes).

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/ecrans/FamillesEcrans.h"
#include "business/testing/BaseEssaiRelations.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>

namespace orv {
namespace {

// A family that writes what is done to it in a shared journal.
class TFamilleEnregistreuse final : public TFamilleEcrans
{
public:
    TFamilleEnregistreuse(QString ANom, QStringList& AJournal, bool AEchoueALOuverture = false)
        : TFamilleEcrans(std::move(ANom)), FJournal(AJournal), FEchoue(AEchoueALOuverture)
    {
    }
    // Nom() can still be read here: the derived destructor's body runs before the base class and
    // its FNom are destroyed.
    ~TFamilleEnregistreuse() override { FJournal << QStringLiteral("libérée ") + Nom(); }

    void Ouvrir(TBaseXiOV& ABase, const TSourceParametres& AParametres) override
    {
        FBase = &ABase;
        // The source may be an empty function, and calling one would throw std::bad_function_call,
        // so it is tested first.
        FParametres = AParametres ? AParametres() : nullptr;
        FJournal << QStringLiteral("ouverte ") + Nom();
        // Thrown after the journal line is written, so a failed opening still leaves its "ouverte"
        // entry for the test to compare.
        if (FEchoue)
            throw Exception(QStringLiteral("table absente"));
    }
    void Fermer() override { FJournal << QStringLiteral("fermée ") + Nom(); }

    TBaseXiOV* FBase = nullptr;
    TParametresUtilisateur* FParametres = nullptr;

private:
    // Held by reference and written to by the destructor, so the journal has to outlive the
    // family. The fixture's FJournal does: the families are locals of the test bodies.
    QStringList& FJournal;
    bool FEchoue;
};

// googletest builds a new fixture for each test, so the journal and the reports start empty. The
// order of the members matters: FParametresBase is built from the base held by FBase, which
// therefore has to be declared before it.
class FamillesEcrans : public ::testing::Test
{
protected:
    test::TBaseEssaiVide FBase;
    TParametresUtilisateur FParametresBase{*FBase.Base};
    QStringList FJournal;
    QStringList FSignales;
    // Answers the settings from the start, as if they had already been read; the test that needs
    // them to come later passes its own source.
    TSourceParametres FSource = [this] { return &FParametresBase; };

    TFamillesEcrans::TSignalement Signaler()
    {
        // Joins name and reason into one line, so family B failing with "table absente" gives "B:
        // table absente".
        return [this](const QString& AFamille, const QString& ARaison) { FSignales << AFamille + QStringLiteral(": ") + ARaison; };
    }
};

// The inner block ends the life of the list before the last checks, because the closing and
// freeing done by its destructor are part of what is compared.
TEST_F(FamillesEcrans, OpenedInOrderOverTheBaseClosedAndFreedInReverse)
{
    {
        TFamillesEcrans familles(Signaler());
        auto& a = familles.Ajouter(FairePossede<TFamilleEnregistreuse>(QStringLiteral("A"), FJournal));
        auto& b = familles.Ajouter(FairePossede<TFamilleEnregistreuse>(QStringLiteral("B"), FJournal));
        (void)familles.Ajouter(FairePossede<TFamilleEnregistreuse>(QStringLiteral("C"), FJournal));
        EXPECT_EQ(familles.Nombre(), 3u);

        familles.Fermer(); // no base open: nothing to close
        EXPECT_TRUE(FJournal.isEmpty());

        familles.Ouvrir(*FBase.Base, FSource);
        familles.Ouvrir(*FBase.Base, FSource); // the same base: each family opened once
        EXPECT_EQ(FJournal, (QStringList{"ouverte A", "ouverte B", "ouverte C"}));
        EXPECT_EQ(familles.Base(), FBase.Base);
        EXPECT_EQ(a.FBase, FBase.Base);
        EXPECT_EQ(b.FParametres, &FParametresBase);

        FJournal.clear();
        familles.Fermer();
        // The second call finds FBase already null and returns, so the journal holds three lines
        // and not six.
        familles.Fermer();
        EXPECT_EQ(FJournal, (QStringList{"fermée C", "fermée B", "fermée A"}));
        EXPECT_EQ(familles.Base(), nullptr);

        // Opened again, then freed with a base still open: closed first, then freed, in reverse.
        familles.Ouvrir(*FBase.Base, FSource);
        // Emptied while the base is still open, so that what follows in the journal comes from the
        // destructor alone.
        FJournal.clear();
    }
    // The closing pass is complete before the first family is freed: Vider runs Fermer over the
    // whole list, then pops the families from the end. A family being freed therefore finds the
    // others already closed.
    EXPECT_EQ(FJournal, (QStringList{"fermée C", "fermée B", "fermée A", "libérée C", "libérée B", "libérée A"}));
    EXPECT_TRUE(FSignales.isEmpty());
}

TEST_F(FamillesEcrans, AFamilyThatFailsToOpenIsToldAndTheOthersStillOpen)
{
    TFamillesEcrans familles(Signaler());
    (void)familles.Ajouter(FairePossede<TFamilleEnregistreuse>(QStringLiteral("A"), FJournal));
    (void)familles.Ajouter(FairePossede<TFamilleEnregistreuse>(QStringLiteral("B"), FJournal, true));
    auto& c = familles.Ajouter(FairePossede<TFamilleEnregistreuse>(QStringLiteral("C"), FJournal));

    familles.Ouvrir(*FBase.Base, FSource);
    // What the failed family made goes at once; the one after it is still opened.
    EXPECT_EQ(FJournal, (QStringList{"ouverte A", "ouverte B", "fermée B", "ouverte C"}));
    // The exception is caught as Exception, so the reason is its Message(). The one entry also
    // shows that A and C reported nothing.
    EXPECT_EQ(FSignales, (QStringList{"B: table absente"}));
    EXPECT_EQ(c.FBase, FBase.Base);

    FJournal.clear();
    familles.Fermer();
    // B is closed again although its opening failed: the list keeps no mark of the failure. A
    // family's Fermer must therefore accept being called after a failed opening and once more when
    // the base closes.
    EXPECT_EQ(FJournal, (QStringList{"fermée C", "fermée B", "fermée A"}));
}

// A world and two screens as the families' screens are: a class name and a registration over a
// function that answers the world of the open base (null between bases).
struct TMondeEssai
{
    TMondeEssai(TBaseXiOV& ABase, TParametresUtilisateur& AParametres) : Base(&ABase), Parametres(&AParametres)
    {
        // Counts the worlds alive across the whole test program. A world left behind by one test
        // would upset the counts of the next, which is why the tests that make one check for zero
        // at their end.
        ++Vivants;
    }
    ~TMondeEssai() { --Vivants; }
    int* Part() { return &Valeur; }

    TBaseXiOV* Base;
    TParametresUtilisateur* Parametres;
    // A value to recognise through Part: reading 7 from the function handed to a screen shows that
    // the projection reached this very member.
    int Valeur = 7;
    static inline int Vivants = 0;
};

struct TFicheEssaiListe
{
    static constexpr const char* NomClasse = "TFicheEssaiListe";
    // Keeps the function received at registration so a test can ask for the world as a screen
    // would. It captures the family's address, so it must not be called once the family is gone;
    // the tests empty it before they end.
    static inline std::function<TMondeEssai*()> Fournisseur;
    static void Enregistrer(TRegistreClassesCadres& ARegistre, std::function<TMondeEssai*()> AMonde)
    {
        Fournisseur = std::move(AMonde);
        // The creator makes no widget: these tests look at whether the class name is registered,
        // not at what is displayed.
        ARegistre.Enregistrer(QString::fromLatin1(NomClasse), [](QWidget*) -> QWidget* { return nullptr; });
    }
};

struct TFicheEssaiPart
{
    static constexpr const char* NomClasse = "TFicheEssaiPart";
    // Answers an int* and not the world, because the entry is declared with &TMondeEssai::Part and
    // EnregistrerSurBase wraps that projection around the request for the world.
    static inline std::function<int*()> Fournisseur;
    static void Enregistrer(TRegistreClassesCadres& ARegistre, std::function<int*()> AMonde)
    {
        Fournisseur = std::move(AMonde);
        ARegistre.Enregistrer(QString::fromLatin1(NomClasse), [](QWidget*) -> QWidget* { return nullptr; });
    }
};

struct TFichePermanente
{
    static constexpr const char* NomClasse = "TFichePermanente";
    static inline int* Monde = nullptr;
    // Takes a reference where the screens above take a function: a permanent world already exists
    // when its screens are registered and stays the same until the family goes.
    static void Enregistrer(TRegistreClassesCadres& ARegistre, int& AMonde)
    {
        Monde = &AMonde;
        ARegistre.Enregistrer(QString::fromLatin1(NomClasse), [](QWidget*) -> QWidget* { return nullptr; });
    }
};

// A screen that asks nothing of its family's world.
struct TFicheSansMonde
{
    static constexpr const char* NomClasse = "TFicheSansMonde";
    // Takes the registry alone. Wrapping the class in TEcranSansMonde selects the branch that
    // calls this one-argument form; listed bare, it would be handed a world as well and would not
    // compile.
    static void Enregistrer(TRegistreClassesCadres& ARegistre)
    {
        ARegistre.Enregistrer(QString::fromLatin1(NomClasse), [](QWidget*) -> QWidget* { return nullptr; });
    }
};

using TEcransEssai = TEcransMonde<TMondeEssai, TFicheEssaiListe, TEcranDuMonde<TFicheEssaiPart, &TMondeEssai::Part>,
                                  TEcranSansMonde<TFicheSansMonde>>;

TEST_F(FamillesEcrans, TheWorldOfTheOpenBaseIsMadeOnceTheSettingsAreThereAndFreedBeforeTheBaseCloses)
{
    // Declared outside the block because the family keeps a reference to it and withdraws its
    // screens from it in its destructor.
    TRegistreClassesCadres registre;
    // Captured by reference in the source below, so assigning it later changes what an already
    // opened family is answered.
    TParametresUtilisateur* parametres = nullptr;
    {
        TFamillesEcrans familles(Signaler());
        auto& ecrans = familles.Ajouter(FairePossede<TEcransEssai>(registre));
        // NomFamille joins the NomClasse of each entry in the order of the template's list,
        // whichever wrapper the entry has.
        EXPECT_EQ(ecrans.Nom(), QStringLiteral("TFicheEssaiListe, TFicheEssaiPart, TFicheSansMonde"));
        EXPECT_TRUE(registre.EstEnregistree(QStringLiteral("TFicheEssaiListe")));
        EXPECT_TRUE(registre.EstEnregistree(QStringLiteral("TFicheEssaiPart")));
        EXPECT_TRUE(registre.EstEnregistree(QStringLiteral("TFicheSansMonde")));
        // Between bases the screens are handed nothing.
        EXPECT_EQ(TFicheEssaiListe::Fournisseur(), nullptr);
        // With no world, Projeter answers a null int* instead of calling Part on a null pointer.
        EXPECT_EQ(TFicheEssaiPart::Fournisseur(), nullptr);

        // The base opens before its data, and the user's settings, are read.
        familles.Ouvrir(*FBase.Base, [&] { return parametres; });
        EXPECT_EQ(ecrans.Base(), FBase.Base);
        EXPECT_EQ(ecrans.Monde(), nullptr);
        EXPECT_EQ(TMondeEssai::Vivants, 0);

        parametres = &FParametresBase;
        // This request makes the world: the function asks the family for Monde(), and the maker,
        // which answered null a moment ago, now receives the settings.
        TMondeEssai* monde = TFicheEssaiListe::Fournisseur();
        ASSERT_NE(monde, nullptr);
        EXPECT_EQ(monde->Base, FBase.Base);
        EXPECT_EQ(monde->Parametres, &FParametresBase);
        EXPECT_EQ(ecrans.Monde(), monde);
        ASSERT_NE(TFicheEssaiPart::Fournisseur(), nullptr);
        EXPECT_EQ(*TFicheEssaiPart::Fournisseur(), 7);
        // Several requests have gone through two screens and the family itself, yet one world
        // exists: they share it.
        EXPECT_EQ(TMondeEssai::Vivants, 1);

        familles.Fermer();
        EXPECT_EQ(TMondeEssai::Vivants, 0);
        EXPECT_EQ(TFicheEssaiListe::Fournisseur(), nullptr);

        // Opened with the settings there, the world is made at once.
        familles.Ouvrir(*FBase.Base, FSource);
        // Checked before anything asks for the world, so the count can come only from the opening
        // itself.
        EXPECT_EQ(TMondeEssai::Vivants, 1);
    }
    // The family freed with the base open: its screens withdrawn, its world freed.
    EXPECT_EQ(TMondeEssai::Vivants, 0);
    EXPECT_FALSE(registre.EstEnregistree(QStringLiteral("TFicheEssaiListe")));
    EXPECT_FALSE(registre.EstEnregistree(QStringLiteral("TFicheEssaiPart")));
    EXPECT_FALSE(registre.EstEnregistree(QStringLiteral("TFicheSansMonde")));
    // The static functions still hold the address of the freed family, so they are emptied before
    // another test can call them.
    TFicheEssaiListe::Fournisseur = nullptr;
    TFicheEssaiPart::Fournisseur = nullptr;
}

TEST_F(FamillesEcrans, AMakerHandedInDecidesWhenTheWorldCanBeMade)
{
    TRegistreClassesCadres registre;
    bool pret = false;
    int faites = 0;
    {
        // The family is used without a TFamillesEcrans around it, so its own destructor has to
        // withdraw the screens and free the world while the base is still open.
        TEcransEssai ecrans(registre, [&](TBaseXiOV& ABase, TParametresUtilisateur* AParametres) {
            // Both returns have the type Possede<TMondeEssai>, which the lambda needs to deduce a
            // single return type; a bare nullptr here would not compile.
            if (!pret || !AParametres)
                return Possede<TMondeEssai>();
            ++faites;
            return FairePossede<TMondeEssai>(ABase, *AParametres);
        });
        ecrans.Ouvrir(*FBase.Base, FSource);
        EXPECT_EQ(ecrans.Monde(), nullptr);
        pret = true;
        EXPECT_NE(ecrans.Monde(), nullptr);
        EXPECT_NE(ecrans.Monde(), nullptr);
        // A null answer is not final, since the maker is asked again at a later request. Once it
        // has given a world that one is kept: two requests after pret is set, one world made.
        EXPECT_EQ(faites, 1);
    }
    EXPECT_EQ(TMondeEssai::Vivants, 0);
    TFicheEssaiListe::Fournisseur = nullptr;
    TFicheEssaiPart::Fournisseur = nullptr;
}

// A world made with collaborators besides the base and the settings: one it shares, one it
// keeps a copy of.
struct TMondeAvecCollaborateurs
{
    // The parameters follow the order FabriqueMonde uses: base, settings, then the collaborators
    // as they were handed in. The std::ref given for the journal converts to QStringList&, while
    // the name arrives as a copy.
    TMondeAvecCollaborateurs(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, QStringList& AJournal, QString ANom)
        : Base(&ABase), Parametres(&AParametres), Journal(AJournal), Nom(std::move(ANom))
    {
    }

    TBaseXiOV* Base;
    TParametresUtilisateur* Parametres;
    QStringList& Journal;
    QString Nom;
};

TEST_F(FamillesEcrans, TheWorldMakerHandsTheCollaboratorsToEachWorldAndMakesNoneWithoutSettings)
{
    QStringList journal;
    QString nom = QStringLiteral("premier");
    const auto fabrique = ecrans::FabriqueMonde<TMondeAvecCollaborateurs>(std::ref(journal), nom);
    // The copy was taken when the maker was made.
    nom = QStringLiteral("changé");

    // Without settings the maker answers an empty Possede and never reaches the constructor, which
    // needs a reference to them.
    EXPECT_EQ(fabrique(*FBase.Base, nullptr), nullptr);
    const Possede<TMondeAvecCollaborateurs> un = fabrique(*FBase.Base, &FParametresBase);
    const Possede<TMondeAvecCollaborateurs> deux = fabrique(*FBase.Base, &FParametresBase);
    ASSERT_NE(un, nullptr);
    ASSERT_NE(deux, nullptr);
    for (const TMondeAvecCollaborateurs* monde : {un.get(), deux.get()}) {
        EXPECT_EQ(monde->Base, &*FBase.Base);
        EXPECT_EQ(monde->Parametres, &FParametresBase);
        // Comparing addresses, not contents, shows that std::ref carried the journal itself
        // through the maker and into both worlds.
        EXPECT_EQ(&monde->Journal, &journal);
        EXPECT_EQ(monde->Nom, QStringLiteral("premier"));
    }
    // Each world holds its own copy.
    un->Nom = QStringLiteral("modifié");
    EXPECT_EQ(deux->Nom, QStringLiteral("premier"));
    // A third world still gets "premier": the maker passes its stored name as a const value to
    // copy from, so changing un->Nom cannot reach it.
    EXPECT_EQ(fabrique(*FBase.Base, &FParametresBase)->Nom, QStringLiteral("premier"));
}

TEST_F(FamillesEcrans, APermanentWorldIsHandedForTheFamilysLife)
{
    TRegistreClassesCadres registre;
    {
        // Made without a reporting function, which is allowed: Signaler tests FSignaler before
        // calling it.
        TFamillesEcrans familles;
        auto& ecrans = familles.Ajouter(FairePossede<TEcransPermanents<int, TFichePermanente, TEcranSansMonde<TFicheSansMonde>>>(
            registre, FairePossede<int>(3)));
        EXPECT_TRUE(registre.EstEnregistree(QStringLiteral("TFicheSansMonde")));
        // The entry has no projection, so ProjeterPermanent hands over the world itself and the
        // two addresses match.
        EXPECT_EQ(TFichePermanente::Monde, &ecrans.Monde());
        familles.Ouvrir(*FBase.Base, FSource);
        familles.Fermer();
        // Ouvrir and Fermer do nothing in a permanent family, so the pointer taken at registration
        // is still valid after a base has come and gone.
        EXPECT_EQ(*TFichePermanente::Monde, 3);
        EXPECT_TRUE(registre.EstEnregistree(QStringLiteral("TFichePermanente")));
    }
    EXPECT_FALSE(registre.EstEnregistree(QStringLiteral("TFichePermanente")));
    EXPECT_FALSE(registre.EstEnregistree(QStringLiteral("TFicheSansMonde")));
    TFichePermanente::Monde = nullptr;
}

// A group of two pages laid and withdrawn together by their library's functions.
struct TGroupePages
{
    // Names the group in the family's Nom() and is not a registered class, so withdrawing by this
    // name would leave both pages in the registry.
    static constexpr const char* NomClasse = "pages de l'essai";
    static void Enregistrer(TRegistreClassesCadres& ARegistre, int& AMonde)
    {
        for (const char* page : {"TPageUne", "TPageDeux"})
            ARegistre.Enregistrer(QString::fromLatin1(page), [&AMonde](QWidget*) -> QWidget* {
                // Leaves a trace in the world the page was registered over. The creator holds that
                // world by reference, which works because the family withdraws its screens before
                // its FMonde is freed.
                ++AMonde;
                return nullptr;
            });
    }
    // Having this static function makes the class satisfy GroupeEcrans, and RetirerEcran then
    // calls it instead of withdrawing NomClasse.
    static void Retirer(TRegistreClassesCadres& ARegistre)
    {
        ARegistre.Retirer(QStringLiteral("TPageUne"));
        ARegistre.Retirer(QStringLiteral("TPageDeux"));
    }
};

TEST_F(FamillesEcrans, AGroupOfScreensIsLaidAndWithdrawnAsOneEntry)
{
    TRegistreClassesCadres registre;
    {
        TEcransPermanents<int, TGroupePages, TEcranSansMonde<TFicheSansMonde>> ecrans(registre, FairePossede<int>(0));
        EXPECT_EQ(ecrans.Nom(), QStringLiteral("pages de l'essai, TFicheSansMonde"));
        for (const char* page : {"TPageUne", "TPageDeux", "TFicheSansMonde"})
            EXPECT_TRUE(registre.EstEnregistree(QString::fromLatin1(page))) << page;
        EXPECT_EQ(registre.Creer(QStringLiteral("TPageDeux"), nullptr), nullptr);
        // The world started at 0 and one creation of TPageDeux raised it to 1; the null answer
        // above is simply what the creator returns.
        EXPECT_EQ(ecrans.Monde(), 1) << "the page is not made over the family's world";
    }
    for (const char* page : {"TPageUne", "TPageDeux", "TFicheSansMonde"})
        EXPECT_FALSE(registre.EstEnregistree(QString::fromLatin1(page))) << page;
}

// A registry of another kind (as the print dialogs' is): the classes it holds, nothing else.
struct TRegistreAutre
{
    QStringList Classes;
    // The one member the templates themselves need from a registry, called with the class name of
    // a screen that is not a group.
    void Retirer(const QString& AClasse) { Classes.removeAll(AClasse); }
};

struct TDialogueEssai
{
    static constexpr const char* NomClasse = "TDialogueEssai";
    static inline std::function<int*()> Fournisseur;
    static void Enregistrer(TRegistreAutre& ARegistre, std::function<int*()> AMonde)
    {
        Fournisseur = std::move(AMonde);
        ARegistre.Classes << QString::fromLatin1(NomClasse);
    }
};

struct TDialoguePermanent
{
    static constexpr const char* NomClasse = "TDialoguePermanent";
    static inline int* Monde = nullptr;
    static void Enregistrer(TRegistreAutre& ARegistre, int& AMonde)
    {
        Monde = &AMonde;
        ARegistre.Classes << QString::fromLatin1(NomClasse);
    }
};

// Two dialogs laid and withdrawn together in the other registry.
struct TGroupeDialogues
{
    static constexpr const char* NomClasse = "dialogues de l'essai";
    // The function is accepted but unused: EnregistrerSurBase passes one to each entry not wrapped
    // in TEcranSansMonde, so the signature must have room for it.
    static void Enregistrer(TRegistreAutre& ARegistre, std::function<TMondeEssai*()>)
    {
        ARegistre.Classes << QStringLiteral("TDialogueUn") << QStringLiteral("TDialogueDeux");
    }
    static void Retirer(TRegistreAutre& ARegistre)
    {
        ARegistre.Retirer(QStringLiteral("TDialogueUn"));
        ARegistre.Retirer(QStringLiteral("TDialogueDeux"));
    }
};

TEST_F(FamillesEcrans, AFamilyOfAnotherRegistryRegistersThereAndHandsItsWorldTheSameWay)
{
    TRegistreAutre autre;
    {
        TFamillesEcrans familles(Signaler());
        auto& dialogues = familles.Ajouter(
            FairePossede<TEcransMondeDans<TRegistreAutre, TMondeEssai, TEcranDuMonde<TDialogueEssai, &TMondeEssai::Part>,
                                          TGroupeDialogues>>(autre));
        EXPECT_EQ(dialogues.Nom(), QStringLiteral("TDialogueEssai, dialogues de l'essai"));
        // Two entries give three classes, in the order of the template's list, because the group
        // adds two by itself.
        EXPECT_EQ(autre.Classes, (QStringList{"TDialogueEssai", "TDialogueUn", "TDialogueDeux"}));
        EXPECT_EQ(TDialogueEssai::Fournisseur(), nullptr);
        familles.Ouvrir(*FBase.Base, FSource);
        ASSERT_NE(TDialogueEssai::Fournisseur(), nullptr);
        EXPECT_EQ(*TDialogueEssai::Fournisseur(), 7);
        familles.Fermer();
        EXPECT_EQ(TDialogueEssai::Fournisseur(), nullptr);
        EXPECT_EQ(TMondeEssai::Vivants, 0);

    }
    // Empty only if both ways of withdrawing worked: TDialogueEssai by its class name and the two
    // grouped dialogs through their own Retirer.
    EXPECT_TRUE(autre.Classes.isEmpty()) << autre.Classes.join(QStringLiteral(", ")).toStdString();
    {
        TEcransPermanentsDans<TRegistreAutre, int, TDialoguePermanent> permanents(autre, FairePossede<int>(3));
        EXPECT_EQ(autre.Classes, QStringList{QStringLiteral("TDialoguePermanent")});
        EXPECT_EQ(TDialoguePermanent::Monde, &permanents.Monde());
    }
    EXPECT_TRUE(autre.Classes.isEmpty());
    EXPECT_TRUE(autre.Classes.isEmpty()) << autre.Classes.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(TMondeEssai::Vivants, 0);
    // Emptied for the same reason as the screens' functions: the family behind it no longer
    // exists, nor does the int behind the pointer below.
    TDialogueEssai::Fournisseur = nullptr;
    TDialoguePermanent::Monde = nullptr;
}

} // namespace
} // namespace orv
