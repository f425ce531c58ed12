#pragma once
// TSXSkinVisualisationResponsable: one parent of a student as the parents tab shows it: civility,
// name, first names and the parental link between parentheses, the SMS consent switch, address,
// telephones, e-mail, profession and situation. A double click on it (or the pencil) opens the
// parent form; the switch stores the parent's SMS consent through the parents' service and shows
// the stored value again; the envelope starts the letter mail merge for this parent and, with
// the user's SMS right and the parent's consent, the telephones' button the SMS one.
//
//   auto vue = FairePossede<TSXSkinVisualisationResponsable>(parent, monde, false);
//   vue->RafraichirAffichage(eleve, relation, relationAutre, 1);
//
// In consultation (session access Consultation) the pencil is hidden and double clicks do nothing.
// Threads: the user-interface thread only.

#include "timetable/tables/Responsable.h"

#include <QEvent>
#include <QString>
#include <QWidget>

#include <cstdint>

class QLabel;

namespace orv {

class TSXFlatBoutonImage;
class TSXSkinPanelAdresseVisualisation;
class TSXSkinPanelEMail;
class TSXSkinPanelTelephonesVisualisation;
struct IMondeParents;

class TSXSkinVisualisationResponsable : public QWidget
{
public:
    // Posted to the view when the session access or the user's mailing rights changed: it applies
    // them again to the parent shown (switch, address, SMS and envelope) without reading it again.
    static constexpr QEvent::Type EvenementReglages = QEvent::Type(QEvent::User + 1);

    // AMonde outlives the view; ATitreIdentiteVisible: the "Identité" title shows.
    TSXSkinVisualisationResponsable(QWidget* AParent, IMondeParents& AMonde, bool ATitreIdentiteVisible);
    ~TSXSkinVisualisationResponsable() override;

    // Shows the tie ARelationEleveResp of student ANumeroEleve (nothing when 0); ARel2eConjoint:
    // the tie of the student's other parent, ANiveauRelation 1 or 2.
    void RafraichirAffichage(uint32_t ANumeroEleve, uint32_t ARelationEleveResp, uint32_t ARel2eConjoint,
                             uint32_t ANiveauRelation);
    // Shows again what is shown.
    void MettreAJour();
    // Opens the parent form for the tie shown, then refreshes the current display.
    void SaisirInfosResponsable();

    const QString& HintEdition() const { return FHintEdition; }
    void SetHintEdition(const QString& AValeur);

    // ---- what the controls' events run (public so that tests reach them)
    void CallbackEditerInfosResponsable();
    void BtnAccepteSMSClick();

    uint32_t RelationAffichee() const { return FRelEleveResp; }
    const TypeResponsable& InfosResponsable() const { return FInfosResp; }

    QWidget* PanelTitreIdentite = nullptr;
    QLabel* PuceTitreIdentite = nullptr;
    TSXFlatBoutonImage* BtnCrayonIdentite = nullptr;
    QWidget* PanelNom = nullptr;
    QLabel* LabelNom = nullptr;
    TSXFlatBoutonImage* BtnAccepteSMS = nullptr;
    TSXSkinPanelAdresseVisualisation* PanelAdresse = nullptr;
    QWidget* PanelContact = nullptr;
    TSXSkinPanelTelephonesVisualisation* PanelTelephone = nullptr;
    TSXSkinPanelEMail* PanelEmail = nullptr;
    QWidget* PanelProfession = nullptr;
    QLabel* LabelProfession = nullptr;
    QLabel* LabelSituation = nullptr;

protected:
    bool event(QEvent* AEvenement) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void Effacer();
    void AppliquerDroits();
    void Disposer();
    bool Consultation() const;

    IMondeParents& FMonde;
    uint32_t FRelEleveResp = 0;
    uint32_t FRel2eConjoint = 0;
    uint32_t FNumeroEleve = 0;
    uint32_t FNiveauRelation = 1;
    TypeResponsable FInfosResp;
    QString FHintEdition;
};

} // namespace orv
