// The parent form offscreen over a world of small tables: "Valider" allowed only with a name
// and a first name, a stored parent chosen on leaving the name (only the tie is created, the
// form's values go onto that parent), parent 2 with the other parent's name and address copied,
// a new parent among the user's extracted parents, a refused tie that keeps the box open on the
// values typed, says why, and does not create the parent twice on the next try, and each other
// refusal told once with the service's reason.

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/testing/ClicsEssai.h"
#include "platform/rtl/Possede.h"
#include "screens/personnes/panneaux/SXSkinPanelAdresseEdition.h"
#include "screens/personnes/panneaux/SXSkinPanelTelephonesEdition.h"
#include "screens/personnes/parents/BoiteIdentiteResponsable.h"
#include "screens/personnes/parents/CadreEditIdentiteResponsable.h"
#include "screens/personnes/parents/testing/MondeParentsEssai.h"
#include "timetable/testing/ResponsablesEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace orv {
namespace {

// Fixture of one student, Léo, whose level 1 is held by his father Marc; level 2 is free, so a
// test either edits Marc through LienPere or enters a second parent. Monde keeps a journal of the
// services called, refuses those named in Refus and lists in Extraits the parents extracted.
// GoogleTest builds a new fixture for each test, so no test sees what another wrote.
class FormulaireParent : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Eleve = Monde.T.E.Eleve(QStringLiteral("DURAND"), QStringLiteral("Léo"));
        Pere = Monde.Parent(QStringLiteral("DURAND"), QStringLiteral("Marc"), false, false, QStringLiteral("3 rue C"));
        TypeResponsable p = Monde.Lire(Pere);
        p.TelephoneFixe = QStringLiteral("0401020304");
        Monde.T.Responsables.ModifierCS(Pere, p);
        LienPere = Monde.T.Lien(Eleve, Pere, 1);
    }
    // Shows the box without running it modally, so the test keeps control and can click in it.
    // Events are processed before returning so that the box is on screen when the first click
    // comes. The caller owns the box.
    Possede<TBoiteIdentiteResponsable> Ouvrir(const TypeDemandeSaisieResponsable& ADemande)
    {
        auto b = FairePossede<TBoiteIdentiteResponsable>(Monde, ADemande);
        b->show();
        QApplication::processEvents();
        return b;
    }
    // Looks in the table at each call, so it sees a tie made after the box was opened. 0 means
    // that no parent holds that level.
    uint32_t RelationDeNiveau(uint32_t ANiveau) { return Monde.T.Liens.NumeroArticleDEleveEtNiveau(Eleve, ANiveau); }

    test::MondeParentsEssai Monde;
    uint32_t Eleve = 0;
    uint32_t Pere = 0;
    uint32_t LienPere = 0;
};

TEST_F(FormulaireParent, ValiderSeulementAvecNomEtPrenom)
{
    // The request gives the student, the tie to edit (0 for a new parent), the other parent's tie,
    // the level and whether to copy the other parent. Here it asks for a new parent 2 beside Marc,
    // with nothing copied.
    auto boite = Ouvrir({Eleve, 0, LienPere, 2, false});
    TCadreEditIdentiteResponsable& f = *boite->Cadre;
    struct Cas
    {
        const char* Nom;
        const char* Prenom;
        bool Autorise;
    };
    // The rows run in turn on one box, so each types both fields again. A name of two spaces must
    // count as no name, and the accepted row comes last so that clearing the first names
    // afterwards tests the way back from allowed to refused.
    for (const Cas c : {Cas{"", "", false}, Cas{"MARTIN", "", false}, Cas{"", "Anne", false}, Cas{"  ", "Anne", false},
                        Cas{"MARTIN", "Anne", true}}) {
        test::TaperDansLaZone(*f.ComboBoxNom->lineEdit(), QString::fromUtf8(c.Nom));
        test::TaperDansLaZone(*f.ChampEditPrenoms, QString::fromUtf8(c.Prenom));
        EXPECT_EQ(f.AutoriserValidation(), c.Autorise) << c.Nom << '/' << c.Prenom;
        EXPECT_EQ(boite->BtnValider->isEnabled(), c.Autorise) << c.Nom << '/' << c.Prenom;
    }
    // Refused "Valider" writes nothing. Called in code: no user reaches the disabled button.
    test::TaperDansLaZone(*f.ChampEditPrenoms, QString());
    ASSERT_FALSE(boite->BtnValider->isEnabled());
    boite->BtnValiderClick();
    EXPECT_EQ(Monde.NombreJournal(QStringLiteral("CreerResponsable")), 0u);
}

// Tab walks civility, name, first names, profession, situation, the address, the telephones, the
// e-mail, the parental link and the letters' recipient, in that order; the copy buttons are no stops.
TEST_F(FormulaireParent, OrdreDeTabulation)
{
    auto boite = Ouvrir({Eleve, 0, LienPere, 2, true});
    TCadreEditIdentiteResponsable& f = *boite->Cadre;
    std::vector<QWidget*> chaine;
    // nextInFocusChain runs in a ring through the window's widgets, tab stops or not. The walk
    // ends when it meets the civility again; the limit of 200 ends it if it never does.
    for (QWidget* w = f.ComboBoxCivilite; chaine.size() < 200; w = w->nextInFocusChain()) {
        if (!chaine.empty() && w == f.ComboBoxCivilite)
            break;
        chaine.push_back(w);
    }
    // A widget missing from the chain gets the rank chaine.size(), one past the last. Nothing
    // ranks higher, so it also fails the strict comparison with the next widget expected; the last
    // one has no next and needs its own test after the loop.
    const auto rang = [&](const QWidget* AWidget) {
        return std::find(chaine.begin(), chaine.end(), AWidget) - chaine.begin();
    };
    // One tab stop inside a panel stands for the whole panel, and findChildren looks through
    // nested children too. The result is null when there is none, which the ASSERT catches before
    // ranks are compared; the cast gives both returns the one type that the lambda needs.
    const auto premierDe = [](QWidget* APanneau) {
        for (QWidget* w : APanneau->findChildren<QWidget*>())
            if ((w->focusPolicy() & Qt::TabFocus) != 0)
                return w;
        return static_cast<QWidget*>(nullptr);
    };
    QWidget* adresse = premierDe(f.PanelAdresse);
    QWidget* telephone = premierDe(f.PanelTelephone);
    ASSERT_TRUE(adresse && telephone);
    const std::vector<const QWidget*> attendu{f.ComboBoxCivilite, f.ComboBoxNom, f.ChampEditPrenoms,
                                              f.ComboBoxProfession, f.ComboBoxSituation, adresse, telephone, f.ChampEditEmail,
                                              f.ComboBoxLienParente, f.CheckBoxDestinataire};
    for (size_t i = 1; i < attendu.size(); ++i)
        EXPECT_LT(rang(attendu[i - 1]), rang(attendu[i])) << attendu[i]->objectName().toStdString();
    EXPECT_LT(rang(attendu.back()), std::ptrdiff_t(chaine.size()));
    for (const QWidget* bouton : {static_cast<QWidget*>(f.BoutonImporterNom), static_cast<QWidget*>(f.BoutonImporterAdresse)})
        EXPECT_EQ(bouton->focusPolicy() & Qt::TabFocus, 0);
}

// Anne is stored as the parent of another student. Choosing her must tie her to Léo and send the
// typed values to her record, without creating a second Anne.
TEST_F(FormulaireParent, ParentConnuChoisiCreeSeulementLeLien)
{
    const uint32_t autreEleve = Monde.T.E.Eleve(QStringLiteral("MARTIN"), QStringLiteral("Zoé"));
    const uint32_t anne = Monde.Parent(QStringLiteral("MARTIN"), QStringLiteral("Anne"), true, false, QStringLiteral("9 av D"));
    Monde.T.Lien(autreEleve, anne, 1);
    Monde.ChoixIdentification = -1;
    auto boite = Ouvrir({Eleve, 0, LienPere, 2, false});
    TCadreEditIdentiteResponsable& f = *boite->Cadre;
    ASSERT_TRUE(f.ComboBoxNom->isVisibleTo(&f));
    test::TaperDansLaZone(*f.ComboBoxNom->lineEdit(), QStringLiteral("martin"));
    // The click into the e-mail leaves the name, which proposes the stored parent.
    test::TaperDansLaZone(*f.ChampEditEmail, QStringLiteral("anne@exemple.fr"));
    EXPECT_EQ(Monde.NombreJournal(QStringLiteral("Identifier")), 1u);
    // The stored parent fills the form; the name is no longer a combo.
    EXPECT_TRUE(f.ChampEditNom->isVisibleTo(&f));
    EXPECT_EQ(f.ChampEditNom->text(), QStringLiteral("MARTIN"));
    EXPECT_EQ(f.ChampEditPrenoms->text(), QStringLiteral("Anne"));
    EXPECT_EQ(f.PanelAdresse->GetLigneAdresse(1), QStringLiteral("9 av D"));
    EXPECT_TRUE(f.AutoriserValidation());
    // Leaving the name again proposes nothing more.
    f.ProposerResponsable();
    EXPECT_EQ(Monde.NombreJournal(QStringLiteral("Identifier")), 1u);

    test::CliquerBouton(*boite->BtnValider);
    EXPECT_FALSE(boite->isVisible());
    EXPECT_EQ(Monde.NombreJournal(QStringLiteral("CreerResponsable")), 0u);
    // One change of the parent and no creation: the e-mail typed after Anne filled the form is
    // written onto her record.
    EXPECT_EQ(Monde.NombreJournal(QStringLiteral("ModifierResponsable")), 1u);
    TypeRelationEleveResponsable lien;
    ASSERT_TRUE(Monde.LireRelation(RelationDeNiveau(2), lien));
    EXPECT_EQ(lien.NumeroResponsable, anne);
    EXPECT_EQ(Monde.Lire(anne).EMail, QStringLiteral("anne@exemple.fr"));
    EXPECT_TRUE(Monde.Extraits.empty());
}

TEST_F(FormulaireParent, Parent2RecopieLeParent1)
{
    auto boite = Ouvrir({Eleve, 0, LienPere, 2, true});
    TCadreEditIdentiteResponsable& f = *boite->Cadre;
    EXPECT_EQ(f.ComboBoxNom->currentText(), QStringLiteral("DURAND"));
    EXPECT_EQ(f.PanelAdresse->GetLigneAdresse(1), QStringLiteral("3 rue C"));
    EXPECT_EQ(f.PanelTelephone->FixeNumero(), QStringLiteral("0401020304"));
    // First names are not copied, so the copied name alone leaves "Valider" refused.
    EXPECT_TRUE(f.ChampEditPrenoms->text().isEmpty());
    EXPECT_FALSE(f.AutoriserValidation());
    // Without the copy, the ">" buttons bring the same values.
    auto vide = Ouvrir({Eleve, 0, LienPere, 2, false});
    TCadreEditIdentiteResponsable& g = *vide->Cadre;
    EXPECT_TRUE(g.ComboBoxNom->currentText().isEmpty());
    test::CliquerBouton(*g.BoutonImporterNom);
    test::CliquerBouton(*g.BoutonImporterAdresse);
    EXPECT_EQ(g.ComboBoxNom->currentText(), QStringLiteral("DURAND"));
    EXPECT_EQ(g.PanelAdresse->GetLigneAdresse(1), QStringLiteral("3 rue C"));
    EXPECT_EQ(g.PanelTelephone->FixeNumero(), QStringLiteral("0401020304"));
}

// A new parent whose name and address come from the copy and whose first names and link come from
// the user. The parent is created, extracted and tied at level 2.
TEST_F(FormulaireParent, NouveauParentExtraitEtLie)
{
    auto boite = Ouvrir({Eleve, 0, LienPere, 2, true});
    TCadreEditIdentiteResponsable& f = *boite->Cadre;
    test::TaperDansLaZone(*f.ChampEditPrenoms, QStringLiteral("Julie"));
    test::ChoisirDansLaListe(*f.ComboBoxLienParente, 2);
    EXPECT_EQ(f.ComboBoxLienParente->ItemIndex(), 2);
    test::CliquerBouton(*boite->BtnValider);
    EXPECT_FALSE(boite->isVisible());
    EXPECT_EQ(Monde.NombreJournal(QStringLiteral("CreerResponsable")), 1u);
    TypeRelationEleveResponsable lien;
    ASSERT_TRUE(Monde.LireRelation(RelationDeNiveau(2), lien));
    // The tie keeps the number of the link, not its place in the list: place 2 must give the
    // number of the last entry of Monde.Liens. A link appended to the test world would change that
    // last entry and break this comparison.
    EXPECT_EQ(lien.NumeroLienParente, Monde.Liens.back().Numero);
    const TypeResponsable julie = Monde.Lire(lien.NumeroResponsable);
    EXPECT_EQ(julie.Nom, QStringLiteral("DURAND"));
    EXPECT_EQ(julie.Prenoms, QStringLiteral("Julie"));
    EXPECT_EQ(julie.Adresse.Adresse1, QStringLiteral("3 rue C"));
    EXPECT_EQ(Monde.Extraits, std::vector<uint32_t>{lien.NumeroResponsable});
}

// The parent is created before the tie, so refusing the tie alone leaves a stored parent without
// one. The box has to remember that parent for the next try.
TEST_F(FormulaireParent, LienRefuseGardeLaSaisieEtLeDit)
{
    Monde.Refus.insert(QStringLiteral("CreerRelation"));
    auto boite = Ouvrir({Eleve, 0, LienPere, 2, false});
    TCadreEditIdentiteResponsable& f = *boite->Cadre;
    test::TaperDansLaZone(*f.ComboBoxNom->lineEdit(), QStringLiteral("ROUX"));
    test::TaperDansLaZone(*f.ChampEditPrenoms, QStringLiteral("Eve"));
    test::TaperDansLaZone(*f.ChampEditEmail, QStringLiteral("eve@exemple.fr"));
    test::CliquerBouton(*boite->BtnValider);
    EXPECT_TRUE(boite->isVisible());
    ASSERT_FALSE(Monde.Journal.empty());
    // The alert must be the last entry: no service is called once the tie is refused.
    EXPECT_TRUE(Monde.Journal.back().startsWith(QStringLiteral("Alerter:"))) << Monde.Journal.back().toStdString();
    EXPECT_TRUE(Monde.Journal.back().contains(QStringLiteral("refus CreerRelation")));
    EXPECT_EQ(f.ComboBoxNom->currentText(), QStringLiteral("ROUX"));
    EXPECT_EQ(f.ChampEditPrenoms->text(), QStringLiteral("Eve"));
    EXPECT_EQ(f.ChampEditEmail->text(), QStringLiteral("eve@exemple.fr"));
    EXPECT_EQ(RelationDeNiveau(2), 0u);

    // The next try links the parent created the first time instead of creating it again.
    Monde.Refus.clear();
    test::CliquerBouton(*boite->BtnValider);
    EXPECT_FALSE(boite->isVisible());
    // The journal was not cleared between the two tries, so 1 counts both of them together.
    EXPECT_EQ(Monde.NombreJournal(QStringLiteral("CreerResponsable")), 1u);
    TypeRelationEleveResponsable lien;
    ASSERT_TRUE(Monde.LireRelation(RelationDeNiveau(2), lien));
    EXPECT_EQ(Monde.Lire(lien.NumeroResponsable).Prenoms, QStringLiteral("Eve"));
}

TEST_F(FormulaireParent, ModificationDUnParentExistant)
{
    auto boite = Ouvrir({Eleve, LienPere, 0, 1, false});
    TCadreEditIdentiteResponsable& f = *boite->Cadre;
    EXPECT_TRUE(f.ChampEditNom->isVisibleTo(&f));
    EXPECT_EQ(f.ChampEditPrenoms->text(), QStringLiteral("Marc"));
    EXPECT_FALSE(f.BoutonImporterNom->isEnabled());
    test::TaperDansLaZone(*f.ChampEditPrenoms, QStringLiteral("Marc-Antoine"));
    test::CliquerBouton(*boite->BtnValider);
    EXPECT_FALSE(boite->isVisible());
    EXPECT_EQ(Monde.Lire(Pere).Prenoms, QStringLiteral("Marc-Antoine"));
    EXPECT_EQ(Monde.NombreJournal(QStringLiteral("ModifierRelation")), 1u);
    EXPECT_EQ(Monde.NombreJournal(QStringLiteral("CreerRelation")), 0u);
}

// Each service that refuses "Valider" keeps the box open, is told once with its reason under the
// form's message, and stops what follows it (the parent after the tie, the tie after the parent).
TEST_F(FormulaireParent, RefusDUnServiceDitUneFoisEtArreteLaSuite)
{
    // Refus is the service made to refuse, Relation the tie to edit or 0 for a new parent,
    // Suivante the service that must then not be called, null when the refused one is the last.
    struct Cas
    {
        const char* Refus;
        uint32_t Relation;
        const char* Suivante;
    };
    // The rows cover the two orders of writing: a known parent's tie is changed before his record,
    // a new parent is created before the tie. The second row lets the tie through and refuses the
    // record, so nothing is left to follow it.
    for (const Cas c : {Cas{"ModifierRelation", LienPere, "ModifierResponsable"},
                        Cas{"ModifierResponsable", LienPere, nullptr}, Cas{"CreerResponsable", 0, "CreerRelation"}}) {
        // Assigned, not added to, so the service refused in the row before answers again. The
        // journal is emptied too, as its counts are per row.
        Monde.Refus = {QString::fromUtf8(c.Refus)};
        Monde.Journal.clear();
        // A tie opens Marc at level 1 with no other parent; 0 opens a new parent 2 with Marc as
        // the other one, which gives {Eleve, 0, LienPere, 2, false}.
        auto boite = Ouvrir({Eleve, c.Relation, c.Relation ? 0 : LienPere, c.Relation ? 1u : 2u, false});
        TCadreEditIdentiteResponsable& f = *boite->Cadre;
        if (c.Relation == 0) {
            test::TaperDansLaZone(*f.ComboBoxNom->lineEdit(), QStringLiteral("ROUX"));
            test::TaperDansLaZone(*f.ChampEditPrenoms, QStringLiteral("Eve"));
        }
        // A well-formed address, since a malformed one would stop the saving before the service
        // under test is reached.
        test::TaperDansLaZone(*f.ChampEditEmail, QStringLiteral("refus@exemple.fr"));
        test::CliquerBouton(*boite->BtnValider);
        EXPECT_TRUE(boite->isVisible()) << c.Refus;
        const QString alerte = QStringLiteral("Alerter:Les changements de ce parent n'ont pas pu être enregistrés.\nrefus ") +
                               QString::fromUtf8(c.Refus);
        EXPECT_EQ(Monde.NombreJournal(alerte), 1u) << c.Refus;
        // Counts the alerts whatever their text, so a second message worded otherwise fails too.
        EXPECT_EQ(std::count_if(Monde.Journal.begin(), Monde.Journal.end(),
                                [](const QString& AEntree) { return AEntree.startsWith(QStringLiteral("Alerter:")); }),
                  1)
            << c.Refus;
        if (c.Suivante) {
            EXPECT_EQ(Monde.NombreJournal(QString::fromUtf8(c.Suivante)), 0u) << c.Refus;
        }
    }
    // Marc keeps his e-mail even after the second row, where his tie had been accepted before his
    // record was refused.
    EXPECT_NE(Monde.Lire(Pere).EMail, QStringLiteral("refus@exemple.fr"));
    EXPECT_EQ(RelationDeNiveau(2), 0u);
    EXPECT_TRUE(Monde.Extraits.empty());
}

// An e-mail without its "@" is told with its French reason when "Valider" is clicked; the box
// stays open on what was typed and nothing is written, for a parent known or new.
TEST_F(FormulaireParent, EmailMalFormeDitEtRienNEstEcrit)
{
    const QString avant = Monde.Lire(Pere).EMail;
    for (const uint32_t relation : {LienPere, 0u}) {
        Monde.Journal.clear();
        auto boite = Ouvrir({Eleve, relation, relation ? 0 : LienPere, relation ? 1u : 2u, false});
        TCadreEditIdentiteResponsable& f = *boite->Cadre;
        if (relation == 0) {
            test::TaperDansLaZone(*f.ComboBoxNom->lineEdit(), QStringLiteral("ROUX"));
            test::TaperDansLaZone(*f.ChampEditPrenoms, QStringLiteral("Eve"));
        }
        test::TaperDansLaZone(*f.ChampEditEmail, QStringLiteral("marc.durand"));
        test::CliquerBouton(*boite->BtnValider);
        EXPECT_TRUE(boite->isVisible()) << relation;
        EXPECT_EQ(std::count_if(Monde.Journal.begin(), Monde.Journal.end(),
                                [](const QString& AEntree) {
                                    return AEntree.startsWith(QStringLiteral("Alerter:")) &&
                                           AEntree.contains(QStringLiteral("E-mail : Cette adresse e-mail n'est pas valide"));
                                }),
                  1)
            << relation;
        // ModifierRelation and CreerResponsable are the first writes for a known and for a new
        // parent; their absence shows that the address is checked before anything is written.
        for (const char* operation : {"ModifierRelation", "ModifierResponsable", "CreerResponsable", "CreerRelation"})
            EXPECT_EQ(Monde.NombreJournal(QString::fromUtf8(operation)), 0u) << relation << operation;
        // Corrected, the same box saves.
        test::TaperDansLaZone(*f.ChampEditEmail, QStringLiteral("marc@exemple.fr"));
        // A box that refused once must still be able to save, with the names typed before the
        // refusal.
        test::CliquerBouton(*boite->BtnValider);
        EXPECT_FALSE(boite->isVisible()) << relation;
    }
    EXPECT_NE(avant, QStringLiteral("marc.durand"));
    EXPECT_EQ(Monde.Lire(Pere).EMail, QStringLiteral("marc@exemple.fr"));
    EXPECT_NE(RelationDeNiveau(2), 0u);
}

// "Annuler" after edits writes nothing: neither the parent, nor the tie, nor a new parent.
TEST_F(FormulaireParent, AnnulerNEcritRien)
{
    // Marc's record as stored, compared at the end with the table itself, so that a write that
    // left no trace in the journal would show.
    const TypeResponsable avant = Monde.Lire(Pere);
    for (const uint32_t relation : {LienPere, 0u}) {
        Monde.Journal.clear();
        auto boite = Ouvrir({Eleve, relation, relation ? 0 : LienPere, relation ? 1u : 2u, false});
        TCadreEditIdentiteResponsable& f = *boite->Cadre;
        if (relation == 0)
            test::TaperDansLaZone(*f.ComboBoxNom->lineEdit(), QStringLiteral("ROUX"));
        test::TaperDansLaZone(*f.ChampEditPrenoms, QStringLiteral("Eve"));
        test::TaperDansLaZone(*f.ChampEditEmail, QStringLiteral("eve@exemple.fr"));
        // The form is complete and well formed here, so the cancel alone keeps it from being
        // written.
        test::CliquerBouton(*boite->BtnAnnuler);
        EXPECT_FALSE(boite->isVisible()) << relation;
        for (const char* operation : {"ModifierRelation", "ModifierResponsable", "CreerResponsable", "CreerRelation"})
            EXPECT_EQ(Monde.NombreJournal(QString::fromUtf8(operation)), 0u) << relation << operation;
    }
    EXPECT_EQ(Monde.Lire(Pere).Prenoms, avant.Prenoms);
    EXPECT_EQ(Monde.Lire(Pere).EMail, avant.EMail);
    EXPECT_EQ(RelationDeNiveau(2), 0u);
}

} // namespace
} // namespace orv
