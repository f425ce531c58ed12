/*
 * Feeds a selection box with candidate recipients and hands the user's choice back to them. The
 * frame keeps no choice of its own: row count, texts and initial ticks are read from the shared
 * candidates object at each question, and only the memo's text lives here until validation.
 * ChoisirDestinatairesDemandes builds the candidates, then the frame, then the box, and runs them
 * modally.
 */
#include "screens/demandes/destinataires/FrameDecoSelecDestinataire.h"

#include "controls/saisie/SXSkinMemo.h"
#include "controls/selection/SXSelec.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QLabel>

#include <memory>

namespace orv {

namespace {

constexpr int LargeurFrameDestinataire = 220;
constexpr int HauteurFrameDestinataire = 160;
constexpr int MargeFrameDestinataire = 4;
constexpr int HauteurLabelMotif = 18;

} // namespace

// The candidates are held by reference, so the caller must keep them alive as long as the frame.
TFrameDecoSelecDestinataire::TFrameDecoSelecDestinataire(TCandidatsDestinataires& ACandidats, QWidget* AParent)
    : TSXDecoSelecPack(AParent), FCandidats(ACandidats)
{
    setObjectName(QStringLiteral("FrameDecoSelecDestinataire"));
    resize(LargeurFrameDestinataire, HauteurFrameDestinataire);
    FLblMotif = new QLabel(Txt_(u"SupColonMotifCourt"), this);
    FLblMotif->setObjectName(QStringLiteral("lblMotif"));
    FLblMotif->setGeometry(MargeFrameDestinataire, MargeFrameDestinataire,
                           LargeurFrameDestinataire - 2 * MargeFrameDestinataire, HauteurLabelMotif);
    FMotifTransfertEdit = FairePossede<TSXSkinMemo>(this).release(); // owned by the frame
    FMotifTransfertEdit->setObjectName(QStringLiteral("MotifTransfertEdit"));
    FMotifTransfertEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Below the label and a margin on each side of it: 4 + 18 + 4 = 26, which leaves the memo 160
    // - 26 - 4 = 130 pixels of height.
    const int haut = MargeFrameDestinataire + HauteurLabelMotif + MargeFrameDestinataire;
    FMotifTransfertEdit->setGeometry(MargeFrameDestinataire, haut, LargeurFrameDestinataire - 2 * MargeFrameDestinataire,
                                     HauteurFrameDestinataire - haut - MargeFrameDestinataire);
}

bool TFrameDecoSelecDestinataire::ValiderSelection(TSXSelec*, const TTableauEntiers& ASelectionPlus,
                                                   const TTableauEntiers& ASelectionMoins)
{
    // The reason is read from the memo only now, so edits made while the box was open are
    // included.
    FCandidats.Appliquer(ASelectionPlus, ASelectionMoins, FMotifTransfertEdit->toPlainText());
    return true;
}

bool TFrameDecoSelecDestinataire::RecalculerChoix(TSXSelec*, TTableauEntiers&, TTableauEntiers&, int32_t& ANbChoix,
                                                  bool)
{
    ANbChoix = FCandidats.NombreLignes();
    // True tells the box there is nothing to choose.
    return ANbChoix == 0;
}

TypeEtatCoche TFrameDecoSelecDestinataire::GetCheckInitiale(TSXSelec*, int32_t ARow)
{
    return FCandidats.CocheInitiale(ARow);
}

QString TFrameDecoSelecDestinataire::GetTexte(TSXSelec*, int32_t, int32_t ARow, bool, QFont& APolice, int32_t&, QRect&,
                                              uint32_t&, int32_t)
{
    bool gras = false;
    const QString texte = FCandidats.Texte(ARow, gras);
    // Set in both cases, so that a bold row does not leave its weight on the font for the next
    // one.
    APolice.setBold(gras);
    return texte;
}

void TFrameDecoSelecDestinataire::RemplirMotifTransfertEdit()
{
    FMotifTransfertEdit->setPlainText(FCandidats.MotifInitial());
}

void ChoisirDestinatairesDemandes(const TContexteDestinatairesDemandes& AContexte, const std::vector<uint32_t>& ANumeros,
                                  TSXbsSkinData* ASkinData, const std::function<void()>& AActualiser,
                                  const std::function<void(TSXSelec*, TFrameDecoSelecDestinataire*)>& AAvantExecution)
{
    // With no request the chooser is not opened, but AActualiser still runs below.
    if (!ANumeros.empty()) {
        // Declared before the frame, which refers to it, and therefore destroyed after it.
        TCandidatsDestinataires candidats(AContexte, ANumeros);
        TFrameDecoSelecDestinataire frame(candidats);
        frame.RemplirMotifTransfertEdit();
        TSXSelec boite(nullptr, QRect(), ASkinData, Txt_(u"EcrChoixDestinataireDemande"));
        // The memo is already filled here, so the callback can read or replace the reason.
        if (AAvantExecution)
            AAvantExecution(&boite, &frame);
        (void)frame.ExecuterDeco(&boite,
                                 {TypeOptionSelec::cSelecModale, TypeOptionSelec::cSelecAvecCheck,
                                  TypeOptionSelec::cSelecResterSurPerteFocus, TypeOptionSelec::cSelecResizeable},
                                 false, Qt::AlignRight);
    }
    if (AActualiser)
        AActualiser();
}

} // namespace orv
