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

protected:
    void Disposer() override;
    void showEvent(QShowEvent* AEvent) override;

private:
    QString FNomFichierRTF;
    QLineEdit* FEditTitre = nullptr;
};

} // namespace orv
