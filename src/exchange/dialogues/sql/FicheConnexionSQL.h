#pragma once
// TFicheConnexionSQL: the small dialog behind the SQL import's "Assistant": the Qt driver, the
// server, the database and the user, from which it makes the short connection string
// (ComposerChaineConnexionSQL). It never asks the password: the import asks it when it connects,
// so that it never stands in the string shown nor in a saved format. It opens on the values of
// the string it is given when that string is of the short form. "Valider" closes with mrOk,
// "Annuler", the Escape key or the title's close button with mrCancel (the caller's string then
// stays as it was).
//
//   TFicheConnexionSQL connexion(TFicheConnexionSQL::PilotesInstalles(), this);
//   connexion.SetChaineConnexion(EditConnectionString->text());
//   if (connexion.Executer() == mrOk) EditConnectionString->setText(connexion.ChaineConnexion());
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv {

class TSXbsSkinButton;
class TSXbsSkinComboBox;
class TSXbsSkinEdit;

class TFicheConnexionSQL : public TSXSkinFormArrondie
{
public:
    // APilotes: the Qt drivers offered, in that order.
    explicit TFicheConnexionSQL(const QStringList& APilotes, QWidget* AParent = nullptr);
    ~TFicheConnexionSQL() override;

    // The Qt drivers of this installation the short form reaches: all but ODBC (its strings are
    // typed as they stand) and the older names of a driver.
    static QStringList PilotesInstalles();

    // The controls filled from a short-form string (the driver chosen when offered); any other
    // string leaves them empty on the first driver.
    void SetChaineConnexion(const QString& AChaine);
    // The short-form string of the controls, without password.
    QString ChaineConnexion() const;
    // Shows the dialog modally: mrOk when validated, mrCancel otherwise.
    int32_t Executer();
    void Terminer(int32_t AResultat);

    TSXbsSkinComboBox* ComboPilote = nullptr;
    TSXbsSkinEdit* EditServeur = nullptr;
    TSXbsSkinEdit* EditBase = nullptr;
    TSXbsSkinEdit* EditUtilisateur = nullptr;
    TSXbsSkinButton* BtnValider = nullptr;
    TSXbsSkinButton* BtnAnnuler = nullptr;

private:
    QStringList FPilotes;
    int32_t FModalResult = 0;
};

} // namespace orv
