/*
 * Supplies the credit-specific parts of a value-entry dialog template, its layout, displayed text
 * and in-place editing, plus the modal call that runs it. A value is rounded to one decimal on its
 * way into the dialog, after each edit and on its way out.
 */
#include "screens/cursus/choix/internal/FicheSaisieECTS.h"

#include "controls/boutons/PanelSaisieValeur.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/formes/CreationFicheSkinnee.h"
#include "platform/rtl/FloatText.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/ParametresListes.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cursus/choix/SaisiesMatiereCursus.h"
#include "screens/cursus/choix/internal/DispositionSaisiesCursus.h"

#include <QLabel>

#include <cmath>
#include <memory>

namespace orv {

double ArrondirECTS(double AECTS)
{
    // nearbyint rounds a half to the even neighbour in the default rounding mode.
    return std::nearbyint(AECTS * 10) / 10;
}

template <>
TFicheSaisieECTS::TFicheSaisieValeur(QWidget* AParent) : TFicheSaisieEnPlace(AParent, QStringLiteral("Affecter"))
{
    setObjectName(QStringLiteral("TFicheSaisieECTS"));
    // The label's Qt parent, Client(), deletes it, so the owning pointer must let go here.
    MsgAide = FairePossede<QLabel>(Txt_(u"SupConstECTS") + QStringLiteral(" : "), Client()).release();
    FairePanelSaisie(QStringLiteral("PanelSaisieECTS"))
        ->setFixedSize(KDispositionSaisiesCursus.LargeurPanelECTS, KDispositionSaisiesCursus.HauteurPanel);
    AjouterLigne(MsgAide);
    AjouterBoutons(QSize(KDispositionSaisiesCursus.LargeurBouton, KDispositionSaisiesCursus.HauteurBouton));
    Client()->setMinimumSize(205, 67);
}

template <>
QString TFicheSaisieECTS::Texte(double AECTS)
{
    return FloatToStr(static_cast<long double>(AECTS), FormatNombresUtilisateur());
}

template <>
double TFicheSaisieECTS::Saisir(double AECTS)
{
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    // Starting from the current value means an edit that changes nothing returns it, rounded;
    // SaisirReel's own result is ignored.
    double valeur = AECTS;
    (void)SaisirReel(PanelSaisie, PanelSaisie->ClientRectEdit(EnumTypeEdition::TE_NOMBRE), false, 0, ECTSMaxSaisie, 1,
                     true, true, {}, touche, valeur, false, QString());
    // Validated or not, the value kept never has more than one decimal.
    return ArrondirECTS(valeur);
}

bool SaisirECTSMatiere(double& AECTS)
{
    const Possede<TFicheSaisieECTS> fiche = CreerFicheSkinnee<TFicheSaisieECTS>();
    fiche->Saisie = ArrondirECTS(AECTS);
    const bool valide = fiche->Executer();
    // Copied back even on cancel: 3.14159 passed in comes back as 3.1 with a false answer, so
    // callers must test the result before using AECTS.
    AECTS = ArrondirECTS(fiche->Saisie);
    return valide;
}

} // namespace orv
