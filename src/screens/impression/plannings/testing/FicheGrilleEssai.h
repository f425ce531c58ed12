#pragma once
// For tests of the grid print dialogs: a dialog shown as the print catalogue shows it (without
// its modal loop) and closed as the catalogue closes it; and the footnotes of a run of a
// timetable dialog that writes one PDF document a resource.
//
//   Fiche = FairePossede<TFicheImpressionOccupation>(Monde, *Monde.FBase.Base, &Parametres);
//   test::MontrerFiche(*Fiche, {QStringLiteral("PROFESSEURS"), QStringLiteral("GRILLEINDISPONG")}, Reglages, cle);
//   test::FermerFiche(Fiche);
//
// Threads: one thread, the test's.

#include "controls/cases/SXSkinRadioButton.h"
#include "controls/testing/ClicsEssai.h"
#include "platform/rtl/Possede.h"
#include "printing/cadres/FrameImpGrilleCible.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsImprimable.h"
#include "screens/impression/emplois/FicheImpressionGrilleEmploi.h"

#include <QApplication>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv {

class TProprietes;
enum class TypeGestionRenvoisImp : uint8_t;

namespace test {

// AFiche initialised on the display AIdentifiants and the settings AReglages saved under ACle,
// shown, its showing's events processed.
template <class TFiche>
TFiche& MontrerFiche(TFiche& AFiche, const QStringList& AIdentifiants, TProprietes& AReglages, const QString& ACle)
{
    AFiche.Init(AIdentifiants, &AReglages, nullptr, ACle);
    AFiche.show();
    QApplication::processEvents();
    return AFiche;
}

// Hidden (its settings written back), then freed.
template <class TFiche>
void FermerFiche(Possede<TFiche>& AFiche)
{
    AFiche->hide();
    AFiche.reset();
}

// The footnotes' place chosen, during the run and after it.
struct TRenvoisLancement
{
    TypeGestionRenvoisImp Choisis;
    TypeGestionRenvoisImp PendantLancement;
    TypeGestionRenvoisImp Apres;
};

// "Regroupés à la fin" and the PDF target clicked, one document a resource asked of the target,
// then the print button's run interrupted as it starts. Written here, not in the library's
// sources: it checks with the test macros, and the benches link the library without them.
inline TRenvoisLancement RenvoisUnPdfParRessource(TFicheImpressionGrilleEmploi& AFiche)
{
    CocherCase(*AFiche.FrameCible()->RBCiblePDF, true);
    AFiche.Cibles()->GetCible(TypeCibleRapport::impCiblePDF)->Options().UnDocumentParRessource = true;
    CocherCase(*AFiche.RadioButtonRenvoisCumules, true);
    TRenvoisLancement renvois{AFiche.OptionsEmploi().GestionRenvois, {}, {}};
    AFiche.PendantLancement = [&] {
        renvois.PendantLancement = AFiche.OptionsEmploi().GestionRenvois;
        throw EExceptionImpressionInterruption(QStringLiteral("Interrompu"));
    };
    AFiche.ApercuOuImprimer(false);
    AFiche.PendantLancement = nullptr;
    renvois.Apres = AFiche.OptionsEmploi().GestionRenvois;
    return renvois;
}

} // namespace test
} // namespace orv
