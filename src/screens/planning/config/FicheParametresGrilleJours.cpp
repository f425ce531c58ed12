/*
 * Lets the user pick the first and last day of the displayed range among the working days, and
 * whether course durations are shown. The constructor fills both lists from FJours, selects the
 * stored values and only then attaches the handlers. From there a change of day goes through
 * ChangementJour, which keeps the range in order and writes both ends to the settings, while the
 * duration box writes its own setting directly. Both directions rest on one rule: an index in a
 * list is an index in FJours.
 */
#include "screens/planning/config/FicheParametresGrilleJours.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/planning/config/ParametresAffichagePlanning.h"

#include <QLabel>
#include <QLocale>

#include <algorithm>

#include <memory>

namespace orv {

namespace {

// The translated name of the day; the French one when no language module gives it.
QString NomJour(TypeJourOV AJour)
{
    const QString nom = TJourOV::JourToStr(AJour, true, false, true);
    if (!nom.isEmpty())
        return nom;
    // Qt numbers days from 1 for Monday to 7 for Sunday, so the values of TypeJourOV must follow
    // that numbering here. Day 2 gives "mardi", then "Mardi" once capitalised. A number outside
    // that range gives an empty string, hence the test before touching the first character.
    QString francais = QLocale(QLocale::French).standaloneDayName(int(AJour));
    if (!francais.isEmpty())
        francais[0] = francais[0].toUpper();
    return francais;
}

} // namespace

TFicheParametresGrilleJours::TFicheParametresGrilleJours(QWidget* AOwner, IParametresAffichagePlanning& AParametres)
    : TSXSkinFrame(AOwner), FParametres(AParametres), FJours(AParametres.JoursOuvres())
{
    FPanelJourAAfficher = FairePossede<TSXSkinGroupBox>(this).release();
    FPanelJourAAfficher->setObjectName(QStringLiteral("PanelJourAAfficher"));
    FPanelJourAAfficher->SetCaption(
        TxtOuDefaut(u"EcrCfgPlJoursAAfficher", QStringLiteral("Jours à afficher dans le planning")));
    FPanelJourAAfficher->setGeometry(0, 0, 530, 75);
    auto* du = new QLabel(TxtOuDefaut(u"SupConstDu1", QStringLiteral("Du")), FPanelJourAAfficher);
    du->setObjectName(QStringLiteral("Label22"));
    du->setGeometry(12, 24, 30, 18);
    FPremierJour = FairePossede<TSXbsSkinComboBox>(FPanelJourAAfficher).release();
    FPremierJour->setObjectName(QStringLiteral("PremierJour"));
    FPremierJour->setGeometry(45, 22, 110, 20);
    auto* au = new QLabel(TxtOuDefaut(u"SupConstAu", QStringLiteral("au")), FPanelJourAAfficher);
    au->setObjectName(QStringLiteral("Label21"));
    au->setGeometry(165, 24, 30, 18);
    FDernierJour = FairePossede<TSXbsSkinComboBox>(FPanelJourAAfficher).release();
    FDernierJour->setObjectName(QStringLiteral("DernierJour"));
    FDernierJour->setGeometry(198, 22, 110, 20);
    FCheckBoxAfficherDuree = FairePossede<TSXSkinCheckBox>(FPanelJourAAfficher).release();
    FCheckBoxAfficherDuree->setObjectName(QStringLiteral("CheckBoxAfficherDuree"));
    FCheckBoxAfficherDuree->SetCaption(QStringLiteral("Afficher la durée des cours placés sur chaque semaine"));
    FCheckBoxAfficherDuree->move(12, 50);

    for (TSXbsSkinComboBox* c : {FPremierJour, FDernierJour}) {
        // Both lists take the days in the order of FJours, without skipping one, so that entry i
        // is FJours[i].
        c->InitClear();
        for (TypeJourOV j : FJours)
            c->InitAddStrComboBox(NomJour(j));
    }
    FPremierJour->InitIndex(PositionDansLaGrille(FParametres.PremierJourPlanning()));
    FDernierJour->InitIndex(PositionDansLaGrille(FParametres.DernierJourPlanning()));
    FCheckBoxAfficherDuree->InitialiserChecked(FParametres.AffichageDureePlanningHebdommadaire());
    // Attached after the initial selection, so that loading the stored values cannot write them
    // back.
    FPremierJour->OnChange = [this] { ChangementJour(true); };
    FDernierJour->OnChange = [this] { ChangementJour(false); };
    FCheckBoxAfficherDuree->OnClick = [this](TSXCustomCBRB&) {
        FParametres.SetAffichageDureePlanningHebdommadaire(FCheckBoxAfficherDuree->Checked());
    };
    resize(530, 75);
}

int TFicheParametresGrilleJours::PositionDansLaGrille(TypeJourOV AJour) const
{
    const auto p = std::find(FJours.begin(), FJours.end(), AJour);
    // With working days from Monday to Saturday, Wednesday gives 2. A day that is not in the list,
    // such as Sunday, gives 0, as does an empty list.
    return p == FJours.end() ? 0 : int(p - FJours.begin());
}

void TFicheParametresGrilleJours::ChangementJour(bool APremier)
{
    // These are the positions before any adjustment. The writes at the end read ItemIndex again,
    // because one of the two boxes may have been moved in between.
    const int premier = FPremierJour->ItemIndex();
    const int dernier = FDernierJour->ItemIndex();
    // A negative index means that nothing is selected; converted to size_t it would reach far
    // outside FJours.
    if (premier < 0 || dernier < 0 || FJours.empty())
        return;
    // The box the user just changed wins and the other follows. With a start at 4 and an end at 2,
    // a change of the start moves the end to 4, and a change of the end moves the start to 2.
    // Equal positions are left alone and give a range of one day.
    if (premier > dernier) {
        if (APremier)
            FDernierJour->InitIndex(premier);
        else
            FPremierJour->InitIndex(dernier);
    }
    // The settings turn a day that is not worked into the first (last) working day.
    FParametres.SetPremierJourPlanning(FJours[size_t(FPremierJour->ItemIndex())]);
    // Both ends are written whichever box changed, since the adjustment above may have moved the
    // other one.
    FParametres.SetDernierJourPlanning(FJours[size_t(FDernierJour->ItemIndex())]);
}

} // namespace orv
