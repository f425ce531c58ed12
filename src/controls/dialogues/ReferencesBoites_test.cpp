// Reference pictures of the boxes (the committed PNGs under references/): an information, a
// confirmation with three buttons, a help box, and choices at three levels with a bottom check
// box, each with and without skin data. ORV_REFERENCES=ecrire writes them again for review.

#include "controls/dialogues/BoitesNCheckBox.h"
#include "controls/dialogues/OzmMessageSkinne.h"
#include "controls/dialogues/SXMrFicheEditeur.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/BoitesMessagesEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SkinEssai.h"
#include "platform/rtl/Possede.h"

#include <QTextEdit>

#include <functional>
#include <memory>

namespace orv {
namespace {

using B = TSXBDBouton;

const QString DossierReferences = ::orv::test::DossierReferencesEssai();

// Each test gives Comparer a function that builds its box, not the box itself, since the box must
// be built once for each state of the skin.
class Captures : public test::BoitesMessagesEssai
{
protected:
    void SetUp() override
    {
        BoitesMessagesEssai::SetUp();
        // The skin must be loaded before a box uses it. A fatal failure in SetUp keeps the test
        // body from running, so no picture is compared against a skin that failed to load.
        ASSERT_TRUE(test::ChargerSkinEssai(FSkin));
    }

    // The box made with and without skin data, grabbed and compared.
    void Comparer(const QString& ANom,
                  const std::function<Possede<TSXCustomBoiteDeDialogue>(TSXbsSkinData*)>& ACreer)
    {
        // The cast gives both entries of the list the same pointer type. The null one comes first:
        // "information" is compared as information_sans_skin, then as information_skin.
        for (TSXbsSkinData* skin : {static_cast<TSXbsSkinData*>(nullptr), &FSkin}) {
            // The box is freed at the end of each turn, so the skinned one is gone well before
            // FSkin.
            const Possede<TSXCustomBoiteDeDialogue> boite = ACreer(skin);
            // Qt normally polishes a widget when it is first shown. This box is only grabbed, so
            // its style is settled by hand first.
            boite->ensurePolished();
            const QImage image = boite->grab().toImage();
            // Not a fatal check: if the first picture differs, the second is still compared.
            EXPECT_TRUE(test::ComparerAvecReference(image, DossierReferences,
                                                    ANom + (skin ? QStringLiteral("_skin") : QStringLiteral("_sans_skin"))));
        }
    }

    // A member and not a local of Comparer, so it outlives the boxes that point to it.
    TSXbsSkinData FSkin;
};

const QString KMessage = QStringLiteral("La base a été enregistrée.\r\nLes modifications sont conservées.");

TEST_F(Captures, Information)
{
    Comparer(QStringLiteral("information"), [](TSXbsSkinData* ASkin) {
        auto boite = FairePossede<TSXInformationNCheckBox>(nullptr, ASkin);
        boite->SetCaption(QStringLiteral("Information - Orvanel"));
        // The one picture with a title above the text, so it also covers the layout of that label.
        boite->NCheckBox().SetTitreMessage(QStringLiteral("Enregistrement"));
        boite->NCheckBox().SetTexteMessage(KMessage);
        return boite;
    });
}

TEST_F(Captures, ConfirmationATroisBoutons)
{
    Comparer(QStringLiteral("confirmation"), [](TSXbsSkinData* ASkin) {
        auto boite = FairePossede<TSXConfirmationNCheckBox>(
            nullptr, ASkin, BitBouton(B::SXBYes) | BitBouton(B::SXBNo) | BitBouton(B::SXBCancel));
        boite->SetCaption(QStringLiteral("Confirmation - Orvanel"));
        boite->NCheckBox().SetTexteMessage(QStringLiteral("Voulez-vous enregistrer les modifications ?"));
        return boite;
    });
}

TEST_F(Captures, Aide)
{
    Comparer(QStringLiteral("aide"), [](TSXbsSkinData* ASkin) {
        auto boite = FairePossede<TSXMrFicheEditeur>(nullptr, TSXModeEditeur::SXMVisualisation, ASkin);
        boite->SetCaption(QStringLiteral("Boîtes de message"));
        // In RTF, \'ee is a character written as two hexadecimal digits, here an i with a
        // circumflex; the letters after those two digits are plain text again.
        boite->CadreEditeur()->SetTexteRtf("{\\rtf1 Les messages s'affichent dans une {\\b bo\\'eete}.\\par "
                                           "Le bouton {\\i Fermer} la referme.}");
        // The content size is set by hand, after the text, so that the picture has a fixed size of
        // its own.
        boite->SetClientWidth(360);
        boite->SetClientHeight(90);
        return boite;
    });
}

TEST_F(Captures, ChoixATroisNiveauxEtCaseDuBas)
{
    Comparer(QStringLiteral("choix"), [](TSXbsSkinData* ASkin) {
        auto boite = FairePossede<TSXConfirmationNCheckBox>(nullptr, ASkin,
                                                            BitBouton(B::SXBOK) | BitBouton(B::SXBCancel));
        boite->SetCaption(QStringLiteral("Confirmation - Orvanel"));
        INCheckBoxable& choix = boite->NCheckBox();
        choix.SetTexteMessage(QStringLiteral("Que faire des cours de la semaine ?"));
        // Levels 0, 1, 2 and 2 show every indent once, with two radio buttons side by side in
        // level, one on and one off. Position -1 keeps the order of the calls.
        choix.AjouterUneCheckBox(QStringLiteral("Les déplacer"), 0, {}, true, -1, QString());
        choix.AjouterUneCheckBox(QStringLiteral("Garder les salles"), 1, {}, false, -1, QString());
        choix.AjouterUnRadioButton(QStringLiteral("Le matin"), 2, {}, true, -1, QString());
        choix.AjouterUnRadioButton(QStringLiteral("L'après-midi"), 2, {}, false, -1, QString());
        choix.SetTexteCheckBoxBas(QStringLiteral("Ne plus poser la question"));
        return boite;
    });
}

} // namespace
} // namespace orv
