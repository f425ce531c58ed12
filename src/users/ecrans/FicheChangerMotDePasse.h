#pragma once
// TFicheChangerMotDePasse: the dialog in which the user chooses the length (8, 10 or 12
// characters) of the passwords the program generates for the teachers' web access. The caller
// sets the stored length, shows the dialog modally and reads the length back on OK:
//
//   TFicheChangerMotDePasse f(parent);
//   f.SetLongueurMotDePasse(reglages.Longueur);
//   if (f.exec() == QDialog::Accepted) reglages.Longueur = f.LongueurMotDePasse();
//
// Validation is enabled by a click on one of the three lengths.

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

namespace orv {

class TFicheChangerMotDePasse : public QDialog
{
public:
    explicit TFicheChangerMotDePasse(QWidget* AParent = nullptr);

    // The length of the last click; the one set when there was none.
    int LongueurMotDePasse() const { return FLongueurMotDePasse; }
    // 8 and 10 tick their button; any other value ticks the 12-character one.
    void SetLongueurMotDePasse(int ALongueur);

    QLabel* LabelMessage = nullptr;
    QLabel* LabelPublipostage = nullptr;
    QRadioButton* RadioButtonLongueur8 = nullptr;
    QRadioButton* RadioButtonLongueur10 = nullptr;
    QRadioButton* RadioButtonLongueur12 = nullptr;
    QPushButton* ButtonValider = nullptr;
    QPushButton* ButtonAnnuler = nullptr;

protected:
    void showEvent(QShowEvent* AEvent) override;

private:
    void Choisir(int ALongueur);

    int FLongueurMotDePasse = 12;
};

} // namespace orv
