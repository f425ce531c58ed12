// The dialogs that the displays and commands open, on a base the program opened (a copy of the
// reference base, the guest connected, in apprenticeship-centre mode with the booking requests
// offered): each is opened as the program opens it (its display shown through the main engine,
// then its button or command; its own opener for the compulsory presence), and checked while it
// shows, at the size it took itself: its client zone at least the size its screen gives, no
// visible button cut by its window, no control of no size. Then it is closed.

#include "app/demarrage/ApplicationRiredivod.h"
#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/formes/SXFormArrondie.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ClicsEssai.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/menus/EcrMenus.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/parcours/DefautsDispositionDialogue.h"
#include "domain/enums/Enumerations.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "runtime/options/OptionsWrapperDebug.h"
#include "screens/cfa/EcrListeProfesseursCFA.h"
#include "screens/cfa/FicheSuiviHebdomadaireCFA.h"
#include "screens/coursmanques/ecran/FicheListeCoursManques.h"
#include "screens/demandes/liste/FicheListeDemandeReservation.h"
#include "screens/occupation/ecran/FicheAffichageOccupationMatiere.h"
#include "screens/occupation/ecran/FicheListeSallesTauxOccupation.h"
#include "screens/parametres/typologies/FicheSelecAppelObligTypeCours.h"
#include "screens/services/ecran/FicheAffichageServices.h"
#include "timetable/base/BaseXiOV.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The frame of that class the current display shows (primary list, display or secondary list).
template <class T>
T* CadreCourant()
{
    IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    TSXCompositionAffichage* composition = moteur ? moteur->GetCompositionAffichage() : nullptr;
    if (!composition)
        return nullptr;
    if (auto* c = dynamic_cast<T*>(composition->AffichageCourant()))
        return c;
    if (auto* c = dynamic_cast<T*>(composition->ListePrimaire()))
        return c;
    return dynamic_cast<T*>(composition->ListeSecondaire());
}

// The rounded dialog shown over the main window, nullptr when none.
TSXCustomFormArrondie* DialogueMontre()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TSXCustomFormArrondie*>(w); f && f->isVisible() && f->isModal())
            return f;
    return nullptr;
}

struct TCasDialogue
{
    const char* Nom;
    // The display its opener is on; empty: none.
    const char* Adresse;
    QSize TailleClient;
    // Opens the dialog as the program does; runs its modal loop.
    std::function<void(TFicheMenus&)> Ouvrir;
};

} // namespace

TEST(DialoguesBaseOuverte, ChaqueDialogueSeMontreEntierASaTaille)
{
    test::TProgrammeSurBaseEssai programme(mrNo);
    ASSERT_TRUE(programme.Preparer());
    OptionsDebug().AvecDemandeReservation = true;
    std::vector<QString> vus;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        TFicheMenus* menus = app ? app->FicheMenus() : nullptr;
        ASSERT_NE(menus, nullptr);
        ABase.ParametresConfiguration()->FActivationCFA = true;
        OptionsDebug().AvecDemandeReservation = true;
        const TCasDialogue cas[] = {
            {"Personnalisation des listes", "PLANNINGS.PROFESSEURS.LISTE", {467, 453},
             [](TFicheMenus& AMenus) {
                 QAction item;
                 AMenus.Executer(TypeCommandeMenu::CmdPersonnalisationDesListesClick, &item);
             }},
            {"Paramètres des taux d'occupation", "ETATS.SALLES.OCCUPATION", {424, 669},
             [](TFicheMenus&) {
                 if (auto* f = CadreCourant<TFicheListeSallesTauxOccupation>())
                     test::CliquerBouton(*f->BoutonParametres());
             }},
            {"Paramètres de l'occupation par matière", "PLANNINGS.CLASSES.OCCUPATIONMATIERE", {424, 139},
             [](TFicheMenus&) {
                 if (auto* f = CadreCourant<TFicheAffichageOccupationMatiere>())
                     test::CliquerBouton(*f->BoutonParametres());
             }},
            {"Préférences des services", "ETATS.PROFESSEURS.SERVICE", {437, 100},
             [](TFicheMenus&) {
                 // Its settings button, the one captioned "...".
                 if (auto* f = CadreCourant<TFicheAffichageServices>())
                     for (QWidget* w : f->findChildren<QWidget*>())
                         if (auto* b = dynamic_cast<TSXbsSkinButton*>(w); b && b->Caption() == QStringLiteral("..."))
                             test::CliquerBouton(*b);
             }},
            {"Paramètres des cours manqués", "ABSENCES.ETUDIANTS.COURSMANQUES", {471, 258},
             [](TFicheMenus&) {
                 if (auto* f = CadreCourant<TFicheListeCoursManques>())
                     test::CliquerBouton(*f->Liste()->PanelDroite()->Bouton(TBoutonListe::Cle));
             }},
            {"Paramètres du suivi hebdomadaire", "ETATS.PROFESSEURS.CFASUIVIHEBDO", {409, 312},
             [](TFicheMenus&) {
                 if (auto* f = CadreCourant<TFicheSuiviHebdomadaireCFA>())
                     test::CliquerBouton(*f->BoutonParametres());
             }},
            {"Paramètres du récapitulatif annuel", "ETATS.PROFESSEURS.CFARECAPANNUEL", {280, 100},
             [](TFicheMenus&) {
                 if (auto* f = CadreCourant<TFicheListeProfesseursCFA>())
                     test::CliquerBouton(*f->BoutonParametres());
             }},
            {"Filtre des demandes de réservation", "PLANNINGS.DEMANDE.LISTE", {320, 100},
             [](TFicheMenus&) {
                 if (auto* f = CadreCourant<TFicheListeDemandeReservation>())
                     test::CliquerBouton(*f->PanelTitre()->ControleBouton(EnumBoutonTitre::Configuration));
             }},
            {"Présence obligatoire", "", {168, 103},
             [](TFicheMenus&) {
                 TypeAppelObligTypologieCours valeur = TypeAppelObligTypologieCours::aotcNonRenseignee;
                 (void)SaisirAppelObligatoire(valeur);
             }},
        };
        for (const TCasDialogue& k : cas) {
            SCOPED_TRACE(k.Nom);
            if (*k.Adresse) {
                IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
                ASSERT_NE(moteur, nullptr);
                (void)moteur->PermuterSurAdresse(QString::fromLatin1(k.Adresse), false);
                QCoreApplication::sendPostedEvents();
                QApplication::processEvents();
            }
            bool montre = false;
            QTimer::singleShot(50, [&] {
                TSXCustomFormArrondie* d = DialogueMontre();
                if (!d)
                    return;
                montre = true;
                vus.push_back(d->objectName());
                EXPECT_GE(d->TailleClient().width(), k.TailleClient.width());
                EXPECT_GE(d->TailleClient().height(), k.TailleClient.height());
                const QStringList defauts = DefautsDispositionDialogue(*d);
                EXPECT_TRUE(defauts.isEmpty()) << defauts.join(QLatin1Char('\n')).toStdString();
                // Its lists show their rows: the compulsory presence's three, at least.
                for (QWidget* w : d->findChildren<QWidget*>()) {
                    auto* l = dynamic_cast<TSXSkinListe*>(w);
                    if (l && l->isVisibleTo(d) && l->Liste() && l->Liste()->RowCount() > 0 && l->Liste()->RowCount() <= 3) {
                        EXPECT_GE(l->Liste()->viewport()->height(), l->Liste()->RowCount() * l->Liste()->DefaultRowHeight())
                            << l->objectName().toStdString();
                    }
                }
                d->close();
            });
            k.Ouvrir(*menus);
            EXPECT_TRUE(montre) << "the dialog did not show";
            QApplication::processEvents();
        }
    });
    OptionsDebug() = TypeOptionsDebug();
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(vus.size(), 9u);
}
