#pragma once
// TFicheApport: the small dialog "Apport ..." that asks for one value and gives it to every
// teacher selected in the teachers' list (ApportProfesseurs.h). A click on the value opens an
// in-place input (a duration, or a number of months from 1 to 12) whose Escape cancels only the
// input. Teachers whose change was refused are named once the others are done.
//
// The main menu's contribution commands call SaisirApportProfesseurs with the dialog's world and
// the kind to enter:
//
//   SaisirApportProfesseurs(monde, TypeGenreSaisie::GS_QuotiteHebdoProfesseur);

#include "controls/formes/SXSkinFormArrondie.h"
#include "screens/planning/parametres/ApportProfesseurs.h"

class QLabel;
class QPushButton;

namespace orv {

class TFicheApport : public TSXSkinFormArrondie
{
public:
    TFicheApport(QWidget* AParent, IMondeApport& AEnvironnement);

    TypeGenreSaisie GenreSaisie() const { return FGenreSaisie; }
    void SetGenreSaisie(TypeGenreSaisie AGenre) { FGenreSaisie = AGenre; }
    int32_t ValeurSaisie() const { return FValeurSaisie; }

    // Reads the initial value of the kind and shows it (what showing the form does).
    void Preparer();
    // Shows the dialog modally; true when it was closed by "Valider".
    bool Executer();
    // The in-place input over the value.
    void PanelApportClick();
    void BtnValiderClick();

    QLabel* LabelAffecter = nullptr;
    QPushButton* PanelApport = nullptr;
    QPushButton* BtnValider = nullptr;
    QPushButton* BtnAnnuler = nullptr;

protected:
    void closeEvent(QCloseEvent* AEvent) override;

private:
    void AfficherTextes();
    QString TexteValeur() const;

    IMondeApport& FEnvironnement;
    TypeGenreSaisie FGenreSaisie = TypeGenreSaisie::GS_QuotiteProfesseur;
    int32_t FValeurSaisie = 0;
    bool FValide = false;
};

// Opens the dialog for AGenre over the world handed in; true when it was validated.
bool SaisirApportProfesseurs(IMondeApport& AEnvironnement, TypeGenreSaisie AGenre);

} // namespace orv
