#pragma once
// TFrameRichTextWPTools: the frame in which a letter is shown and written. The letter (a
// TCourrier the derived frame makes, owned) lies on its page in the editor, the envelope window
// and the establishment header drawn over its pages and its footer at their foot; around it the
// editing toolbar, the rulers, two skinned scroll bars, the merge-tag menu (its button, or a
// right click while the button is enabled), the envelope and header toggles and the spell-check,
// picture, orientation and footer buttons. The frame holds no file or service logic: reading,
// writing, tags and the painting of the extras are the letter's.
//
//   auto* frame = new TFrameRichTextWPToolsOV(panneau, contexte);
//   frame->SetSXOptionsRichText({SXORT_AvecRulers, SXORT_AvecToolBar});
//   frame->SetEditable(droit);
//   frame->Courrier()->LireCourrierDeLettreTypeNumero(n);
//   frame->MiseAJourControleSelonCourrier();
//   frame->ConnecterCorrecteur();
//
// Threads: the user-interface thread.

#include "controls/formes/SXSkinFrame.h"
#include "platform/rtl/Possede.h"

#include <QFlags>
#include <QSizeF>

#include <cstdint>
#include <functional>

class QPainter;
class QTextDocument;
class QWidget;

namespace orv {

class TBaliseIgnore;
class TBarreOutilsEditeur;
class TCourrier;
class TDialogueOrthographe;
class TEditeurCourrier;
class TOzmSpeedButton;
class TRegleEditeur;
class TRubriqueItem;
class TSurligneurOrthographe;
class TSXbsSkinData;
class TSXbsSkinScrollBar;
class TSXFlatBoutonImage;
class TSXPopupMenu;
class TSXSkinCheckBox;

enum class TypeSXOptionRichText : uint8_t
{
    SXORT_InsertionBalise = 1,
    SXORT_AvecRulers = 2,
    SXORT_AvecToolBar = 4,
};
Q_DECLARE_FLAGS(TypeSXOptionsRichText, TypeSXOptionRichText)
Q_DECLARE_OPERATORS_FOR_FLAGS(TypeSXOptionsRichText)

class TFrameRichTextWPTools : public TSXSkinFrame
{
public:
    ~TFrameRichTextWPTools() override;

    // The letter; none in this frame itself.
    virtual TCourrier* DonnerCourrier() const { return nullptr; }
    TCourrier* Courrier() const { return DonnerCourrier(); }
    TEditeurCourrier* WPRichText() const { return WPRichText1; }

    TypeSXOptionsRichText SXOptionsRichText() const { return FSXOptionsRichText; }
    // The insert button with SXORT_InsertionBalise, the rulers with SXORT_AvecRulers, the
    // toolbar with SXORT_AvecToolBar.
    void SetSXOptionsRichText(TypeSXOptionsRichText AOptions);
    // Rulers enabled, toolbar shown, the text editable, the insert and envelope buttons enabled.
    void SetEditable(bool AEditable);
    void SetPetiteTailleNumberRuler(bool A);
    // Fired on every change of the text.
    std::function<void()> OnChangeText;

    // The editor emptied and laid out again.
    void Clear();
    // The header box and the envelope button show the letter's flags (nothing applied back), the
    // editor and the orientation button its page.
    void MiseAJourControleSelonCourrier();
    // Caret at the start, the editor's text checked as it is typed, the letter's tags ignored.
    void ConnecterCorrecteur();
    // The interactive check after ConnecterCorrecteur (the spell-check button).
    void LancerLeCorrecteur();
    // The page of the letter (paper, orientation, margins) given to the editor again.
    void AppliquerPage();

    // The user's actions, as the buttons and the menu run them.
    void BtnInsererRubriqueClick();
    void ClicDroitEditeur(const QPoint& AGlobal);
    void ChoisirRubrique(TRubriqueItem* AItem);
    void SBCadreAdresseClick();
    void CheckBoxEnteteEtablissementClick();
    void BtnOrientationClick();
    void BtnInsertPiedDePageClick();
    void BtnInsertImageClick();
    bool PiedEnEdition() const { return FPiedEnEdition; }
    // The page's extras over page APage: the envelope window, the header, the footer.
    void PeindrePage(QPainter& APeintre, int APage) const;

    // The picture file the user picks (a file dialog by default); empty: none.
    std::function<QString(const QString& AFiltre)> DemanderFichierImage;
    // Runs the interactive check's dialog (modal by default).
    std::function<void(TDialogueOrthographe& ADialogue)> ExecuterDialogueOrthographe;

    // The form's parts.
    QWidget* PanelContainer = nullptr;
    TBarreOutilsEditeur* WPToolBar1 = nullptr;
    TOzmSpeedButton* SBCadreAdresse = nullptr;
    TOzmSpeedButton* BtnInsererRubrique = nullptr;
    TSXFlatBoutonImage* BtnABC = nullptr;
    TSXFlatBoutonImage* BtnInsertImage = nullptr;
    TSXFlatBoutonImage* BtnOrientation = nullptr;
    TSXFlatBoutonImage* BtnInsertPiedDePage = nullptr;
    TSXSkinCheckBox* CheckBoxEnteteEtablissement = nullptr;
    TRegleEditeur* WPRuler1 = nullptr;
    TRegleEditeur* WPVertRuler1 = nullptr;
    QWidget* PanelEditeur = nullptr;
    TEditeurCourrier* WPRichText1 = nullptr;
    TSXbsSkinScrollBar* HorzScrollBar = nullptr;
    TSXbsSkinScrollBar* VertScrollBar = nullptr;
    TSXPopupMenu* PopupMenuInsererRubrique = nullptr;
    // The picture the orientation button shows: "btnPortrait" on a landscape page, else "btnPaysage".
    QString ImageOrientation() const { return FImageOrientation; }

    // The default left and right margins of a new page, in twips.
    static constexpr int32_t MargeDefautTwips = 1343;

protected:
    explicit TFrameRichTextWPTools(QWidget* AParent = nullptr, TSXbsSkinData* ASkinData = nullptr);

    // Called once by the derived frame's constructor: the letter made (CreerCourrier), bound to
    // the editor, the page and the controls set.
    void InstallerCourrier();
    virtual void CreerCourrier() = 0;
    virtual void RemplirMenuRubriques();
    virtual void AvantMenuRubriques() {}
    // The tags the spell checker passes over: those of the letter's catalogue.
    virtual Possede<TBaliseIgnore> ConstruireBaliseIgnore() const;

    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

    // The letter, made by CreerCourrier.
    Possede<TCourrier> FCourrier;

private:
    void ConstruireBarre();
    void AppliquerSkin(TSXbsSkinData* ASkinData);
    void MettreAJourBarres();
    void DisposerPanelEditeur();
    void MettreAJourImageOrientation();
    void MontrerMenu(const QPoint& AGlobal);
    void DocumentChange();
    // A page option of the letter (envelope window, header) set to the control's state when it
    // differs, the letter laid out again and shown.
    void AppliquerOptionPage(bool AValeur, bool (TCourrier::*ALire)() const, void (TCourrier::*AEcrire)(bool));
    // The paper in 96-dpi units, landscape turned.
    QSizeF PapierUnites() const;

    TypeSXOptionsRichText FSXOptionsRichText;
    bool FPiedEnEdition = false;
    bool FConstruit = false;
    QString FImageOrientation;
    TSurligneurOrthographe* FSurligneur = nullptr;
    TSurligneurOrthographe* FSurligneurPied = nullptr;
};

} // namespace orv
