#pragma once
// TFrameImpEnTeteEmail: the subject and the text of the mails a print dialog sends, written at
// once into the e-mail target's options, and kept with the dialog's settings under
// "EnTeteEmail".
//
//   entete->Init(mail.OptionsEmailOV(), TypeGenreRessourceGrilleImp::ProfesseurImp);
//   entete->LireOptions(reglages);
//   entete->ActualiserAffichageAvecOptions();
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFrame.h"
#include "timetable/parametres/ParametresParametresTaches.h"

class QLabel;

namespace orv {

class TOptionsEmailOV;
class TProprietes;
class TSXbsSkinEdit;
class TSXSkinMemo;

class TFrameImpEnTeteEmail : public TSXSkinFrame
{
public:
    explicit TFrameImpEnTeteEmail(QWidget* AParent = nullptr);

    // The options are not owned.
    void Init(TOptionsEmailOV& AOptions, TypeGenreRessourceGrilleImp AGenre);
    void LireOptions(const TProprietes& AProps);
    void EcrireOptions(TProprietes& AProps) const;
    void ActualiserAffichageAvecOptions();

    QLabel* LabelSujet = nullptr;
    TSXbsSkinEdit* EditSujet = nullptr;
    QLabel* LabelCorps = nullptr;
    TSXSkinMemo* MemoCorps = nullptr;

private:
    TOptionsEmailOV* FOptions = nullptr;
    TypeGenreRessourceGrilleImp FGenre = TypeGenreRessourceGrilleImp::ProfesseurImp;
};

} // namespace orv
