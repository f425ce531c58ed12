// The password box offscreen: the user named, the characters hidden, "Valider" hands the typed
// password back, "Annuler" and the title's close button answer false.

#include "exchange/dialogues/sql/FicheMotDePasseSQL.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/formes/SXPanelTitre.h"
#include "controls/saisie/SXbsSkinPasswordEdit.h"
#include "exchange/dialogues/sql/Module.h"
#include "controls/testing/ClicsEssai.h"

#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

TEST(FicheMotDePasseSQL, ValiderRendLeMotDePasseAnnulerNon)
{
    // Repeated calls return at once, so other tests of the process may have made it already.
    InitialiserModule_exchange_dialogues_sql();
    // One row for each way of closing: the click to make and the answer Executer must then give.
    const struct
    {
        const char* Cas;
        std::function<void(TFicheMotDePasseSQL&)> Fermer;
        bool Valide;
    } cas[] = {
        {"Valider", [](TFicheMotDePasseSQL& F) { test::CliquerBouton(*F.BtnValider); }, true},
        {"Annuler", [](TFicheMotDePasseSQL& F) { test::CliquerBouton(*F.BtnAnnuler); }, false},
        {"fermeture du titre", [](TFicheMotDePasseSQL& F) { test::CliquerBouton(*F.Titre()->ControleBouton(EnumBoutonTitre::Fermer)); }, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        // A new box for each case, so that no typed text or answer carries over.
        TFicheMotDePasseSQL boite(QStringLiteral("lecteur"));
        EXPECT_EQ(boite.LabelUtilisateur->text(), QStringLiteral("Mot de passe de l'utilisateur lecteur :"));
        EXPECT_EQ(boite.EditMotDePasse->echoMode(), QLineEdit::Password);
        // Executer blocks until the box closes, so the typing and the click are queued first and
        // run from its event loop. The captured references stay valid because Executer returns
        // before boite goes out of scope.
        QTimer::singleShot(0, &boite, [&] {
            EXPECT_TRUE(boite.EditMotDePasse->text().isEmpty());
            test::TaperDansLaZone(*boite.EditMotDePasse, QStringLiteral("Aa;1 b"));
            c.Fermer(boite);
        });
        EXPECT_EQ(boite.Executer(), c.Valide);
        EXPECT_FALSE(boite.isVisible());
        // The text is checked for the validated case only: after the other closings the edit still
        // holds it, but the caller has no use for it.
        if (c.Valide) {
            EXPECT_EQ(boite.MotDePasse(), QStringLiteral("Aa;1 b")) << "kept as typed, case and spaces included";
        }
    }
}

} // namespace
} // namespace orv
