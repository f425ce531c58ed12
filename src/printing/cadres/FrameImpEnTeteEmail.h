#pragma once
// TFrameImpEnTeteEmail: the heading of the mails a print dialog sends. For each kind of
// recipient the e-mail options offer (students, teachers, room managers, a student's guardians,
// other addresses), the subject and the body the mails of that kind carry, written at once into
// the options; the kind edited is chosen in a list when there are several. The tags the list
// kind of the printed resources allows (the teacher's, the promotion's, the student's or the
// room's name) are inserted into the subject or the body, whichever has the focus, by one button:
// captioned by its tag when the kind has one, opening a menu of them when it has several. The
// frame keeps only the kind shown ("FrameEnTeteEmail.Onglet"); the texts are the options' own.
// The subject and body one frame edited for every kind, saved under "EnTeteEmail.", are still
// read once and given to every kind.
//
//   entete->LireOptions(reglages);
//   entete->Init(mail.OptionsEmailOV(), TypeGenreListe::GL_Eleve);
//   ...
//   entete->EcrireOptions(reglages);
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFrame.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <cstdint>
#include <optional>
#include <vector>

class QLabel;
class QPlainTextEdit;

namespace orv {

class TImpBaliseListe;
class TOptionsEmailOV;
class TProprietes;
class TSXbsSkinButton;
class TSXbsSkinComboBox;
class TSXPopupMenu;
class TSXSkinGroupBox;
class TSXSkinMemoScrollBars;
enum class TypeGenreListe : uint8_t;
enum TypeEmailDestinataireImp : uint8_t;

class TFrameImpEnTeteEmail : public TSXSkinFrame
{
public:
    explicit TFrameImpEnTeteEmail(QWidget* AParent = nullptr);
    ~TFrameImpEnTeteEmail() override;

    // The options are not owned; they stay bound until the next Init. Each Init adds to their
    // tag lists the tags of the list kind that are not there yet.
    void Init(TOptionsEmailOV& AOptionsEmail, TypeGenreRessourceGrilleImp AGenreImp);
    void Init(TOptionsEmailOV& AOptionsEmail, TypeGenreListe AGenreListe);
    // The kind shown; the older single subject and body when present, given to every kind
    // offered (at once, or at the next Init when no options are bound yet).
    void LireOptions(const TProprietes& AProps);
    // The sub-tree "FrameEnTeteEmail" with the kind shown; the older keys are dropped.
    void EcrireOptions(TProprietes& AProps) const;
    // The current kind's texts shown again; hosts call it after they change the options.
    void ActualiserAffichageAvecOptions();

    // The kind whose texts are edited: the only one offered, else the one chosen in the list.
    TypeEmailDestinataireImp DestinataireCourant() const;
    // The offered kinds, in kind order, as the list shows them.
    const std::vector<TypeEmailDestinataireImp>& DestinatairesProposes() const { return FProposes; }
    int32_t OngletCourant() const { return FOngletCourant; }
    // The insertion: the tag of that position of the current kind's list into the focused memo.
    void InsererBalise(int32_t ANumero);
    // The insert button's action: one tag inserted, or the menu of several opened.
    void ButtonInsererClick();

    // The captions of the host dialogs' picture options.
    const QString& TexteReduireImage() const { return FTexteReduireImage; }
    const QString& TexteAvecImageEmail() const { return FTexteAvecImageEmail; }
    // The names of the kinds, in kind order.
    static QString NomDestinataire(TypeEmailDestinataireImp ADestinataire);

    TSXSkinGroupBox* GBEnteteEmail = nullptr;
    QWidget* PanelDestinataires = nullptr;
    QLabel* LabelChoixDestinataire = nullptr;
    TSXbsSkinComboBox* ComboBoxDestinataire = nullptr;
    QWidget* PanelObjet = nullptr;
    TSXbsSkinButton* ButtonInserer = nullptr;
    QLabel* LabelEMailObjet = nullptr;
    TSXSkinMemoScrollBars* MemoEMailObjet = nullptr;
    QWidget* PanelContenu = nullptr;
    TSXSkinMemoScrollBars* MemoEMailContenu = nullptr;
    TSXPopupMenu* PopUpInserer = nullptr;

protected:
    void resizeEvent(QResizeEvent* AEvenement) override;

private:
    void Disposer();
    void ActualiserActivationButtonInserer();
    // The memo that has the focus, subject first; null when neither has it.
    QPlainTextEdit* MemoAvecFocus() const;
    void AppliquerTextesAnciens();
    const TImpBaliseListe* BalisesCourantes() const;

    TOptionsEmailOV* FOptionsEmail = nullptr;
    int32_t FOngletCourant = 0;
    std::vector<TypeEmailDestinataireImp> FProposes;
    // The older single subject and body read before any options were bound.
    std::optional<QString> FAncienObjet;
    std::optional<QString> FAncienContenu;
    // The memo the menu's choice goes into: the focused one when the menu opened.
    QPlainTextEdit* FMemoCible = nullptr;
    QString FTexteReduireImage;
    QString FTexteAvecImageEmail;
};

} // namespace orv
