#pragma once
// The help box in which a formatted help message is shown, and can be edited: its content is a
// rich-text editor frame; in design mode an edit box laid over the title edits the title too.

#include "controls/dialogues/SXMrFiche.h"
#include "controls/formes/SXSkinCadreEditeur.h"

class QLineEdit;

namespace orv {

class TSXMrFicheEditeur : public TSXCustomMrFiche
{
public:
    explicit TSXMrFicheEditeur(QWidget* AOwner = nullptr, TSXModeEditeur AModeEditeur = TSXModeEditeur::SXMVisualisation,
                               TSXbsSkinData* ASkinData = nullptr, const QString& AFichierRTF = QString());
    ~TSXMrFicheEditeur() override;

    TSXSkinCadreEditeur* CadreEditeur() const;
    // The editor frame's mode.
    TSXModeEditeur ModeEditeur() const;
    // Design mode lays an edit box over the title; leaving it copies the edited text into the
    // title.
    void SetModeEditeur(TSXModeEditeur AMode);
    QString FichierRTF() const { return FNomFichierRTF; }
    // The editor frame loads that rich-text file (from its folder).
    void SetFichierRTF(const QString& ANom);
    QLineEdit* EditTitre() const { return FEditTitre; }

    // The title: in design mode the edit box's text, otherwise the title band's. Setting it
    // writes both (the edit box only in design mode) and sizes the box again, except while the
    // form is being read from its stored description, where the size read is kept.
    QString Caption() const;
    void SetCaption(const QString& AValeur);
    // The form is being read from its stored description (its properties come one by one).
    bool EnLecture() const { return FEnLecture; }
    void SetEnLecture(bool AEnLecture) { FEnLecture = AEnLecture; }

protected:
    void Disposer() override;
    void showEvent(QShowEvent* AEvent) override;

private:
    QString FNomFichierRTF;
    QLineEdit* FEditTitre = nullptr;
    bool FEnLecture = false;
};

} // namespace orv
