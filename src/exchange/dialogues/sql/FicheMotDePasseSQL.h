#pragma once
// TFicheMotDePasseSQL: the box that asks the password of a database user when the SQL import's
// connection string has none (a saved format never keeps it). The characters typed show as
// bullets; the password is handed back to the caller only, never kept nor written. "Valider"
// closes with true, "Annuler", the Escape key or the title's close button with false.
//
//   TFicheMotDePasseSQL boite(QStringLiteral("lecteur"));
//   if (boite.Executer()) motDePasse = boite.MotDePasse();
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

#include <QString>

class QLabel;

namespace orv {

class TSXbsSkinButton;
class TSXbsSkinPasswordEdit;

class TFicheMotDePasseSQL : public TSXSkinFormArrondie
{
public:
    explicit TFicheMotDePasseSQL(const QString& AUtilisateur, QWidget* AParent = nullptr);
    ~TFicheMotDePasseSQL() override;

    // Shows the box modally: true when validated.
    bool Executer();
    void Terminer(bool AValide);
    QString MotDePasse() const;

    QLabel* LabelUtilisateur = nullptr;
    TSXbsSkinPasswordEdit* EditMotDePasse = nullptr;
    TSXbsSkinButton* BtnValider = nullptr;
    TSXbsSkinButton* BtnAnnuler = nullptr;

private:
    bool FValide = false;
};

} // namespace orv
