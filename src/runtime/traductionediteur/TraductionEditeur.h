#pragma once
// The translation editor frame: one translated content richer than a text (a formatted message
// box or a help page) with its rich text, title, page header, size and presentation. It keeps
// the content in its own fields and builds, for the current presentation, the editor frame or
// the dialog that shows it: a plain editor, a dialog box, an information box, a confirmation box
// or a help form. Each content is stored as the text form of this component (Windows-1252), in
// the language module under "DFM/<identifier>".
//
//   TSXTraductionEditeur editeur(parent);           // placed in parent, help form
//   editeur.Charger(QStringLiteral("BoitesDeMessage"));
//   editeur.SetMode(TSXModeEditeur::SXMConception);
//   ...                                              // the translator edits
//   const QString texte = editeur.ValeurDfm();       // taken back from the editor
//
// The rich text is kept as the RTF it was read as and written back unchanged unless it was
// edited. Only RTF of the forms the program writes itself (RtfSimple.h) is editable; any other
// stays read-only, so that nothing the editor cannot hold is lost.

#include "controls/dialogues/BoutonsDialogue.h"
#include "controls/formes/EnteteEditeur.h"
#include "controls/formes/SXSkinCadreEditeur.h"
#include "controls/formes/SXSkinFrame.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

class QIODevice;

namespace orv {

class TSXCustomBoiteDeDialogue;
class TSXMrFicheEditeur;

enum class TypeEnvironnementEditeur : uint8_t
{
    EETraduction,  // the editor or dialog lies inside the frame and fills it, to be edited
    EEApplication, // the dialog is a window of its own, to be shown to the user
};

// The settings of one presentation.
struct TEditeurPossible
{
    bool Possible = false;
    TSXBDBoutons Boutons = 0;

    bool operator==(const TEditeurPossible&) const = default;
};

inline constexpr int NombreTypesEditeur = 5;

class TSXTraductionEditeur : public TSXSkinFrame
{
public:
    // In the translation environment, without skin data.
    explicit TSXTraductionEditeur(QWidget* AOwner = nullptr);
    TSXTraductionEditeur(QWidget* AOwner, TypeEnvironnementEditeur AEnvironnement, TSXbsSkinData* ASkinData);
    ~TSXTraductionEditeur() override;

    TypeEnvironnementEditeur Environnement() const { return FEnvironnement; }
    // The editor frame in use (inside the dialog when there is one), or none.
    TSXSkinCadreEditeur* Cadre() const { return FCadre; }
    // The dialog in use, or none (SXAucun).
    TSXCustomBoiteDeDialogue* MessageFormatte() const { return FBoiteDialogue; }
    QString Identifiant() const { return FIdentifiant; }

    // The page header; writing it lays the editor out again.
    const TEnteteEditeur& Header() const { return FHeader; }
    void SetHeader(const TEnteteEditeur& AHeader);
    // The rich text as RTF bytes; writing it shows it (unless the content is being taken back).
    const QByteArray& RTFText() const { return FRTFText; }
    void SetRTFText(const QByteArray& ARtf);
    // The same as a string (each byte one Windows-1252 character), as the text form holds it.
    QString TexteRiche() const;
    void SetTexteRiche(const QString& ATexte);
    // Whether the rich text can be edited (the program's own RTF forms).
    bool TexteRicheEditable() const;
    QString Titre() const { return FTitre; }
    // Shown as the caption of a dialog box and of a help form.
    void SetTitre(const QString& ATitre);
    // Viewing or editing, applied to the help form or to the editor frame.
    void SetMode(TSXModeEditeur AMode);
    TSXModeEditeur Mode() const { return FMode; }
    // The content's size: the dialog's client size, else the editor frame's, else the frame's.
    // Writing it sets the client size (nothing while the content is taken back or without an
    // editor frame); the frame follows.
    int LargeurEditeur() const;
    void SetLargeurEditeur(int ALargeur);
    int HauteurEditeur() const;
    void SetHauteurEditeur(int AHauteur);
    // Where the text starts, in the frame's parent's coordinates.
    int LeftEditeur() const;
    int TopEditeur() const;

    // The settings of a presentation (none outside 0 to 4).
    const TEditeurPossible* EditeurPossible(int AType) const;
    const TEditeurPossible* EditeurPossible(TSXTypeEditeur AType) const { return EditeurPossible(int(AType)); }
    // Copies the settings, checks the current presentation again and, when it is the dialog or
    // confirmation box whose buttons changed, gives them to the dialog at once.
    void SetEditeurPossible(TSXTypeEditeur AType, const TEditeurPossible& AValeur);

    TSXTypeEditeur TypeCourant() const { return FTypeCourant; }
    // Switches the presentation: an impossible one (but SXAucun) gives way to the first possible
    // one, or to SXAucun; the content is taken back from the former one and shown in the new.
    void SetTypeCourant(TSXTypeEditeur AType);

    // Takes the content back from the editor: header, rich text (only when edited), the title
    // of a dialog box or help form.
    void Enregistrer(TSXTypeEditeur AType);

    // Reads the content of that identifier from the program's language module ("DFM/<id>");
    // false when there is none or it is not this component's text.
    bool Charger(const QString& AIdentifiant);
    // Reads the component text (Windows-1252); false, the frame unchanged, when it is not the
    // text of this component.
    bool LireDepuisFlux(QIODevice& AFlux);
    // Takes the content back, then writes the component text (Windows-1252).
    void EcrireDansFlux(QIODevice& AFlux);
    QString ValeurDfm();
    bool SetValeurDfm(const QString& ATexte);

    // A text form larger than this is not read.
    static constexpr qint64 TailleMaxTexte = 8 * 1024 * 1024;

protected:
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void Initialiser();
    void VerifierTypeCourant();
    void LibererPresentation();
    void Construire(TSXTypeEditeur AType);
    void Placer(QWidget* AWidget);
    void Disposer();
    void AfficherTexte();
    void AppliquerMode();
    void Remplir();
    TSXMrFicheEditeur* FicheAide() const;
    QWidget* Contenu() const;

    TypeEnvironnementEditeur FEnvironnement = TypeEnvironnementEditeur::EETraduction;
    TEnteteEditeur FHeader;
    QByteArray FRTFText;
    // The editor's text as the RTF writer gave it right after it was shown: a different one at
    // Enregistrer means the translator edited it.
    QByteArray FRtfAffiche;
    TSXModeEditeur FMode = TSXModeEditeur::SXMVisualisation;
    std::array<TEditeurPossible, NombreTypesEditeur> FTypesPossibles{};
    TSXSkinCadreEditeur* FCadre = nullptr;
    TSXCustomBoiteDeDialogue* FBoiteDialogue = nullptr;
    QString FTitre;
    bool FEnEnregistrement = false;
    bool FEnChargement = false;
    // The built editor or dialog fills the frame (translation environment, outside a layout).
    bool FRemplir = false;
    QString FIdentifiant;
    TSXTypeEditeur FTypeCourant = TSXTypeEditeur::SXAucun;
    // The presentation the editor frame or dialog in use was built for (FTypeCourant may
    // already name the next one while switching).
    TSXTypeEditeur FTypeConstruit = TSXTypeEditeur::SXAucun;
};

} // namespace orv
