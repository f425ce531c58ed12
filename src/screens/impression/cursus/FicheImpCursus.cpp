/*
 * Supplies the cursus side of a print dialog that switches between a list and a detail. The shared
 * base calls the overrides here, while FMonde provides titles, rows and the ids to print, and the
 * ticked options live in the options object of the mode shown. For the list, the source's
 * callbacks rebuild the printed columns each time the rows are asked for. For the detail,
 * PreparerDetail hands the printable the cursus of the data choice. The world is held by
 * reference, so it must outlive both the dialog and these callbacks.
 */
#include "screens/impression/cursus/FicheImpCursus.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/mobilier/ControlesFiche.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/cursus/GestionnaireColonnesCursusListe.h"
#include "screens/impression/cursus/ImprimableCursus.h"
#include "screens/impression/cursus/ImprimableListeCursus.h"
#include "screens/impression/cursus/Messages.h"
#include "screens/impression/cursus/Module.h"
#include "screens/impression/cursus/MondeImpressionCursus.h"
#include "screens/impression/cursus/OptionsListeCursus.h"

#include <QRect>

namespace orv {

namespace {

using ColC = TypeColonneCursus;

constexpr int32_t KHauteurFicheCursus = 720;

// The cursus column of that catalogue name; false for a name of another list.
bool ColonneDeNom(const QString& ANom, ColC& AColonne)
{
    // The bound includes ColCursusVisible, so a column with a value above it would not be found by
    // its name.
    for (int i = 0; i <= int(ColC::ColCursusVisible); ++i)
        if (ANom == QLatin1String(NomColonneCursus(ColC(i)))) {
            AColonne = ColC(i);
            return true;
        }
    // AColonne is left untouched here, so the caller must test the answer before using it.
    return false;
}

} // namespace

TFicheImpCursus::TFicheImpCursus(IMondeImpressionCursus& AMonde, QWidget* AProprietaire)
    : TFicheImpListeOuDetailDe(AMonde,
                               {QStringLiteral("FicheImpCursus"),
                                TxtOuDefaut(u"EcrImpCursusTitreFenetre", QStringLiteral("Impression des cursus")),
                                TypeEnumereListe::ListeImpressionCursus, 1, false, KHauteurFicheCursus},
                               {QStringLiteral("ImpCursus"), QStringLiteral("ImpListeCursus")}, AProprietaire),
      FMonde(AMonde)
{
    InitialiserModule_screens_impression_cursus();
    // Read when the print begins: the columns' widths in the pixels of the target then measured.
    FSourceListe.Lignes = [this] {
        // The columns are refreshed before the rows are returned, so a print uses what the columns
        // tab holds at that moment.
        DefinirColonnesImprimees();
        return FMonde.LignesListe(Choix());
    };
    FSourceListe.Titre = [this](ColC AColonne) { return FMonde.TitreColonne(AColonne); };

    const QString options = EntreBlancs(TxtOuDefaut(u"SupConstOptions1", QStringLiteral("Options")));
    GroupBoxOptionUnePromotionParLigne = Groupe(this, "GroupBoxOptionUnePromotionParLigne", options, QRect(0, 0, 515, 44));
    CheckBoxUnePromotionParLigne = Case(GroupBoxOptionUnePromotionParLigne, "CheckBoxUnePromotionParLigne",
                                        LoadResString(EcrImpCursus_RS_UnePromotionParLigne), QRect(10, 18, 300, 18));
    CheckBoxUnePromotionParLigne->OnClick = [this](TSXCustomCBRB&) {
        // While Affichage() is true the click is not passed on, so the options are not written
        // from it.
        if (!Affichage())
            CheckBoxUnePromotionParLigneClick();
    };
    ConstruireChoix({LoadResString(EcrImpCursus_RS_ChoixImpression), LoadResString(EcrImpCursus_RS_Recapitulatif),
                     LoadResString(EcrImpCursus_RS_Detail), options, "CheckBoxUneListeParCursus",
                     LoadResString(EcrImpCursus_RS_UneListeParCursus), LoadResString(EcrImpCursus_RS_UneListeParPage),
                     LoadResString(EcrImpCursus_RS_ListeCursus), TxtOuDefaut(u"SupConstCursus", QStringLiteral("Cursus"))});
}

TFicheImpCursus::~TFicheImpCursus() = default;

void TFicheImpCursus::PlacerOptions()
{
    // Both groups are handed to the panel, whatever the mode; MontrerOptions then shows this first
    // one for the list only.
    QRVCLImprimante1->AffectationOptions(GroupBoxOptionUnePromotionParLigne, TAlign::alTop);
    QRVCLImprimante1->AffectationOptions2(GroupBoxOption, TAlign::alTop);
}

TOptionsListeCursus* TFicheImpCursus::Options() const
{
    // The cast is unchecked: the options of both modes must be TOptionsListeCursus. A null from
    // OptionsMode() stays null, which callers have to test.
    return static_cast<TOptionsListeCursus*>(OptionsMode());
}

TImprimableCursus& TFicheImpCursus::CreerDetail(TRapportListeOV& ARapport)
{
    return ARapport.CreerImprimable<TImprimableCursus>(FMonde.SourceDetail());
}

bool& TFicheImpCursus::UneListeParElement(TOptionsImprimableListe& AOptions) const
{
    // Returned by reference, so that the base can write the choice as well as read it.
    return static_cast<TOptionsListeCursus&>(AOptions).FUneListeParCursus;
}

IPtr<TGestionnaireColonnes> TFicheImpCursus::CreerGestionnaire()
{
    return CreerPartage<TGestionnaireColonnesCursusListe>(FMonde.Colonnes(), FMonde.Tris(), QRVCLImprimante1->OzmSelection,
                                                          SXSkinListeParametrable, FMonde.ActivationCFA());
}

void TFicheImpCursus::MontrerOptions(const TOptionsImprimableListe& AOptions, bool ADetail)
{
    // The box is filled in for both modes, but its group is seen only with the list.
    CheckBoxUnePromotionParLigne->InitialiserChecked(static_cast<const TOptionsListeCursus&>(AOptions).FUnePromotionParLigne);
    GroupBoxOptionUnePromotionParLigne->setVisible(!ADetail);
}

void TFicheImpCursus::CheckBoxUnePromotionParLigneClick()
{
    // Before the preparation there are no options, and the click then changes nothing.
    if (TOptionsListeCursus* o = Options())
        o->FUnePromotionParLigne = CheckBoxUnePromotionParLigne->Checked();
}

void TFicheImpCursus::DefinirColonnesImprimees()
{
    // Emptied first, as this runs again at each reading of the rows; without it the columns would
    // pile up from one print to the next.
    FSourceListe.Colonnes.clear();
    for (const auto& [nom, taille] : ColonnesImprimees()) {
        ColC colonne{};
        // A name that is not a cursus column is skipped, and the others keep their order: of three
        // names with the second unknown, the first and third are printed.
        if (ColonneDeNom(nom, colonne))
            FSourceListe.Colonnes.emplace_back(colonne, taille);
    }
}

void TFicheImpCursus::PreparerDetail(TypeChoixDonneesImp AChoix)
{
    // Without a detail printable nothing is initialised, and the world is not asked for its
    // cursus.
    if (TImprimableCursus* detail = ImprimableDetail())
        detail->Init(FMonde.CursusAImprimer(AChoix));
}

bool TFicheImpCursus::EstColonneVisibilite(const QString& ANomColonne) const
{
    return ANomColonne == QLatin1String(NomColonneCursus(ColC::ColCursusVisible));
}

} // namespace orv
