// The small input dialogs driven on their real widgets: the head-count and grouping dialogs and
// the number and text windows, each opened as its routine does, typed into through the
// in-place editor that opens by itself, and closed by its buttons.

#include "screens/cours/dialogues/FenetreSaisie.h"
#include "screens/cours/dialogues/SaisiesCours.h"
#include "screens/cours/dialogues/internal/FicheFenetreSaisie.h"
#include "screens/cours/dialogues/internal/FicheSaisieEffectifCours.h"
#include "screens/cours/dialogues/internal/FicheSaisieGroupementCours.h"
#include "screens/cours/dialogues/internal/FicheTexteSkin.h"
#include "controls/boutons/PanelSaisieValeur.h"
#include "controls/boutons/SXFlatBoutonImage.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/formes/SXPanelTitre.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/saisie/SXbsSkinMaskEdit.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "controls/listes/OzMStringList.h"
#include "controls/testing/MessagesEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "controls/testing/ScenarioSaisieEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/RegroupementCours.h"
#include "data/selection/ListeSelection.h"
#include "screens/selection/FicheSelection.h"
#include "rules/selection/EtatSelection.h"
#include "rules/testing/SourceSelectionEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>

namespace orv {
namespace {

using test::EditeurEnPlace;
using test::FormeModale;
using test::Taper;
using test::TScenarioSaisie;

// Common ground of the tests: captions that read as their keys, recorded messages and a scenario.
// Each test queues its steps first, then calls the blocking routine, during which the steps drive
// the widgets. Checking Fini afterwards proves that no step was left unplayed.
class SaisiesCours : public ::testing::Test
{
protected:
    SaisiesCours()
    {
        // The in-place input state is global to the program, so it is reset before and after each
        // test; otherwise an editor left by a failed test would disturb the next one.
        Reinitialiser();
        // The captions read as their keys.
        QHash<QString, QString> cles;
        // Just the captions that the tests compare are given a text.
        for (const char* c : {"SupConstAffecter", "EcrSelecRegroupementCours", "SupConstAucune1"})
            cles.insert(QString::fromLatin1(c), QString::fromLatin1(c));
        EXPECT_TRUE(Traductions.Charger(cles));
    }
    ~SaisiesCours() override
    {
        Reinitialiser();
    }
    static void Reinitialiser()
    {
        DefinirControleDynamiqueSaisie(nullptr);
        DefinirSaisieDynamiqueEnCours(nullptr);
        IndicateursSaisieDynamique() = 0;
    }

    test::TTraductionsEssai Traductions;
    test::TEnregistreurMessages Messages;
    TScenarioSaisie Scenario;
};

// Starts from 0, shown as "-", then types 100000. The first five digits make 10000, which is
// accepted, and the sixth would pass the maximum, so the panel and the returned value both stay at
// 10000.
TEST_F(SaisiesCours, EffectifZeroMontreUnTiretEtPlusDe99999EstRefuse)
{
    QString texteInitial;
    Scenario
        .QuandEditeur([&] {
            // Read while the editor is open but before any key, to catch the text shown for the
            // initial value.
            texteInitial = FormeModale<TFicheSaisieEffectifCours>()->PanelSaisie->Texte();
            // The sixth digit is refused: at most 99999.
            Taper(QStringLiteral("100000"));
        })
        .QuandFormeSansEditeur<TFicheSaisieEffectifCours>([](TFicheSaisieEffectifCours& f) {
            EXPECT_EQ(f.PanelSaisie->Texte(), QStringLiteral("10000"));
            test::CliquerBouton(*f.BtnValider);
        });
    uint32_t effectif = 0;
    EXPECT_TRUE(SaisirEffectifCours(effectif));
    EXPECT_TRUE(Scenario.Fini());
    EXPECT_EQ(texteInitial, QStringLiteral("-"));
    EXPECT_EQ(effectif, 10000u);
}

// Types 42 over 12 and then cancels: the routine answers false, yet the variable holds 42. Callers
// rely on the answer, not on an unchanged value.
TEST_F(SaisiesCours, AnnulerApresSaisieRendLaValeurAvecFaux)
{
    Scenario.QuandEditeur([] { Taper(QStringLiteral("42")); })
        .QuandFormeSansEditeur<TFicheSaisieEffectifCours>([](TFicheSaisieEffectifCours& f) {
            EXPECT_EQ(f.Caption(), QStringLiteral("SupConstAffecter"));
            test::CliquerBouton(*f.BtnAnnuler);
        });
    uint32_t effectif = 12;
    EXPECT_FALSE(SaisirEffectifCours(effectif));
    EXPECT_TRUE(Scenario.Fini());
    EXPECT_EQ(effectif, 42u);
}

// Adds a base in which MathsA and FrancaisB belong to the grouping "LV2", plus a selection dialog
// for the picker. The other courses keep what the base gave them.
class SaisieGroupementCours : public SaisiesCours
{
protected:
    SaisieGroupementCours()
    {
        TypeRegroupementCours r;
        F.Base->XiRegroupementCours()->InitialiserArticle(r);
        r.Nom = TypeNomRegroupementCours(QStringLiteral("LV2"));
        const uint32_t lv2 = F.Base->XiRegroupementCours()->CreerCS(r);
        for (uint32_t c : {F.MathsA, F.FrancaisB}) {
            // The whole course is read, one field changed, and the whole written back, so its
            // other fields keep their values.
            TypeCours cours = F.Base->XiCours()->Get(c);
            cours.NumeroRegroupement = lv2;
            (void)F.Base->XiCours()->ModifierArticle(c, cours);
        }
    }
    // The dialog validated after typing ATexte (none: the editor left as it is).
    bool Valider(const std::vector<uint32_t>& ASelection, const QString* ATexte, QString& ANom)
    {
        Scenario
            .QuandEditeur([&] {
                // With no text given, Return validates the editor on the proposed name untouched.
                if (ATexte)
                    Taper(*ATexte);
                else
                    QTest::keyClick(EditeurEnPlace(), Qt::Key_Return);
            })
            .QuandFormeSansEditeur<TFicheSaisieGroupementCours>(
                [](TFicheSaisieGroupementCours& f) { test::CliquerBouton(*f.BtnValider); });
        // Blocks until the scenario has pressed the button, so the Fini check must come after it.
        const bool r = SaisirNomGroupementCours(*F.Base, Dialogue, ASelection, ANom);
        EXPECT_TRUE(Scenario.Fini());
        return r;
    }

    test::TBaseEssaiRelations F;
    // The test's own selection dialog over its own state, made once the captions are loaded.
    TEtatSelection Etat;
    // Declared after Etat because it is built on that state, and is destroyed before it.
    TFicheSelection Dialogue{Etat};
};

// The same unchanged "LV2" is refused for one course and accepted for two.
TEST_F(SaisieGroupementCours, NomInchangeFauxPourUnCoursVraiPourPlusieurs)
{
    // Filled beforehand to prove that a false answer erases the caller's text.
    QString nom = QStringLiteral("avant");
    EXPECT_FALSE(Valider({F.MathsA}, nullptr, nom));
    EXPECT_TRUE(nom.isEmpty());
    EXPECT_TRUE(Valider({F.MathsA, F.FrancaisB}, nullptr, nom));
    EXPECT_EQ(nom, QStringLiteral("LV2"));
}

// Nine letters are typed for a single course. The answer is true because the name differs from the
// one proposed, and the ninth letter is dropped.
TEST_F(SaisieGroupementCours, UnNomDeNeufCaracteresEstCoupeAHuit)
{
    const QString neuf = QStringLiteral("ABCDEFGHI");
    QString nom;
    EXPECT_TRUE(Valider({F.TPLabo}, &neuf, nom));
    EXPECT_EQ(nom, QStringLiteral("ABCDEFGH"));
}

// The "..." button lists the groupings in the shared picker (the "none" line first, then by
// name); the chosen line's name is proposed, the "none" line proposes no name.
TEST_F(SaisieGroupementCours, BoutonDeSelectionProposeLeRegroupementChoisi)
{
    // "ALL" is created after "LV2" but must be listed before it, which shows that the list follows
    // the names and not the order of creation.
    TypeRegroupementCours r;
    F.Base->XiRegroupementCours()->InitialiserArticle(r);
    r.Nom = TypeNomRegroupementCours(QStringLiteral("ALL"));
    (void)F.Base->XiRegroupementCours()->CreerCS(r);
    test::TSourceSelectionEssai source;
    Dialogue.DefinirSource(&source);
    struct Cas
    {
        int32_t Ligne;
        const char* Nom;
    };
    for (const Cas& c : {Cas{2, "LV2"}, Cas{1, "ALL"}, Cas{0, ""}}) {
        SCOPED_TRACE(c.Ligne);
        QStringList offertes;
        QString caption;
        QString propose;
        // The editor that opens by itself is dismissed first, since the next step waits for the
        // form without an editor.
        Scenario.QuandEditeur([] { QTest::keyClick(EditeurEnPlace(), Qt::Key_Escape); })
            .QuandFormeSansEditeur<TFicheSaisieGroupementCours>([&](TFicheSaisieGroupementCours& f) {
                // Queued before the click below, because that click opens the picker and does not
                // return until it closes; the queued function then runs inside the picker's own
                // event loop. The locals it captures by reference are still alive at that point.
                QTimer::singleShot(0, [&] {
                    TFicheSelection& s = Dialogue;
                    caption = s.Caption();
                    for (int32_t l = 0; l < s.ListeSelection()->NombreLignes(); ++l)
                        offertes << s.ListeSelection()->TexteCellule(0, l);
                    // The dialog is left below even when the click fails, so its loop ends.
                    if (auto* grille = dynamic_cast<TOzMStringList*>(s.ListeSelection()->Controle()))
                        test::CliquerLigneGrille(*grille, uint32_t(c.Ligne) + 1);
                    else
                        ADD_FAILURE() << "the selection list is not a grid";
                    test::CliquerBouton(*s.BoutonValider());
                });
                QTest::mouseClick(f.BtnSelectionGroupementCours, Qt::LeftButton);
                // The picker has closed by now, so this is the name it put into the form, read
                // before validation.
                propose = f.NomSaisi;
                test::CliquerBouton(*f.BtnValider);
            });
        // Two courses are passed so that picking "LV2", the name already proposed, still comes
        // back. With one course it would count as unchanged and nom would be emptied.
        QString nom;
        (void)SaisirNomGroupementCours(*F.Base, Dialogue, {F.MathsA, F.FrancaisB}, nom);
        EXPECT_TRUE(Scenario.Fini());
        EXPECT_EQ(caption, QStringLiteral("EcrSelecRegroupementCours"));
        EXPECT_EQ(offertes, (QStringList{QStringLiteral("SupConstAucune1"), QStringLiteral("ALL"), QStringLiteral("LV2")}));
        EXPECT_EQ(propose, QString::fromLatin1(c.Nom));
        EXPECT_EQ(nom, QString::fromLatin1(c.Nom));
    }
    // The source is local to the test while the dialog belongs to the fixture, so the dialog must
    // let go of it before it is destroyed.
    Dialogue.DefinirSource(nullptr);
}

// The window opens on several values, shown as "XXX", and is cancelled each time.
TEST_F(SaisiesCours, FenetreNombrePlusieursValeursPuisAnnuler)
{
    struct Cas
    {
        const char* Nom;
        const char* Saisie; // none: the editor cancelled
        int32_t Attendu;
    };
    // Escaping the editor keeps "XXX" and the 7 passed in; typing 12 replaces both, and 12 comes
    // back although the window is cancelled.
    for (const Cas& c : {Cas{"rien saisi", nullptr, 7}, Cas{"saisi puis annulé", "12", 12}}) {
        SCOPED_TRACE(c.Nom);
        QString texteInitial;
        Scenario
            .QuandEditeur([&] {
                texteInitial = FormeModale<TFicheFenetreSaisie>()->PanelApport->Texte();
                if (c.Saisie)
                    Taper(QString::fromLatin1(c.Saisie));
                else
                    QTest::keyClick(EditeurEnPlace(), Qt::Key_Escape);
            })
            .QuandFormeSansEditeur<TFicheFenetreSaisie>([&](TFicheFenetreSaisie& f) {
                EXPECT_EQ(f.PanelApport->Texte(), c.Saisie ? QString::fromLatin1(c.Saisie) : QStringLiteral("XXX"));
                EXPECT_EQ(f.Caption(), QStringLiteral("Nombre"));
                EXPECT_EQ(f.LabelAffecter->text(), QStringLiteral("Séances"));
                test::CliquerBouton(*f.BtnAnnuler);
            });
        int32_t valeur = 7;
        EXPECT_EQ(SaisirNombreDansFenetre(QStringLiteral("Nombre"), QStringLiteral("Séances"), valeur, true, false, 0, 999),
                  mrCancel);
        EXPECT_TRUE(Scenario.Fini());
        EXPECT_EQ(texteInitial, QStringLiteral("XXX"));
        EXPECT_EQ(valeur, c.Attendu);
    }
}

// Types 364, the upper bound itself, which must be accepted, then activates the window again to
// check that the editor opened once.
TEST_F(SaisiesCours, FenetreNombreValideeEtEditeurOuvertUneSeuleFois)
{
    int ouvertures = 0;
    Scenario
        .QuandEditeur([&] {
            ++ouvertures;
            Taper(QStringLiteral("364"));
        })
        .QuandFormeSansEditeur<TFicheFenetreSaisie>([&](TFicheFenetreSaisie& f) {
            // Active again: the editor does not open a second time.
            QEvent activation(QEvent::WindowActivate);
            // The event is handled at once, but a click it caused would only be posted. The short
            // wait lets such a click run, so that a wrongly reopened editor would be seen and
            // counted.
            QApplication::sendEvent(&f, &activation);
            QTest::qWait(20);
            if (EditeurEnPlace())
                ++ouvertures;
            test::CliquerBouton(*f.BtnValider);
        });
    int32_t valeur = 0;
    EXPECT_EQ(SaisirNombreDansFenetre(QStringLiteral("Jours"), QStringLiteral("Maximum"), valeur, false, false, 0, 364),
              mrOk);
    EXPECT_TRUE(Scenario.Fini());
    EXPECT_EQ(valeur, 364);
    EXPECT_EQ(ouvertures, 1);
}

// Covers the two ways to validate, by button and by Enter, and one way to cancel, by the title's
// close button, together with the limit and the masking.
TEST_F(SaisiesCours, FenetreTexte)
{
    struct Cas
    {
        const char* Nom;
        int32_t Longueur;
        bool MotDePasse;
        int Fin; // 0 Valider, 1 Enter, 2 the title's close button
        QString Saisie;
        bool Attendu;
        QString Texte;
    };
    // Long enough to show that a limit of 0 really leaves the length free rather than cutting the
    // text to nothing.
    const QString long300(300, QLatin1Char('a'));
    const Cas cas[] = {
        {"sans limite", 0, false, 0, long300, true, long300},
        {"limité et masqué", 30, true, 1, QStringLiteral("secret"), true, QStringLiteral("secret")},
        {"fermé par le titre", 30, true, 2, QStringLiteral("perdu"), false, QStringLiteral("initial")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Captured while the form exists, since the routine frees it on return, and compared after
        // the call.
        QLineEdit::EchoMode mode = QLineEdit::Normal;
        Scenario.Quand([] { return FormeModale<TFicheTexteSkin>() != nullptr; }, [&] {
            TFicheTexteSkin& f = *FormeModale<TFicheTexteSkin>();
            mode = f.EditTexte->echoMode();
            // Checked in the unmasked case too: the form sets the asterisk style when built,
            // whatever the echo mode later becomes.
            EXPECT_EQ(f.EditTexte->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, f.EditTexte), 42);
            EXPECT_EQ(f.EditTexte->text(), QStringLiteral("initial"));
            // The expected results hold the typed text alone, so this input has to replace
            // "initial", not add to it.
            test::TaperDansLaZone(*f.EditTexte, c.Saisie);
            if (c.Fin == 0)
                test::CliquerBouton(*f.BtnValider);
            else if (c.Fin == 1)
                QTest::keyClick(f.EditTexte, Qt::Key_Return);
            else if (TSXFlatBoutonImage* fermer = f.Titre()->ControleBouton(EnumBoutonTitre::Fermer))
                test::CliquerBouton(*fermer);
            else
                ADD_FAILURE() << "the title has no close button";
        });
        // This text must appear in the edit at the opening and must survive unchanged when the
        // window is closed by its title.
        QString texte = QStringLiteral("initial");
        EXPECT_EQ(SaisirTexteDansFenetre(QStringLiteral("Identifiant"), c.Longueur, QStringLiteral("Nom"), c.MotDePasse,
                                         texte),
                  c.Attendu);
        EXPECT_TRUE(Scenario.Fini());
        EXPECT_EQ(texte, c.Texte);
        EXPECT_EQ(mode, c.MotDePasse ? QLineEdit::Password : QLineEdit::Normal);
    }
}

} // namespace
} // namespace orv
