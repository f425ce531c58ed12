/*
 * Offers the course templates a user copy may apply in a modal selection box and returns the
 * number of the chosen one. ChoisirModeleCours runs the box on a content object: RecalculerChoix
 * fills the row-to-template vector, GetTexte names a row from it and ValiderSelection turns the
 * validated row into a number. That vector is what the three share, so it must be filled before
 * the other two can answer for a template row.
 */
#include "screens/cursus/creation/SupSelectionModeleCours.h"

#include "controls/selection/SXSelec.h"
#include "controls/skin/IGestionSkin.h"
#include "operations/protection/TextesModelesCours.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesModelesCours.h"

namespace orv {

namespace {

constexpr int32_t LargeurColonneModele = 160;
constexpr int32_t NombreLignesMaxModele = 10;

} // namespace

TContenuSelecModeleCours::TContenuSelecModeleCours(TBaseXiOV& ABase, uint32_t ACopieUtilisateur,
                                                   TFiltreModelesCours AFiltre)
    : FBase(ABase), FCopieUtilisateur(ACopieUtilisateur), FFiltre(std::move(AFiltre))
{
}

bool TContenuSelecModeleCours::RecalculerChoix(TSXSelec* ASender, TTableauEntiers&, TTableauEntiers&,
                                               int32_t& ANbChoix, bool)
{
    // Template 0 takes row 0, so a row is directly an index in the vector. Without the template
    // queries this single row is still offered.
    FNumerosModelesCours.assign(1, 0);
    if (FBase.RequetesModelesCours())
        for (const uint32_t m : FBase.RequetesModelesCours()->ListeModelesApplicablesParLUtilisateur(FCopieUtilisateur))
            if (!FFiltre || FFiltre(m))
                FNumerosModelesCours.push_back(m);
    ANbChoix = int32_t(FNumerosModelesCours.size());
    if (ASender)
        ASender->ConfigurerParseurDefaut(true, 0, 0);
    return false;
}

QString TContenuSelecModeleCours::GetTexte(TSXSelec*, int32_t, int32_t ARow, bool, QFont&, int32_t&, QRect&,
                                           uint32_t&, int32_t)
{
    if (ARow < 0)
        return Txt_(u"SupConstModeleCours");
    if (ARow == 0)
        return Txt_(u"SupConstAucun1");
    if (size_t(ARow) >= FNumerosModelesCours.size())
        return {};
    return TStrModeleCours::StrNomModeleCoursNumero(FBase, FNumerosModelesCours[size_t(ARow)]);
}

bool TContenuSelecModeleCours::ValiderSelection(TSXSelec*, const TTableauEntiers& ASelectionPlus,
                                                const TTableauEntiers&)
{
    // Cleared first, so that validating nothing, row 0 or a row out of range gives 0 and not an
    // earlier choice.
    FSelection = 0;
    if (!ASelectionPlus.empty()) {
        const int32_t r = ASelectionPlus.front();
        if (r > 0 && size_t(r) < FNumerosModelesCours.size())
            FSelection = FNumerosModelesCours[size_t(r)];
    }
    return true;
}

bool ChoisirModeleCours(TBaseXiOV& ABase, uint32_t ACopieUtilisateur, const TFiltreModelesCours& AFiltre,
                        uint32_t& ANumeroModeleCours)
{
    // Set before the box opens, so a cancelled choice leaves 0 and not the caller's previous
    // number.
    ANumeroModeleCours = 0;
    TSXbsSkinData* skin = nullptr;
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin())
        skin = gestion->GetSkinDataParDefaut();
    // Declared before the box, so it is destroyed after it and outlives the box's use of its
    // address.
    TContenuSelecModeleCours contenu(ABase, ACopieUtilisateur, AFiltre);
    TSXSelec boite(nullptr, QRect(), skin, Txt_(u"SupSelectionModeleCoursSelectionnerUnModeleCours"));
    boite.SetLargeursColonnes({-LargeurColonneModele});
    boite.SetNbLignesMax(NombreLignesMaxModele);
    boite.SetTaillesLignesTitre({0});
    using O = TypeOptionSelec;
    if (boite.ExecuterSaisie(&contenu, {O::cSelecModale, O::cSelecSansSeparateurColonne}) != SelecResultatOk)
        return false;
    ANumeroModeleCours = contenu.Selection();
    return true;
}

} // namespace orv
