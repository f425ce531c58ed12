#pragma once
// TFicheApercuEmail: "Aperçu de l'Email", the mails a sending would make, one at a time: the
// caller adds one (subject, body) pair per mail; "<" and ">" walk through them and show only when
// there are several. The form is resized in height only.
//
//   TFicheApercuEmail apercu(parent);
//   apercu.Ajouter(objet, corps);
//   apercu.Executer();
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

#include <QStringList>

class QLabel;

namespace orv {

class TSXbsSkinButton;
class TSXSkinMemo;
class TSXSkinMemoScrollBars;

class TFicheApercuEmail : public TSXSkinFormArrondie
{
public:
    explicit TFicheApercuEmail(QWidget* AParent = nullptr);

    void Ajouter(const QString& AObjet, const QString& ATexte);
    int Nombre() const { return int(FObjets.size()); }
    int Courant() const { return FCurrent; }
    // What showing does: the texts, the arrows and the first pair.
    void Preparer();
    // Shown modally.
    void Executer();

    TSXSkinMemo* EditObjet = nullptr;
    TSXSkinMemoScrollBars* MemoCorpsMessage = nullptr;
    TSXbsSkinButton* ButtonFermer = nullptr;
    TSXbsSkinButton* BtnPrec = nullptr;
    TSXbsSkinButton* BtnSuiv = nullptr;
    QLabel* LabelObjet = nullptr;

protected:
    void DisposerClient() override;

private:
    void Montrer(int AIndex);

    QStringList FObjets;
    QStringList FContenus;
    int FCurrent = 0;
};

} // namespace orv
