// The address panels offscreen: the edit panel's lines and postcode edited in place and moving
// on with Enter and Tab, its lists and converters, its "..." buttons; the view panel's rows, its
// envelope, hints and suspended refresh.

#include "screens/personnes/panneaux/SXSkinPanelAdresseEdition.h"
#include "screens/personnes/panneaux/SXSkinPanelAdresseVisualisation.h"
#include "screens/personnes/panneaux/internal/ChampTexteAdresse.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/mobilier/SXLabel.h"
#include "controls/mobilier/SXSkinPanel.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/EnfantEssai.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace orv {

namespace {

// Runs the action on the in-place editor once it is open over that field (the editors of a
// chain open one after the other).
void QuandEditeurSur(QWidget* AChamp, std::function<void(QLineEdit*)> AAction, int AEssais = 400)
{
    // The action has to be queued before the click that opens the editor, because that click
    // returns only when the whole editing chain has ended. Each check that finds no editor arms
    // the next with AEssais lowered by one, so the default 400 gives 401 checks 5 ms apart, about
    // two seconds at least.
    QTimer::singleShot(5, [AChamp, AAction = std::move(AAction), AEssais]() mutable {
        auto* editeur = dynamic_cast<QLineEdit*>(ControleDynamiqueSaisie());
        // In a chain the editor of the previous field can still be the current one, so the parent
        // is compared with the expected field before the action runs.
        if (editeur && editeur->parentWidget() == AChamp && editeur->isVisible()) {
            AAction(editeur);
            return;
        }
        if (AEssais <= 0) {
            ADD_FAILURE() << "no editor opened over the field";
            // The cancel flag goes with the failure so that an entry still in progress is asked to
            // end, instead of keeping the test waiting inside the click.
            IndicateursSaisieDynamique() |= SaisieAnnulee;
            return;
        }
        QuandEditeurSur(AChamp, std::move(AAction), AEssais - 1);
    });
}

// What the host hears, kept before the window.
struct PanneauxAdresse : ::testing::Test
{
    // The state of in-place editing is global, reached through free functions, so it outlives the
    // window. It is reset before and after each test to keep an editor or a flag left by one from
    // changing the next.
    PanneauxAdresse()
    {
        Reinitialiser();
        Fenetre.resize(700, 500);
    }
    ~PanneauxAdresse() override { Reinitialiser(); }
    static void Reinitialiser()
    {
        DefinirControleDynamiqueSaisie(nullptr);
        DefinirSaisieDynamiqueEnCours(nullptr);
        IndicateursSaisieDynamique() = 0;
    }
    void Montrer()
    {
        Fenetre.show();
        QApplication::setActiveWindow(&Fenetre);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Fenetre));
    }
    // The panel is a child of Fenetre, which deletes it. Town and country texts share one vector,
    // and the number events stay unset here because a number event, once set, takes the place of
    // the text event.
    TSXSkinPanelAdresseEdition* Edition()
    {
        auto* p = test::CreerEnfant<TSXSkinPanelAdresseEdition>(&Fenetre);
        p->SurIemeAdresseChanged = [this](uint32_t ALigne, const QString& ATexte) { Lignes.push_back({ALigne, ATexte}); };
        p->SurCodePostalChanged = [this](const QString& ATexte) { CodesPostaux.push_back(ATexte); };
        p->SurVilleChanged = [this](const QString& ATexte) { Textes.push_back(ATexte); };
        p->SurPaysChanged = [this](const QString& ATexte) { Textes.push_back(ATexte); };
        return p;
    }
    // Members are destroyed in reverse order, so the window and its panels go first while the
    // vectors their lambdas write to still exist.
    std::vector<std::pair<uint32_t, QString>> Lignes;
    std::vector<QString> CodesPostaux;
    std::vector<QString> Textes;
    std::vector<uint32_t> Numeros;
    int Editions = 0;
    int Enveloppes = 0;
    QWidget Fenetre;
};

// Asking for 12 lines is clamped to 10, and a change of count leaves that many empty strings in
// the address.
TEST_F(PanneauxAdresse, DouzeLignesDemandeesDixMontrees)
{
    TSXSkinPanelAdresseEdition* p = Edition();
    Montrer();
    p->SetNbLignesAdresse(12);
    EXPECT_EQ(p->NbLignesAdresse(), 10);
    EXPECT_EQ(p->Adresse(), QStringList(10, QString()));
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(p->LigneAdresse(i)->isVisible()) << i;
    p->SetNbLignesAdresse(2);
    // The ten fields are kept when the count drops to 2; those from index 2 on are hidden and take
    // Tag -1 in place of a line number.
    EXPECT_EQ(p->Adresse().size(), 2);
    EXPECT_TRUE(p->LigneAdresse(1)->isVisible());
    EXPECT_FALSE(p->LigneAdresse(2)->isVisible());
    EXPECT_EQ(p->LigneAdresse(2)->Tag, -1);
    // Only a validated entry raises SurIemeAdresseChanged, so changing the count stays silent.
    EXPECT_TRUE(Lignes.empty());
}

// Follows one editing chain from the click to its end; each expectation after a mouseClick is
// reached once no editor is open any more.
TEST_F(PanneauxAdresse, EntreeEtTabulationPassentDeChampEnChamp)
{
    TSXSkinPanelAdresseEdition* p = Edition();
    // SetAdresse changes the texts and not the number of lines shown; the test relies on the panel
    // starting with four.
    p->SetAdresse({"a", "b", "c", "d"});
    p->SetCodePostal(QStringLiteral("69003"));
    Montrer();

    // Line 4 of 4, changed and validated by Enter: the postcode's editor opens; Tab there, the
    // postcode unchanged, gives the focus to the town list.
    QuandEditeurSur(p->LigneAdresse(3), [&](QLineEdit* AEditeur) {
        // Blanks are typed around the text to show that the event, the stored line and the field
        // all receive it trimmed.
        QTest::keyClicks(AEditeur, QStringLiteral("  3 rue Neuve \t"));
        // The postcode's action is armed before Return is sent, since Return lets the chain go on
        // to that field.
        QuandEditeurSur(p->EditCodePostal(), [](QLineEdit* ACode) {
            EXPECT_EQ(ACode->text(), QStringLiteral("69003"));
            // The limit of 8 is the panel's width in characters for the postcode, which also
            // serves as the maximum length of the entry.
            EXPECT_EQ(ACode->maxLength(), 8);
            QTest::keyClick(ACode, Qt::Key_Tab);
        });
        QTest::keyClick(AEditeur, Qt::Key_Return);
    });
    QTest::mouseClick(p->LigneAdresse(3), Qt::LeftButton);
    EXPECT_EQ(Lignes, (std::vector<std::pair<uint32_t, QString>>{{4, "3 rue Neuve"}}));
    EXPECT_EQ(p->GetLigneAdresse(4), QStringLiteral("3 rue Neuve"));
    EXPECT_EQ(p->LigneAdresse(3)->Texte(), QStringLiteral("3 rue Neuve"));
    // Unlike a line, the postcode is reported only when its text differs from the stored one.
    EXPECT_TRUE(CodesPostaux.empty());
    EXPECT_TRUE(p->ComboVille()->hasFocus());

    // A line validated unchanged still tells; Escape on the next line stops there.
    Lignes.clear();
    QuandEditeurSur(p->LigneAdresse(1), [&](QLineEdit* AEditeur) {
        QuandEditeurSur(p->LigneAdresse(2), [](QLineEdit* ASuivant) { QTest::keyClick(ASuivant, Qt::Key_Escape); });
        QTest::keyClick(AEditeur, Qt::Key_Return);
    });
    QTest::mouseClick(p->LigneAdresse(1), Qt::LeftButton);
    EXPECT_EQ(Lignes, (std::vector<std::pair<uint32_t, QString>>{{2, "b"}}));

    // A postcode changed tells once.
    QuandEditeurSur(p->EditCodePostal(), [](QLineEdit* ACode) {
        QTest::keyClicks(ACode, QStringLiteral("69007"));
        QTest::keyClick(ACode, Qt::Key_Return);
    });
    QTest::mouseClick(p->EditCodePostal(), Qt::LeftButton);
    EXPECT_EQ(CodesPostaux, std::vector<QString>{"69007"});
    EXPECT_EQ(p->CodePostal(), QStringLiteral("69007"));
    EXPECT_EQ(ControleDynamiqueSaisie(), nullptr);
}

// Clearing the selection makes the town "Aucune", which has no entry in the list, so its number
// can come only from the converter: 77 when there is one, 0 otherwise.
TEST_F(PanneauxAdresse, VilleEffaceeDonneAucuneEtLeNumeroDuConvertisseur)
{
    struct Cas
    {
        bool AvecConvertisseur;
        uint32_t Attendu;
    };
    for (const Cas& c : {Cas{true, 77}, Cas{false, 0}}) {
        SCOPED_TRACE(c.AvecConvertisseur);
        Numeros.clear();
        // Owning the panel here destroys it at the end of each pass, so the second case starts
        // without the converter of the first.
        const Possede<TSXSkinPanelAdresseEdition> proprietaire(Edition());
        TSXSkinPanelAdresseEdition* p = proprietaire.get();
        p->SurNumeroVilleChanged = [this](uint32_t ANumero) { Numeros.push_back(ANumero); };
        if (c.AvecConvertisseur)
            p->VilleEnNumeroVille = [](const QString& ATexte) { return ATexte == QLatin1String("Aucune") ? 77u : 0u; };
        p->SetListeVilles({{"Lyon", 12}, {"Paris", 75}});
        p->SetVille(QStringLiteral("Lyon"));
        EXPECT_EQ(p->ComboVille()->ItemIndex(), 0);
        EXPECT_EQ(p->NumeroVille(), 12u);
        p->ComboVille()->ChangeIndex(1);
        EXPECT_EQ(p->Ville(), QStringLiteral("Paris"));
        p->ComboVille()->ChangeIndex(-1);
        EXPECT_EQ(p->Ville(), QStringLiteral("Aucune"));
        // Lyon's 12 is missing because SetVille selects silently; only the two ChangeIndex calls
        // count as user changes, 75 for Paris and then the number for "Aucune".
        EXPECT_EQ(Numeros, (std::vector<uint32_t>{75, c.Attendu}));
        // The number event stands for the text event.
        EXPECT_TRUE(Textes.empty());
    }
}

// The country differs from the town: the numbers held in its list are ignored both when reading
// and when setting.
TEST_F(PanneauxAdresse, NumeroPaysSeulementParLesConvertisseurs)
{
    TSXSkinPanelAdresseEdition* p = Edition();
    p->SetListePays({{"France", 1}, {"Italie", 2}});
    p->SetPays(QStringLiteral("France"));
    // France carries 1 in the list, yet without PaysEnNumeroPays the number read is 0.
    EXPECT_EQ(p->NumeroPays(), 0u);
    p->SetNumeroPays(2);
    // Without NumeroPaysEnPays the call does nothing, although 2 is Italie in the list.
    EXPECT_EQ(p->Pays(), QStringLiteral("France"));
    p->NumeroPaysEnPays = [](uint32_t ANumero) { return ANumero == 2 ? QStringLiteral("Italie") : QString(); };
    p->PaysEnNumeroPays = [](const QString& ATexte) { return ATexte == QLatin1String("Italie") ? 2u : 0u; };
    p->SetNumeroPays(2);
    EXPECT_EQ(p->Pays(), QStringLiteral("Italie"));
    EXPECT_EQ(p->ComboPays()->ItemIndex(), 1);
    EXPECT_EQ(p->NumeroPays(), 2u);
    // No selection: "Aucun", and the text event without a number event.
    p->ComboPays()->ChangeIndex(-1);
    EXPECT_EQ(p->Pays(), QStringLiteral("Aucun"));
    EXPECT_EQ(Textes, std::vector<QString>{"Aucun"});
    // A value outside the choices stays a plain text with nothing selected.
    p->SetPays(QStringLiteral("Japon"));
    // The index is -1 because no entry matches, while the panel keeps "Japon" as its value.
    EXPECT_EQ(p->ComboPays()->ItemIndex(), -1);
}

TEST_F(PanneauxAdresse, BoutonTroisPointsDonneLaListeAuGestionnaire)
{
    TSXSkinPanelAdresseEdition* p = Edition();
    p->SetListeVilles({{"Lyon", 12}});
    p->SetVille(QStringLiteral("Lyon"));
    Montrer();
    ASSERT_TRUE(p->BtnVille()->isVisible());
    EXPECT_EQ(p->BtnVille()->Caption(), QStringLiteral("..."));
    // The handler receives the panel's own list and value by reference, so what it adds or chooses
    // is what the list shows afterwards.
    p->SurEditionVille = [](TListeChoixAdresse& AListe, QString& AValeur) {
        AListe.push_back({QStringLiteral("Nice"), 6});
        AValeur = QStringLiteral("Nice");
    };
    test::CliquerBouton(*p->BtnVille());
    EXPECT_EQ(p->ComboVille()->count(), 2);
    EXPECT_EQ(p->ComboVille()->currentText(), QStringLiteral("Nice"));
    // The number 6 is read from the entry the handler has just added.
    EXPECT_EQ(p->NumeroVille(), 6u);
    EXPECT_EQ(Textes, std::vector<QString>{"Nice"});
    // Unchanged by the handler, the change is told all the same.
    p->SurEditionVille = [](TListeChoixAdresse&, QString&) {};
    test::CliquerBouton(*p->BtnVille());
    EXPECT_EQ(Textes, (std::vector<QString>{"Nice", "Nice"}));
    // Disabling the panel hides the buttons and lays the fields out again.
    p->setEnabled(false);
    EXPECT_FALSE(p->BtnVille()->isVisible());
    EXPECT_FALSE(p->BtnPays()->isVisible());
}

// Goes through the view panel's states in turn on one panel, so each block starts from the values
// the previous one left.
TEST_F(PanneauxAdresse, VueLignesRangeesEtEnveloppe)
{
    auto* p = test::CreerEnfant<TSXSkinPanelAdresseVisualisation>(&Fenetre);
    p->SurEditition = [this](TSXSkinPanelAdresseVisualisation&) { ++Editions; };
    p->SurEnveloppeClic = [this](TSXSkinPanelAdresseVisualisation&) { ++Enveloppes; };
    Montrer();
    // A country alone: its row and the envelope.
    p->ClearSansMAJ();
    p->SetPays(QStringLiteral("France"));
    EXPECT_TRUE(p->PanelPays()->isVisible());
    EXPECT_FALSE(p->PanelAdresse()->isVisible());
    EXPECT_FALSE(p->PanelCodeVille()->isVisible());
    EXPECT_TRUE(p->BtnEnveloppe()->isVisible());
    EXPECT_FALSE(p->LabelAucuneAdresse()->isVisible());
    EXPECT_EQ(p->GetHeight(), p->PanelPays()->height());
    EXPECT_GE(p->PanelPays()->x(), 24);
    test::CliquerBouton(*p->BtnEnveloppe());
    EXPECT_EQ(Enveloppes, 1);
    // The double click lands on the label and not on the panel, and must still reach the host as a
    // request to edit.
    QTest::mouseDClick(p->LabelPays(), Qt::LeftButton);
    EXPECT_EQ(Editions, 1);

    // Nothing: the no-address label, no button.
    p->Clear();
    EXPECT_TRUE(p->LabelAucuneAdresse()->isVisible());
    EXPECT_EQ(p->LabelAucuneAdresse()->text(), QStringLiteral("Aucune adresse renseignée"));
    EXPECT_FALSE(p->BtnEnveloppe()->isVisible());
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 to get a height.
    EXPECT_EQ(p->GetHeight(), p->LabelAucuneAdresse()->geometry().bottom() + 1);

    // Lines, postcode and town: the département only with AvecDepartement.
    p->SetAdresse({"12 rue des Écoles", "", "Bâtiment B"});
    p->SetCodePostal(QStringLiteral("69003"));
    p->SetVille(QStringLiteral("Lyon"));
    p->SetDepartement(QStringLiteral("Rhône"));
    EXPECT_TRUE(p->LigneAdresse(0)->isVisible());
    EXPECT_FALSE(p->LigneAdresse(1)->isVisible());
    EXPECT_TRUE(p->LigneAdresse(2)->isVisible());
    EXPECT_FALSE(p->PanelDepartement()->isVisible());
    p->SetAvecDepartement(true);
    EXPECT_TRUE(p->PanelDepartement()->isVisible());
    // Clear has emptied the country, so its row adds nothing to the sum.
    EXPECT_EQ(p->GetHeight(), p->PanelAdresse()->height() + p->PanelCodeVille()->height() +
                                  p->PanelDepartement()->height());
    // The town's label stands right of the postcode's.
    EXPECT_GT(p->LabelVille()->mapTo(p, QPoint()).x(), p->LabelCodePostal()->mapTo(p, QPoint()).x());
    // Letters refused: no envelope.
    p->SetAccepteCourrier(false);
    // The address is still filled in, so the refusal alone hides the button.
    EXPECT_FALSE(p->BtnEnveloppe()->isVisible());
}

// The envelope button and the context-menu item exclude each other, and the hints on the labels
// depend on which one is in use.
TEST_F(PanneauxAdresse, BullesDuMenuContextuelEtDeLEdition)
{
    auto* p = test::CreerEnfant<TSXSkinPanelAdresseVisualisation>(&Fenetre);
    Montrer();
    p->SetHintEnveloppe(QStringLiteral("Envoyer un courrier"));
    p->SetHintMenuContextuel(QStringLiteral("Clic droit pour envoyer un courrier"));
    p->SetHintEdition(QStringLiteral("Double-cliquer pour modifier"));
    // With the envelope button, no menu item: no hint on the labels.
    EXPECT_TRUE(p->LigneAdresse(0)->toolTip().isEmpty());
    p->SetAvecMenuContextuel(true);
    EXPECT_FALSE(p->AvecEnveloppe());
    EXPECT_FALSE(p->BtnEnveloppe()->isVisible());
    ASSERT_TRUE(p->ItemEnvoieCourrier()->isVisible());
    // The item takes its text from the envelope's hint.
    EXPECT_EQ(p->ItemEnvoieCourrier()->text(), QStringLiteral("Envoyer un courrier"));
    // Both hints share one tooltip, the menu's first, separated by a line break.
    EXPECT_EQ(p->LigneAdresse(0)->toolTip(),
              QStringLiteral("Clic droit pour envoyer un courrier\r\nDouble-cliquer pour modifier"));
    p->setEnabled(false);
    // A disabled panel keeps the item but greys it, and drops the hints, since neither action can
    // be asked for.
    EXPECT_FALSE(p->ItemEnvoieCourrier()->isEnabled());
    EXPECT_TRUE(p->LigneAdresse(0)->toolTip().isEmpty());
    EXPECT_TRUE(p->LabelVille()->toolTip().isEmpty());
}

TEST_F(PanneauxAdresse, RafraichissementExpliciteUneSeuleFois)
{
    auto* p = test::CreerEnfant<TSXSkinPanelAdresseVisualisation>(&Fenetre);
    Montrer();
    p->Clear();
    // Showing and clearing have already caused refreshes, so the count is compared with this
    // starting value and not with zero.
    const int avant = p->NombreActualisations();
    p->SetRafraichissementExplicite(true);
    p->SetCodePostal(QStringLiteral("75001"));
    p->SetVille(QStringLiteral("Paris"));
    p->SetDepartement(QStringLiteral("Paris"));
    p->SetPays(QStringLiteral("France"));
    p->SetProvince(QStringLiteral("IF"));
    EXPECT_EQ(p->NombreActualisations(), avant);
    // The values are stored but the display still dates from Clear, so the no-address label
    // remains.
    EXPECT_TRUE(p->LabelAucuneAdresse()->isVisible());
    p->SetRafraichissementExplicite(false);
    // Leaving the explicit mode makes one refresh stand for all five setters.
    EXPECT_EQ(p->NombreActualisations(), avant + 1);
    EXPECT_FALSE(p->LabelAucuneAdresse()->isVisible());
    EXPECT_EQ(p->LabelVille()->text(), QStringLiteral("Paris"));
    EXPECT_TRUE(p->PanelCodeVille()->isVisible());
}

} // namespace

} // namespace orv
