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

#include "platform/rtl/Possede.h"

#include <QApplication>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv {

class TFicheImpressionGrilleEmploi;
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
// then the print button's run interrupted as it starts.
TRenvoisLancement RenvoisUnPdfParRessource(TFicheImpressionGrilleEmploi& AFiche);

} // namespace test
} // namespace orv
