/*
 * Builds a print dialog with four option boxes and fills its rows at each run. The constructor
 * makes the boxes, binds each to a field of FParametres and a settings key, places them, then
 * hands the counts to the base. RemplirLignes reads the same FParametres: it sets the rows per
 * page, fills the table while measuring the columns, then passes rows and widths to the printable.
 */
#include "screens/impression/listes/FicheImpGroupeParties.h"

#include "controls/mobilier/ControlesFiche.h"
#include "core/proprietes/Proprietes.h"
#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/listes/ImprimableGroupeParties.h"
#include "screens/impression/listes/MesureTexteRapport.h"
#include "screens/impression/listes/MondeImpressionGroupeParties.h"

#include <QRect>

namespace orv {

namespace {

// Saved options are found again by these strings, so changing one loses the users' saved choice.
const QString KCleAvecCodeParties = QStringLiteral("AvecCode");
const QString KCleAvecOccParties = QStringLiteral("AvecOcc");
const QString KCleAvecEffParties = QStringLiteral("AvecEff");
const QString KCleUnRegroupementParPage = QStringLiteral("AvecUnRegroupementParPage");
constexpr int32_t KHauteurFicheGroupeParties = 523;

} // namespace

TFicheImpGroupeParties::TFicheImpGroupeParties(IMondeImpressionGroupeParties& AMonde, QWidget* AProprietaire)
    : TFicheImpCasesOptions(AMonde,
                            {QStringLiteral("FicheImpGroupeParties"),
                             TxtOuDefaut(u"EcrImpGroupePartiesTitreFenetre",
                                         QStringLiteral("Impression des composantes des regroupements")),
                             TypeEnumereListe::ListeImpressionGroupe, 1, false, KHauteurFicheGroupeParties},
                            &TParametresGroupeParties::UnRegroupementParPage, AProprietaire),
      FMonde(AMonde)
{
    CheckBoxUnRegroupParPage = ConstruireGroupeParPage(
        "CheckBoxUnRegroupParPage", TxtOuDefaut(u"EcrImpGroupePartiesUnRegroupParPage", QStringLiteral("Un regroupement par page")));
    GroupBoxInfosRegroup = ConstruireGroupeContenu(
        "GroupBoxInfosRegroup", TxtOuDefaut(u"EcrImpGroupePartiesRegroupInfos", QStringLiteral("Informations sur le regroupement")));
    CheckBoxRegroupCode =
        Case(GroupBoxInfosRegroup, "CheckBoxRegroupCode", TxtOuDefaut(u"SupConstCode1", QStringLiteral("Code")), QRect(10, 18, 140, 18));
    CheckBoxRegroupOcc = Case(GroupBoxInfosRegroup, "CheckBoxRegroupOcc",
                              TxtOuDefaut(u"SupConstOccupation1", QStringLiteral("Occupation")), QRect(170, 18, 140, 18));
    CheckBoxRegroupEff = Case(GroupBoxInfosRegroup, "CheckBoxRegroupEff",
                              TxtOuDefaut(u"SupConstEffectif1", QStringLiteral("Effectif")), QRect(330, 18, 140, 18));
    // Binding comes after the boxes are made, as the pointers are null until then. The last
    // argument is the value used when nothing is saved.
    Lier(CheckBoxRegroupCode, &TParametresGroupeParties::AvecCode, KCleAvecCodeParties, true);
    Lier(CheckBoxRegroupOcc, &TParametresGroupeParties::AvecOcc, KCleAvecOccParties, true);
    Lier(CheckBoxRegroupEff, &TParametresGroupeParties::AvecEff, KCleAvecEffParties, true);
    Lier(CheckBoxUnRegroupParPage, &TParametresGroupeParties::UnRegroupementParPage, KCleUnRegroupementParPage, false);
    // The grouping's texts under the layout's.
    PlacerGroupesOptions(GroupBoxInfosRegroup);

    // Groupings only: the classes, TD and options among the chosen groups print nothing.
    const TDecompteRegroupementsImp decompte = FMonde.DecompteRegroupements();
    Decompter(decompte.Selection, decompte.Extraction, decompte.Tout);
    // Judged on all the groupings, so an empty selection alone doesn't report that there is
    // nothing to print.
    SignalerAucuneDonnee(decompte.Tout == 0);
}

TFicheImpGroupeParties::~TFicheImpGroupeParties() = default;

QString TFicheImpGroupeParties::TitrePage() const
{
    return TxtOuDefaut(u"EcrImpGroupePartiesTitrePage", QStringLiteral("Composantes des regroupements"));
}

void TFicheImpGroupeParties::RemplirLignes(TTableImpressionGroupeParties& ATable)
{
    // Must come before the filling, which paginates with it: at 5 rows a page, a grouping of six
    // parts gets its heading, the title row and three parts, then continues on the next page.
    FParametres.LignesParPage = Imprimable()->OptionsOldListe().NombreLignesParPage;
    long double largeurNom = 0, largeurEffectif = 0;
    {
        // The measures call mesure by reference, so it is declared first and outlives them.
        const TMesureTexteRapport mesure(*RapportListe(), TFontStyles(fsBold | fsItalic));
        TMesuresColonnesGroupeParties mesures([&mesure](const QString& ATexte) { return mesure.Largeur(ATexte); });
        RemplirTableImpressionGroupeParties(ATable, FMonde, FMonde.GroupesDuChoix(QRVCLImprimante1->ChoixDonnees()), FParametres,
                                            mesures);
        // Read only after the filling, which widens the measures as it meets longer texts.
        largeurNom = mesures.Largeur(0);
        largeurEffectif = mesures.Largeur(1);
    }
    // Captures the dialog, so the printable may call it only while the dialog lives.
    Imprimable()->NommerDocument = [this](uint32_t ARessource) { return FMonde.NomDocument(ARessource); };
    Imprimable()->Init(ATable, FParametres.LignesParPage, largeurNom, largeurEffectif,
                       FParametres.AvecOcc || FParametres.AvecEff);
}

} // namespace orv
