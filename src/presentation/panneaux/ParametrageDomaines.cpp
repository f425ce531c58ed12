/*
 * Gives week panels and their row editors one look by pushing fonts, colours, pictures and
 * separators into them through their setters. The work is layered: a panel pass sets the row count
 * and the separators, an editor pass styles one row, and the combined routines run the first, then
 * loop over the rows for the second. That order matters because the loop covers the rows the panel
 * has once its count is set. No state is kept here; the results live in the panel and editors
 * passed in.
 */
#include "presentation/panneaux/ParametrageDomaines.h"

#include "business/feries/JoursFeries.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

const QString ImageDomaineRessource = QStringLiteral("BtnPeriodeRessource");
const QString ImageDomaineCours = QStringLiteral("BtnPeriodeCours");
const QString ImageDomainePotentiel = QStringLiteral("BtnPeriodePotentiel");
const QString ImageDomainePeriodeActive = QStringLiteral("BtnPeriodePeriodeActive");

namespace {

// Works on a copy of the model, so the family is kept and only the size and four style flags
// change.
QFont FonteSansStyle(const QFont& AModele, int APoints)
{
    QFont f = AModele;
    f.setPointSize(APoints);
    f.setBold(false);
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    return f;
}

} // namespace

TSXSkinCustomDomaine* EditeurDeLaLigne(TSXSkinObjetDomaine& APanneau, int32_t ARang)
{
    // The range test comes first, so DonnerDomaine is asked only for ranks 1 to NombreDomaines();
    // with two rows, -1, 0 and 3 give nullptr.
    return ARang >= 1 && ARang <= APanneau.NombreDomaines() ? &APanneau.DonnerDomaine(ARang) : nullptr;
}

void ParametrerEditeurDomaine(TSXSkinCustomDomaine& AEditeur, TBaseXiOV* AFeriesDe)
{
    AEditeur.SetAlignment(TAlignementLibelleDomaine::taLeftJustify);
    AEditeur.SetFontInfosMois(FonteSansStyle(AEditeur.FontInfosMois(), 8));
    AEditeur.SetFontLibelle(FonteSansStyle(AEditeur.FontLibelle(), 8));
    AEditeur.SetFontNombres(FonteSansStyle(AEditeur.FontNombres(), 7));
    AEditeur.SetFontValeur(FonteSansStyle(AEditeur.FontValeur(), 8));
    AEditeur.SetFontInfosPeriodes(FonteSansStyle(AEditeur.FontInfosPeriodes(), 8));
    AEditeur.SetModeEdition(TypeModeEditionCustomDomaine::meDomainePlusAlt);
    // Without a base these three setters are skipped, and the editor keeps the holiday colours and
    // weeks it already had.
    if (AFeriesDe) {
        AEditeur.SetCouleurPoliceFerie(CouleurPoliceFerieDomaine);
        AEditeur.SetTraitementCouleurPoliceFerie(TTraitementCouleur::Tc_Correspondante);
        AEditeur.SetDomaineFerie(SemainesFerieesDuDomaine(*AFeriesDe, DomainePlein));
    }
    AEditeur.update();
}

void ParametrerObjetDomaine(int ANombre, TSXSkinObjetDomaine& APanneau, int AHauteurTrait)
{
    APanneau.SetNombreDomaines(ANombre);
    APanneau.SetAvecTraitSeparation(true);
    // The bound is the panel's own count, read after SetNombreDomaines, rather than ANombre.
    for (int i = 1; i <= APanneau.NombreDomaines(); ++i) {
        QWidget& trait = APanneau.PanelSeparateur(i);
        trait.resize(trait.width(), AHauteurTrait);
        APanneau.SetPanelSeparateur(i, trait);
    }
    APanneau.SetFontInfosMois(FonteSansStyle(APanneau.FontInfosMois(), 8));
    APanneau.SetFontNombres(FonteSansStyle(APanneau.FontNombres(), 8));
    APanneau.SetDomaineBevelInner(TBevelCut::bvNone);
    APanneau.SetDomaineBevelOuter(TBevelCut::bvNone);
    APanneau.SetInfosMois(true);
    // Tested at the time of the call, so a handler must be assigned beforehand; this routine can
    // switch the button off but does not switch it on.
    if (!APanneau.SurClickBoutonCalendrier2)
        APanneau.SetBoutonCalendrier2Enabled(false);
}

void ParametrerObjetDomaineEtEditeurs(int ANombre, TSXSkinObjetDomaine& APanneau, int AHauteurTrait,
                                      TBaseXiOV* AFeriesDe)
{
    ParametrerObjetDomaine(ANombre, APanneau, AHauteurTrait);
    for (int i = 1; i <= APanneau.NombreDomaines(); ++i)
        ParametrerEditeurDomaine(APanneau.DonnerDomaine(i), AFeriesDe);
}

void AppliquerCouleursDomaine(TSXSkinCustomDomaine& AEditeur, int32_t ACouleur, TBaseXiOV* AFeriesDe,
                              const QString& ANomImage)
{
    AEditeur.SetCouleurSelection(ACouleur);
    AEditeur.SetCouleurMoisSelection(ACouleur);
    ParametrerEditeurDomaine(AEditeur, AFeriesDe);
    // An empty name leaves the button's present picture in place.
    if (!ANomImage.isEmpty())
        AEditeur.SetImageBoutonEdition(ANomImage);
}

void AppliquerCouleursObjetDomaine(int ANombre, TSXSkinObjetDomaine& APanneau, int AHauteurTrait, int32_t ACouleur,
                                   TBaseXiOV* AFeriesDe, const QString& ANomImage)
{
    ParametrerObjetDomaine(ANombre, APanneau, AHauteurTrait);
    for (int i = 1; i <= APanneau.NombreDomaines(); ++i)
        AppliquerCouleursDomaine(APanneau.DonnerDomaine(i), ACouleur, AFeriesDe, ANomImage);
}

void ParametrerLigneDomaine(TSXSkinObjetDomaine& APanneau, int ARang, bool AAvecTrait, int32_t ACouleur,
                            TBaseXiOV* AFeriesDe, const QString& ANomImage)
{
    TSXSkinCustomDomaine* editeur = EditeurDeLaLigne(APanneau, ARang);
    // Rank 7 on a two-row panel stops here, before a separator is requested for a row that does
    // not exist.
    if (!editeur)
        return;
    AppliquerCouleursDomaine(*editeur, ACouleur, AFeriesDe, ANomImage);
    QWidget& trait = APanneau.PanelSeparateur(ARang);
    trait.setVisible(AAvecTrait);
    APanneau.SetPanelSeparateur(ARang, trait);
}

} // namespace orv
