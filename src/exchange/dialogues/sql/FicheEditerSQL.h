#pragma once
// TFicheEditerSQL: a larger editor for the SQL import's query. The query is kept equal to the
// memo's text at every change; "Valider" closes with mrOk, "Annuler", the Escape key or the
// title's close button with mrCancel. The window comes back where the user left it (the world's
// placement), at least 650 pixels wide and 300 high above its buttons.
//
//   TFicheEditerSQL editeur(monde, this);
//   editeur.SetRequeteSql(EditRequeteSQL->text());
//   if (editeur.Executer() == mrOk) EditRequeteSQL->setText(editeur.RequeteSql());
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

#include <QString>

#include <cstdint>

namespace orv {

class IMondeImport;
class TSXbsSkinButton;
class TSXSkinMemo;

class TFicheEditerSQL : public TSXSkinFormArrondie
{
public:
    TFicheEditerSQL(IMondeImport& AMonde, QWidget* AParent = nullptr);
    ~TFicheEditerSQL() override;

    const QString& RequeteSql() const { return FRequeteSql; }
    void SetRequeteSql(const QString& ARequete);
    // Shows the editor modally: mrOk when validated, mrCancel otherwise.
    int32_t Executer();
    void Terminer(int32_t AResultat);

    TSXSkinMemo* EditRequeteSQL = nullptr;
    TSXbsSkinButton* BtnValider = nullptr;
    TSXbsSkinButton* BtnFermer = nullptr;

private:
    IMondeImport& FMonde;
    QWidget* FPanelBoutons = nullptr;
    QString FRequeteSql;
    int32_t FModalResult = 0;
};

} // namespace orv
