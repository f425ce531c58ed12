/*
 * Takes the registry through recording, handing over and the release pass, then looks at both the
 * caller's variable and a QPointer, which goes null once its object is destroyed. Where
 * PassageAutomatique is off no timer is set, so the test itself decides when the pass runs. The
 * last test covers the emptying of a popup menu.
 */
#include "controls/formes/FormulaireApplication.h"
#include "controls/mobilier/RegistreFiches.h"
#include "controls/mobilier/ViderMenuPopup.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace orv {
namespace {

class TFicheEssai : public QWidget
{
public:
    explicit TFicheEssai(QWidget* AParent = nullptr) : QWidget(AParent) {}
};

TEST(RegistreFiches, FicheSuivieLibereeAuPassageSuivant)
{
    TRegistreFiches registre;
    registre.PassageAutomatique = false;
    TFicheEssai* fiche = nullptr;
    registre.CreerFicheSuivie(ClasseFiche<TFicheEssai>(), fiche);
    ASSERT_NE(fiche, nullptr);
    EXPECT_TRUE(registre.EstSuivie(&fiche));
    QPointer<QWidget> suivi(fiche);
    // Only hands the form over: its address leaves the recorded list at once, while the form and
    // the variable stay as they are until the pass.
    EXPECT_TRUE(registre.LibererFicheSuivie(fiche));
    EXPECT_FALSE(registre.EstSuivie(&fiche));
    EXPECT_NE(fiche, nullptr); // not freed inside the caller's handler
    registre.LibererObjetsDifferes();
    EXPECT_EQ(fiche, nullptr);
    EXPECT_TRUE(suivi.isNull());
    EXPECT_FALSE(registre.LibererFicheSuivie(fiche));
}

TEST(RegistreFiches, UneFicheNonCreeeParLeRegistreResteEnPlace)
{
    TRegistreFiches registre;
    registre.PassageAutomatique = false;
    auto fiche = FairePossede<TFicheEssai>();
    TFicheEssai* variable = fiche.get();
    // This address was never recorded, so the call stops before anything is queued and the smart
    // pointer stays the owner.
    EXPECT_FALSE(registre.LibererFicheSuivie(variable));
    EXPECT_EQ(registre.NombreDifferes(), 0);
    registre.LibererObjetsDifferes();
    EXPECT_EQ(variable, fiche.get());
}

TEST(RegistreFiches, DeuxFoisLaMemeVariableUneSeuleLiberationEtRienPourNil)
{
    TRegistreFiches registre;
    registre.PassageAutomatique = false;
    QObject* a = FairePossede<QObject>().release();
    QObject* b = FairePossede<QObject>().release();
    QObject* rien = nullptr;
    QPointer<QObject> suiviA(a), suiviB(b);
    EXPECT_TRUE(registre.DifererLiberation(a));
    // An entry is known by the address of its variable, so the second call for the same one is
    // refused; rien is refused because it holds null.
    EXPECT_FALSE(registre.DifererLiberation(a));
    EXPECT_TRUE(registre.DifererLiberation(b));
    EXPECT_FALSE(registre.DifererLiberation(rien));
    EXPECT_EQ(registre.NombreDifferes(), 2);
    registre.LibererObjetsDifferes();
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(b, nullptr);
    EXPECT_TRUE(suiviA.isNull());
    EXPECT_TRUE(suiviB.isNull());
    EXPECT_EQ(registre.NombreDifferes(), 0);
}

// An object its owner freed meanwhile is not freed a second time (the sanitiser would tell).
TEST(RegistreFiches, UnObjetDetruitEntreTempsNEstPasLibereDeuxFois)
{
    TRegistreFiches registre;
    registre.PassageAutomatique = false;
    auto proprietaire = FairePossede<QObject>();
    QObject* enfant = FairePossede<QObject>(proprietaire.get()).release();
    EXPECT_TRUE(registre.DifererLiberation(enfant));
    // Destroys the child along with its parent. The entry's QPointer goes null, so the pass has
    // only the variable left to clear.
    proprietaire.reset();
    registre.LibererObjetsDifferes();
    EXPECT_EQ(enfant, nullptr);
}

TEST(RegistreFiches, LePassageAutomatiqueLibereAuTourSuivantDeLaBoucle)
{
    TRegistreFiches registre;
    QObject* objet = FairePossede<QObject>().release();
    QPointer<QObject> suivi(objet);
    registre.DifererLiberation(objet);
    EXPECT_FALSE(suivi.isNull());
    // The zero-delay pass needs the event loop, so the object stays alive until these calls let
    // the loop turn.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(suivi.isNull());
    EXPECT_EQ(objet, nullptr);
}

TEST(RegistreFiches, ViderMenuPopup)
{
    QMenu vide;
    ViderMenuPopup(vide);
    EXPECT_TRUE(vide.actions().isEmpty());
    QMenu menu;
    QPointer<QAction> propre(menu.addAction(QStringLiteral("Un")));
    menu.addSeparator();
    QAction partagee(QStringLiteral("Partagée"));
    // The menu owns the action it made from a text, but this one lives on the stack and must only
    // be taken out, not deleted.
    menu.addAction(&partagee);
    ViderMenuPopup(menu);
    EXPECT_TRUE(menu.actions().isEmpty());
    EXPECT_TRUE(propre.isNull());
}

} // namespace
} // namespace orv
