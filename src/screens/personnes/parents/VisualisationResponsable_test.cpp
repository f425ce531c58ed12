// The parent view offscreen over a world of small tables: the name line with and without the
// parental link, the pencil in consultation, the SMS button with and without the user's right,
// the envelope, and the SMS switch that stores the consent and shows the stored value.

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/testing/ClicsEssai.h"
#include "platform/rtl/Possede.h"
#include "screens/personnes/panneaux/SXSkinPanelAdresseVisualisation.h"
#include "screens/personnes/panneaux/SXSkinPanelTelephonesVisualisation.h"
#include "screens/personnes/parents/testing/MondeParentsEssai.h"
#include "timetable/testing/ResponsablesEssai.h"
#include "screens/personnes/parents/SXSkinVisualisationResponsable.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

// Each test gets a fresh world with one student and one parent tied at level 1, the parent having
// both the SMS consent and the letters flag. Tests change the tables or the flags of Monde first
// and then build a view.
class VueParent : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Eleve = Monde.T.E.Eleve(QStringLiteral("DURAND"), QStringLiteral("Léo"));
        Pere = Monde.Parent(QStringLiteral("DURAND"), QStringLiteral("Marc"), true, true);
        TypeResponsable p = Monde.Lire(Pere);
        // Index 1 is "M.", because the world stores the empty civility at index 0; this is where
        // the "M." of the expected names comes from.
        p.NumeroCivilite = Monde.Civilites[1].Numero;
        Monde.T.Responsables.ModifierCS(Pere, p);
        LienPere = Monde.T.Lien(Eleve, Pere, 1);
    }
    // Builds a new view on each call and refreshes it at once, so it shows the tables and rights
    // as they are at that moment. The student has no other parent here, hence the tie 0.
    Possede<TSXSkinVisualisationResponsable> Vue()
    {
        auto v = FairePossede<TSXSkinVisualisationResponsable>(nullptr, Monde, true);
        v->RafraichirAffichage(Eleve, LienPere, 0, 1);
        return v;
    }

    // The view keeps a reference to this world. As a member of the fixture it outlives the views,
    // which are local to the test bodies.
    test::MondeParentsEssai Monde;
    uint32_t Eleve = 0;
    uint32_t Pere = 0;
    uint32_t LienPere = 0;
};

TEST_F(VueParent, NomAvecEtSansLien)
{
    // Without a parental link the line still ends with the space that would precede the
    // parenthesis, so the expected text has a trailing space.
    EXPECT_EQ(Vue()->LabelNom->text(), QStringLiteral("M. DURAND Marc "));
    TypeRelationEleveResponsable lien;
    Monde.T.Liens.TryGet(LienPere, lien);
    lien.NumeroLienParente = Monde.Liens.front().Numero;
    Monde.T.Liens.ModifierCS(LienPere, lien);
    EXPECT_EQ(Vue()->LabelNom->text(), QStringLiteral("M. DURAND Marc (Père)"));
}

TEST_F(VueParent, DroitsEtConsultation)
{
    // The first fields after Nom are set in the world, the last three (Crayon, GestionSMS,
    // Enveloppe) are the results expected from the view. Nom appears in the failure message to
    // tell which case broke.
    struct Cas
    {
        const char* Nom;
        TypeAcces Acces;
        bool DroitSMS;
        bool SMSApplicable;
        bool DroitCourrier;
        bool Crayon;
        bool GestionSMS;
        bool Enveloppe;
    };
    // Consultation takes away the pencil alone: with the rights granted, the SMS button and the
    // envelope stay, as the last case shows.
    for (const Cas c : {Cas{"modification", TypeAcces::Modification, true, true, true, true, true, true},
                        Cas{"sans droit SMS", TypeAcces::Modification, false, true, true, true, false, true},
                        // The right alone: the SMS command must also apply to the current display.
                        Cas{"SMS non applicable", TypeAcces::Modification, true, false, true, true, false, true},
                        Cas{"sans droit courrier", TypeAcces::Modification, true, true, false, true, true, false},
                        Cas{"consultation", TypeAcces::Consultation, true, true, true, false, true, true}}) {
        Monde.AccesSession = c.Acces;
        Monde.SMS = c.DroitSMS;
        Monde.SMSApplicable = c.SMSApplicable;
        Monde.Courrier = c.DroitCourrier;
        auto v = Vue();
        // The view is not shown in this test, so isVisible would be false for every child;
        // isVisibleTo tells whether the pencil would show along with its view.
        EXPECT_EQ(v->BtnCrayonIdentite->isVisibleTo(v.get()), c.Crayon) << c.Nom;
        EXPECT_EQ(v->PanelTelephone->GestionSMS(), c.GestionSMS) << c.Nom;
        EXPECT_EQ(v->PanelAdresse->AvecEnveloppe(), c.Enveloppe) << c.Nom;
        Monde.Journal.clear();
        v->CallbackEditerInfosResponsable();
        // With student 1 and tie 1 the entry would be "Saisir:1/1/0/1/0": student, tie, no other
        // tie, level 1, no copy. In consultation the callback must leave no such entry.
        EXPECT_EQ(Monde.NombreJournal(QStringLiteral("Saisir:%1/%2/0/1/0").arg(Eleve).arg(LienPere)), c.Crayon ? 1u : 0u)
            << c.Nom;
    }
}

// The user's letter right is on by default, so the parent's own flag is what removes the envelope
// here.
TEST_F(VueParent, ParentSansDestinatairePasDEnveloppe)
{
    TypeResponsable p = Monde.Lire(Pere);
    p.DestinataireEnvoiInfo = false;
    Monde.T.Responsables.ModifierCS(Pere, p);
    EXPECT_FALSE(Vue()->PanelAdresse->AvecEnveloppe());
}

TEST_F(VueParent, InterrupteurSMSEnregistreEtRelit)
{
    auto v = Vue();
    v->show();
    QApplication::processEvents();
    ASSERT_TRUE(v->BtnAccepteSMS->Down());
    test::CliquerBouton(*v->BtnAccepteSMS);
    EXPECT_FALSE(Monde.Lire(Pere).SMSAutorise);
    EXPECT_FALSE(v->BtnAccepteSMS->Down());
    // Reading the parent again and still finding the switch up shows that the consent was stored,
    // not just drawn.
    v->MettreAJour();
    EXPECT_FALSE(v->BtnAccepteSMS->Down());
    // A refusal is told, and the view keeps the stored value.
    Monde.Refus.insert(QStringLiteral("ModifierSMS"));
    // The consent is now off, so this click asks for it to be turned on; the refusal leaves the
    // table as it was, and the last journal entry must be the alert that carries the reason.
    test::CliquerBouton(*v->BtnAccepteSMS);
    EXPECT_FALSE(Monde.Lire(Pere).SMSAutorise);
    EXPECT_FALSE(v->BtnAccepteSMS->Down());
    ASSERT_FALSE(Monde.Journal.empty());
    EXPECT_TRUE(Monde.Journal.back().contains(QStringLiteral("refus ModifierSMS")));
}

// The settings message applies a changed access and changed rights to the parent shown, without
// reading the parent again (a name changed meanwhile shows at the next refresh only).
TEST_F(VueParent, MessageDesReglagesReappliqueDroitsSansRelire)
{
    auto v = Vue();
    ASSERT_TRUE(v->PanelTelephone->GestionSMS());
    ASSERT_TRUE(v->PanelAdresse->AvecEnveloppe());
    ASSERT_TRUE(v->PanelAdresse->isEnabled());
    const QString nom = v->LabelNom->text();
    TypeResponsable p = Monde.Lire(Pere);
    p.Nom = QStringLiteral("MARTIN");
    Monde.T.Responsables.ModifierCS(Pere, p);
    Monde.AccesSession = TypeAcces::Consultation;
    Monde.SMS = false;
    Monde.Courrier = false;

    // The event must be allocated with new, since the queue takes ownership of it and deletes it
    // after delivery.
    QCoreApplication::postEvent(v.get(), new QEvent(TSXSkinVisualisationResponsable::EvenementReglages));
    EXPECT_TRUE(v->PanelTelephone->GestionSMS()) << "rien avant que le message soit traité";
    // Delivers this type of event to this view alone, so the changes checked below come from the
    // settings message and not from other pending events.
    QCoreApplication::sendPostedEvents(v.get(), TSXSkinVisualisationResponsable::EvenementReglages);
    EXPECT_FALSE(v->PanelTelephone->GestionSMS());
    EXPECT_FALSE(v->PanelAdresse->AvecEnveloppe());
    EXPECT_FALSE(v->PanelAdresse->isEnabled());
    EXPECT_FALSE(v->BtnAccepteSMS->isEnabled());
    EXPECT_EQ(v->LabelNom->text(), nom);

    Monde.AccesSession = TypeAcces::Modification;
    Monde.SMS = true;
    Monde.Courrier = true;
    QCoreApplication::postEvent(v.get(), new QEvent(TSXSkinVisualisationResponsable::EvenementReglages));
    QCoreApplication::sendPostedEvents(v.get(), TSXSkinVisualisationResponsable::EvenementReglages);
    EXPECT_TRUE(v->PanelTelephone->GestionSMS());
    EXPECT_TRUE(v->PanelAdresse->AvecEnveloppe());
    EXPECT_TRUE(v->BtnAccepteSMS->isEnabled());
}

TEST_F(VueParent, EnveloppeDemandeLeCourrierDeCeParent)
{
    auto v = Vue();
    ASSERT_TRUE(v->PanelAdresse->SurEnveloppeClic);
    v->PanelAdresse->SurEnveloppeClic(*v->PanelAdresse);
    // The entry carries the number of the parent, not that of the tie.
    EXPECT_EQ(Monde.NombreJournal(QStringLiteral("PublipostageCourrier:%1").arg(Pere)), 1u);
}

} // namespace
} // namespace orv
