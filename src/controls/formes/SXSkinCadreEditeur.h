#pragma once
// A frame holding one rich-text editor laid out as a single page, with two skinned scroll bars
// of its own that appear only when the text is taller than the frame. It shows message texts
// read-only, or lets them be edited. Links in the text open in the browser only when their
// address is an http address; any other link does nothing.
//
// The page follows the frame: its size in twips is the frame's at the screen's resolution. A
// page given by the header (SetHeader) or by an RTF file sizes the editor, then, by the kind of
// container, the frame itself (SXAucun) or the dialog box it lies in (the other kinds; nothing
// more when it lies in none); its margins are the document's.

#include "controls/formes/EnteteEditeur.h"
#include "controls/formes/SXFrame.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>

class QTextEdit;

namespace orv {

class TSXbsSkinScrollBar;

enum class TSXModeEditeur : uint8_t
{
    SXMVisualisation, // read-only display
    SXMConception,    // editing
};

// The kind of container the editor frame sits in.
enum class TSXTypeEditeur : uint8_t
{
    SXAucun,
    SXBoite,
    SXInformation,
    SXConfirmation,
    SXAide,
};

class TSXSkinCadreEditeur : public TSXFrame
{
public:
    explicit TSXSkinCadreEditeur(QWidget* AParent = nullptr);

    QTextEdit* Editeur() const { return FEditeur; }
    TSXbsSkinScrollBar* ScrollBarVert() const { return FScrollBarVert; }
    TSXbsSkinScrollBar* ScrollBarHor() const { return FScrollBarHor; }

    TSXModeEditeur Mode() const { return FMode; }
    void SetMode(TSXModeEditeur AMode);
    TSXTypeEditeur TypeEditeur() const { return FTypeEditeur; }
    void SetTypeEditeur(TSXTypeEditeur AType) { FTypeEditeur = AType; }
    // Replaces the content with an RTF text; false when it is not RTF (the editor is emptied).
    bool SetTexteRtf(const QByteArray& ARtf);
    // The content as RTF, with the page of the header: what SetTexteRtf takes back unchanged.
    QByteArray TexteRtf() const;

    // The folder the RTF files named by FichierRTF are read from; none at first, and nothing
    // is read while none is set.
    void SetDossierRTF(const QString& ADossier) { FDossierRTF = ADossier; }
    QString FichierRTF() const { return FNomFichierRTF; }
    // Reads "<folder>/<name>.rtf" into the editor. A name that is not a plain file name of that
    // folder, or whose file does not exist, is cleared and the content left unchanged.
    void SetFichierRTF(const QString& ANom);

    // Who opens an http link; the desktop's browser by default.
    void SetOuvreurLiens(std::function<void(const QUrl&)> AOuvreur) { FOuvreurLiens = std::move(AOuvreur); }
    // An address opened by a click: an http address with a host.
    static bool LienOuvrable(const QString& AAdresse);
    void EditeurHyperLinkEvent(const QString& AAdresse);

    // The page: size and margins; SetHeader fits the editor and its container to it.
    const TEnteteEditeur& Header() const { return FHeader; }
    void SetHeader(const TEnteteEditeur& AHeader);
    // The page's size in twips, as the frame's size last gave it.
    int32_t HauteurPage() const { return FHauteurPage; }
    int32_t LargeurPage() const { return FLargeurPage; }
    void AjusterAuFormatPage();

    // The height of the laid-out text, in pixels.
    int HauteurTexte() const;
    // Shows or hides the bars from the laid-out text and sets their ranges.
    void RetaillerEditeur();

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void DisposerEditeur();
    void LireFichierRTF(const QString& ANom);
    void AppliquerMarges();
    int Resolution() const;
    void EditeurChangeScrollPosition();
    void EditeurChangeCursorPos();

    QTextEdit* FEditeur;
    TSXbsSkinScrollBar* FScrollBarVert;
    TSXbsSkinScrollBar* FScrollBarHor;
    TSXModeEditeur FMode = TSXModeEditeur::SXMVisualisation;
    TSXTypeEditeur FTypeEditeur = TSXTypeEditeur::SXAucun;
    TEnteteEditeur FHeader;
    int32_t FHauteurPage = 0;
    int32_t FLargeurPage = 0;
    int FHauteurText = 1;
    bool FAffectationVPos = false;
    bool FAffectationHPos = false;
    QString FNomFichierRTF;
    QString FDossierRTF;
    std::function<void(const QUrl&)> FOuvreurLiens;
};

} // namespace orv
