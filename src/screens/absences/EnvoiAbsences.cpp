/*
 * Builds the hidden panel and button that a template column's title later moves into place, and
 * words the message for an impossible send.
 */
#include "screens/absences/EnvoiAbsences.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/MessageOzm.h"
#include "platform/rtl/Possede.h"
#include "screens/absences/Messages.h"
#include "timetable/requetes/RequetesAbsenceEleve.h"

#include <QWidget>

#include <memory>

namespace orv {

namespace {

// The panel is the button's size.
constexpr int32_t TaillePanelEnvoi = 18;

} // namespace

QWidget* CreerPanelEnvoiAbsences(QWidget* AParent, const QString& ANom, const QString& AImage, const QString& AHint,
                                 TSXFlatBoutonImage*& ABouton, std::function<void()> AClic)
{
    auto* panel = FairePossede<QWidget>(AParent).release(); // owned by the parent
    panel->setObjectName(ANom);
    panel->resize(TaillePanelEnvoi, TaillePanelEnvoi);
    // The caller gets a plain pointer that is valid only while the panel lives, since Qt deletes a
    // child with its parent.
    ABouton = FairePossede<TSXFlatBoutonImage>(panel).release(); // owned by the panel
    ABouton->setGeometry(0, 0, TaillePanelEnvoi, TaillePanelEnvoi);
    ABouton->SetGraphic(DonnerImageDepuisCache(AImage));
    ABouton->setToolTip(AHint);
    ABouton->OnClick = std::move(AClic);
    // Painting the title places and shows the panel; shown before that, it would sit at its
    // parent's top left corner.
    panel->hide();
    return panel;
}

void DireEnvoiImpossible(TypeMediaMessage AMedia)
{
    // Any medium other than SMS gets the letter wording.
    OzmMessage(true, AMedia == TypeMediaMessage::MM_SMS ? absences::MsgChoisirSMS() : absences::MsgChoisirLettre(),
               absences::MsgTitreEnvoiImpossible(), TOzMMsgDlgType::MDTInformation, MDBOK);
}

} // namespace orv
